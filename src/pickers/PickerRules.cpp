/*
 * Works out what the pickers and the cheat sheet show and where: the index to select, the screen
 * area and panel frame, the order of windows, the small display map and the shortcut rows. The
 * functions keep no state between calls. The openingArea that takes a Platform reads the desk and
 * hands the result to the other one, which decides; a caller then passes that area to fitInside to
 * place its panel. Empty lists and absent values have set answers, so callers need not check for
 * them first.
 */
#include "pickers/PickerRules.h"

#include "platform/HotKeys.h"
#include "platform/Input.h"
#include "platform/WindowServer.h"
#include "platform/Workspace.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <limits>

namespace tw {

int wrappedIndex(int a, int b, int n) {
    if (n <= 0) return 0;
    // The sum is taken in 64 bits so that it cannot overflow. The remainder of a negative sum is
    // negative in C++, hence the added n: 0 and -1 with n 5 give -1, then 4.
    const qint64 sum = qint64(a) + qint64(b);
    return int(((sum % n) + n) % n);
}

std::optional<int> nextCyclingIndex(int n, std::optional<int> current, std::optional<int> other) {
    if (n <= 0) return std::nullopt;
    // With 5 items and current 2, other 4 gives 4, but other 2 gives 3 by the step below; current
    // 4 without another wraps to 0.
    if (other && *other >= 0 && *other < n && (!current || *current != *other)) return other;
    if (current) return wrappedIndex(*current, 1, n);
    return 0;
}

int pickerColumns(std::optional<double> visibleWidth) {
    // Without a screen the width counts as 1440, which leaves 1372 and gives 7 columns. The lower
    // bound of 1 keeps later divisions by the column count valid on a very narrow screen.
    const double width = visibleWidth.value_or(1372 + 68) - 68;
    return std::max(1, int(width / 180));
}

QRectF openingArea(const QList<Screen> &screens, const std::optional<QRectF> &focusedWindow,
                   const std::optional<QPointF> &pointer) {
    if (screens.isEmpty()) return QRectF(0, 0, 1440, 900);
    if (focusedWindow) {
        const Screen *best = nullptr;
        double most = 0;
        for (const Screen &s : screens) {
            const QRectF common = s.frame.intersected(*focusedWindow);
            const double area = common.isEmpty() ? 0 : common.width() * common.height();
            // Strictly greater, so of two screens with equal shares the earlier one wins, and a
            // window that lies on no screen leaves best null and the choice to the pointer.
            if (area > most) {
                most = area;
                best = &s;
            }
        }
        if (best) return best->visibleFrame;
    }
    if (pointer)
        for (const Screen &s : screens)
            if (s.frame.contains(*pointer)) return s.visibleFrame;
    return screens.first().visibleFrame;
}

QRectF openingArea(const Platform &platform) {
    const QList<Screen> screens = platform.displays ? platform.displays->screens() : QList<Screen>{};
    // Stays empty when a service is absent, no application is in front or it has no window on
    // layer 0 with an area; the pointer then decides.
    std::optional<QRectF> focused;
    if (platform.workspace && platform.windowServer)
        if (const std::optional<Pid> pid = platform.workspace->frontmostApplication())
            if (const auto list =
                    platform.windowServer->windowList(windowlist::onScreenOnly | windowlist::excludeDesktopElements))
                for (const WindowServerEntry &e : *list) // front first
                    if (e.ownerPid == *pid && e.layer == 0 && !e.bounds.isEmpty()) {
                        focused = e.bounds;
                        break;
                    }
    std::optional<QPointF> pointer;
    if (platform.input) pointer = platform.input->pointerLocation();
    return openingArea(screens, focused, pointer);
}

FittedPanel fitInside(const QRectF &within, const QSizeF &natural) {
    // An area of 1016 by 816 leaves room for 1000 by 800, so a natural size of 2000 by 400 is
    // halved to 1000 by 200. The inner bounds of 1 keep the scale above zero when the area is
    // smaller than its margins, and an empty natural size skips the division.
    double scale = 1;
    if (natural.width() > 0 && natural.height() > 0)
        scale = std::min({1.0, std::max(1.0, within.width() - 2 * panelMargin) / natural.width(),
                          std::max(1.0, within.height() - 2 * panelMargin) / natural.height()});
    const QSizeF size = natural * scale;
    return {QRectF(within.center().x() - size.width() / 2, within.center().y() - size.height() / 2, size.width(),
                   size.height()),
            scale};
}

quint32 modifierFlagsFromCarbon(qint64 carbon, bool withShift) {
    quint32 flags = 0;
    if (carbon & carbon::controlKey) flags |= modifier::control;
    if (carbon & carbon::optionKey) flags |= modifier::option;
    if (carbon & carbon::cmdKey) flags |= modifier::command;
    if (withShift && (carbon & carbon::shiftKey)) flags |= modifier::shift;
    return flags;
}

std::optional<Shortcut> backKey(const Shortcut &forward) {
    if (forward.modifiers & carbon::shiftKey) return std::nullopt;
    return Shortcut{forward.keyCode, forward.modifiers | carbon::shiftKey};
}

QList<AXWindow> pickerWindows(const QList<AXWindow> &windows, const std::optional<AXWindow> &focused,
                              const std::optional<QStringList> &apps, const QList<WindowNumber> &onScreenOrder) {
    // A number listed twice keeps its first, frontmost rank. Windows not listed share the highest
    // rank, and the stable sort keeps them in their given order.
    QHash<WindowNumber, qsizetype> rank;
    for (qsizetype i = 0; i < onScreenOrder.size(); ++i)
        if (!rank.contains(onScreenOrder[i])) rank.insert(onScreenOrder[i], i);
    const auto rankOf = [&rank](const AXWindow &w) {
        return rank.value(w.windowID, std::numeric_limits<qsizetype>::max());
    };

    QList<AXWindow> current;
    QList<AXWindow> others;
    const QString focusedKey = focused ? focused->id() : QString();
    for (const AXWindow &w : windows)
        (focused && w.id() == focusedKey ? current : others).append(w);
    std::stable_sort(others.begin(), others.end(),
                     [&](const AXWindow &a, const AXWindow &b) { return rankOf(a) < rankOf(b); });

    QList<AXWindow> list;
    for (const QList<AXWindow> *part : {&current, &others})
        for (const AXWindow &w : *part) {
            if (w.minimized || w.appHidden) continue;
            // Applies to the focused window as well. A window without a bundle id cannot match,
            // and a list that is given but empty lets no window through.
            if (apps && (!w.bundleID || !apps->contains(*w.bundleID))) continue;
            list.append(w);
        }
    return list;
}

QString pickerRowText(const std::optional<QString> &appName, const QString &title) {
    const QString name = appName.value_or(QString());
    if (!title.isEmpty()) return name + QStringLiteral(" – ") + title;
    if (!name.isEmpty()) return name;
    return QCoreApplication::translate("Tidewell", "Window");
}

PickerMap pickerMap(const QList<AXWindow> &windows, int selected, const QList<Display> &displays) {
    PickerMap map;
    std::optional<AXWindow> reference;
    if (selected >= 0 && selected < windows.size())
        reference = windows[selected];
    else if (!windows.isEmpty())
        reference = windows.first();

    std::optional<QRectF> display;
    // The first display the window touches is taken, even if more of the window lies on a later
    // one.
    if (reference)
        for (const Display &d : displays)
            if (d.visible.intersects(reference->frame)) {
                display = d.visible;
                break;
            }
    if (!display && !displays.isEmpty()) display = displays.first().visible;
    map.display = display.value_or(QRectF(0, 0, 1440, 900));
    // A display 1600 wide gives a scale of 0.25, so a window 800 points from its left edge gets a
    // tile at x 200.
    map.scale = map.display.width() > 0 ? 400 / map.display.width() : 1;
    map.size = QSizeF(400, map.display.height() * map.scale);
    for (qsizetype i = 0; i < windows.size(); ++i) {
        const QRectF r = windows[i].frame.intersected(map.display);
        // Windows outside the display get no tile, so a tile's position in the list can differ
        // from its index, which still refers to windows.
        if (r.isEmpty()) continue;
        map.tiles.append({int(i),
                          QRectF((r.x() - map.display.x()) * map.scale, (r.y() - map.display.y()) * map.scale,
                                 r.width() * map.scale, r.height() * map.scale),
                          windows[i].bundleID.value_or(QString())});
    }
    return map;
}

QList<SheetSection> sheetSections(const ShortcutSet &set, const QList<DeskScene> &scenes) {
    QList<SheetSection> sections;
    for (ShortcutGroup group :
         {ShortcutGroup::scenes, ShortcutGroup::windows, ShortcutGroup::strip, ShortcutGroup::general}) {
        SheetSection section{QCoreApplication::translate("Tidewell", groupTitle(group).toUtf8().constData()), {}};
        for (ShortcutAction action : allShortcutActions()) {
            if (shortcutGroup(action) != group) continue;
            const std::optional<Shortcut> key = set.shortcut(action);
            if (!key) continue;
            QString title;
            if (const std::optional<int> n = sceneNumber(action)) {
                // The number counts from 0, and actions beyond the last Scene get no row even if
                // they have a shortcut.
                if (*n >= scenes.size()) continue;
                title = scenes[*n].name;
            } else {
                // A title "Strip: next" becomes "Next". Without a colon indexOf gives -1, so mid
                // starts at 0 and the whole title stays.
                title = shortcutTitleText(action);
                // Under its section the strip's prefix ("Strip: ", in any language) says nothing.
                if (group == ShortcutGroup::strip) title = title.mid(title.indexOf(u':') + 1).trimmed();
                if (!title.isEmpty()) title[0] = title[0].toUpper();
            }
            section.rows.append({title, label(*key)});
        }
        if (!section.rows.isEmpty()) sections.append(section);
    }
    return sections;
}

} // namespace tw
