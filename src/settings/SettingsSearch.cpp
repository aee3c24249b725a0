/*
 * Finds settings and features by the words of the search text and opens the one picked. A fixed
 * index of entries and the feature table are filtered by what is switched on and present, then
 * matched in the language the user reads. The results object keeps no list of its own: each read
 * runs the search again over the view's current text. What ties a result to its pick is its
 * position in the full index, so that index has to stay the same while the program runs. Picking a
 * setting stores its Advanced section, if it has one, and leaves the page change to the view.
 */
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

// The index holds English source text, and it is translated here on each use. A lookup made after
// a language change therefore gives the new language without rebuilding the index.
QString entryText(const char *text) { return QCoreApplication::translate("Tidewell", text); }

} // namespace

// Built on the first call and never changed after, so references to it, positions in it and the
// title pointers stay valid for the whole run. The order matters twice: it is the order of the
// results, and openSetting takes a position in it. Titles also serve as keys in advancedOnly and
// advancedSectionOf, so changing one here means changing it there too, and two entries should not
// share a title.
const QList<SearchEntry> &searchIndex() {
    using P = SettingsPage;
    // QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves the English pointer
    // in place. Its context has to be the same "Tidewell" that entryText looks up, or the
    // translation is not found. The last field is nullptr where no row needs checking; otherwise
    // it must equal the objectName written in the page's QML, or the entry is dropped from the
    // results.
    static const QList<SearchEntry> index{
        {QT_TRANSLATE_NOOP("Tidewell", "Launch at Login"),
         QT_TRANSLATE_NOOP("Tidewell", "Start Tidewell when you log in"), P::general, nullptr},
        {QT_TRANSLATE_NOOP("Tidewell", "Put windows back when a monitor connects"),
         QT_TRANSLATE_NOOP("Tidewell", "Monitor memory"), P::general, "monitorMemoryRow"},
        {QT_TRANSLATE_NOOP("Tidewell", "Show the sorn when switching"),
         QT_TRANSLATE_NOOP("Tidewell", "The animation on each switch"), P::general, "showSornRow"},
        {QT_TRANSLATE_NOOP("Tidewell", "Show in taskbar"),
         QT_TRANSLATE_NOOP("Tidewell", "A taskbar entry as well as the tray icon"), P::general, "showInDockRow"},
        {QT_TRANSLATE_NOOP("Tidewell", "Appearance"),
         QT_TRANSLATE_NOOP("Tidewell", "Tidewell in light or dark mode, or the same as the desk"), P::general, nullptr},
        {QT_TRANSLATE_NOOP("Tidewell", "Scrolling strip"),
         QT_TRANSLATE_NOOP("Tidewell", "Where the strip keeps the window you're in"), P::general, "stripCentreRow"},
        {QT_TRANSLATE_NOOP("Tidewell", "Show advanced features"),
         QT_TRANSLATE_NOOP("Tidewell", "The Advanced page and extra menus"), P::general, "advancedRow"},
        {QT_TRANSLATE_NOOP("Tidewell", "Copy Diagnostics"), QT_TRANSLATE_NOOP("Tidewell", "The support log"),
         P::general, "copyDiagnostics"},
        {QT_TRANSLATE_NOOP("Tidewell", "Capture Current Desk"),
         QT_TRANSLATE_NOOP("Tidewell", "Save the open windows into a Scene"), P::scenes, nullptr},
        {QT_TRANSLATE_NOOP("Tidewell", "Export or import a Scene"), QT_TRANSLATE_NOOP("Tidewell", "A .tidewell file"),
         P::scenes, nullptr},
        {QT_TRANSLATE_NOOP("Tidewell", "Switch here when connected"),
         QT_TRANSLATE_NOOP("Tidewell", "Change Scene when a monitor connects"), P::scenes, nullptr},
        {QT_TRANSLATE_NOOP("Tidewell", "Focus"),
         QT_TRANSLATE_NOOP("Tidewell", "Switch Scenes with a Focus, or turn one on"), P::scenes, "focusRow"},
        {QT_TRANSLATE_NOOP("Tidewell", "Light or dark mode with a Scene"),
         QT_TRANSLATE_NOOP("Tidewell", "The desk turns light or dark as the Scene switches"), P::scenes, nullptr},
        {QT_TRANSLATE_NOOP("Tidewell", "Sound with a Scene"),
         QT_TRANSLATE_NOOP("Tidewell", "Its own speakers and microphone"), P::scenes, nullptr},
        {QT_TRANSLATE_NOOP("Tidewell", "Change a shortcut"),
         QT_TRANSLATE_NOOP("Tidewell", "Click it and press new keys"), P::shortcuts, nullptr},
        {QT_TRANSLATE_NOOP("Tidewell", "Shortcuts start with"),
         QT_TRANSLATE_NOOP("Tidewell", "Ctrl+Alt, Alt+Super or Ctrl+Shift"), P::shortcuts, "prefixRow"},
        {QT_TRANSLATE_NOOP("Tidewell", "Use Vim keys"), QT_TRANSLATE_NOOP("Tidewell", "H, J, K and L on the strip"),
         P::shortcuts, nullptr},
        {QT_TRANSLATE_NOOP("Tidewell", "Import from Rectangle"),
         QT_TRANSLATE_NOOP("Tidewell", "Bring your shortcuts across"), P::shortcuts, nullptr},
        {QT_TRANSLATE_NOOP("Tidewell", "Desk Setup"), QT_TRANSLATE_NOOP("Tidewell", "Check the desk's settings"),
         P::setup, nullptr},
        {QT_TRANSLATE_NOOP("Tidewell", "Auto-tile"), QT_TRANSLATE_NOOP("Tidewell", "Windows arrange themselves"),
         P::advanced, "autoTileRow"},
        {QT_TRANSLATE_NOOP("Tidewell", "Windows per screen"),
         QT_TRANSLATE_NOOP("Tidewell", "Past this, new windows stack"), P::advanced, "windowsPerScreenRow"},
        {QT_TRANSLATE_NOOP("Tidewell", "App rules"),
         QT_TRANSLATE_NOOP("Tidewell", "Float, Leave Alone or Keep in This Spot"), P::advanced, nullptr},
        {QT_TRANSLATE_NOOP("Tidewell", "Left alone by default"),
         QT_TRANSLATE_NOOP("Tidewell", "Apps that float, and Tile Anyway"), P::advanced, nullptr},
        {QT_TRANSLATE_NOOP("Tidewell", "Gap between windows"), QT_TRANSLATE_NOOP("Tidewell", "Space between tiles"),
         P::advanced, "gapRow"},
        {QT_TRANSLATE_NOOP("Tidewell", "Strip animation and column widths"),
         QT_TRANSLATE_NOOP("Tidewell", "How the scrolling strip moves, and swiping it"), P::advanced, "speedRow"},
        {QT_TRANSLATE_NOOP("Tidewell", "Borders"), QT_TRANSLATE_NOOP("Tidewell", "Highlight the active window"),
         P::advanced, "borderStyleRow"},
        {QT_TRANSLATE_NOOP("Tidewell", "Focus follows mouse"),
         QT_TRANSLATE_NOOP("Tidewell", "Raise the window under the pointer"), P::advanced, "followsMouseRow"},
        {QT_TRANSLATE_NOOP("Tidewell", "Hover bar"), QT_TRANSLATE_NOOP("Tidewell", "Quick actions above a window"),
         P::advanced, "hoverBarRow"},
        {QT_TRANSLATE_NOOP("Tidewell", "Activity"), QT_TRANSLATE_NOOP("Tidewell", "Time saved, on this computer only"),
         P::activity, nullptr},
        {QT_TRANSLATE_NOOP("Tidewell", "Privacy"), QT_TRANSLATE_NOOP("Tidewell", "What Tidewell reads and sends"),
         P::about, nullptr},
        {QT_TRANSLATE_NOOP("Tidewell", "Report a problem"), QT_TRANSLATE_NOOP("Tidewell", "Email support"), P::about,
         "reportProblem"},
        {QT_TRANSLATE_NOOP("Tidewell", "What's new"), QT_TRANSLATE_NOOP("Tidewell", "This version's changes"), P::about,
         nullptr},
    };
    return index;
}

