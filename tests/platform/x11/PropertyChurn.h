#pragma once

// A client rewriting seven properties of its window (titles, role, class,
// hints, size hints, protocols) every millisecond for a while, as a busy
// terminal or browser may: shared by the desk test and bench_churn.

#include <QByteArray>
#include <QElapsedTimer>
#include <QThread>

#include <cstring>
#include <xcb/xcb.h>

namespace tw::test {

// Returns the number of property changes sent.
inline int churnProperties(xcb_connection_t *c, xcb_window_t w, int forMs) {
    const auto atom = [c](const char *name) {
        xcb_intern_atom_reply_t *r =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, quint16(strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : XCB_NONE;
        free(r);
        return a;
    };
    const xcb_atom_t utf8 = atom("UTF8_STRING"), netName = atom("_NET_WM_NAME"), role = atom("WM_WINDOW_ROLE"),
                     protocols = atom("WM_PROTOCOLS"), deleteWindow = atom("WM_DELETE_WINDOW");
    int changes = 0;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; clock.elapsed() < forMs; ++i) {
        const QByteArray title = "churn-" + QByteArray::number(i);
        const quint32 hints[9] = {1, quint32(i % 2), 0, 0, 0, 0, 0, 0, 0};
        const quint32 normal[18] = {16 | 32, 0, 0, 0, 0, quint32(100 + i % 50), 80};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, netName, utf8, 8, quint32(title.size()), title.constData());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, quint32(title.size()),
                            title.constData());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, role, XCB_ATOM_STRING, 8, quint32(title.size()),
                            title.constData());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, 12,
                            i % 2 ? "churn\0Churn\0" : "churn\0Chorn\0");
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, 9, hints);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, 18,
                            normal);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, protocols, XCB_ATOM_ATOM, 32, i % 2, &deleteWindow);
        xcb_flush(c);
        changes += 7;
        while (clock.elapsed() < i + 1 && clock.elapsed() < forMs)
            QThread::usleep(200);
    }
    return changes;
}

} // namespace tw::test
