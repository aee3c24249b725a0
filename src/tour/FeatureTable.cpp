/*
 * Holds the table of features that the tour can show and answers questions about it. buildTable
 * makes the rows once, Feature::all() keeps them, and the lookups and filters below read from that
 * single copy. nextFeatureToTry joins a list of features with the activity log to suggest one
 * whose shortcuts have not been used. Demos and shortcut actions leave this code as text, through
 * demoName and toRaw, so a caller can work with plain names.
 */
#include "tour/FeatureTable.h"

#include "engine/ActivityLog.h"

#include <QtGlobal>

#include <algorithm>

namespace tw {

namespace {

using A = ShortcutAction;
using D = Feature::Demo;

// Indexed by the numeric value of Feature::Demo, so the entries must stay in that enum's order and
// a new demo needs its name at the matching place. "tile" is entry 6, for example, and both
// demoName and demoFromName rely on that. The table in buildTable has an order of its own: it
// lists clean before stash, while stash comes first here.
const char *const demoNames[] = {"switching", "picker", "undo",   "monitor", "strip", "cheat",   "tile",   "stack",
                                 "hover",     "focus",  "noPeek", "stash",   "clean", "windows", "display"};

// Rows are filled by position, so a new field in Feature or a changed field order affects each
// row. QT_TRANSLATE_NOOP only marks a text for Qt's translation tools under the context "Tidewell"
// and leaves the source text in place. The table therefore holds untranslated text, and showing it
// in another language takes a lookup with that same context. Ids, symbols, colours and the
// lower-case word lists are not marked, because they are not passed through translation here.
QList<Feature> buildTable() {
    // The page names that several rows share: nine rows lead to this one and four to the advanced
    // page. "scenes" and "general" are used by one row each and are written in place.
    const QString shortcuts = QStringLiteral("shortcuts");
    // Rows on this page also name a section, either "Strip" or "Tiling". Rows on the other pages
    // leave the section at nullopt.
    const QString advanced = QStringLiteral("advanced");
    // Row order matters: the filters below keep it, and nextFeatureToTry suggests the first match
    // in the list it is given. The six everyday rows come first, then the nine others. Each row
    // has its own demo, and its id equals the demo's name except for "switch", whose demo is
    // "switching", so an id cannot stand in for a demo name. A row with an empty key list, such as
    // monitor or hover, has nothing to press and is passed over by nextFeatureToTry. Ids have to
    // be unique, since featureById returns the first match.
    return {
        {QStringLiteral("switch"),
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Switch Scenes")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Tidewell",
             "One key opens a Scene's apps, puts their windows back and hides the rest. Leave it and the windows stay "
             "where they are.")),
         QStringLiteral("rectangle.3.group"),
         QStringLiteral("#3B82F6"),
         {A::scene1, A::leaveScene},
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Tidewell",
             "Click Tidewell's tray icon, open Scenes and choose one. Click the Scene that's on, or Stop, to leave "
             "it.")),
         true,
         D::switching,
         QStringLiteral("scene desk workspace apps open hide leave stop exit"),
         false,
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Tidewell",
             "When you move between kinds of work, like coding, writing and calls, and want the right apps and windows "
             "for each.")),
         {QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Apps a Scene doesn't use are hidden, not quit.")),
          QStringLiteral(QT_TRANSLATE_NOOP(
              "Tidewell", "A Scene can also open its browser tabs, files and a note. Set them in Settings → Scenes."))},
         QStringLiteral("scenes"),
         std::nullopt},
        {QStringLiteral("picker"),
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Hold to pick a Scene")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Tidewell",
             "Hold the keys to see every Scene, tap to move along, let go to switch. A quick tap goes back to the last "
             "one.")),
         QStringLiteral("macwindow.on.rectangle"),
         QStringLiteral("#10B981"),
         {A::switcher},
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "The tray panel shows the same Scenes.")),
         true,
         D::picker,
         QStringLiteral("switcher last previous tab"),
         false,
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Tidewell", "When you have more Scenes than keys you remember, or go back and forth between two.")),
         {QStringLiteral(QT_TRANSLATE_NOOP(
             "Tidewell", "Scenes come in their Settings → Scenes order. Drag them there to change it."))},
         shortcuts,
         std::nullopt},
        {QStringLiteral("undo"),
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Undo Layout")),
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Every window goes back to where it just was, up to ten steps.")),
         QStringLiteral("arrow.uturn.backward"),
         QStringLiteral("#F59E0B"),
         {A::undo},
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Click Undo in the tray panel.")),
         true,
         D::undo,
         QStringLiteral("back restore mistake"),
         false,
         QStringLiteral(
             QT_TRANSLATE_NOOP("Tidewell", "When a switch or a layout put windows somewhere you didn't want them.")),
         {QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Press it again to go back one more step."))},
         shortcuts,
         std::nullopt},
        {QStringLiteral("monitor"),
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Monitor memory")),
         QStringLiteral(
             QT_TRANSLATE_NOOP("Tidewell", "Unplug a monitor and plug it back: every window returns to where it was.")),
         QStringLiteral("viewfinder"),
         QStringLiteral("#8B5CF6"),
         {},
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Nothing to press. Turn it off in Settings → General.")),
         true,
         D::monitor,
         QStringLiteral("display unplug sleep wake dock external"),
         false,
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Tidewell", "When you plug this computer into a monitor or dock, or a monitor sleeps and wakes.")),
         {QStringLiteral(QT_TRANSLATE_NOOP(
              "Tidewell", "Each set of displays is remembered on its own, so home and office keep their own layouts.")),
          QStringLiteral(QT_TRANSLATE_NOOP(
              "Tidewell", "Hidden and minimised windows, and windows on other desktops, are left as they are."))},
         QStringLiteral("general"),
         std::nullopt},
        {QStringLiteral("strip"),
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Scrolling strip")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Tidewell", "Windows line up as columns that run off the screen. Move along them and nothing shrinks.")),
         QStringLiteral("slider.horizontal.3"),
         QStringLiteral("#EC4899"),
         {A::stripLeft, A::stripRight, A::stripWidth},
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Tidewell",
             "Open Scrolling strip in the tray panel and turn it on, or choose Scrolling strip when you make a "
             "Scene. Swipe it with three or four fingers once that is on, on the same page.")),
         true,
         D::strip,
         QStringLiteral("columns niri paper scroll width swipe touchpad trackpad tabs"),
         false,
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Tidewell",
             "When many windows are open on one screen and you want each one full height and easy to read.")),
         {QStringLiteral(QT_TRANSLATE_NOOP(
              "Tidewell",
              "Each column keeps its own width. The width key steps through the widths set in Settings → Advanced → "
              "Strip.")),
          QStringLiteral(
              QT_TRANSLATE_NOOP("Tidewell", "Columns off the screen wait at its edge, so you can see what's next."))},
         advanced,
         QStringLiteral("Strip")},
        {QStringLiteral("cheat"),
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Every shortcut")),
         QStringLiteral(
             QT_TRANSLATE_NOOP("Tidewell", "See all your shortcuts over any app, with the keys you've set.")),
         QStringLiteral("keyboard"),
         QStringLiteral("#64748B"),
         {A::cheatSheet},
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Settings → Shortcuts lists them too.")),
         true,
         D::cheat,
         QStringLiteral("keys cheat sheet list help"),
         false,
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell",
                                          "When you forget a key, or want to see what you can do from where you are.")),
         {QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "It shows the keys you've set, including any you changed.")),
          QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Press Esc to close it."))},
         shortcuts,
         std::nullopt},
        {QStringLiteral("tile"),
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Auto-tile")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Tidewell", "Windows arrange themselves as they open and close, in Grid, Columns, Rows or Main + side.")),
         QStringLiteral("rectangle.3.group"),
         QStringLiteral("#3B82F6"),
         {A::bigger, A::smaller},
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Tidewell", "Open Auto-tile in the tray panel, then drag one window onto another to swap them.")),
         false,
         D::tile,
         QStringLiteral("grid columns rows layout gap swap"),
         true,
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Tidewell", "When you want windows tidy without dragging them, with many of them on screen at once.")),
         {QStringLiteral(QT_TRANSLATE_NOOP(
              "Tidewell", "Drag one window onto another to swap them. Hold Shift while dragging for drop zones.")),
          QStringLiteral(QT_TRANSLATE_NOOP(
              "Tidewell", "In Main + side, the bigger and smaller keys change the main window's share.")),
          QStringLiteral(QT_TRANSLATE_NOOP(
              "Tidewell", "Keep an app out of tiling with an app rule in Settings → Advanced → Apps."))},
         advanced,
         QStringLiteral("Tiling")},
        {QStringLiteral("stack"),
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Stacks")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Tidewell", "On a full screen, new windows wait behind a tile instead of shrinking the rest.")),
         QStringLiteral("macwindow.on.rectangle"),
         QStringLiteral("#F59E0B"),
         {A::cycleStack},
         QStringLiteral(
             QT_TRANSLATE_NOOP("Tidewell", "Rest on the handle above a window and pick from the hover bar.")),
         false,
         D::stack,
         QStringLiteral("overflow windows per screen full"),
         true,
         QStringLiteral(
             QT_TRANSLATE_NOOP("Tidewell", "When more windows are open than fit comfortably on the screen.")),
         {QStringLiteral(
              QT_TRANSLATE_NOOP("Tidewell", "Set how many windows fit on a screen in Settings → Advanced → Tiling.")),
          QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "The keys bring the next window in the stack forward."))},
         advanced,
         QStringLiteral("Tiling")},
        {QStringLiteral("hover"),
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Hover bar")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Tidewell", "Rest the pointer on the handle above a tiled window for its stack and quick actions.")),
         QStringLiteral("ellipsis"),
         QStringLiteral("#10B981"),
         {},
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Point at the top middle of the active window.")),
         false,
         D::hover,
         QStringLiteral("quick actions grip handle float main"),
         true,
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Tidewell",
             "When you want to make a window the main one, float it or focus on it without remembering keys.")),
         {QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "It shows only on tiled windows.")),
          QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Turn it off in Settings → Advanced → Tiling."))},
         advanced,
         QStringLiteral("Tiling")},
        {QStringLiteral("focus"),
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Focus mode")),
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "One window fills the screen. Press again to put it back.")),
         QStringLiteral("viewfinder"),
         QStringLiteral("#8B5CF6"),
         {A::focus},
         QStringLiteral(
             QT_TRANSLATE_NOOP("Tidewell", "Open Focus in the tray panel, or choose Focus on the hover bar.")),
         false,
         D::focus,
         QStringLiteral("fullscreen maximise zoom"),
         true,
         QStringLiteral(
             QT_TRANSLATE_NOOP("Tidewell", "When you need one thing on screen: writing, reading or a call.")),
         {QStringLiteral(QT_TRANSLATE_NOOP(
             "Tidewell", "The other windows stay where they were and come back when you press again."))},
         shortcuts,
         std::nullopt},
        {QStringLiteral("noPeek"),
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "No peek")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Tidewell", "Every window but the one you point at darkens, so nobody reads over your shoulder.")),
         QStringLiteral("lock.open"),
         QStringLiteral("#64748B"),
         {A::noPeek},
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Open Focus in the tray panel.")),
         false,
         D::noPeek,
         QStringLiteral("dim privacy blur shade"),
         true,
         QStringLiteral(
             QT_TRANSLATE_NOOP("Tidewell", "When you work in public, like on a train or in a café, or share a desk.")),
         {QStringLiteral(
              QT_TRANSLATE_NOOP("Tidewell", "The window under the pointer stays sharp. Point at another to read it.")),
          QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Press again to turn it off."))},
         shortcuts,
         std::nullopt},
        {QStringLiteral("clean"),
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Clean Space")),
         QStringLiteral(
             QT_TRANSLATE_NOOP("Tidewell", "A plain background behind one window, for sharing or presenting.")),
         QStringLiteral("sparkles"),
         QStringLiteral("#14B8A6"),
         {A::cleanSpace},
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Open Focus in the tray panel.")),
         false,
         D::clean,
         QStringLiteral("screen share present backdrop"),
         true,
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Tidewell", "When you share your screen or present, and the rest of your desk shouldn't be seen.")),
         {QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Press again to put the window back where it was."))},
         shortcuts,
         std::nullopt},
        {QStringLiteral("stash"),
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Stash")),
         QStringLiteral(
             QT_TRANSLATE_NOOP("Tidewell", "Tuck a window at the screen's edge. Point at the sliver to peek at it.")),
         QStringLiteral("arrow.left.arrow.right"),
         QStringLiteral("#EF4444"),
         {A::stash},
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Only from the keys.")),
         false,
         D::stash,
         QStringLiteral("hide edge peek sliver"),
         true,
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Tidewell", "When you want a window close at hand, like a chat or music, without it taking up room.")),
         {QStringLiteral(QT_TRANSLATE_NOOP(
              "Tidewell", "Point at the sliver at the screen's edge to peek. Move away and it tucks back.")),
          QStringLiteral(
              QT_TRANSLATE_NOOP("Tidewell", "Press the keys again with that window in front to bring it back."))},
         shortcuts,
         std::nullopt},
        {QStringLiteral("windows"),
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Window switcher")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Tidewell", "Hold the keys to see this Scene's windows on a map, and let go to raise one.")),
         QStringLiteral("macwindow.on.rectangle"),
         QStringLiteral("#0EA5E9"),
         {A::windowSwitcher},
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Only from the keys.")),
         false,
         D::windows,
         QStringLiteral("alt tab map cycle"),
         true,
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Tidewell", "When a Scene has several windows and you want to jump to one by where it sits.")),
         {QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Only this Scene's windows are shown.")),
          QStringLiteral(
              QT_TRANSLATE_NOOP("Tidewell", "Keep holding and tap to move along. Let go to raise the one picked."))},
         shortcuts,
         std::nullopt},
        {QStringLiteral("display"),
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Move between displays")),
         QStringLiteral(
             QT_TRANSLATE_NOOP("Tidewell", "Send a window to the next display. It keeps its place on the new screen.")),
         QStringLiteral("arrow.left.arrow.right"),
         QStringLiteral("#6366F1"),
         {A::nextDisplay, A::previousDisplay},
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Drag it to the other screen.")),
         false,
         D::display,
         QStringLiteral("monitor screen next previous"),
         true,
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Tidewell", "When you have more than one display and want a window on the other one quickly.")),
         {QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "The window keeps its place and size on the new screen."))},
         shortcuts,
         std::nullopt},
    };
}

} // namespace

