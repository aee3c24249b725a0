#include "SettingsSearch.h"

#include "SettingsView.h"
#include "tour/FeatureTable.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

namespace tw {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("Tidewell", text); }

#define E(title, subtitle, page)                                                                                       \
    { QT_TRANSLATE_NOOP("Tidewell", title), QT_TRANSLATE_NOOP("Tidewell", subtitle), page }

} // namespace

const QList<SearchEntry> &searchIndex() {
    using P = SettingsPage;
    static const QList<SearchEntry> index{
        E("Launch at Login", "Start Tidewell when you log in", P::general),
        E("Put windows back when a monitor connects", "Monitor memory", P::general),
        E("Show the sorn when switching", "The animation on each switch", P::general),
        E("Show in taskbar", "A taskbar entry as well as the menu bar", P::general),
        E("Appearance", "Tidewell in light or dark mode, or the same as the desk", P::general),
        E("Scrolling strip", "Where the strip keeps the window you're in", P::general),
        E("Show advanced features", "The Advanced page and extra menus", P::general),
        E("Copy Diagnostics", "The support log", P::general),
        E("Capture Current Desk", "Save the open windows into a Scene", P::scenes),
        E("Export or import a Scene", "A .tidewell file", P::scenes),
        E("Switch here when connected", "Change Scene when a monitor connects", P::scenes),
        E("Focus", "Switch Scenes with a Focus, or turn one on", P::scenes),
        E("Light or dark mode with a Scene", "The desk turns light or dark as the Scene switches", P::scenes),
        E("Sound with a Scene", "Its own speakers and microphone", P::scenes),
        E("Change a shortcut", "Click it and press new keys", P::shortcuts),
        E("Shortcuts start with", "Ctrl+Alt, Alt+Super or Ctrl+Shift", P::shortcuts),
        E("Use Vim keys", "H, J, K and L on the strip", P::shortcuts),
        E("Import from Rectangle", "Bring your shortcuts across", P::shortcuts),
        E("Desk Setup", "Check the desk's settings", P::setup),
        E("Auto-tile", "Windows arrange themselves", P::advanced),
        E("Windows per screen", "Past this, new windows stack", P::advanced),
        E("App rules", "Float, Leave Alone or Keep in This Spot", P::advanced),
        E("Left alone by default", "Apps that float, and Tile Anyway", P::advanced),
        E("Gap between windows", "Space between tiles", P::advanced),
        E("Strip animation and column widths", "How the scrolling strip moves, and swiping it", P::advanced),
        E("Borders", "Highlight the active window", P::advanced),
        E("Focus follows mouse", "Raise the window under the pointer", P::advanced),
        E("Hover bar", "Quick actions above a window", P::advanced),
        E("Activity", "Time saved, on this computer only", P::activity),
        E("Privacy", "What Tidewell reads and sends", P::about),
        E("Report a problem", "Email support", P::about),
        E("What's new", "This version's changes", P::about),
    };
    return index;
}

#undef E

bool advancedOnly(const SearchEntry &entry) {
    static const QSet<QString> titles{QStringLiteral("Light or dark mode with a Scene"),
                                      QStringLiteral("Sound with a Scene")};
    return titles.contains(QString::fromUtf8(entry.title));
}

std::optional<QString> advancedSectionOf(const SearchEntry &entry) {
    static const QHash<QString, QString> sections{
        {QStringLiteral("Auto-tile"), QStringLiteral("Tiling")},
        {QStringLiteral("Windows per screen"), QStringLiteral("Tiling")},
        {QStringLiteral("Gap between windows"), QStringLiteral("Tiling")},
        {QStringLiteral("Hover bar"), QStringLiteral("Tiling")},
        {QStringLiteral("Strip animation and column widths"), QStringLiteral("Strip")},
        {QStringLiteral("App rules"), QStringLiteral("Apps")},
        {QStringLiteral("Left alone by default"), QStringLiteral("Apps")},
        {QStringLiteral("Borders"), QStringLiteral("Windows")},
        {QStringLiteral("Focus follows mouse"), QStringLiteral("Windows")},
    };
    const auto it = sections.constFind(QString::fromUtf8(entry.title));
    if (it == sections.constEnd()) return std::nullopt;
    return *it;
}

bool matchesQuery(const QString &text, const QString &query) {
    const QStringList words = query.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return std::all_of(words.begin(), words.end(),
                       [&](const QString &word) { return text.contains(word, Qt::CaseInsensitive); });
}

namespace {
// Feature texts are English sources of the "Tidewell" context.
QString featureText(const QString &source) {
    return QCoreApplication::translate("Tidewell", source.toUtf8().constData());
}
} // namespace

SearchResults searchResults(const QString &query, bool advanced) {
    SearchResults out;
    for (const SearchEntry &entry : searchIndex()) {
        if (!advanced && (entry.page == SettingsPage::advanced || advancedOnly(entry))) continue;
        if (matchesQuery(tr(entry.title) + QLatin1Char(' ') + tr(entry.subtitle), query)) out.entries.append(entry);
    }
    for (const Feature &feature : Feature::all())
        if (matchesQuery(featureText(feature.title) + QLatin1Char(' ') + featureText(feature.line) + QLatin1Char(' ') +
                             feature.terms,
                         query))
            out.features.append(feature); // terms are searched, never shown
    return out;
}

SettingsSearch::SettingsSearch(SettingsView &view, QObject *parent) : QObject(parent), view_(view) {
    connect(&view_, &SettingsView::searchChanged, this, &SettingsSearch::resultsChanged);
    connect(&view_, &SettingsView::advancedChanged, this, &SettingsSearch::resultsChanged);
}

QVariantList SettingsSearch::settings() const {
    QVariantList out;
    const QList<SearchEntry> &index = searchIndex();
    for (const SearchEntry &entry : searchResults(view_.search(), view_.advanced()).entries) {
        const auto at =
            std::find_if(index.begin(), index.end(), [&](const SearchEntry &e) { return e.title == entry.title; });
        out.append(QVariantMap{
            {"title", tr(entry.title)}, {"subtitle", tr(entry.subtitle)}, {"index", int(at - index.begin())}});
    }
    return out;
}

QVariantList SettingsSearch::features() const {
    QVariantList out;
    for (const Feature &f : searchResults(view_.search(), view_.advanced()).features)
        out.append(QVariantMap{{"id", f.id}, {"title", featureText(f.title)}, {"line", featureText(f.line)}});
    return out;
}

QString SettingsSearch::nothing() const {
    const SearchResults results = searchResults(view_.search(), view_.advanced());
    if (!results.entries.isEmpty() || !results.features.isEmpty()) return {};
    return tr("Nothing matches “%1”.").arg(view_.search());
}

void SettingsSearch::openSetting(int index) {
    if (index < 0 || index >= searchIndex().size()) return;
    const SearchEntry &entry = searchIndex()[index];
    if (const std::optional<QString> section = advancedSectionOf(entry))
        view_.settings().set(QStringLiteral("advancedSection"), SettingValue(*section));
    view_.openFromSearch(pageKey(entry.page), QString());
}

void SettingsSearch::openFeature(const QString &id) { view_.openFromSearch(pageKey(SettingsPage::features), id); }

} // namespace tw
