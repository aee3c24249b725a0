#include "X11WindowServer.h"
#include "X11Properties.h"

#include <algorithm>

namespace tw::x11 {

namespace {
// Layers as the rest of the program knows them: 0 normal, docks above.
constexpr int dockLayer = 20;
constexpr int aboveLayer = 3;
constexpr int desktopLayer = -2147483623;
} // namespace

std::optional<QList<WindowServerEntry>> WindowServer::windowList(int options, WindowNumber relativeTo) {
    if (!conn_.isValid()) return std::nullopt;
    std::vector<xcb_window_t> order = conn_.stacking();
    if (order.empty()) order = conn_.clients(); // a WM without the stacking list
    std::reverse(order.begin(), order.end());

    const xcb_ewmh_connection_t *e = conn_.ewmh();
    const bool onScreenOnly = options & windowlist::onScreenOnly;
    const bool above = options & windowlist::aboveWindow;
    const bool below = options & windowlist::belowWindow;
    const bool including = options & windowlist::includingWindow;
    const bool relative = (above || below) && relativeTo != 0;
    const auto at = std::find(order.begin(), order.end(), xcb_window_t(relativeTo));
    if (relative && at == order.end()) return QList<WindowServerEntry>{};
    const qsizetype pivot = at - order.begin();

    QList<WindowServerEntry> out;
    for (qsizetype i = 0; i < qsizetype(order.size()); ++i) {
        const xcb_window_t w = order[size_t(i)];
        if (relative) {
            const bool keep = (above && i < pivot) || (below && i > pivot) || (including && i == pivot);
            if (!keep) continue;
        } else if (including && relativeTo != 0 && !(options & (windowlist::aboveWindow | windowlist::belowWindow))) {
            if (w != relativeTo) continue;
        }
        const ClientInfo *info = conn_.client(w);
        if (!info) continue;
        const std::vector<xcb_atom_t> &types = info->types;
        const bool desktop = std::find(types.begin(), types.end(), e->_NET_WM_WINDOW_TYPE_DESKTOP) != types.end();
        if (desktop && (options & windowlist::excludeDesktopElements)) continue;
        const bool onScreen = !info->hidden && conn_.isViewable(w);
        if (onScreenOnly && !onScreen) continue;
        std::optional<QRect> frame = conn_.outerFrame(w);
        if (!frame) continue;
        info = conn_.client(w); // still there: finding the frame touches no client list

        WindowServerEntry entry;
        entry.number = w;
        entry.ownerPid = info->pid;
        if (desktop)
            entry.layer = desktopLayer;
        else if (std::find(types.begin(), types.end(), e->_NET_WM_WINDOW_TYPE_DOCK) != types.end())
            entry.layer = dockLayer;
        else if (info->hasState(e->_NET_WM_STATE_ABOVE))
            entry.layer = aboveLayer;
        entry.bounds = QRectF(frame->translated(-conn_.origin()));
        entry.onScreen = onScreen;
        entry.ownerName = info->windowClass.klass;
        out.append(entry);
    }
    return out;
}

} // namespace tw::x11
