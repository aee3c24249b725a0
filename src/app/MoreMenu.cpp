/*
 * Describes the More menu as plain MenuItem values: scenes to put to sleep, the layout, a rule for
 * the frontmost application, the displays, and Quit. Nothing is drawn here; an item carries its
 * title, its state when built, and a closure that acts on the tiler or on sleeping once chosen.
 * moreMenu joins the parts and gives Quit alone unless the advanced settings are shown and
 * accessibility is trusted. Ticks and titles are a snapshot, so the menu has to be built afresh
 * for each showing, and the tiler and Sleeping must outlive it.
 */
#include "app/MoreMenu.h"

#include "app/Sleeping.h"
#include "app/TidewellApp.h"
#include "engine/Accessibility.h"
#include "engine/WindowEngine.h"
#include "model/SceneLibrary.h"
#include "panel/PanelModel.h"
#include "platform/Settings.h"
#include "switching/SceneSwitcher.h"
#include "tiling/AutoTiler.h"
#include "tiling/TileKind.h"

#include <QCoreApplication>

namespace tw {

namespace {

QString shapeTitle(DisplayShape shape) {
    switch (shape) {
    case DisplayShape::standard:
        return QCoreApplication::translate("Tidewell", "Standard");
    case DisplayShape::vertical:
        return QCoreApplication::translate("Tidewell", "Vertical");
    case DisplayShape::ultrawide:
        return QCoreApplication::translate("Tidewell", "Ultrawide");
    }
    // Reached only by a value outside the named cases. With no default label in the switch, a
    // compiler can warn when a new shape has no title.
    return {};
}

QString roleTitle(DisplayRole role) {
    switch (role) {
    case DisplayRole::main:
        return QCoreApplication::translate("Tidewell", "Main");
    case DisplayRole::second:
        return QCoreApplication::translate("Tidewell", "Second");
    case DisplayRole::laptop:
        return QCoreApplication::translate("Tidewell", "Laptop");
    }
    return {};
}

// The order here is the order in the menu. A kind stored earlier may be missing from the list:
// with fourColumns stored and the shape then set to standard, no entry of the Layout submenu is
// ticked, not even Same as Layout menu, since a kind is still set.
QList<TileKind> kindsForShape(DisplayShape shape) {
    switch (shape) {
    case DisplayShape::standard:
        return {TileKind::grid, TileKind::columns, TileKind::rows, TileKind::mainSide};
    case DisplayShape::vertical:
        return {TileKind::rows, TileKind::mainTop, TileKind::mainSide, TileKind::grid};
    case DisplayShape::ultrawide:
        return {TileKind::threeColumns, TileKind::centreFocus, TileKind::mainSide, TileKind::fourColumns,
                TileKind::grid};
    }
    return {};
}

QString edgeTitle(Reserve::Edge edge) {
    switch (edge) {
    case Reserve::Edge::top:
        return QCoreApplication::translate("Tidewell", "Top, 32 pt");
    case Reserve::Edge::bottom:
        return QCoreApplication::translate("Tidewell", "Bottom, 32 pt");
    case Reserve::Edge::left:
        return QCoreApplication::translate("Tidewell", "Left, 32 pt");
    case Reserve::Edge::right:
        // Right shares the last return, which the function needs anyway for a path past the
        // switch.
        break;
    }
    return QCoreApplication::translate("Tidewell", "Right, 32 pt");
}

// "Keep in This Spot" applies to any slot.
bool sameRule(const std::optional<AppRule::Action> &rule, std::optional<AppRule::Action::Kind> kind) {
    // Two empty values match, and an empty one never matches a set one. With no rule stored, None
    // is ticked and Float is not.
    if (!rule || !kind) return !rule && !kind;
    return rule->kind == *kind;
}

// Ticks come from one reading of the display's settings, s. The closures know the display by a
// copy of its uuid, so the Display itself need not outlive this call. shape is the one in force
// for the display and decides which entries are offered.
QList<MenuItem> displayItems(AutoTiler &tiler, const Display &display, DisplayShape shape) {
    const QString key = display.uuid;
    const DisplaySettings s = tiler.settingsForDisplay(key);
    AutoTiler *t = &tiler;
    // Every change reads the display's settings afresh and stores the whole value.
    const auto change = [t, key](std::function<void(DisplaySettings &)> edit) {
        // Storing s, read when the menu was built, would undo whatever was changed since. For the
        // same reason the tiling toggle flips the value found at the time of choice, not the one
        // drawn.
        return [t, key, edit] {
            DisplaySettings now = t->settingsForDisplay(key);
            edit(now);
            t->setSettingsForDisplay(now, key);
        };
    };
    QList<MenuItem> items;
    items << MenuItem::toggle(QCoreApplication::translate("Tidewell", "Tile Windows Here"), s.tiling,
                              change([](DisplaySettings &d) { d.tiling = !d.tiling; }));

    // The brackets name the shape measured from the visible frame even while another is set by
    // hand, so the entry tells what Detect would give. It is ticked while no shape is stored.
    QList<MenuItem> shapes{MenuItem::choice(QCoreApplication::translate("Tidewell", "Detect (") +
                                                shapeTitle(shapeOfFrame(display.visible)) + ')',
                                            !s.shape, change([](DisplaySettings &d) { d.shape.reset(); }))};
    for (DisplayShape option : allDisplayShapes())
        shapes << MenuItem::choice(shapeTitle(option), s.shape == option,
                                   change([option](DisplaySettings &d) { d.shape = option; }));
    items << MenuItem::submenu(QCoreApplication::translate("Tidewell", "Shape"), shapes);

    QList<MenuItem> kinds{MenuItem::choice(QCoreApplication::translate("Tidewell", "Same as Layout menu"), !s.kind,
                                           change([](DisplaySettings &d) { d.kind.reset(); }))};
    for (TileKind kind : kindsForShape(shape))
        kinds << MenuItem::choice(PanelModel::tileKindTitle(kind), s.kind == kind,
                                  change([kind](DisplaySettings &d) { d.kind = kind; }));
    items << MenuItem::submenu(QCoreApplication::translate("Tidewell", "Layout"), kinds);

    QList<MenuItem> edges{MenuItem::choice(QCoreApplication::translate("Tidewell", "Same as every screen"), !s.reserved,
                                           change([](DisplaySettings &d) { d.reserved.reset(); }))};
    // Only the edge is compared, so a reserve of another size on that edge is ticked as well;
    // choosing the entry stores 32.
    for (Reserve::Edge edge : allReserveEdges())
        edges << MenuItem::choice(edgeTitle(edge), s.reserved && s.reserved->edge == edge,
                                  change([edge](DisplaySettings &d) {
                                      // The same 32 is spelled out in the texts of edgeTitle, so
                                      // the two must change together.
                                      d.reserved = Reserve{edge, 32};
                                  }));
    items << MenuItem::submenu(QCoreApplication::translate("Tidewell", "Keep Edge Free"), edges);

    // Leaving the ultrawide shape only hides these entries: the shape choices above edit the shape
    // and leave the screen count and the width as they are.
    if (shape == DisplayShape::ultrawide) {
        QList<MenuItem> screens;
        const QList<std::pair<int, QString>> counts{{1, QCoreApplication::translate("Tidewell", "None")},
                                                    {2, QCoreApplication::translate("Tidewell", "Two")},
                                                    {3, QCoreApplication::translate("Tidewell", "Three")}};
        // None stands for a count of 1, the display left whole.
        for (const auto &[count, title] : counts)
            screens << MenuItem::choice(title, s.virtualScreens == count,
                                        change([count](DisplaySettings &d) { d.virtualScreens = count; }));
        items << MenuItem::submenu(QCoreApplication::translate("Tidewell", "Virtual Screens"), screens);

        QList<MenuItem> widths{MenuItem::choice(QCoreApplication::translate("Tidewell", "No limit"), !s.maxWindowWidth,
                                                change([](DisplaySettings &d) { d.maxWindowWidth.reset(); }))};
        // These whole numbers are exact in a double, so comparing with == is enough to find the
        // tick. A stored width that is not in the list leaves every entry unticked, No limit
        // included.
        for (const double width : {1600.0, 2000.0, 2560.0})
            widths << MenuItem::choice(QString::number(int(width)) + QCoreApplication::translate("Tidewell", " pt"),
                                       s.maxWindowWidth == width,
                                       change([width](DisplaySettings &d) { d.maxWindowWidth = width; }));
        items << MenuItem::submenu(QCoreApplication::translate("Tidewell", "Max Window Width"), widths);
    }
    return items;
}

} // namespace

// The base of the entries that act: toggle adds a tick state to it, and choice adds the pick mark
// to a toggle. An empty action is allowed and makes an entry that does nothing.
MenuItem MenuItem::button(QString title, std::function<void()> action) {
    MenuItem item;
    item.title = std::move(title);
    item.action = std::move(action);
    return item;
}

MenuItem MenuItem::toggle(QString title, bool on, std::function<void()> action) {
    MenuItem item = button(std::move(title), std::move(action));
    // Set even when on is false: a value of false, unlike an empty one, marks the entry as one
    // that can be ticked.
    item.checked = on;
    return item;
}

MenuItem MenuItem::choice(QString title, bool checked, std::function<void()> action) {
    MenuItem item = toggle(std::move(title), checked, std::move(action));
    // Neighbouring picks are drawn as one exclusive group, so the choices of one setting must
    // follow each other with nothing in between.
    item.pick = true;
    return item;
}

MenuItem MenuItem::text(QString title) {
    MenuItem item;
    item.kind = Kind::text;
    item.title = std::move(title);
    item.enabled = false;
    return item;
}

MenuItem MenuItem::divider() {
    MenuItem item;
    item.kind = Kind::divider;
    item.enabled = false;
    return item;
}

MenuItem MenuItem::submenu(QString title, QList<MenuItem> items) {
    MenuItem item;
    item.kind = Kind::submenu;
    item.title = std::move(title);
    item.items = std::move(items);
    return item;
}

DisplayShape shapeOfFrame(const QRectF &visible) {
    // Written as a negated test so that a height that is not a number is caught along with zero
    // and negative ones, before the division.
    if (!(visible.height() > 0)) return DisplayShape::standard;
    const double ratio = visible.width() / visible.height();
    // A visible area of 1080 × 1920 gives 0.56 and is vertical, 1920 × 1080 gives 1.78 and is
    // standard, and 3440 × 1440 gives 2.39 and is ultrawide. The limits 0.9 and 2.1 themselves
    // count as standard.
    if (ratio < 0.9) return DisplayShape::vertical;
    if (ratio > 2.1) return DisplayShape::ultrawide;
    return DisplayShape::standard;
}

// A main display of standard shape with 1920 × 1040 visible reads "Main · Standard, 1920 × 1040";
// without a role and with number 3 it starts with "Display 3". Fractions of the size are cut off,
// so 1439.5 shows as 1439.
QString displayLabel(const Display &display, std::optional<DisplayRole> role, int number, DisplayShape shape) {
    const QString name =
        role ? roleTitle(*role) : QCoreApplication::translate("Tidewell", "Display ") + QString::number(number);
    return name + QStringLiteral(" · ") + shapeTitle(shape) + QStringLiteral(", ") +
           QString::number(qint64(display.visible.width())) + QStringLiteral(" × ") +
           QString::number(qint64(display.visible.height()));
}

// Gives the layout submenu, and after it a rule submenu when the frontmost application is one that
// a rule can be set for. The toggles read the tiler again when chosen, so they flip its state at
// that time.
QList<MenuItem> layoutMenu(AutoTiler &tiler, const std::optional<RunningApp> &frontmost, const QString &ownBundleID) {
    AutoTiler *t = &tiler;
    QList<MenuItem> layout{MenuItem::toggle(QCoreApplication::translate("Tidewell", "Auto-tile"), tiler.isOn(),
                                            [t] { t->setIsOn(!t->isOn()); })};
    for (TileKind kind : allTileKinds())
        layout << MenuItem::choice(PanelModel::tileKindTitle(kind), tiler.kind() == kind,
                                   [t, kind] { t->setKind(kind); });
    layout << MenuItem::toggle(QCoreApplication::translate("Tidewell", "Snap to Screen Edges"), tiler.snapping(), [t] {
        t->setSnapping(!t->snapping());
    }) << MenuItem::text(QCoreApplication::translate("Tidewell", "Hold Shift while dragging for drop zones"));
    // The title names the kind only while auto-tile is on. When it is off the title ends in Off,
    // though the kind in the list keeps its tick.
    const QString title =
        QCoreApplication::translate("Tidewell", "Layout: ") +
        (tiler.isOn() ? PanelModel::tileKindTitle(tiler.kind()) : QCoreApplication::translate("Tidewell", "Off"));
    QList<MenuItem> menus{MenuItem::submenu(title, layout)};

    // Not for this program, whatever id the desk gives its windows.
    if (!frontmost || !frontmost->bundleID || frontmost->bundleID->isEmpty() || *frontmost->bundleID == ownBundleID ||
        frontmost->pid == tiler.platform().ownPid)
        return menus;
    // From here on the id is known to be present, not empty and not this program's. The closures
    // take a copy, as frontmost belongs to the caller.
    const QString id = *frontmost->bundleID;
    const QString name =
        frontmost->localizedName && !frontmost->localizedName->isEmpty() ? *frontmost->localizedName : id;
    // contains is asked first because value returns a default-made action for an id without a
    // rule, and that would pass for a real one.
    const std::optional<AppRule::Action> rule =
        tiler.rules().contains(id) ? std::optional(tiler.rules().value(id)) : std::nullopt;
    using K = AppRule::Action::Kind;
    // None passes an empty rule and the next two a ready-made action. Keep in This Spot passes
    // only the id, since no slot is known here.
    menus << MenuItem::submenu(
        QCoreApplication::translate("Tidewell", "Rule for ") + name,
        {MenuItem::choice(QCoreApplication::translate("Tidewell", "None"), sameRule(rule, std::nullopt),
                          [t, id] { t->setRule(std::nullopt, id); }),
         MenuItem::choice(QCoreApplication::translate("Tidewell", "Float"), sameRule(rule, K::floating),
                          [t, id] { t->setRule(AppRule::Action::floatRule(), id); }),
         MenuItem::choice(QCoreApplication::translate("Tidewell", "Leave Alone"), sameRule(rule, K::exclude),
                          [t, id] { t->setRule(AppRule::Action::excludeRule(), id); }),
         MenuItem::choice(QCoreApplication::translate("Tidewell", "Keep in This Spot"), sameRule(rule, K::fixed),
                          [t, id] { t->keepInSpot(id); })});
    return menus;
}

MenuItem displaysMenu(AutoTiler &tiler, const QList<Display> &displays, const ShortcutSet &shortcuts) {
    // Only keys bound now are named: a key that is not would do nothing.
    const std::optional<Shortcut> next = shortcuts.shortcut(ShortcutAction::nextDisplay);
    const std::optional<Shortcut> previous = shortcuts.shortcut(ShortcutAction::previousDisplay);
    QString keys;
    // A shortcut is dereferenced only in a branch that has tested it. With only the previous key
    // bound, the line speaks of the previous display.
    if (next && previous)
        keys = QCoreApplication::translate("Tidewell", "Move window to next display: ") + label(*next) +
               QStringLiteral(" / ") + label(*previous);
    else if (next)
        keys = QCoreApplication::translate("Tidewell", "Move window to next display: ") + label(*next);
    else if (previous)
        keys = QCoreApplication::translate("Tidewell", "Move window to previous display: ") + label(*previous);
    else
        keys = QCoreApplication::translate("Tidewell", "Move window to next display: no key");
    QList<MenuItem> items{MenuItem::text(keys)};
    // Roles are worked out over the whole list and looked up by uuid. A display without one is
    // named by its place counted from 1, so index 2 becomes Display 3.
    const QHash<QString, DisplayRole> roles = displayRoles(displays);
    for (int i = 0; i < displays.size(); ++i) {
        const Display &display = displays[i];
        // One shape goes to both the label and the entries, so the kinds on offer fit the shape
        // the label names.
        const DisplayShape shape = tiler.shapeForDisplay(display);
        const std::optional<DisplayRole> role =
            roles.contains(display.uuid) ? std::optional(roles.value(display.uuid)) : std::nullopt;
        items << MenuItem::submenu(displayLabel(display, role, i + 1, shape), displayItems(tiler, display, shape));
    }
    return MenuItem::submenu(QCoreApplication::translate("Tidewell", "Displays"), items);
}

QList<MenuItem> sleepSceneMenu(TidewellApp &app, Sleeping &sleeping) {
    QList<MenuItem> items;
    Sleeping *s = &sleeping;
    // Scenes that can't sleep are left out rather than greyed. Each closure holds a copy of its
    // scene, as it was when the menu was built. With none to list, the submenu shows only the
    // explanation below.
    for (const DeskScene &scene : app.library().activeScenes())
        if (sleeping.canSleep(scene)) items << MenuItem::button(scene.name, [s, scene] { s->sleepFromMenu(scene); });
    items << MenuItem::text(QCoreApplication::translate(
        "Tidewell", "Quits its apps to free memory; tabs are saved first. Switching to it wakes it."));
    return items;
}

QList<MenuItem> moreMenu(TidewellApp &app, Sleeping &sleeping, const std::optional<RunningApp> &frontmost,
                         std::function<void()> quit) {
    QList<MenuItem> items;
    // An absent setting counts as off.
    const bool advanced = app.platform().settings->boolValue(QStringLiteral("showAdvanced")).value_or(false);
    if (advanced && app.accessibility().isTrusted()) {
        MenuItem sleep =
            MenuItem::submenu(QCoreApplication::translate("Tidewell", "Sleep Scene"), sleepSceneMenu(app, sleeping));
        // During a pause the submenu stays in its place but can't be opened; the layout and
        // display submenus are not touched by this.
        sleep.enabled = !app.controls().paused();
        items << sleep << layoutMenu(app.tiler(), frontmost, app.switcher().ownBundleID)
              << displaysMenu(app.tiler(), WindowEngine::displays(app.platform()), app.controls().shortcuts())
              << MenuItem::divider();
    }
    // Outside the test above, so the list is never empty. The divider belongs to the other entries
    // and is absent when Quit stands alone.
    items << MenuItem::button(QCoreApplication::translate("Tidewell", "Quit Tidewell"), std::move(quit));
    return items;
}

} // namespace tw
