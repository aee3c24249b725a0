// The strip on a real desk: Xvfb with openbox and six xterms laid out as
// columns, the ones that do not fit parked at either edge without covering
// the ones in view, a window that gets a closed one's id, a focus action
// that scrolls the strip to the xterm it focuses, and swipes: the gesture
// grab taken and given back, and the server's swipe events moving the strip.

#include "X11EngineRig.h"
#include "XvfbDesk.h"
#include "strip/StripTiler.h"
#include "tiling/AutoTiler.h"

#include <QtTest>

#include <xcb/xinput.h>
#include <xcb/xtest.h>

using namespace tw;

namespace {
constexpr int waitMs = 20000;

// Whether another client may take the root's swipe grab now.
bool swipeGrabFree(const QByteArray &display) {
    x11::Connection other(display);
    x11::Input input(other);
    if (!input.makeGestureTap([](const GestureEvent &) { return false; })) return false;
    input.removeGestureTap();
    return true;
}

// A swipe event as the server sends it: `fingers` for the beginning, an
// unaccelerated delta in libinput units (about 1/1000 inch) for the updates.
xcb_input_gesture_swipe_update_event_t swipeEvent(x11::Connection &c, quint16 type, quint32 fingers = 3, double dx = 0,
                                                  double dy = 0) {
    xcb_input_gesture_swipe_update_event_t e{};
    e.response_type = XCB_GE_GENERIC;
    e.extension = c.xinputOpcode();
    e.event_type = type;
    e.detail = fingers;
    e.root = e.event = c.root();
    e.delta_unaccel_x = e.delta_x = xcb_input_fp1616_t(dx * 65536);
    e.delta_unaccel_y = e.delta_y = xcb_input_fp1616_t(dy * 65536);
    return e;
}

void deliver(x11::Connection &c, const xcb_input_gesture_swipe_update_event_t &e) {
    emit c.event(reinterpret_cast<const xcb_generic_event_t *>(&e));
}

// How far two frames overlap side by side.
double overlap(const QRectF &a, const QRectF &b) {
    return std::min(a.right(), b.right()) - std::max(a.left(), b.left());
}

bool inside(const QRectF &frame, const QRectF &area) {
    return frame.left() >= area.left() - 2 && frame.right() <= area.right() + 2 && frame.top() >= area.top() - 2 &&
           frame.bottom() <= area.bottom() + 2;
}
} // namespace

class TestStripX11 : public QObject {
    Q_OBJECT

private:
    X11EngineRig rig_;
    std::unique_ptr<AutoTiler> tiler_;
    std::unique_ptr<StripTiler> strip_;
    QStringList titles_;
    QList<QProcess *> terms_;

    // Every strip window as the server has it now, beside its column's
    // rectangle at the strip's offset.
    struct Seen {
        QString key;
        QRectF frame;
        QRectF column;
        bool parked = false;
        bool minimized = false;
    };
    QList<Seen> look() {
        rig_.engine->refresh();
        const tw::Display display = WindowEngine::displays(rig_.platform).first();
        const QRectF area = strip::area(display);
        const Strip s = strip_->strips().value(display.uuid);
        const QList<double> widths = stripColumnWidths(s.columns, 8, area);
        QList<Seen> out;
        double x = area.left() + 8 - s.offset;
        for (int i = 0; i < s.columns.size(); ++i) {
            const bool parked = area.left() + 8 > x + widths[i] || x > area.right() - 8;
            for (const QString &key : s.columns[i].windows) {
                const auto w = rig_.engine->window(key);
                if (!w) continue;
                out << Seen{key, w->frame, QRectF(x, area.top(), widths[i], area.height()), parked, w->minimized};
            }
            x += widths[i] + 8;
        }
        return out;
    }
    // No parked window covers more than the 8-point sliver of a column in
    // view, and the columns in view show their windows where they belong.
    void checkView() {
        const QList<Seen> seen = look();
        int parked = 0, shown = 0;
        for (const Seen &v : seen) {
            if (v.parked) {
                ++parked;
                continue;
            }
            ++shown;
            QVERIFY2(!v.minimized, qPrintable(v.key));
            QVERIFY2(WindowEngine::framesMatch(v.frame, v.column),
                     qPrintable(rectText(v.frame) + " / " + rectText(v.column)));
        }
        for (const Seen &p : seen) {
            if (!p.parked || p.minimized) continue;
            for (const Seen &v : seen)
                if (!v.parked)
                    QVERIFY2(overlap(p.frame, v.frame) <= 8 + 2,
                             qPrintable(rectText(p.frame) + " over " + rectText(v.frame)));
        }
        QVERIFY(shown >= 1);
        QVERIFY(parked >= 1);
    }