// Returns a reference to the one shared table, so calling it repeatedly, as the functions below
// do, copies nothing. The list is const and is not rebuilt, which is what lets featureById hand
// out pointers into it.
const QList<Feature> &Feature::all() {
    // Built on the first call and kept until the program ends. C++ makes this initialisation
    // happen once, even if two threads arrive together. Since the rows hold source texts rather
    // than translated ones, a later change of language does not make them stale.
    static const QList<Feature> table = buildTable();
    return table;
}

// Flattens the feature into plain values under fixed string keys: enums become their names and the
// optional section becomes a string. The list of words and the flag that stand between the demo
// and the "when" text in each row are left out, so a reader that needs them must use the Feature
// itself. Renaming a key here breaks whoever looks it up by the old name.
QVariantMap Feature::toVariant() const {
    QStringList keyNames;
    // Uses toRaw, the same text form that nextFeatureToTry looks up in the activity log, and keeps
    // the order of the row. A feature without keys gives an empty list.
    for (ShortcutAction a : keys)
        keyNames << toRaw(a);
    // Each key is present for each feature. A feature with no section gets an empty string under
    // "section" instead of a missing entry, so a reader can treat the value as text without a
    // separate check.
    return {{QStringLiteral("id"), id},
            {QStringLiteral("title"), title},
            {QStringLiteral("line"), line},
            {QStringLiteral("symbol"), symbol},
            {QStringLiteral("colour"), colour},
            {QStringLiteral("keys"), keyNames},
            {QStringLiteral("mouse"), mouse},
            {QStringLiteral("everyday"), everyday},
            {QStringLiteral("demo"), demoName(demo)},
            {QStringLiteral("when"), when},
            {QStringLiteral("tips"), tips},
            {QStringLiteral("page"), page},
            {QStringLiteral("section"), section.value_or(QString())}};
}

