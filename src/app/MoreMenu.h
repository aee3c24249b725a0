#pragma once

#include "engine/Display.h"
#include "input/ShortcutModel.h"
#include "model/DisplayModel.h"
#include "platform/Workspace.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace tw {

class AutoTiler;
class Sleeping;
class TidewellApp;

// One entry of a menu as data, so the menus can be read and driven without
// drawing them: a button, a line of text, a divider or a submenu. A toggle or
// a picker's choice is a button with `checked` set; a picker's choices also
// have `pick` set (one of a run of them is checked).
struct MenuItem {
    enum class Kind { button, text, divider, submenu };
    Kind kind = Kind::button;
    QString title;
    bool enabled = true;
    std::optional<bool> checked;
    bool pick = false;
    QList<MenuItem> items; // a submenu's
    std::function<void()> action;

    static MenuItem button(QString title, std::function<void()> action);
    static MenuItem toggle(QString title, bool on, std::function<void()> action);
    static MenuItem choice(QString title, bool checked, std::function<void()> action);
    static MenuItem text(QString title);
    static MenuItem divider();
    static MenuItem submenu(QString title, QList<MenuItem> items);
};

// The shape a visible frame looks like: vertical below a width-to-height
// ratio of 0.9, ultrawide above 2.1, standard otherwise (and with no height).
DisplayShape shapeOfFrame(const QRectF &visible);
// "Main · Ultrawide, 3440 × 1415"; "Display 2 · …" without a role.
QString displayLabel(const Display &display, std::optional<DisplayRole> role, int number, DisplayShape shape);

// "Layout: <kind>" (or "Off"), then "Rule for <app>" when an application other
// than this one was frontmost. Every change goes through the tiler's setters.
QList<MenuItem> layoutMenu(AutoTiler &tiler, const std::optional<RunningApp> &frontmost, const QString &ownBundleID);
// "Displays": one submenu per display in screen order. The keys named are the
// ones bound now.
MenuItem displaysMenu(AutoTiler &tiler, const QList<Display> &displays, const ShortcutSet &shortcuts);
// The Scenes that can sleep now, and the line that says what sleeping does.
QList<MenuItem> sleepSceneMenu(TidewellApp &app, Sleeping &sleeping);
// The panel's More menu: with advanced features shown on a trusted desk the
// Sleep Scene, Layout and Displays menus and a divider; always "Quit Tidewell".
QList<MenuItem> moreMenu(TidewellApp &app, Sleeping &sleeping, const std::optional<RunningApp> &frontmost,
                         std::function<void()> quit);

} // namespace tw
