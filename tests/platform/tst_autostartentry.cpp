// The autostart entry the program writes, read back by the desk's own
// desktop-entry parser, starts exactly the program it names.
#include "platform/XdgLoginItems.h"
#include "platform/x11/DesktopEntries.h"

#include <QtTest>

using namespace tw;

class TestAutostartEntry : public QObject {
    Q_OBJECT
private slots:
    void programPathRoundTrips_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("plain") << "/usr/bin/tidewell";
        QTest::newRow("percent") << "/opt/100%/tide%well";
        QTest::newRow("double percent") << "/opt/a%%b/tidewell";
        QTest::newRow("field-code look-alike") << "/opt/%u %F/tidewell";
        QTest::newRow("spaces and quotes") << "/home/me/My \"Apps\"/tide well";
        QTest::newRow("shell characters") << "/opt/$HOME/`x`/back\\slash/tidewell";
        QTest::newRow("escape look-alikes") << "/opt/\\s\\n\\t/tidewell";
    }
    void programPathRoundTrips() {
        QFETCH(QString, program);
        const std::optional<QByteArray> text = XdgLoginItems::desktopEntry(program);
        QVERIFY(text);
        const std::optional<x11::DesktopEntry> entry =
            x11::parseDesktopEntry(QString::fromUtf8(*text), QStringLiteral("tidewell"), QString());
        QVERIFY(entry);
        QCOMPARE(x11::execArguments(entry->exec, {}, *entry), std::optional<QStringList>(QStringList{program}));
    }
};

QTEST_GUILESS_MAIN(TestAutostartEntry)
#include "tst_autostartentry.moc"