    std::optional<AXWindow> current(const QString &title) {
        rig_.engine->refresh();
        return rig_.titled(title);
    }
    // The strip is still, its landing checks are over (they forget the
    // windows they watched when done) and the window manager has carried
    // out the last moves: the windows have held still for a second.
    void waitStill() {
        QList<QRectF> last;
        QElapsedTimer still;
        still.start();
        QVERIFY(QTest::qWaitFor(
            [&] {
                if (strip_->isTicking() || !strip_->moved().isEmpty() || !strip_->sized().isEmpty()) {
                    still.restart();
                    return false;
                }
                rig_.engine->refresh();
                QList<QRectF> now;
                for (const AXWindow &w : rig_.engine->windows())
                    now << (w.minimized ? QRectF() : w.frame);
                if (now != last) {
                    last = now;
                    still.restart();
                }
                return still.elapsed() >= 1000;
            },
            waitMs));
    }

private slots:
    void initTestCase() {
        XvfbDesk *xvfb = XvfbDesk::running();
        if (!xvfb) QSKIP("no X server");
        for (int i = 1; i <= 6; ++i) {
            titles_ << QStringLiteral("tw-strip-%1").arg(i);
            terms_ << xvfb->xterm(titles_.last(), QStringLiteral("60x20+%1+%2").arg(40 * i).arg(30 * i));
        }
        QVERIFY(rig_.start(xvfb->display()));
        QVERIFY(QTest::qWaitFor(
            [&] {
                rig_.engine->refresh();
                for (const QString &t : titles_)
                    if (!rig_.titled(t)) return false;
                return true;
            },
            waitMs));
        tiler_ = std::make_unique<AutoTiler>(rig_.platform, rig_.log.get());
        tiler_->start(rig_.engine.get());
        strip_ = std::make_unique<StripTiler>(rig_.platform, rig_.log.get());
        strip_->attach(rig_.engine.get(), tiler_.get());
    }
    void cleanupTestCase() {
        if (strip_) {
            strip_->setOn(false);
            QTRY_VERIFY_WITH_TIMEOUT(!strip_->isTicking(), waitMs);
        }
        strip_.reset();
        tiler_.reset();
        rig_.stop();
    }

    void columnsSideBySide() {
        strip_->setOn(true);
        waitStill();
        const QList<tw::Display> displays = WindowEngine::displays(rig_.platform);
        QCOMPARE(displays.size(), 1);
        const tw::Display display = displays.first();
        const QRectF area = strip::area(display);
        const Strip s = strip_->strips().value(display.uuid);
        QCOMPARE(s.columns.size(), 6);

        const QList<double> widths = stripColumnWidths(s.columns, 8, area);
        double x = area.left() + 8 - s.offset;
        int shown = 0, parked = 0;
        for (int i = 0; i < s.columns.size(); ++i) {
            const QString key = s.columns[i].windows.first();
            const auto w = rig_.engine->window(key);
            QVERIFY(w);
            const auto frame = current(w->title)->frame;
            const double w_i = widths[i];
            if (x >= area.left() + 8 - w_i + 8 && x + w_i <= area.right()) {
                // In view: at its column, 8 points from the area's top and from its neighbours,
                // within the frame tolerance (xterm sizes itself in character cells).
                QVERIFY2(WindowEngine::framesMatch(frame, QRectF(x, area.top(), w_i, area.height())),
                         qPrintable(rectText(frame) + " / " + rectText(QRectF(x, area.top(), w_i, area.height()))));
                QVERIFY(inside(frame, display.visible));
                ++shown;
            } else if (x > area.right() - 8 || x + w_i < area.left() + 8) {
                // Parked at the edge with 8 points showing, or minimised where the
                // window manager will not keep it that far off screen.
                const bool right = x > area.right() - 8;
                QVERIFY2(w->minimized || (right ? frame.left() >= area.right() - 8 - 2 && frame.left() <= area.right()
                                                : frame.right() <= area.left() + 8 + 2 && frame.right() >= area.left()),
                         qPrintable(rectText(frame)));
                ++parked;
            }
            x += w_i + 8;
        }
        QVERIFY(shown >= 1);
        QVERIFY(parked >= 1);
    }

