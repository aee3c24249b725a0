#include "SettingsSearch.h"

#include "SettingsView.h"
#include "tour/FeatureTable.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace tw {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("Tidewell", text); }

#define E(title, subtitle, page)                                                                                       \
    { QT_TRANSLATE_NOOP("Tidewell", title), QT_TRANSLATE_NOOP("Tidewell", subtitle), page, nullptr }
#define R(title, subtitle, page, row)                                                                                  \
    { QT_TRANSLATE_NOOP("Tidewell", title), QT_TRANSLATE_NOOP("Tidewell", subtitle), page, row }

} // namespace

const QList<SearchEntry> &searchIndex() {
    using P = SettingsPage;
    static const QList<SearchEntry> index{
        E("Launch at Login", "Start Tidewell when you log in", P::general),
        R("Put windows back when a monitor connects", "Monitor memory", P::general, "monitorMemoryRow"),
        R("Show the sorn when switching", "The animation on each switch", P::general, "showSornRow"),
        R("Show in taskbar", "A taskbar entry as well as the tray icon", P::general, "showInDockRow"),
        E("Appearance", "Tidewell in light or dark mode, or the same as the desk", P::general),
        R("Scrolling strip", "Where the strip keeps the window you're in", P::general, "stripCentreRow"),
        R("Show advanced features", "The Advanced page and extra menus", P::general, "advancedRow"),
        R("Copy Diagnostics", "The support log", P::general, "copyDiagnostics"),
        E("Capture Current Desk", "Save the open windows into a Scene", P::scenes),
        E("Export or import a Scene", "A .tidewell file", P::scenes),
        E("Switch here when connected", "Change Scene when a monitor connects", P::scenes),
        R("Focus", "Switch Scenes with a Focus, or turn one on", P::scenes, "focusRow"),
        E("Light or dark mode with a Scene", "The desk turns light or dark as the Scene switches", P::scenes),
        E("Sound with a Scene", "Its own speakers and microphone", P::scenes),
        E("Change a shortcut", "Click it and press new keys", P::shortcuts),
        R("Shortcuts start with", "Ctrl+Alt, Alt+Super or Ctrl+Shift", P::shortcuts, "prefixRow"),
        E("Use Vim keys", "H, J, K and L on the strip", P::shortcuts),
        E("Import from Rectangle", "Bring your shortcuts across", P::shortcuts),
        E("Desk Setup", "Check the desk's settings", P::setup),
        R("Auto-tile", "Windows arrange themselves", P::advanced, "autoTileRow"),
        R("Windows per screen", "Past this, new windows stack", P::advanced, "windowsPerScreenRow"),
        E("App rules", "Float, Leave Alone or Keep in This Spot", P::advanced),
        E("Left alone by default", "Apps that float, and Tile Anyway", P::advanced),
        R("Gap between windows", "Space between tiles", P::advanced, "gapRow"),
        R("Strip animation and column widths", "How the scrolling strip moves, and swiping it", P::advanced,
          "speedRow"),
        R("Borders", "Highlight the active window", P::advanced, "borderStyleRow"),
        R("Focus follows mouse", "Raise the window under the pointer", P::advanced, "followsMouseRow"),
        R("Hover bar", "Quick actions above a window", P::advanced, "hoverBarRow"),
        E("Activity", "Time saved, on this computer only", P::activity),
        E("Privacy", "What Tidewell reads and sends", P::about),
        R("Report a problem", "Email support", P::about, "reportProblem"),
        E("What's new", "This version's changes", P::about),
    };
    return index;
}

#undef E
#undef R

bool settingsRowExists(const QString &objectName) {
    // Read once from the pages' own sources, so a row added or left out of a
    // page is found or not without a list to keep in step.
    static const QSet<QString> names = [] {
        QSet<QString> found;
        static const QRegularExpression declared(QStringLiteral("objectName:\\s*\"([A-Za-z0-9_-]+)\""));
        QDirIterator it(QStringLiteral(":/qt/qml/Tidewell"), {QStringLiteral("*.qml")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly)) continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (auto match = declared.globalMatch(text); match.hasNext();)
                found.insert(match.next().captured(1));
        }
        return found;
    }();
    return names.contains(objectName);
}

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

SearchResults searchResults(const QString &query, bool advanced, bool canWriteToSupport) {
    SearchResults out;
    for (const SearchEntry &entry : searchIndex()) {
        if (!advanced && (entry.page == SettingsPage::advanced || advancedOnly(entry))) continue;
        if (entry.row && !settingsRowExists(QString::fromLatin1(entry.row))) continue;
        // The About page has no way to write when the build names no address.
        if (!canWriteToSupport && entry.row && qstrcmp(entry.row, "reportProblem") == 0) continue;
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

SearchResults SettingsSearch::results() const {
    return searchResults(view_.search(), view_.advanced(), !view_.services().supportAddress.isEmpty());
}

QVariantList SettingsSearch::settings() const {
    QVariantList out;
    const QList<SearchEntry> &index = searchIndex();
    for (const SearchEntry &entry : results().entries) {
        const auto at =
            std::find_if(index.begin(), index.end(), [&](const SearchEntry &e) { return e.title == entry.title; });
        out.append(QVariantMap{
            {"title", tr(entry.title)}, {"subtitle", tr(entry.subtitle)}, {"index", int(at - index.begin())}});
    }
    return out;
}

QVariantList SettingsSearch::features() const {
    QVariantList out;
    for (const Feature &f : results().features)
        out.append(QVariantMap{{"id", f.id}, {"title", featureText(f.title)}, {"line", featureText(f.line)}});
    return out;
}

QString SettingsSearch::nothing() const {
    const SearchResults found = results();
    if (!found.entries.isEmpty() || !found.features.isEmpty()) return {};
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
