// The tidewell executable with the strip on a real desk is killed while it
// keeps columns parked out of sight; the next start, strip on or off, shows
// every window again, inside the screen.

#include "XvfbDesk.h"
#include "platform/x11/X11Desk.h"

#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using namespace tw;

namespace {
constexpr int waitMs = tidewellStepMs;
constexpr int startMs = tidewellStartMs;
constexpr int windowCount = 6;
const QRect screenRect(0, 0, 1280, 800);
} // namespace

class TestStripCrashX11 : public QObject {
    Q_OBJECT

    XvfbDesk xvfb_;
    QTemporaryDir home_;
    std::unique_ptr<x11::Desk> desk_;

    x11::Connection &x() { return desk_->connection(); }

    struct Term {
        bool hidden = false;
        QRect frame;
        friend bool operator==(const Term &, const Term &) = default;
    };
    QList<Term> terms() {
        QList<Term> out;
        for (xcb_window_t w : x().clients()) {
            if (!x().title(w).startsWith(QStringLiteral("tw-crash-"))) continue;
            const auto *info = x().client(w);
            out << Term{info && info->hidden, x().outerFrame(w).value_or(QRect())};
        }
        return out;
    }
    int hiddenCount() {
        int n = 0;
        for (const Term &t : terms())
            n += t.hidden ? 1 : 0;
        return n;
    }
    // Every window shown, most of it on the screen.
    bool allShown() {
        const QList<Term> all = terms();
        if (all.size() != windowCount) return false;
        for (const Term &t : all) {
            const QRect on = t.frame.intersected(screenRect);
            if (t.hidden || on.width() * 2 < t.frame.width()) return false;
        }
        return true;
    }

    // A tidewell with these arguments, once it says it started.
    std::unique_ptr<QProcess> start(const QStringList &arguments) {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(tidewellEnvironment(home_.path(), xvfb_.display()));
        auto said = std::make_shared<QString>();
        QProcess *raw = p.get();
        connect(raw, &QProcess::readyReadStandardError, this,
                [raw, said] { *said += QString::fromLocal8Bit(raw->readAllStandardError()); });
        p->start(QStringLiteral(TIDEWELL_EXECUTABLE), arguments);
        if (!p->waitForStarted(5000)) return nullptr;
        if (!QTest::qWaitFor([&] { return said->contains(QStringLiteral("Started Tidewell")); }, startMs))
            return nullptr;
        return p;
    }

private slots:
    void initTestCase() {
        QString why;
        if (!xvfb_.start(&why)) QSKIP(qPrintable(why));
        desk_ = std::make_unique<x11::Desk>(xvfb_.display());
        QVERIFY(desk_->isValid());
        QStringList titles;
        for (int i = 0; i < windowCount; ++i) {
            titles << QStringLiteral("tw-crash-%1").arg(i);
            xvfb_.xterm(titles.last(), QStringLiteral("60x20+%1+%2").arg(40 * i).arg(30 * i));
        }
        QVERIFY(xvfb_.waitShown(titles, waitMs));
    }

    void killedWithColumnsParked_data() {
        QTest::addColumn<QStringList>("again");
        QTest::newRow("strip off") << QStringList();
        QTest::newRow("strip on") << QStringList{QStringLiteral("--strip")};
    }
    void killedWithColumnsParked() {
        QFETCH(QStringList, again);
        std::unique_ptr<QProcess> first = start({QStringLiteral("--strip")});
        QVERIFY(first);
        // Openbox keeps part of a window on screen, so parked columns are minimised.
        QTRY_VERIFY_WITH_TIMEOUT(hiddenCount() >= 2, waitMs);
        QVERIFY(heldStill([&] { return terms(); }, 1000, waitMs));
        QVERIFY(hiddenCount() >= 2);
        ::kill(pid_t(first->processId()), SIGKILL);
        QVERIFY(first->waitForFinished(waitMs));
        QVERIFY(hiddenCount() >= 2); // nobody brought them back

        std::unique_ptr<QProcess> next = start(again);
        QVERIFY(next);
        if (again.isEmpty()) QTRY_VERIFY_WITH_TIMEOUT(allShown(), waitMs);
        QVERIFY(heldStill([&] { return terms(); }, 1000, waitMs));
        next->terminate();
        QVERIFY(next->waitForFinished(waitMs));
        QCOMPARE(next->exitCode(), 0); // a sanitizer report would make it non-zero
        // Quitting brings back what it parked itself.
        QTRY_VERIFY_WITH_TIMEOUT(allShown(), waitMs);
    }
};

QTEST_MAIN(TestStripCrashX11)
#include "tst_strip_crash_x11.moc"
