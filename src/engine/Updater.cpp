/*
 * Decides whether updates are configured, makes the update controller when there is none yet, and
 * holds the version that waits to be shown. The configuration comes from two build macros, and
 * createController checks it before it calls the factory. Notices about an update all end in
 * setAvailableVersion, which signals only when the value changes.
 */
#include "engine/Updater.h"

#include <QUrl>

#ifndef TIDEWELL_UPDATE_FEED
#define TIDEWELL_UPDATE_FEED ""
#endif
#ifndef TIDEWELL_UPDATE_KEY
#define TIDEWELL_UPDATE_KEY ""
#endif

namespace tw {

namespace {
// Spaces and tabs only; other white space is part of the value.
QString trimSpacesAndTabs(const QString &text) {
    qsizetype start = 0, end = text.size();
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (start < end && blank(text[start]))
        ++start;
    while (end > start && blank(text[end - 1]))
        --end;
    // For a text of blanks alone the first loop stops at the end, so the length here is 0.
    return text.mid(start, end - start);
}
} // namespace

UpdateConfiguration UpdateConfiguration::fromBuild() {
    return {QString::fromUtf8(TIDEWELL_UPDATE_FEED), QString::fromUtf8(TIDEWELL_UPDATE_KEY)};
}

Updater::Updater(QObject *parent) : QObject(parent) {}
Updater::~Updater() = default;

Updater &Updater::shared() {
    static Updater instance;
    return instance;
}

bool Updater::updatesConfigured(const UpdateConfiguration &configuration) {
    const QString feed = trimSpacesAndTabs(configuration.feed);
    const QString key = trimSpacesAndTabs(configuration.publicKey);
    const QUrl url(feed, QUrl::StrictMode);
    // A valid address with a scheme has a colon, which the cut below needs to find.
    if (feed.isEmpty() || !url.isValid() || url.scheme().isEmpty()) return false;
    // QUrl lowers the scheme's case; the comparison here must not.
    const QString scheme = feed.left(feed.indexOf(QLatin1Char(':')));
    if (scheme != QLatin1String("https")) return false;
    return !key.isEmpty();
}

void Updater::createController(const UpdateConfiguration &configuration, const ControllerFactory &factory) {
    if (controller_ || !updatesConfigured(configuration) || !factory) return;
    // A factory that returns null leaves the controller empty, so a later call tries again.
    controller_ = factory(*this);
}

bool Updater::shouldFrameworkShowScheduledUpdate(const QString &, bool) const { return false; }

void Updater::noteUpdate(bool frameworkShowsIt, const QString &displayVersion) {
    // An update the framework shows itself clears the waiting version, so the application's views
    // don't announce it as well.
    setAvailableVersion(frameworkShowsIt ? std::nullopt : std::optional<QString>(displayVersion));
}

void Updater::clearAvailableVersion() { setAvailableVersion(std::nullopt); }

void Updater::setAvailableVersion(const std::optional<QString> &version) {
    if (version == availableVersion_) return;
    availableVersion_ = version;
    emit availableVersionChanged();
}

} // namespace tw
