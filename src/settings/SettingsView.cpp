/*
 * Holds the state behind the settings window and its pages: which page is open, the search text,
 * the open feature and the stored switches. The view owns the page objects, and they reach the
 * settings and services back through it. Switches are not kept in fields; setters write to the
 * settings store, and its changed signal comes back through one handler that tells the right page
 * to refresh. Many services may be absent, so the pages test for them before use, but settings and
 * a clock are required. The window has to report being shown and hidden, as that starts and stops
 * the regular count of setup checks.
 */
#include "SettingsView.h"

#include "AdvancedPage.h"
#include "SettingsSearch.h"
#include "ShortcutsPage.h"

#include "engine/ActivityLog.h"
#include "engine/DiagnosticsLog.h"
#include "engine/GuideProgress.h"
#include "engine/Updater.h"
#include "input/Controls.h"
#include "platform/ExtrasServices.h"
#include "strip/StripTiler.h"
#include "tour/FeatureTable.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QUrlQuery>
#include <qcoro/qcorotask.h>

namespace tw {

namespace {

// The accessors and settingChanged share these names. They are the keys under which users' choices
// are stored, so changing one would lose the choice already made.
const QString showAdvancedKey = QStringLiteral("showAdvanced");
const QString monitorMemoryKey = QStringLiteral("monitorMemory");
const QString showSornKey = QStringLiteral("showSorn");
const QString showInDockKey = QStringLiteral("showInDock");
const QString appearanceKey = QStringLiteral("appearance");
const QString advancedSectionKey = QStringLiteral("advancedSection");

// A copyText service takes the place of the system clipboard when one is given. Without it the
// clipboard is used, if the application has one.
void copyPlainText(const SettingsServices &services, const QString &text) {
    if (services.copyText) {
        services.copyText(text);
        return;
    }
    if (QClipboard *clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
}

void haptic(const SettingsServices &services) {
    if (services.platform.feedback) services.platform.feedback->hapticTick();
}

} // namespace

// A missing and an empty value count the same. "1.2" with build "34" gives "Version 1.2 (34)",
// without a build "Version 1.2", and without a version "Version ? (34)".
QString versionString(const std::optional<QString> &shortVersion, const std::optional<QString> &build) {
    const QString version = shortVersion && !shortVersion->isEmpty() ? *shortVersion : QStringLiteral("?");
    if (!build || build->isEmpty()) return QCoreApplication::translate("Tidewell", "Version %1").arg(version);
    // Both values go into one arg call, so a percent sign followed by a digit in the first is not
    // taken for the place of the second.
    return QCoreApplication::translate("Tidewell", "Version %1 (%2)").arg(version, *build);
}

// Whole minutes, rounded down: 150 seconds saved reads "2 min", and 59 seconds gives zero minutes
// and so reads "Under 1 min". The multiplication comes before the division so that the part
// minutes of single windows still add up.
QString timeSavedText(qint64 windows) {
    const qint64 minutes = windows * ActivityPage::secondsPerWindow / 60;
    if (minutes < 1) return QCoreApplication::translate("Tidewell", "Under 1 min");
    return QCoreApplication::translate("Tidewell", "%1 min").arg(minutes);
}

// Only "light" and "dark" are taken from the store. Nothing stored, or any other text, counts as
// "system", so callers get one of three names.
QString storedAppearanceName(const Settings &settings) {
    const QString text = settings.text(appearanceKey).value_or(QString());
    return text == QLatin1String("light") || text == QLatin1String("dark") ? text : QStringLiteral("system");
}

// SettingsView

SettingsView::SettingsView(SettingsServices services, QObject *parent)
    : QObject(parent), services_(std::move(services)) {
    // Checked in debug builds only. Both are used without a null test from here on, so whoever
    // builds the view has to supply them.
    Q_ASSERT(services_.platform.settings && services_.platform.clock);
    // Needs services_ in place, and gives settingChanged the value to compare the first change
    // with.
    lastAdvanced_ = advanced();
    // The pages get a reference to a view still under construction and may use only what is set by
    // now, which includes services_. With this as parent, they are deleted along with the view.
    general_ = new GeneralPage(*this, this);
    setup_ = new SetupChecks(*services_.platform.clock, services_.deskFacts, this);
    features_ = new FeaturesPage(*this, this);
    activity_ = new ActivityPage(*this, this);
    about_ = new AboutPage(*this, this);
    scenes_ = new ScenesPage(*this, this);
    shortcuts_ = new ShortcutsPage(*this, this);
    advancedPage_ = new AdvancedPage(*this, this);
    searchResults_ = new SettingsSearch(*this, this);
    // Connected last, because settingChanged emits signals of pages that must exist by then.
    connect(services_.platform.settings, &Settings::changed, this, &SettingsView::settingChanged);
}

// The timer's callback holds a plain pointer to this view, so it must not fire once the view is
// gone.
SettingsView::~SettingsView() { badgeTimer_.cancel(); }

QObject *SettingsView::generalObject() const { return general_; }
QObject *SettingsView::setupObject() const { return setup_; }
QObject *SettingsView::featuresObject() const { return features_; }
QObject *SettingsView::activityObject() const { return activity_; }
QObject *SettingsView::aboutObject() const { return about_; }
QObject *SettingsView::scenesObject() const { return scenes_; }
QObject *SettingsView::shortcutsObject() const { return shortcuts_; }
QObject *SettingsView::advancedObject() const { return advancedPage_; }
QObject *SettingsView::searchObject() const { return searchResults_; }

// Follows the advanced switch, which is why settingChanged emits pagesChanged when that switch
// turns.
QStringList SettingsView::pages() const {
    QStringList keys;
    for (SettingsPage p : sidebarPages(advanced()))
        keys.append(pageKey(p));
    return keys;
}

void SettingsView::setSearch(const QString &text) {
    if (text == search_) return;
    search_ = text;
    emit searchChanged();
}

// Spaces and tabs alone don't count as a search, though they are kept in the text as typed.
bool SettingsView::searching() const {
    for (QChar c : search_)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t')) return true;
    return false;
}

void SettingsView::setOpenFeature(const QString &id) {
    if (id == openFeature_) return;
    openFeature_ = id;
    emit openFeatureChanged();
}

// Each switch has its own default for when nothing is stored: advanced and showInDock are off,
// monitorMemory and showSorn are on. The setters emit nothing themselves; settingChanged does it
// when the store reports the change, so a change made elsewhere in the program is shown too.
bool SettingsView::advanced() const { return settings().boolValue(showAdvancedKey).value_or(false); }
void SettingsView::setAdvanced(bool on) { settings().set(showAdvancedKey, SettingValue(on)); }
bool SettingsView::monitorMemory() const { return settings().boolValue(monitorMemoryKey).value_or(true); }
void SettingsView::setMonitorMemory(bool on) { settings().set(monitorMemoryKey, SettingValue(on)); }
bool SettingsView::showSorn() const { return settings().boolValue(showSornKey).value_or(true); }
void SettingsView::setShowSorn(bool on) { settings().set(showSornKey, SettingValue(on)); }
bool SettingsView::showInDock() const { return settings().boolValue(showInDockKey).value_or(false); }
void SettingsView::setShowInDock(bool on) { settings().set(showInDockKey, SettingValue(on)); }

// An unknown key gives an empty title, as it gives an empty symbol in symbolOf.
QString SettingsView::titleOf(const QString &key) const {
    const std::optional<SettingsPage> p = pageFromKey(key);
    return p ? QCoreApplication::translate("Tidewell", pageTitle(*p).toUtf8().constData()) : QString();
}

QString SettingsView::symbolOf(const QString &key) const {
    const std::optional<SettingsPage> p = pageFromKey(key);
    return p ? pageSymbol(*p) : QString();
}

void SettingsView::setPage(SettingsPage page) {
    if (page == page_) return;
    page_ = page;
    emit pageChanged();
}

// Takes only pages the sidebar lists at the moment, so "advanced" is refused while advanced is
// off. The tick comes before setPage, so choosing the page already open is felt as well, though
// nothing changes.
void SettingsView::selectPage(const QString &key) {
    const std::optional<SettingsPage> p = pageFromKey(key);
    if (!p || !sidebarPages(advanced()).contains(*p)) return;
    haptic(services_);
    setPage(*p);
}

// The key is checked first, so an unknown one leaves the search as it was. Clearing the text ends
// the search, and the feature is set before the page so that it is in place when the page changes.
void SettingsView::openFromSearch(const QString &key, const QString &featureId) {
    const std::optional<SettingsPage> p = pageFromKey(key);
    if (!p) return;
    setSearch(QString());
    setOpenFeature(featureId);
    setPage(*p);
}

void SettingsView::openFeatureSettings(const QString &featureId) {
    const Feature *feature = featureById(featureId);
    // An unknown feature and a feature whose page key is unknown both end up as no page, and the
    // call then does nothing.
    const std::optional<SettingsPage> page = feature ? pageFromKey(feature->page) : std::nullopt;
    if (!page) return;
    // A feature on the advanced page turns advanced on first; otherwise the page would open
    // without a row in the sidebar. The section is stored before the page opens, as in a search
    // pick.
    if (*page == SettingsPage::advanced) {
        setAdvanced(true);
        if (feature->section) settings().set(advancedSectionKey, SettingValue(*feature->section));
    }
    setPage(*page);
}

void SettingsView::showSetupGuide() {
    if (services_.showSetup) services_.showSetup();
}

// Gathers the checks afresh and emits only when the number differs, so the repeated count doesn't
// redraw the badge for nothing.
void SettingsView::countSetupLeft() {
    const int left = checksToChange(setup_->gather());
    if (left == setupLeft_) return;
    setupLeft_ = left;
    emit setupLeftChanged();
}

// Counts at once so the badge is right as the window appears, then again at each interval.
void SettingsView::shown() {
    countSetupLeft();
    // Cancelled before a new one is started, so calling shown twice without hidden between them
    // leaves one timer running.
    badgeTimer_.cancel();
    badgeTimer_ = services_.platform.clock->every(badgeInterval, [this] { countSetupLeft(); });
}

void SettingsView::hidden() { badgeTimer_.cancel(); }

// The one place where a stored change becomes a signal. A new stored setting needs a branch here,
// or its property won't refresh when the value changes; keys not named are ignored.
void SettingsView::settingChanged(const QString &key) {
    if (key == showAdvancedKey) {
        const bool now = advanced();
        // Compares the effective value, not the stored one: going from nothing stored to a stored
        // false is no change, as both read as off.
        if (now == lastAdvanced_) return;
        lastAdvanced_ = now;
        // Hidden while shown: the page goes with its row.
        if (!now && page_ == SettingsPage::advanced) setPage(SettingsPage::general);
        // Sent after the page has moved away, so listeners never see the advanced page open
        // without its row. The search listens to the first signal; the scenes page has its own.
        emit advancedChanged();
        emit pagesChanged();
        emit scenes_->advancedChanged();
    } else if (key == monitorMemoryKey || key == showSornKey || key == showInDockKey) {
        emit storedChanged();
    } else if (key == appearanceKey) {
        emit general_->appearanceChanged();
    } else if (key == QLatin1String("AppleLanguages") || key == QLatin1String("languageChosen")) {
        emit general_->languageChanged();
    } else if (key == QLatin1String("countActivity")) {
        emit activity_->countingChanged();
    } else if (key == QLatin1String("activityLog")) {
        emit activity_->countsChanged();
    }
}

// GeneralPage

GeneralPage::GeneralPage(SettingsView &view, QObject *parent) : QObject(parent), view_(view) {
    // Controls and the strip are optional services. Without them there is nothing to connect, and
    // the getters below fall back to plain answers.
    if (Controls *controls = view_.services().controls) {
        connect(controls, &Controls::pausedChanged, this, &GeneralPage::pausedChanged);
        connect(controls, &Controls::rivalsChanged, this, &GeneralPage::rivalsChanged);
    }
    if (StripTiler *strip = view_.services().strip)
        connect(strip, &StripTiler::centreChanged, this, &GeneralPage::stripCentreChanged);
}

bool GeneralPage::paused() const {
    const Controls *controls = view_.services().controls;
    return controls && controls->paused();
}

bool GeneralPage::hasControls() const { return view_.services().controls != nullptr; }

// The names are joined the way the current locale writes a list. No names gives an empty string,
// not half a sentence.
QString GeneralPage::rivalsSentence(const QStringList &names) {
    if (names.isEmpty()) return {};
    return QLocale().createSeparatedList(names) +
           tr(" is also arranging windows. Quit it or turn off its shortcuts and snapping, ") +
           tr("or the two may move the same windows.");
}

QString GeneralPage::rivalsText() const {
    const Controls *controls = view_.services().controls;
    return controls ? rivalsSentence(controls->rivals()) : QString();
}

QString GeneralPage::appearance() const { return storedAppearanceName(view_.settings()); }

bool GeneralPage::hasStrip() const { return view_.services().strip != nullptr; }

// Without a strip this reads "onOverflow", the same name used for any centre setting other than
// always.
QString GeneralPage::stripCentre() const {
    const StripTiler *strip = view_.services().strip;
    if (!strip) return QStringLiteral("onOverflow");
    return strip->centre() == StripCentre::always ? QStringLiteral("always") : QStringLiteral("onOverflow");
}

void GeneralPage::setStripCentre(const QString &value) {
    StripTiler *strip = view_.services().strip;
    if (!strip) return;
    strip->setCentre(value == QLatin1String("always") ? StripCentre::always : StripCentre::onOverflow);
}

QString GeneralPage::language() const { return currentLanguage(view_.settings()); }

// The first row has an empty code and stands for making no choice of language; the languages the
// app offers follow in their own order.
QVariantList GeneralPage::languages() const {
    QVariantList out{QVariantMap{{QStringLiteral("code"), QString()}, {QStringLiteral("name"), languageName({})}}};
    for (const AppLanguage &l : appLanguages())
        out.append(QVariantMap{{QStringLiteral("code"), l.code}, {QStringLiteral("name"), l.name}});
    return out;
}

void GeneralPage::togglePaused() {
    if (Controls *controls = view_.services().controls) controls->setPaused(!controls->paused());
}

// The choice is stored, then read back through storedAppearanceName before it is applied, so an
// unknown name is applied as "system" and what is applied agrees with what the page shows.
void GeneralPage::pickAppearance(const QString &appearance) {
    haptic(view_.services());
    view_.settings().set(appearanceKey, SettingValue(appearance));
    if (view_.services().applyAppearance) view_.services().applyAppearance(storedAppearanceName(view_.settings()));
}

void GeneralPage::restartGettingStarted() {
    haptic(view_.services());
    resetGuide(view_.settings());
}

void GeneralPage::copyDiagnostics() {
    haptic(view_.services());
    DiagnosticsLog *log = view_.services().log;
    // Without a log an empty text is copied, which replaces what the clipboard held.
    copyPlainText(view_.services(), log ? log->diagnosticsReport() : QString());
}

void GeneralPage::showLog() {
    DiagnosticsLog *log = view_.services().log;
    Opener *opener = view_.services().opener;
    if (!log || !opener || log->diagnosticsLogPath().isEmpty()) return;
    // A log not written yet is asked for all the same; nothing is reported.
    QCoro::connect(opener->reveal(log->diagnosticsLogPath()), this, [](bool) {});
}

// The tw:: is needed, as this method's own name hides the free function. A note left by an earlier
// relaunch is cleared, since it belongs to the choice before.
void GeneralPage::chooseLanguage(const QString &code) {
    tw::chooseLanguage(view_.settings(), code);
    languageNote_.clear();
    emit languageChanged();
}

// Without the tw:: this would call itself without end.
QString GeneralPage::reopenQuestion(const QString &code) const { return tw::reopenQuestion(code); }

// Keeps what the relauncher returns as the note to show, and uses languageChanged to announce it.
void GeneralPage::relaunch() {
    languageNote_ = view_.services().relauncher.relaunch();
    emit languageChanged();
}

// FeaturesPage

namespace {
QVariantList toVariants(const QList<Feature> &features) {
    QVariantList out;
    for (const Feature &f : features)
        out.append(f.toVariant());
    return out;
}
} // namespace

// The tour model gets the settings and the controls, which may be null, and belongs to this page.
FeaturesPage::FeaturesPage(SettingsView &view, QObject *parent)
    : QObject(parent), view_(view), tour_(new TourModel(&view.settings(), view.services().controls, this)) {}
QVariantList FeaturesPage::everyday() const { return toVariants(everydayFeatures()); }
QVariantList FeaturesPage::others() const { return toVariants(otherFeatures()); }
QVariantList FeaturesPage::all() const { return toVariants(Feature::all()); }

QVariantMap FeaturesPage::suggestion(const QStringList &dismissed) const { return tour_->suggestion(dismissed); }

QVariantMap FeaturesPage::feature(const QString &id) const { return tour_->feature(id); }

void FeaturesPage::tick() { haptic(view_.services()); }

// ActivityPage

ActivityPage::ActivityPage(SettingsView &view, QObject *parent) : QObject(parent), view_(view) {}

bool ActivityPage::counting() const { return ActivityLog::countsActivity(view_.settings()); }
void ActivityPage::setCounting(bool on) { view_.settings().set(QStringLiteral("countActivity"), SettingValue(on)); }

// For a week, the totals are limited to the days that lastWeek works out from the clock; otherwise
// no list of days is passed. The time saved comes from the window count alone, and switches add
// nothing to it.
QVariantMap ActivityPage::counts(bool week) const {
    const std::optional<QStringList> days =
        week ? std::optional(ActivityLog::lastWeek(*view_.services().platform.clock)) : std::nullopt;
    const ActivityLog::Totals totals = ActivityLog::totals(view_.settings(), days);
    return {{QStringLiteral("switches"), totals.switches},
            {QStringLiteral("windows"), totals.windows},
            {QStringLiteral("timeSaved"), timeSavedText(totals.windows)}};
}

// Removes the stored log and emits the signal that settingChanged uses for the same key, so the
// page reads the counts again.
void ActivityPage::reset() {
    view_.settings().remove(QStringLiteral("activityLog"));
    emit countsChanged();
}

// AboutPage

AboutPage::AboutPage(SettingsView &view, QObject *parent) : QObject(parent), view_(view) {
    if (Updater *updater = view_.services().updater)
        connect(updater, &Updater::availableVersionChanged, this, &AboutPage::updateChanged);
}

QString AboutPage::version() const {
    return versionString(view_.services().shortVersion, view_.services().buildVersion);
}

bool AboutPage::updatesConfigured() const { return view_.services().updater && Updater::updatesConfigured(); }

QString AboutPage::availableVersion() const {
    const Updater *updater = view_.services().updater;
    return updater ? updater->availableVersionText() : QString();
}

// Off when there is no updater or it has no controller yet; both are tested because either can be
// null.
bool AboutPage::autoUpdate() const {
    const Updater *updater = view_.services().updater;
    return updater && updater->controller() && updater->controller()->automaticallyChecksForUpdates();
}

void AboutPage::setAutoUpdate(bool on) {
    Updater *updater = view_.services().updater;
    // Without a controller nothing is set, but the signal below still goes out, so the switch goes
    // back to showing off.
    if (updater && updater->controller()) updater->controller()->setAutomaticallyChecksForUpdates(on);
    // The switch shows what the framework holds.
    emit updateChanged();
}

// Empty when there is no controller or no check has been made, so the page has nothing to show.
QString AboutPage::lastChecked() const {
    const Updater *updater = view_.services().updater;
    if (!updater || !updater->controller()) return {};
    const std::optional<QDateTime> last = updater->controller()->lastUpdateCheckDate();
    if (!last) return {};
    // Each limit belongs to the next step, and the divisions round down: 59 seconds is "just now",
    // 3599 is 59 minutes, 86399 is 23 hours, 86400 is "yesterday" and 172800 is 2 days. A check
    // dated after the present, as when the clock was set back, gives a negative number and reads
    // "just now".
    const qint64 seconds = last->secsTo(view_.services().platform.clock->wallNow());
    QString when;
    if (seconds < 60)
        when = tr("just now");
    else if (seconds < 3600)
        when = tr("%n minute(s) ago", nullptr, int(seconds / 60));
    else if (seconds < 86400)
        when = tr("%n hour(s) ago", nullptr, int(seconds / 3600));
    else if (seconds < 2 * 86400)
        when = tr("yesterday");
    else
        when = tr("%n day(s) ago", nullptr, int(seconds / 86400));
    return tr("Last checked %1").arg(when);
}

QStringList AboutPage::whatsNew() const {
    return {tr("A faster start: tidy your desk in one click, with Undo beside it."),
            tr("See every shortcut over any app, and choose the keys they start with."),
            tr("Settings has search and a page showing everything Tidewell can do."),
            tr("Auto-tile can stack windows past a limit you choose, with a hover bar above each window.")};
}

void AboutPage::checkForUpdates() {
    Updater *updater = view_.services().updater;
    if (updater && updater->controller()) updater->controller()->checkForUpdates();
}

void AboutPage::dismissUpdate() {
    if (Updater *updater = view_.services().updater) updater->clearAvailableVersion();
}

// The address is fixed when the program is built. Trimming makes one of blanks only come out
// empty, so a test for an empty address covers it.
QString buildSupportAddress() { return QString::fromUtf8(TIDEWELL_SUPPORT_ADDRESS).trimmed(); }

// The topic goes into the subject, so "Scenes" gives "Tidewell: Scenes", and the body starts with
// the version so that a message says which one it is about. QUrlQuery keeps the two apart as
// separate fields.
QUrl AboutPage::mailUrl(const QString &topic) const {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(supportAddress());
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QStringLiteral("Tidewell: ") + topic);
    query.addQueryItem(QStringLiteral("body"), version());
    url.setQuery(query);
    return url;
}

// Fails in two stages with the same signal: at once when there is no opener, no valid URL or no
// application for mail links, and later if the application found does not open.
void AboutPage::openMailDraft(const QString &topic) {
    Opener *opener = view_.services().opener;
    const QUrl url = mailUrl(topic);
    if (!opener || !url.isValid() || !opener->applicationFor(url)) {
        emit mailFailed();
        return;
    }
    // The answer comes later. Passing this as the context means the callback is dropped if the
    // page has been deleted by then.
    QCoro::connect(opener->openUrl(url), this, [this](bool opened) {
        if (!opened) emit mailFailed();
    });
}

// Needs no mail application, so it still works where openMailDraft ends in mailFailed.
void AboutPage::copyEmailAddress() { copyPlainText(view_.services(), supportAddress()); }

} // namespace tw
