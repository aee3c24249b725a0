// Overlay panels on a real server: Qt itself draws on the Xvfb desk here, so
// the server is started before the application object.

#include "XvfbDesk.h"
#include "platform/x11/X11Desk.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

using namespace tw;

namespace {
constexpr int waitMs = 20000;
} // namespace

class TestX11Panels : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    std::unique_ptr<x11::Desk> desk_;
    xcb_window_t term_ = XCB_NONE;

    // The helpers below ask on the desk's own connection: events read during
    // a round trip wait in xcb's queue until the desk's loop sleeps, which a
    // test's waits never let it do, so each tells the desk to drain.

    // Children of the root, bottom to top.
    QList<xcb_window_t> rootChildren() {
        xcb_connection_t *c = desk_->connection().xcb();
        QList<xcb_window_t> out;
        xcb_query_tree_reply_t *r = xcb_query_tree_reply(c, xcb_query_tree(c, desk_->connection().root()), nullptr);
        desk_->connection().scheduleDrain();
        if (!r) return out;
        const xcb_window_t *w = xcb_query_tree_children(r);
        for (int i = 0; i < xcb_query_tree_children_length(r); ++i)
            out.append(w[i]);
        std::free(r);
        return out;
    }
    xcb_window_t frameOf(xcb_window_t w) {
        xcb_connection_t *c = desk_->connection().xcb();
        for (;;) {
            xcb_query_tree_reply_t *r = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
            desk_->connection().scheduleDrain();
            if (!r) return XCB_NONE;
            const xcb_window_t parent = r->parent;
            std::free(r);
            if (parent == desk_->connection().root()) return w;
            w = parent;
        }
    }
    // How many of _NET_WM_STATE_SKIP_TASKBAR and _SKIP_PAGER the window has.
    int skipStates(xcb_window_t w) {
        xcb_connection_t *c = desk_->connection().xcb();
        xcb_ewmh_connection_t *e = desk_->connection().ewmh();
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> r(
            xcb_get_property_reply(c, xcb_get_property(c, 0, w, e->_NET_WM_STATE, XCB_ATOM_ATOM, 0, 64), nullptr),
            &std::free);
        desk_->connection().scheduleDrain();
        if (!r || r->format != 32) return 0;
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(r.get()));
        const int n = xcb_get_property_value_length(r.get()) / 4;
        return int(std::count(atoms, atoms + n, e->_NET_WM_STATE_SKIP_TASKBAR) +
                   std::count(atoms, atoms + n, e->_NET_WM_STATE_SKIP_PAGER));
    }
    QUrl qml() {
        QFile f(dir_.filePath(QStringLiteral("Box.qml")));
        if (!f.exists() && f.open(QIODevice::WriteOnly))
            f.write("import QtQuick\nRectangle { property string label: \"\"; color: \"#cc3366\" }\n");
        return QUrl::fromLocalFile(f.fileName());
    }

