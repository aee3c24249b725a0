// The window engine and the auto-tiler on real windows: Xvfb, openbox and
// xterms started and stopped here.

#include "X11EngineRig.h"
#include "XvfbDesk.h"
#include "tiling/AutoTiler.h"

#include <QCoro/QCoroTask>
#include <QtTest>

#include <cstdlib>
#include <memory>

using namespace tw;

namespace {
// Upper bound for each wait, not a delay: the waits return as soon as their condition holds, so
// only a failing check costs the full 20 seconds.
constexpr int waitMs = 20000;
} // namespace

// Qt runs the slots in the order they are declared, and all of them share one server and the same
// three xterms, which stay wherever the last test put them. The order therefore matters:
// listsXtermsByIdentityKey needs the starting positions and comes before any move, and
// autoTilingTilesNewWindows adds a fourth window that stays open, so it comes last.
class TestX11Engine : public QObject {
    Q_OBJECT

private:
    XvfbDesk xvfb_;
    X11EngineRig rig_;
    // Index i holds the process of the window titled tw-engine-i. The extra and late xterms of
    // later tests are not added.
    QList<QProcess *> xterms_;

    // Runs the event loop while polling, so the engine can take in the new window. The result of
    // qWaitFor can be dropped: after a timeout the last poll has left w empty, and callers test
    // that.
    std::optional<AXWindow> waitFor(const QString &title) {
        std::optional<AXWindow> w;
        (void)QTest::qWaitFor([&] { return (w = rig_.titled(title)).has_value(); }, waitMs);
        return w;
    }

private slots:
    // The xterms are started before the rig, and their windows are then waited for by title. A
    // skip here skips every test of the class.
    void initTestCase() {
        QString why;
        if (!xvfb_.start(&why)) QSKIP(qPrintable(why));
        // Sizes are in character cells, offsets in pixels: the corners come to (60, 60), (210,
        // 150) and (360, 240).
        for (int i = 0; i < 3; ++i)
            xterms_.append(xvfb_.xterm(QStringLiteral("tw-engine-%1").arg(i),
                                       QStringLiteral("50x12+%1+%2").arg(60 + 150 * i).arg(60 + 90 * i)));
        QVERIFY(rig_.start(xvfb_.display()));
        for (int i = 0; i < 3; ++i)
            QVERIFY(waitFor(QStringLiteral("tw-engine-%1").arg(i)));
    }

    // Qt calls this even when initTestCase skipped or failed. The rig goes first, while the server
    // it was started on is still up.
    void cleanupTestCase() {
        rig_.stop();
        xvfb_.stop();
    }

    void listsXtermsByIdentityKey() {
        for (int i = 0; i < 3; ++i) {
            const AXWindow w = *rig_.titled(QStringLiteral("tw-engine-%1").arg(i));
            QVERIFY(w.windowID != 0);
            QCOMPARE(w.id(), QString::number(w.windowID));
            QCOMPARE(w.pid, Pid(xterms_[i]->processId()));
            QCOMPARE(w.bundleID, QStringLiteral("debian-xterm"));
            // An X geometry offset places the outer corner, decorations included, so this also
            // checks that the engine reports the outer frame and not the client area inside it.
            QCOMPARE(w.frame.topLeft(), QPointF(60 + 150 * i, 60 + 90 * i));
            QVERIFY(w.resizable);
            QVERIFY(!w.minimized);
            QCOMPARE(rig_.engine->window(w.id())->title, w.title);
        }
        QVERIFY(WindowEngine::allWindowIDs(rig_.platform).contains(rig_.titled("tw-engine-0")->windowID));
        const QList<tw::Display> displays = WindowEngine::displays(rig_.platform);
        QCOMPARE(displays.size(), 1);
    }