// Reads the array with no range check, so the value must be one of the enum's own cases. The names
// are plain Latin-1 text, which makes the conversion exact.
QString demoName(Feature::Demo demo) { return QString::fromLatin1(demoNames[int(demo)]); }

// The reverse of demoName. The comparison is exact, so "noPeek" is found and "nopeek" is not, and
// an unknown or empty name gives nullopt.
std::optional<Feature::Demo> demoFromName(const QString &name) {
    // The position found is the enum value: "strip" matches at 4 and becomes Demo(4). The bound
    // comes from the array itself, so an added name is searched without changing the loop.
    for (int i = 0; i < int(std::size(demoNames)); ++i)
        if (name == QLatin1String(demoNames[i])) return Feature::Demo(i);
    return std::nullopt;
}

// Returns a pointer into the shared table, or nullptr when no id matches, so the caller has to
// check before using it. The caller does not own the feature and must not delete it. The pointer
// stays valid while the program runs, because the table is neither changed nor rebuilt. Matching
// is case-sensitive.
const Feature *featureById(const QString &id) {
    for (const Feature &f : Feature::all())
        if (f.id == id) return &f;
    return nullptr;
}

// Returns copies in table order, so the caller may reorder or trim the list without touching the
// shared table. With the rows above that gives six features, from "switch" to "cheat".
QList<Feature> everydayFeatures() {
    QList<Feature> out;
    std::copy_if(Feature::all().begin(), Feature::all().end(), std::back_inserter(out),
                 [](const Feature &f) { return f.everyday; });
    return out;
}