private slots:
    void initTestCase() {
        XvfbDesk *xvfb = XvfbDesk::running();
        if (!xvfb) QSKIP("no X server");
        desk_ = std::make_unique<x11::Desk>(xvfb->display());
        QVERIFY(desk_->isValid());
        // The run with two monitors tests nothing unless Qt scales them apart.
        if (qEnvironmentVariableIsSet("TW_XVFB_TWO_MONITORS")) {
            const QList<QScreen *> screens = QGuiApplication::screens();
            QCOMPARE(screens.size(), 2);
            QCOMPARE(screens[0]->devicePixelRatio() == screens[1]->devicePixelRatio(), false);
        }
        xvfb->xterm(QStringLiteral("tw-panel-term"), QStringLiteral("40x10+100+100"));
        QVERIFY(QTest::qWaitFor([&] { return !desk_->connection().clients().empty(); }, waitMs));
        term_ = desk_->connection().clients().front();
    }
    void cleanupTestCase() { desk_.reset(); }

    void panelStandsWhereItIsTold() {
        auto panel = desk_->panels().createPanel();
        auto *p = static_cast<x11::Panel *>(panel.get());
        panel->setContent(qml(), {{QStringLiteral("label"), QStringLiteral("one")}});
        panel->setFrame(QRectF(50, 60, 200, 120));
        panel->orderFront();
        QVERIFY(panel->isShown());
        QTRY_VERIFY_WITH_TIMEOUT(p->xWindow() != 0 && rootChildren().value(rootChildren().size() - 1) == p->xWindow(),
                                 waitMs);
        QTRY_COMPARE_WITH_TIMEOUT(desk_->connection().outerFrame(p->xWindow()), std::optional(QRect(50, 60, 200, 120)),
                                  waitMs);
        // The window manager leaves it alone, so the engine never lists it.
        const auto &clients = desk_->connection().clients();
        QVERIFY(std::find(clients.begin(), clients.end(), p->xWindow()) == clients.end());

        const xcb_window_t frame = frameOf(term_);
        panel->orderBelow(term_);
        QTRY_COMPARE_WITH_TIMEOUT(rootChildren().indexOf(p->xWindow()) + 1, rootChildren().indexOf(frame), waitMs);
        QCOMPARE(panel->ordering(), (PanelOrdering{PanelOrdering::Kind::below, term_}));
        panel->orderAbove(term_);
        QTRY_COMPARE_WITH_TIMEOUT(rootChildren().indexOf(p->xWindow()), rootChildren().indexOf(frame) + 1, waitMs);

        panel->orderOut();
        QVERIFY(!panel->isShown());
    }

    // Frames, content and masks are desk pixels at every scale Qt is given
    // (the same test runs at QT_SCALE_FACTOR 1.5 and 2, and on two monitors
    // of scales 2 and 1): the panel stands exactly there, its content fills
    // it and draws where it is told, and the mask cuts it there.
    void contentLinesUpWithTheDesk_data() {
        QTest::addColumn<QRect>("frame");
        QTest::newRow("left, odd pixels") << QRect(21, 451, 201, 121);
        QTest::newRow("right monitor") << QRect(701, 301, 151, 99);
        QTest::newRow("across both") << QRect(600, 500, 90, 60);
    }
    void contentLinesUpWithTheDesk() {
        QFETCH(QRect, frame);
        XvfbDesk *xvfb = XvfbDesk::running();
        const QColor desktop(0x20, 0x40, 0x80), fill(0xcc, 0x33, 0x66), mark(0x33, 0xcc, 0x66);
        QVERIFY(xvfb->paintRoot(desktop));
        QFile f(dir_.filePath(QStringLiteral("Marked.qml")));
        if (!f.exists()) {
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("import QtQuick\nRectangle { color: \"#cc3366\"\n"
                    "  Rectangle { x: 10; y: 10; width: 20; height: 20; color: \"#33cc66\" } }\n");
            f.close();
        }
        auto panel = desk_->panels().createPanel();
        auto *p = static_cast<x11::Panel *>(panel.get());
        panel->setLevel(panellevel::screenSaver);
        panel->setContent(QUrl::fromLocalFile(f.fileName()), {});
        panel->setFrame(QRectF(frame));
        panel->orderFront();
        QTRY_VERIFY_WITH_TIMEOUT(p->xWindow() != 0, waitMs);
        QTRY_COMPARE_WITH_TIMEOUT(desk_->connection().outerFrame(p->xWindow()), std::optional(frame), waitMs);

        // Near enough: what the server reads back of a colour Qt drew.
        const auto near = [](const QColor &a, const QColor &b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 24;
        };
        // The panel and a pixel around it, read back; local is panel pixels.
        QImage shot;
        const auto shows = [&](QPoint local, const QColor &colour) {
            return !shot.isNull() && near(shot.pixelColor(local + QPoint(1, 1)), colour);
        };
        const auto lookedAt = [&](const std::function<bool()> &check) {
            return QTest::qWaitFor(
                [&] {
                    shot = xvfb->screenshot(frame.adjusted(-1, -1, 1, 1));
                    return check();
                },
                waitMs);
        };
        const auto corners = [&](const QColor &right) {
            return shows(QPoint(1, 1), fill) && shows(QPoint(10, 10), mark) && shows(QPoint(29, 29), mark) &&
                   shows(QPoint(9, 30), fill) && shows(QPoint(30, 9), fill) &&
                   shows(QPoint(frame.width() - 1, frame.height() - 1), right) && shows(QPoint(-1, -1), desktop) &&
                   shows(QPoint(frame.width(), frame.height()), desktop);
        };
        QVERIFY2(lookedAt([&] { return corners(fill); }), "the content is not where the panel is, in desk pixels");
        // Cut down to its left 40 pixels: the desktop shows right of them.
        panel->setMask(QRegion(0, 0, 40, frame.height()));
        QVERIFY2(
            lookedAt([&] { return corners(desktop) && shows(QPoint(39, 35), fill) && shows(QPoint(40, 35), desktop); }),
            "the mask does not cut the panel where it is told");
        panel->orderOut();
    }

    // The size asked for right after the content is set is the size it lays
    // out to: a text that wraps in a row layout counts all its lines.
    void contentSizeIsTheLaidOutSize() {
        QFile f(dir_.filePath(QStringLiteral("Wrapped.qml")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("import QtQuick\nimport QtQuick.Layouts\n"
                "Item { implicitWidth: column.implicitWidth; implicitHeight: column.implicitHeight\n"
                "  Column { id: column\n"
                "    Repeater { model: 3\n"
                "      RowLayout { width: 120\n"
                "        Text { Layout.fillWidth: true; wrapMode: Text.Wrap\n"
                "               text: \"A title long enough to wrap over lines\" } } } } }\n");
        f.close();
        auto panel = desk_->panels().createPanel();
        panel->setContent(QUrl::fromLocalFile(f.fileName()), {});
        // Three rows of two lines or more.
        const QSizeF asked = panel->contentSize();
        QVERIFY2(asked.height() > 3 * 2 * 12, qPrintable(QString::number(asked.height())));
    }

    void higherLevelsStayInFront() {
        auto low = desk_->panels().createPanel();
        auto high = desk_->panels().createPanel();
        high->setLevel(panellevel::popUpMenu);
        for (auto *p : {high.get(), low.get()}) {
            p->setContent(qml(), {});
            p->setFrame(QRectF(10, 10, 50, 50));
            p->orderFront();
        }
        const auto hw = static_cast<x11::Panel *>(high.get())->xWindow();
        const auto lw = static_cast<x11::Panel *>(low.get())->xWindow();
        QTRY_VERIFY_WITH_TIMEOUT(rootChildren().indexOf(hw) > rootChildren().indexOf(lw), waitMs);
    }

    // The settings and setup windows' taskbar entry, as the window manager keeps it.
    void ownWindowInTheTaskbarOrNot() {
        QQuickWindow window;
        window.setTitle(QStringLiteral("tw-taskbar"));
        window.resize(200, 120);
        desk_->panels().setInTaskbar(&window, false);
        window.show();
        const auto w = xcb_window_t(window.winId());
        QTRY_VERIFY_WITH_TIMEOUT(std::find(desk_->connection().clients().begin(), desk_->connection().clients().end(),
                                           w) != desk_->connection().clients().end(),
                                 waitMs);
        // The manager writes the window's states as it takes it on.
        QTRY_COMPARE_WITH_TIMEOUT(skipStates(w), 2, waitMs);
        desk_->panels().setInTaskbar(&window, true);
        QTRY_COMPARE_WITH_TIMEOUT(skipStates(w), 0, waitMs);
        desk_->panels().setInTaskbar(&window, false);
        QTRY_COMPARE_WITH_TIMEOUT(skipStates(w), 2, waitMs);
    }
};

TW_X11_TEST_MAIN(TestX11Panels)
#include "tst_x11_panels.moc"