    void setFrameReportsPlacement_data() {
        QTest::addColumn<QRectF>("target");
        QTest::newRow("grow") << QRectF(10, 20, 900, 600);
        QTest::newRow("between character steps") << QRectF(400, 300, 517, 311);
        QTest::newRow("small") << QRectF(700, 100, 300, 200);
    }
    // Compares with framesMatch and not for equality, since an xterm sizes in whole cells and may
    // not take the exact pixels asked for.
    void setFrameReportsPlacement() {
        QFETCH(QRectF, target);
        const AXWindow w = *rig_.titled(QStringLiteral("tw-engine-1"));
        QVERIFY(QCoro::waitFor(rig_.engine->setFrame(w, target)));
        const std::optional<QRectF> now = rig_.engine->frame(w);
        QVERIFY(now);
        QVERIFY2(WindowEngine::framesMatch(*now, target), qPrintable(rectText(*now)));
    }

    // The desk answers from its cache: an unchanged listing asks the server
    // nothing, a frame write at most 4 round trips, a check 1.
    void roundTrips() {
        x11::Connection &conn = rig_.desk->connection();
        const AXWindow w = *rig_.titled(QStringLiteral("tw-engine-2"));
        // Takes in whatever earlier tests left pending, so that the count below covers an
        // unchanged desk only.
        rig_.engine->refresh();
        quint64 before = conn.roundTrips();
        rig_.engine->refresh();
        (void)rig_.engine->windows();
        (void)WindowEngine::onScreenOrder(rig_.platform);
        (void)WindowEngine::displays(rig_.platform);
        QCOMPARE(conn.roundTrips() - before, 0u);

        const QRectF target(500, 120, 480, 300);
        before = conn.roundTrips();
        rig_.engine->setFrameNow(w, target);
        // Checked before the wait below, whose repeated frame() calls could add round trips of
        // their own. The baseline is taken afresh after that wait for the same reason.
        QVERIFY(conn.roundTrips() - before <= 4);
        QTRY_VERIFY_WITH_TIMEOUT(WindowEngine::framesMatch(rig_.engine->frame(w).value_or(QRectF()), target), waitMs);
        before = conn.roundTrips();
        (void)rig_.engine->frame(w);
        QVERIFY(conn.roundTrips() - before <= 1);
    }