    // Openbox keeps a tenth of a window on screen, so parked columns are
    // minimised there and shown again when the strip scrolls back to them.
    void parkedColumnsLeaveTheViewFree_data() {
        QTest::addColumn<bool>("first");
        QTest::newRow("first column") << true;
        QTest::newRow("last column") << false;
        QTest::newRow("first column again") << true;
    }
    void parkedColumnsLeaveTheViewFree() {
        QFETCH(bool, first);
        strip_->focusLast(first);
        waitStill();
        const Strip s = strip_->strips().value(WindowEngine::displays(rig_.platform).first().uuid);
        QCOMPARE(s.focus, first ? 0 : int(s.columns.size()) - 1);
        checkView();
    }

    // Windows out of sight on another desktop keep their places in this
    // desktop's strip: back on it, the strip is as it was, its parked columns
    // still parked; turned off meanwhile, it shows every window it parked.
    void desktopRoundTrip_data() {
        QTest::addColumn<bool>("offAway");
        QTest::newRow("there and back") << false;
        QTest::newRow("off while away") << true;
    }
    void desktopRoundTrip() {
        QFETCH(bool, offAway);
        XvfbDesk *xvfb = XvfbDesk::running();
        const QString uuid = WindowEngine::displays(rig_.platform).first().uuid;
        strip_->focusLast(true);
        waitStill();
        const Strip before = strip_->strips().value(uuid);
        QVERIFY(!strip_->tucked().isEmpty());
        const auto listed = [&] {
            rig_.engine->refresh();
            int n = 0;
            for (const QString &t : std::as_const(titles_))
                n += rig_.titled(t) ? 1 : 0;
            return n;
        };
        QVERIFY(xvfb->run(QStringLiteral("wmctrl"), {QStringLiteral("-s"), QStringLiteral("1")}));
        QTRY_COMPARE_WITH_TIMEOUT(listed(), 0, waitMs);
        // The strip of the desktop shown now has none of them.
        QTRY_VERIFY_WITH_TIMEOUT(strip_->strips().value(uuid).columns.isEmpty(), waitMs);
        if (offAway) strip_->setOn(false);
        QVERIFY(xvfb->run(QStringLiteral("wmctrl"), {QStringLiteral("-s"), QStringLiteral("0")}));
        QTRY_COMPARE_WITH_TIMEOUT(listed(), int(titles_.size()), waitMs);
        if (offAway) {
            QTRY_VERIFY_WITH_TIMEOUT(
                [&] {
                    rig_.engine->refresh();
                    for (const QString &t : std::as_const(titles_))
                        if (const auto w = rig_.titled(t); !w || w->minimized) return false;
                    return true;
                }(),
                waitMs);
            strip_->setOn(true);
        }
        waitStill();
        const Strip after = strip_->strips().value(uuid);
        if (offAway) {
            // Shown meanwhile where they were minimised, they may come back in another order.
            const QStringList keys = after.windowKeys(), was = before.windowKeys();
            QCOMPARE(QSet<QString>(keys.begin(), keys.end()), QSet<QString>(was.begin(), was.end()));
        } else {
            QCOMPARE(after.windowKeys(), before.windowKeys());
            QCOMPARE(after.focus, before.focus);
        }
        checkView();
    }

    // X hands a closed window's id to the next window made by a client that
    // takes the closed one's place.
    void newWindowWithAClosedOnesId() {
        XvfbDesk *xvfb = XvfbDesk::running();
        const QString uuid = WindowEngine::displays(rig_.platform).first().uuid;
        const auto gone = current(titles_.last());
        QVERIFY(gone);
        const QString key = gone->id();
        QProcess *term = terms_.takeLast();
        term->terminate();
        QVERIFY(term->waitForFinished(waitMs));
        QTRY_VERIFY_WITH_TIMEOUT(!strip_->strips().value(uuid).holds(key), waitMs);
        waitStill();

        titles_.last() = QStringLiteral("tw-strip-again");
        terms_ << xvfb->xterm(titles_.last(), QStringLiteral("60x20+240+180"));
        QTRY_VERIFY_WITH_TIMEOUT(current(titles_.last()), waitMs);
        QCOMPARE(current(titles_.last())->id(), key);
        QTRY_VERIFY_WITH_TIMEOUT(strip_->strips().value(uuid).holds(key), waitMs);
        waitStill();
        const QList<Seen> seen = look();
        const auto it = std::find_if(seen.begin(), seen.end(), [&](const Seen &v) { return v.key == key; });
        QVERIFY(it != seen.end());
        QVERIFY(!it->parked); // it took the focus
        QVERIFY2(WindowEngine::framesMatch(it->frame, it->column),
                 qPrintable(rectText(it->frame) + " / " + rectText(it->column)));
    }