bool settingsRowExists(const QString &objectName) {
    // Read once from the pages' own sources, so a row added or left out of a
    // page is found or not without a list to keep in step.
    static const QSet<QString> names = [] {
        QSet<QString> found;
        // Only a name written as a plain literal straight after the colon is found: objectName:
        // "gapRow" yields gapRow. A name put together by an expression is missed, and an entry
        // that points to such a row would not show.
        static const QRegularExpression declared(QStringLiteral("objectName:\\s*\"([A-Za-z0-9_-]+)\""));
        // The QML files are read from the program's own resources, including subfolders, so a
        // page's source has to be in them for its rows to count.
        QDirIterator it(QStringLiteral(":/qt/qml/Tidewell"), {QStringLiteral("*.qml")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            // A file that can't be opened adds no names, so entries that point to its rows are
            // left out instead of failing the search.
            if (!file.open(QIODevice::ReadOnly)) continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (auto match = declared.globalMatch(text); match.hasNext();)
                found.insert(match.next().captured(1));
        }
        return found;
    }();
    return names.contains(objectName);
}

// Matched by the untranslated title, so the answer is the same in every language. A title changed
// in searchIndex but not here would make the entry show with advanced off.
bool advancedOnly(const SearchEntry &entry) {
    static const QSet<QString> titles{QStringLiteral("Light or dark mode with a Scene"),
                                      QStringLiteral("Sound with a Scene")};
    return titles.contains(QString::fromUtf8(entry.title));
}

// Keyed by the untranslated title as well. Advanced entries are listed here because the page alone
// doesn't say which section holds them; one that is missing would open the page at whatever
// section was stored last.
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

// Words match anywhere in the text and in any order. With "Gap between windows Space between
// tiles", the query "tile gap" matches, since "tile" is part of "tiles", while "gap mouse" does
// not, since one word is missing. Runs of spaces make no empty words.
bool matchesQuery(const QString &text, const QString &query) {
    const QStringList words = query.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return std::all_of(words.begin(), words.end(),
                       [&](const QString &word) { return text.contains(word, Qt::CaseInsensitive); });
}

namespace {
// Feature texts are English sources of the "Tidewell" context.
QString featureText(const QString &source) {
    // The UTF-8 bytes are a temporary that lives until the end of this statement, long enough for
    // translate, which returns a string of its own.
    return QCoreApplication::translate("Tidewell", source.toUtf8().constData());
}
} // namespace

// Settings pass the filters before their text is compared, so a hidden one can't match whatever
// the query. Features have no such filter and are found with advanced off too. Both lists keep the
// order of their source, with no ranking by how well they match.
SearchResults searchResults(const QString &query, bool advanced, bool canWriteToSupport) {
    SearchResults out;
    for (const SearchEntry &entry : searchIndex()) {
        // With advanced off this drops the whole Advanced page and the two Scene entries that
        // advancedOnly names, which sit on a page that stays in the sidebar.
        if (!advanced && (entry.page == SettingsPage::advanced || advancedOnly(entry))) continue;
        // The null test comes first because an entry without a row has nothing to look up and is
        // kept.
        if (entry.row && !settingsRowExists(QString::fromLatin1(entry.row))) continue;
        // The About page has no way to write when the build names no address.
        if (!canWriteToSupport && entry.row && qstrcmp(entry.row, "reportProblem") == 0) continue;
        // The space between title and subtitle lets a query take words from both, yet stops a
        // single word from matching across the place where they meet.
        if (matchesQuery(entryText(entry.title) + QLatin1Char(' ') + entryText(entry.subtitle), query))
            out.entries.append(entry);
    }
    for (const Feature &feature : Feature::all())
        if (matchesQuery(featureText(feature.title) + QLatin1Char(' ') + featureText(feature.line) + QLatin1Char(' ') +
                             feature.terms,
                         query))
            out.features.append(feature); // terms are searched, never shown
    return out;
}

// Both things that change while the window is open and alter the results, the text and the
// advanced switch, lead to the one signal that all three properties use. The view is held by
// reference and must outlive this object; SettingsView makes itself the parent.
SettingsSearch::SettingsSearch(SettingsView &view, QObject *parent) : QObject(parent), view_(view) {
    connect(&view_, &SettingsView::searchChanged, this, &SettingsSearch::resultsChanged);
    connect(&view_, &SettingsView::advancedChanged, this, &SettingsSearch::resultsChanged);
}

// Run anew for each property read, so settings, features and nothing always agree with the view's
// current state. An empty support address takes the "Report a problem" entry out.
SearchResults SettingsSearch::results() const {
    return searchResults(view_.search(), view_.advanced(), !view_.services().supportAddress.isEmpty());
}

// The index given out is the place in the full searchIndex, not in the filtered list, because that
// is what openSetting expects. In English with advanced on, "gap" finds a single entry, first in
// the results but with index 23.
QVariantList SettingsSearch::settings() const {
    QVariantList out;
    const QList<SearchEntry> &index = searchIndex();
    for (const SearchEntry &entry : results().entries) {
        // Comparing the title pointers is enough: the result entries are copies out of this same
        // index, so they carry the same pointers. Copies also mean the search always finds a
        // position before end().
        const auto at =
            std::find_if(index.begin(), index.end(), [&](const SearchEntry &e) { return e.title == entry.title; });
        out.append(QVariantMap{{"title", entryText(entry.title)},
                               {"subtitle", entryText(entry.subtitle)},
                               {"index", int(at - index.begin())}});
    }
    return out;
}

QVariantList SettingsSearch::features() const {
    QVariantList out;
    for (const Feature &f : results().features)
        out.append(QVariantMap{{"id", f.id}, {"title", featureText(f.title)}, {"line", featureText(f.line)}});
    return out;
}

// Quotes the text as typed, spaces included.
QString SettingsSearch::nothing() const {
    const SearchResults found = results();
    if (!found.entries.isEmpty() || !found.features.isEmpty()) return {};
    return tr("Nothing matches “%1”.").arg(view_.search());
}

// An index outside the list is ignored, since the number comes from QML. For 23, "Gap between
// windows", the section "Tiling" is stored and then the advanced page is opened.
void SettingsSearch::openSetting(int index) {
    if (index < 0 || index >= searchIndex().size()) return;
    const SearchEntry &entry = searchIndex()[index];
    // Stored before the page changes, so that the page is already set to the right section when it
    // comes up. Entries without a section leave the stored one alone.
    if (const std::optional<QString> section = advancedSectionOf(entry))
        view_.settings().set(QStringLiteral("advancedSection"), SettingValue(*section));
    // The empty feature id clears a feature left open by an earlier pick.
    view_.openFromSearch(pageKey(entry.page), QString());
}

// Opens the features page with this feature as the open one; the id is passed on unchecked.
void SettingsSearch::openFeature(const QString &id) { view_.openFromSearch(pageKey(SettingsPage::features), id); }

} // namespace tw