// The exact complement of everydayFeatures: the test is negated, so each row lands in one of the
// two lists and in no more than one. With the rows above it gives nine features, from "tile" to
// "display".
QList<Feature> otherFeatures() {
    QList<Feature> out;
    std::copy_if(Feature::all().begin(), Feature::all().end(), std::back_inserter(out),
                 [](const Feature &f) { return !f.everyday; });
    return out;
}

// Picks the first feature in the given list that has shortcuts, none of which appear in the
// activity log. The caller decides both the candidates and their priority through the list, for
// example by passing everydayFeatures(). The result is a copy, so it stays usable after the list
// is gone. An empty list, or one in which each feature with keys has been tried, gives nullopt.
std::optional<Feature> nextFeatureToTry(const QList<Feature> &features, const Settings &settings) {
    // Loaded once before the loop, so each feature is judged against the same record and the
    // settings are not read again for each one.
    const QSet<QString> used = ActivityLog::load(settings).used;
    for (const Feature &f : features) {
        // Without this test a feature with no keys would be suggested each time it was reached:
        // none_of is true for an empty range, and with no shortcut to record it could not come to
        // count as used.
        if (f.keys.isEmpty()) continue;
        // One used shortcut is enough to count the whole feature as tried. If only stripLeft has
        // been used, "strip" is passed over although stripRight and stripWidth have not been. If
        // the log holds just scene1, the everyday list skips "switch" and yields "picker".
        if (std::none_of(f.keys.begin(), f.keys.end(), [&](ShortcutAction k) { return used.contains(toRaw(k)); }))
            return f;
    }
    return std::nullopt;
}

} // namespace tw
