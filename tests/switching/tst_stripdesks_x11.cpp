// The strip lets every window go on real window managers: openbox (keeps a
// tenth of a window on screen, so parked columns are minimised), fluxbox
// (lets windows sit off screen) and Mutter (un-minimises only what it is
// asked to activate). With columns parked on the first desktop: the focused
// window brought forward while paused comes into view on resuming; a parked
// window sent to another desktop shows again; Leave and a switch made from
// the second desktop put every window of the first back on screen, shown,
// without the parked mark.

#include "StripChecks.h"
#include "X11SwitchRig.h"
#include "XvfbDesk.h"

#include <QCoro/QCoroTask>
#include <QtTest>

using namespace tw;

namespace {
constexpr int waitMs = 20000;
constexpr int termCount = 5;
const QRect screenRect(0, 0, 1280, 800);
} // namespace

class TestStripDesksX11 : public QObject {
    Q_OBJECT

    std::unique_ptr<XvfbDesk> xvfb_;
    std::unique_ptr<X11SwitchRig> rig_;

    x11::Connection &x() { return rig_->desk->connection(); }
    QList<xcb_window_t> terms() {
        QList<xcb_window_t> out;
        for (xcb_window_t w : x().clients())
            if (x().title(w).startsWith(QStringLiteral("tw-desk-"))) out << w;
        return out;
    }
    bool back(xcb_window_t w, QString *why) { return stripchecks::back(x(), w, screenRect, why); }
    bool allBack(QString *why) {
        const QList<xcb_window_t> all = terms();
        if (all.size() != termCount) {
            *why = QStringLiteral("%1 windows").arg(all.size());
            return false;
        }
        return std::all_of(all.begin(), all.end(), [&](xcb_window_t w) { return back(w, why); });
    }
    int listed() {
        rig_->engine->refresh();
        int n = 0;
        for (const AXWindow &w : rig_->engine->windows())
            n += w.title.startsWith(QStringLiteral("tw-desk-")) ? 1 : 0;
        return n;
    }
    bool showDesktop(int desktop, int expected) {
        if (!xvfb_->run(QStringLiteral("wmctrl"), {QStringLiteral("-s"), QString::number(desktop)})) return false;
        return QTest::qWaitFor([&] { return listed() == expected; }, waitMs);
    }
    // The strip is still, its landing checks are over and the window manager
    // has carried out the last moves: the windows have held still for a second.
    bool settled() {
        StripTiler &strip = *rig_->stripTiler;
        QList<QRectF> last;
        QElapsedTimer still;
        still.start();
        return QTest::qWaitFor(
            [&] {
                if (strip.isTicking() || !strip.moved().isEmpty() || !strip.sized().isEmpty()) {
                    still.restart();
                    return false;
                }
                rig_->engine->refresh();
                QList<QRectF> now;
                for (const AXWindow &w : rig_->engine->windows())
                    now << (w.minimized ? QRectF() : w.frame);
                if (now != last) {
                    last = now;
                    still.restart();
                }
                return still.elapsed() >= 1000;
            },
            waitMs * 2);
    }
    // On the strip Scene with the focus on its last column: the others are parked.
    bool parked(const DeskScene &strip, QString *why) {
        if (rig_->switcher->current() != strip.id) QCoro::waitFor(rig_->switcher->requestSwitch(strip));
        *why = QStringLiteral("the strip is off");
        if (!rig_->stripTiler->isOn()) return false;
        *why = QStringLiteral("the strip does not settle");
        if (!settled()) return false;
        rig_->stripTiler->focusLast(false);
        if (!settled()) return false;
        *why = QStringLiteral("%1 parked").arg(rig_->stripTiler->marked().size());
        return rig_->stripTiler->marked().size() >= 2;
    }
    xcb_window_t aParkedOne() {
        const auto keys = rig_->stripTiler->marked().keys();
        return keys.isEmpty() ? XCB_NONE : xcb_window_t(keys.first().toUInt());
    }

private slots:
    void cleanup() {
        rig_.reset();
        xvfb_.reset();
    }