    void focusActionScrollsToTheWindow() {
        const tw::Display display = WindowEngine::displays(rig_.platform).first();
        const QRectF area = strip::area(display);
        Strip s = strip_->strips().value(display.uuid);
        strip_->focusLast(false);
        waitStill();
        s = strip_->strips().value(display.uuid);
        QCOMPARE(s.focus, int(s.columns.size()) - 1);
        const auto w = rig_.engine->window(s.columns.last().windows.first());
        QVERIFY(w);
        const QRectF frame = current(w->title)->frame;
        QVERIFY2(inside(frame, area), qPrintable(rectText(frame) + " in " + rectText(area)));
    }

    // The wheel chord is one the desk leaves free: openbox switches desktops
    // with Control+Alt and the wheel over a window.
    void wheelChordIsTheStripsOnly_data() {
        QTest::addColumn<QList<quint32>>("keys");
        QTest::addColumn<bool>("strip");
        QTest::newRow("Control+Super") << QList<quint32>{0xffe3, 0xffeb} << true;
        QTest::newRow("Control+Alt: the desk's") << QList<quint32>{0xffe3, 0xffe9} << false;
    }
    void wheelChordIsTheStripsOnly() {
        QFETCH(QList<quint32>, keys);
        QFETCH(bool, strip);
        XvfbDesk *xvfb = XvfbDesk::running();
        x11::Connection &conn = rig_.desk->connection();
        const tw::Display display = WindowEngine::displays(rig_.platform).first();
        strip_->setOn(true);
        strip_->setWheel(true);
        strip_->focusLast(false);
        waitStill();
        const int before = strip_->strips().value(display.uuid).focus;
        QVERIFY(before > 0);
        // Over the column in view.
        rig_.desk->input().warpPointer(display.visible.center());
        const auto desktop = [&] {
            QByteArray out;
            xvfb->run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CURRENT_DESKTOP")}, &out);
            return out.trimmed();
        };
        const QByteArray first = desktop();
        for (quint32 k : keys)
            sendKey(conn.xcb(), k, true);
        // The keys are read as each wheel event is handled: held until the last one has been.
        QTRY_VERIFY_WITH_TIMEOUT((rig_.desk->input().modifierFlags() & modifier::control) != 0, waitMs);
        for (int i = 0; i < 3; ++i) {
            xcb_test_fake_input(conn.xcb(), XCB_BUTTON_PRESS, 4, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
            xcb_test_fake_input(conn.xcb(), XCB_BUTTON_RELEASE, 4, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        }
        conn.flush();
        const auto letGo = [&] {
            for (auto k = keys.crbegin(); k != keys.crend(); ++k)
                sendKey(conn.xcb(), *k, false);
        };
        if (strip) {
            const bool moved =
                QTest::qWaitFor([&] { return strip_->strips().value(display.uuid).focus == before - 1; }, waitMs);
            letGo();
            QVERIFY(moved);
            waitStill();
            QCOMPARE(desktop(), first);
        } else {
            // The desk acts; back on the first desktop, the strip has not moved.
            const bool switched = QTest::qWaitFor([&] { return desktop() != first; }, waitMs);
            letGo();
            QVERIFY(switched);
            QVERIFY(xvfb->run(QStringLiteral("wmctrl"), {QStringLiteral("-s"), QStringLiteral("0")}));
            QTRY_COMPARE_WITH_TIMEOUT(desktop(), first, waitMs);
            waitStill();
            QCOMPARE(strip_->strips().value(display.uuid).focus, before);
        }
        strip_->setWheel(false);
    }

    // XTest has no touchpad, so the swipe's events are handed to the desk as
    // the server would send them; the grab itself is the server's.
    void swipes() {
        XvfbDesk *xvfb = XvfbDesk::running();
        x11::Connection &conn = rig_.desk->connection();
        if (!rig_.desk->input().hasGestures()) QSKIP("the X server has no XInput 2.4 gestures");
        QVERIFY(swipeGrabFree(xvfb->display()));
        strip_->setSwipeFingers(3);
        QVERIFY(!swipeGrabFree(xvfb->display())); // the strip holds the root's swipe grab

        const tw::Display display = WindowEngine::displays(rig_.platform).first();
        rig_.desk->input().warpPointer(display.visible.center());
        const double start = strip_->strips().value(display.uuid).offset;
        QVERIFY(start > 0); // the last column is in view
        // Vertical: the strip ignores it.
        deliver(conn, swipeEvent(conn, XCB_INPUT_GESTURE_SWIPE_BEGIN));
        for (int i = 0; i < 3; ++i)
            deliver(conn, swipeEvent(conn, XCB_INPUT_GESTURE_SWIPE_UPDATE, 3, 0, 200));
        deliver(conn, swipeEvent(conn, XCB_INPUT_GESTURE_SWIPE_END));
        QCOMPARE(strip_->strips().value(display.uuid).offset, start);

        // Three fingers to the right: the strip follows, glides and settles on a column.
        deliver(conn, swipeEvent(conn, XCB_INPUT_GESTURE_SWIPE_BEGIN));
        for (int i = 0; i < 4; ++i) {
            if (i > 0) QTest::qWait(8); // a finger's pace: the glide follows the swipe's speed
            deliver(conn, swipeEvent(conn, XCB_INPUT_GESTURE_SWIPE_UPDATE, 3, 300, 20));
        }
        const double moved = strip_->strips().value(display.uuid).offset;
        QVERIFY2(moved < start, qPrintable(QStringLiteral("%1 from %2").arg(moved).arg(start)));
        deliver(conn, swipeEvent(conn, XCB_INPUT_GESTURE_SWIPE_END));
        waitStill();
        const Strip s = strip_->strips().value(display.uuid);
        QCOMPARE(s.offset, s.target);
        QVERIFY(s.focus < int(s.columns.size()) - 1);
        // Its column's top window was raised and has the focus.
        const QString top = s.columns[s.focus].windows.first();
        QTRY_COMPARE_WITH_TIMEOUT(rig_.engine->focusedWindow().value_or(AXWindow{}).id(), top, waitMs);

        strip_->setSwipeFingers(0);
        QVERIFY(swipeGrabFree(xvfb->display())); // given back
    }

    // Pointer motion, the busiest of the global events, never waits on the server.
    void motionCostsNoRoundTrip() {
        x11::Connection &conn = rig_.desk->connection();
        int moves = 0;
        const auto counting = connect(&rig_.desk->input(), &Input::globalEvent, this, [&](const MouseEvent &e) {
            if (e.kind == MouseEventKind::moved) ++moves;
        });
        waitStill();
        const quint64 before = conn.roundTrips();
        for (int i = 0; i < 6; ++i)
            xcb_test_fake_input(conn.xcb(), XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, conn.root(), qint16(100 + 40 * i),
                                300, 0);
        conn.flush();
        QTRY_VERIFY_WITH_TIMEOUT(moves >= 6, waitMs);
        disconnect(counting);
        QCOMPARE(conn.roundTrips(), before);
    }

    // The root's swipe grab, as the server shows it to another client: held
    // only while the strip is on and swipes are chosen.
    void gestureGrabOnlyWhileOn_data() {
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("fingers");
        QTest::addColumn<bool>("held");
        QTest::newRow("on, no swipes") << true << 0 << false;
        QTest::newRow("on, three fingers") << true << 3 << true;
        QTest::newRow("off, three fingers") << false << 3 << false;
        QTest::newRow("on again") << true << 3 << true;
        QTest::newRow("on, swipes turned off") << true << 0 << false;
    }
    void gestureGrabOnlyWhileOn() {
        if (!rig_.desk->input().hasGestures()) QSKIP("the X server has no XInput 2.4 gestures");
        QFETCH(bool, on);
        QFETCH(int, fingers);
        QFETCH(bool, held);
        strip_->setOn(on);
        strip_->setSwipeFingers(fingers);
        QCOMPARE(!swipeGrabFree(XvfbDesk::running()->display()), held);
    }
};

TW_X11_TEST_MAIN(TestStripX11)
#include "tst_strip_x11.moc"