    // openbox takes a move and a resize in one _NET_MOVERESIZE_WINDOW, so a
    // frame write sends one request, and the frame still lands where asked.
    void frameWriteIsOneRequest() {
        x11::Connection &conn = rig_.desk->connection();
        QVERIFY(conn.movesAndResizesAtOnce());
        const AXWindow w = *rig_.titled(QStringLiteral("tw-engine-1"));
        // A second client of the same server, so what it observes arrives in its own queue and
        // leaves the desk's events alone.
        std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> watcher(
            xcb_connect(xvfb_.display().constData(), nullptr), &xcb_disconnect);
        QVERIFY(!xcb_connection_has_error(watcher.get()));
        // Window manager requests are client messages sent to the root, and a client selecting
        // substructure notify there gets a copy. Event masks are kept per client, so this does not
        // change what the desk or openbox receives.
        const quint32 mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(watcher.get(), conn.root(), XCB_CW_EVENT_MASK, &mask);
        // Asks for something trivial and blocks on the reply. The server handles one connection's
        // requests in order, so once the reply is here, everything sent earlier on that connection
        // has been processed.
        const auto roundTrip = [](xcb_connection_t *c) {
            std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        };
        // The server promises no order between two connections. Without this, the frame request
        // could be handled before the watcher's mask is set, and its copy would be missed.
        roundTrip(watcher.get());

        const QRectF target(260, 180, 520, 330);
        rig_.engine->setFrameNow(w, target);
        // Every request sent is then processed, and its copy queued for the watcher.
        roundTrip(conn.xcb());
        conn.scheduleDrain();
        // Events queued for the watcher reach it ahead of this reply, so the polling loop below
        // finds them all without waiting.
        roundTrip(watcher.get());
        int requests = 0;
        while (xcb_generic_event_t *e = xcb_poll_for_event(watcher.get())) {
            // The top bit marks events sent by another client, as these are: a client message,
            // type 33, arrives as 161, and masking gives 33 again.
            if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto *m = reinterpret_cast<const xcb_client_message_event_t *>(e);
                if (m->type == conn.ewmh()->_NET_MOVERESIZE_WINDOW && m->window == w.windowID) ++requests;
            }
            std::free(e);
        }
        QCOMPARE(requests, 1);
        QTRY_VERIFY_WITH_TIMEOUT(WindowEngine::framesMatch(rig_.engine->frame(w).value_or(QRectF()), target), waitMs);
    }

    // A check right after a move asks nothing: openbox's frames are children
    // of the root, so their ConfigureNotify tells where the client went. The
    // cached frame is the one the server gives.
    void frameAfterAMoveFromEvents() {
        x11::Connection &conn = rig_.desk->connection();
        const AXWindow w = *rig_.titled(QStringLiteral("tw-engine-0"));
        // Works out the outer frame from the server's own answers, without the engine's cache.
        // With margins of 1 left, right and below and 20 on top, a client of 478x279 at (301, 220)
        // gives (300, 200, 480, 300). Both requests go out before either reply is awaited. If one
        // fails, the empty rectangle matches no target.
        const auto serverFrame = [&] {
            xcb_connection_t *c = conn.xcb();
            const auto window = xcb_window_t(w.windowID);
            const auto tc = xcb_translate_coordinates(c, window, conn.root(), 0, 0);
            const auto gc = xcb_get_geometry(c, window);
            std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> t(
                xcb_translate_coordinates_reply(c, tc, nullptr), &std::free);
            std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> g(xcb_get_geometry_reply(c, gc, nullptr),
                                                                              &std::free);
            conn.scheduleDrain(); // events that came with the replies
            if (!t || !g) return QRectF();
            const QMargins m = conn.frameExtents(window);
            return QRectF(t->dst_x - m.left(), t->dst_y - m.top(), g->width + m.left() + m.right(),
                          g->height + m.top() + m.bottom());
        };
        // The second target keeps the size of the first, so that step is a pure move; the third
        // changes position and size.
        for (const QRectF &target :
             {QRectF(300, 200, 480, 300), QRectF(340, 260, 480, 300), QRectF(20, 40, 600, 350)}) {
            rig_.engine->setFrameNow(w, target);
            QTRY_VERIFY_WITH_TIMEOUT(WindowEngine::framesMatch(serverFrame(), target), waitMs);
            // The events of the move came before the last reply and are read
            // on a later loop turn; no check meanwhile asks the server.
            const QRectF server = serverFrame();
            // Adds up only what happens inside frame() itself, so round trips made between polls,
            // while events are handled, are not charged to the check.
            quint64 asked = 0;
            std::optional<QRectF> cached;
            const bool caughtUp = QTest::qWaitFor(
                [&] {
                    const quint64 before = conn.roundTrips();
                    cached = rig_.engine->frame(w);
                    asked += conn.roundTrips() - before;
                    return cached == server;
                },
                waitMs);
            QCOMPARE(asked, 0u);
            QVERIFY2(caughtUp, qPrintable(rectText(cached.value_or(QRectF())) + " / " + rectText(server)));
        }
    }

    // xterm sizes in character cells, and says so in WM_NORMAL_HINTS.
    void resizeIncrementsAreExposed() {
        const AXWindow w = *rig_.titled(QStringLiteral("tw-engine-0"));
        const AXResult step = rig_.desk->elements().copyAttribute(w.element, QStringLiteral("AXResizeIncrement"));
        QVERIFY(step.ok());
        const QSizeF cell = *step.asSize();
        // A step of 1 by 1 would mean sizing by single pixels, which is no character cell.
        QVERIFY2(cell.width() > 1 && cell.height() > 1,
                 qPrintable(QStringLiteral("%1x%2").arg(cell.width()).arg(cell.height())));
    }

    void raiseBringsToFront() {
        for (int i : {0, 2, 1}) {
            const AXWindow w = *rig_.titled(QStringLiteral("tw-engine-%1").arg(i));
            rig_.engine->raise(w.pid, w.element);
            // value(0) is the front window. On an empty list it gives 0, which matches no window,
            // so the wait just goes on.
            QTRY_COMPARE_WITH_TIMEOUT(WindowEngine::onScreenOrder(rig_.platform).value(0), w.windowID, waitMs);
            QTRY_COMPARE_WITH_TIMEOUT(rig_.engine->focusedWindow().value_or(AXWindow{}).id(), w.id(), waitMs);
        }
    }

    void openingAndClosingRaiseTheChangeCounter() {
        // The counter is only expected to grow, by no set amount, as opening one window can bring
        // several changes.
        const qint64 before = rig_.engine->changeCount();
        QProcess *extra = xvfb_.xterm(QStringLiteral("tw-engine-extra"), QStringLiteral("30x8+500+500"));
        const std::optional<AXWindow> w = waitFor(QStringLiteral("tw-engine-extra"));
        QVERIFY(w);
        QVERIFY(rig_.engine->changeCount() > before);

        const qint64 opened = rig_.engine->changeCount();
        extra->terminate();
        // Also leaves just the three shared xterms for the tiling test, which counts them.
        QTRY_VERIFY_WITH_TIMEOUT(!rig_.engine->window(w->id()), waitMs);
        QVERIFY(rig_.engine->changeCount() > opened);
    }

    void autoTilingTilesNewWindows() {
        AutoTiler tiler(rig_.platform, rig_.log.get());
        tiler.start(rig_.engine.get());
        tiler.setIsOn(true);
        // The late window may open while a pass that turning on started still
        // runs: it is tiled by the reflow after that pass.
        QTRY_VERIFY_WITH_TIMEOUT(tiler.tiled().size() == 3, waitMs);
        QProcess *late = xvfb_.xterm(QStringLiteral("tw-engine-late"), QStringLiteral("30x8+900+600"));
        Q_UNUSED(late)
        QVERIFY(waitFor(QStringLiteral("tw-engine-late")));

        // Every window ends in its own tile inside the screen, none overlapping.
        const QRectF area = WindowEngine::displays(rig_.platform).value(0).visible;
        // Expects the three shared xterms and the late one. Two pixels of slack are allowed at the
        // screen edge and between tiles: an overlap of 2x700 passes, one of 3x700 fails.
        auto laidOut = [&] {
            const QList<AXWindow> ws = rig_.engine->windows();
            if (ws.size() != 4 || tiler.tiled().size() != 4) return false;
            for (const AXWindow &a : ws) {
                if (!area.adjusted(-2, -2, 2, 2).contains(a.frame)) return false;
                for (const AXWindow &b : ws)
                    if (a.id() != b.id() && a.frame.intersected(b.frame).width() > 2 &&
                        a.frame.intersected(b.frame).height() > 2)
                        return false;
            }
            return true;
        };
        auto describe = [&] {
            QStringList out{QStringLiteral("tiled %1").arg(tiler.tiled().size())};
            for (const AXWindow &w : rig_.engine->windows())
                out << w.title + QLatin1Char(' ') + rectText(w.frame);
            return out.join(QStringLiteral("; "));
        };
        QTRY_VERIFY2_WITH_TIMEOUT(laidOut(), qPrintable(describe()), waitMs);
        tiler.setIsOn(false);
        // Let the last pass finish before the tiler goes.
        QTRY_VERIFY_WITH_TIMEOUT(!tiler.applying(), waitMs);
    }
};

// The application object exists before initTestCase starts Xvfb, so Qt itself does not draw on
// that desk; the tests reach it through the rig and xcb.
QTEST_MAIN(TestX11Engine)
#include "tst_x11_engine.moc"