    void letsEveryWindowGo_data() {
        QTest::addColumn<QString>("manager");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("sessionBus");
        QTest::newRow("openbox") << "openbox" << QStringList{"--sm-disable"} << false;
        QTest::newRow("fluxbox") << "fluxbox" << QStringList() << false;
        QTest::newRow("mutter") << "mutter" << QStringList{"--x11", "--replace"} << true;
    }
    void letsEveryWindowGo() {
        QFETCH(QString, manager);
        QFETCH(QStringList, arguments);
        QFETCH(bool, sessionBus);
        xvfb_ = std::make_unique<XvfbDesk>();
        xvfb_->useWindowManager(manager, arguments, sessionBus);
        QString why;
        if (!xvfb_->start(&why)) QSKIP(qPrintable(why));
        QStringList titles;
        for (int i = 0; i < termCount; ++i) {
            titles << QStringLiteral("tw-desk-%1").arg(i);
            xvfb_->xterm(titles.last(), QStringLiteral("60x20+%1+%2").arg(40 + 40 * i).arg(40 + 30 * i));
        }
        QVERIFY(xvfb_->waitShown(titles, waitMs));
        rig_ = std::make_unique<X11SwitchRig>();
        QVERIFY(rig_->start(xvfb_->display()));
        QTRY_COMPARE_WITH_TIMEOUT(listed(), termCount, waitMs);
        const QString app = rig_->titled(titles.first())->bundleID.value_or(QString());
        QVERIFY(!app.isEmpty());
        DeskScene strip = rig_->addScene(QStringLiteral("Strip"), {app}, {});
        strip.layout = DeskScene::LayoutKind::strip;
        rig_->library->update(strip);
        const DeskScene plain = rig_->addScene(QStringLiteral("Plain"), {app}, {});

        // Resuming brings the window brought forward meanwhile into view.
        QVERIFY2(parked(strip, &why), qPrintable(why));
        const xcb_window_t front = aParkedOne();
        rig_->stripTiler->setSuspended(true);
        QVERIFY(xvfb_->activate(QByteArray::number(front), waitMs));
        QTRY_VERIFY_WITH_TIMEOUT(rig_->engine->knownFocusedWindow().value_or(AXWindow()).windowID == front, waitMs);
        rig_->stripTiler->setSuspended(false);
        QVERIFY2(QTest::qWaitFor([&] { return back(front, &why); }, waitMs), qPrintable(why));
        QVERIFY2(settled() && back(front, &why), qPrintable(why));

        // A parked window sent to the second desktop shows there, on screen.
        QVERIFY2(parked(strip, &why), qPrintable(why));
        const xcb_window_t sent = aParkedOne();
        const QString id = QStringLiteral("0x%1").arg(sent, 0, 16);
        QVERIFY(xvfb_->run(QStringLiteral("wmctrl"), {"-i", "-r", id, "-t", "1"}));
        QTRY_COMPARE_WITH_TIMEOUT(listed(), termCount - 1, waitMs);
        QVERIFY2(QTest::qWaitFor([&] { return back(sent, &why); }, waitMs), qPrintable(why));
        QVERIFY(xvfb_->run(QStringLiteral("wmctrl"), {"-i", "-r", id, "-t", "0"}));
        QTRY_COMPARE_WITH_TIMEOUT(listed(), termCount, waitMs);

        // Leave, and a switch to a Scene without the strip, made from the second desktop.
        for (const bool leave : {true, false}) {
            QVERIFY2(parked(strip, &why), qPrintable(why));
            QVERIFY(showDesktop(1, 0));
            if (leave)
                rig_->switcher->leave();
            else
                QCoro::waitFor(rig_->switcher->requestSwitch(plain));
            QVERIFY(!rig_->stripTiler->isOn());
            QVERIFY(showDesktop(0, termCount));
            QVERIFY2(QTest::qWaitFor([&] { return allBack(&why); }, waitMs),
                     qPrintable((leave ? QStringLiteral("leave: ") : QStringLiteral("switch: ")) + why + "\n" +
                                rig_->log->lines().join("\n")));
        }
    }
};

QTEST_MAIN(TestStripDesksX11)
#include "tst_stripdesks_x11.moc"
