#pragma once

// Pieces the benchmarks on a private X desk share.

#include "platform/x11/X11Connection.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRectF>
#include <QString>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace tw {

// Turns the event loop until done() or the timeout; false on the timeout.
template <typename F> bool spinUntil(F &&done, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// One `wmctrl -e` per window asking for its target frame. wmctrl's gravity 0
// is the window's own (north-west for xterm): x and y place the frame, width
// and height are the client's.
inline QString wmctrlScript(x11::Connection &conn, const std::map<WindowNumber, QRectF> &targets) {
    QString script;
    for (const auto &[number, t] : targets) {
        const QMargins m = conn.frameExtents(number);
        script += QStringLiteral("wmctrl -i -r 0x%1 -e 0,%2,%3,%4,%5\n")
                      .arg(number, 0, 16)
                      .arg(qRound(t.x()))
                      .arg(qRound(t.y()))
                      .arg(qRound(t.width()) - m.left() - m.right())
                      .arg(qRound(t.height()) - m.top() - m.bottom());
    }
    return script;
}

// main() of a benchmark on its own desk: `up` brings the desk up (false with
// the reason), `slot` points at it while the benchmarks run.
template <typename Bench> int runDeskBenchmarks(int argc, char **argv, const char *name, Bench *&slot) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Bench b;
    if (b.up())
        slot = &b;
    else
        std::fprintf(stderr, "%s: %s\n", name, qPrintable(b.problem));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    slot = nullptr;
    return 0;
}

} // namespace tw
