/*
 * Checks switching launch at login on and off, first against a simulated store that can refuse,
 * then against real autostart entries in temporary folders. setLaunchAtLogin passes the wish to
 * the store and gives back nothing on success or a message for the user on failure. The tests then
 * ask the store itself whether the entry is on, since a call without a message doesn't prove that.
 */
#include "engine/LoginItem.h"
#include "platform/XdgLoginItems.h"
#include "platform/sim/SimLoginItems.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tw;

class TestLoginItem : public QObject {
    Q_OBJECT

private slots:
    void messageOnRefusal() {
        sim::SimLoginItems items;
        QCOMPARE(setLaunchAtLogin(items, true), std::nullopt);
        QVERIFY(items.isEnabled());
        items.refuseWith(QStringLiteral("Operation not permitted"));
        QCOMPARE(setLaunchAtLogin(items, false),
                 QStringLiteral("Launch at login couldn't be changed: Operation not permitted"));
        QVERIFY(items.isEnabled());
        // The refused request is recorded as well, which shows that it reached the store while the
        // state stayed on.
        QCOMPARE(items.requests(), (QList<bool>{true, false}));
    }

    // The Exec value must start exactly the program, whatever its path holds.
    void execQuoting_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/usr/bin/tidewell"
                               << R"("/usr/bin/tidewell")";
        QTest::newRow("space") << "/opt/My Apps/tidewell"
                               << R"("/opt/My Apps/tidewell")";
        // Two layers of escaping meet here. Inside the quotes $ and ` get a backslash, and the
        // desktop file's own string rules then double that backslash, so $ ends up as \\$.
        // Characters such as ; and | need just the quotes.
        QTest::newRow("shell characters") << "/opt/a;b|c&d$(e)`f`"
                                          << R"("/opt/a;b|c&d\\$(e)\\`f\\`")";
        QTest::newRow("quote") << R"(/opt/say "hi")"
                               << R"("/opt/say \\"hi\\"")";
        // A backslash is escaped to two for the quotes, and both are doubled for the file, which
        // makes four.
        QTest::newRow("backslash") << R"(/opt/a\b)"
                                   << R"("/opt/a\\\\b")";
        // A bare % would start a field code such as %u, so it is doubled.
        QTest::newRow("field code") << "/opt/100%u"
                                    << R"("/opt/100%%u")";
        // A line break would begin a new key in the entry. The path gets no Exec value at all,
        // which the test turns into an empty text.
        QTest::newRow("line break") << "/opt/a\nExec=/bin/evil"
                                    << "";
    }
    void execQuoting() {
        QFETCH(QString, path);
        QFETCH(QString, exec);
        QCOMPARE(XdgLoginItems::execValue(path).value_or(QString()), exec);
    }

    void autostartEntry() {
        QTemporaryDir tmp;
        // Neither folder exists yet, so turning the entry on has to create both.
        const QString folder = tmp.filePath("config/autostart");
        XdgLoginItems items(folder, QStringLiteral("/opt/My Apps/tidewell"));
        QVERIFY(!items.isEnabled());
        QCOMPARE(setLaunchAtLogin(items, true), std::nullopt);
        QVERIFY(items.isEnabled());
        QFile entry(folder + "/tidewell.desktop");
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QByteArray text = entry.readAll();
        QVERIFY(text.startsWith("[Desktop Entry]\n"));
        QVERIFY(text.contains("\nType=Application\n"));
        // The line feeds on both sides pin the whole line, so nothing may follow the closing
        // quote.
        QVERIFY(text.contains("\nExec=\"/opt/My Apps/tidewell\"\n"));
        QCOMPARE(setLaunchAtLogin(items, false), std::nullopt);
        QVERIFY(!items.isEnabled());
        QCOMPARE(setLaunchAtLogin(items, false), std::nullopt); // already off

        // The earlier entry in this folder has been removed by now, so "not enabled" below also
        // means that the refused path left no working entry behind.
        XdgLoginItems unsafe(folder, QStringLiteral("/opt/a\nb"));
        QVERIFY(setLaunchAtLogin(unsafe, true)->startsWith("Launch at login couldn't be changed: "));
        QVERIFY(!unsafe.isEnabled());
    }

    // The desk switches an entry off without removing it; turning it on again
    // must make it really on.
    void switchedOffEntry_data() {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<bool>("on");
        const QByteArray head = "[Desktop Entry]\nType=Application\nName=Tidewell\nExec=\"/usr/bin/tidewell\"\n";
        QTest::newRow("hidden") << head + "Hidden=true\n" << false;
        QTest::newRow("GNOME's switch off") << head + "X-GNOME-Autostart-enabled=false\n" << false;
        QTest::newRow("spaces around") << head + "Hidden = true\n" << false;
        QTest::newRow("GNOME's switch on") << head + "X-GNOME-Autostart-enabled=true\n" << true;
        QTest::newRow("not hidden") << head + "Hidden=false\n" << true;
        // Keys count within the [Desktop Entry] group. The same Hidden=true under another header
        // leaves the entry on.
        QTest::newRow("another group's key") << head + "[Desktop Action quit]\nHidden=true\n" << true;
    }
    void switchedOffEntry() {
        QFETCH(QByteArray, entry);
        QFETCH(bool, on);
        QTemporaryDir tmp;
        XdgLoginItems items(tmp.path(), QStringLiteral("/usr/bin/tidewell"));
        QFile file(items.entryPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(entry) == entry.size());
        // Closing flushes the buffered text; without it isEnabled() could read an empty file.
        file.close();
        QCOMPARE(items.isEnabled(), on);
        // Run for all rows, including those already on, so turning on must work whatever the entry
        // held before.
        QCOMPARE(setLaunchAtLogin(items, true), std::nullopt);
        QVERIFY(items.isEnabled());
    }

    void defaultFolder() {
        qputenv("XDG_CONFIG_HOME", "/tmp/cfg");
        QCOMPARE(XdgLoginItems::defaultFolder(), QStringLiteral("/tmp/cfg/autostart"));
        // A relative path in this variable is ignored and the default under the home folder is
        // used, so the result doesn't depend on the working directory.
        qputenv("XDG_CONFIG_HOME", "relative");
        QCOMPARE(XdgLoginItems::defaultFolder(), QDir::homePath() + "/.config/autostart");
        qunsetenv("XDG_CONFIG_HOME");
    }
};

QTEST_GUILESS_MAIN(TestLoginItem)
#include "tst_loginitem.moc"
