#include "strip/SavedStrip.h"

#include <QtTest>

using namespace tw;

Q_DECLARE_METATYPE(tw::SavedStrip::Window)

namespace {

using W = SavedStrip::Window;

W saved(quint32 id, std::optional<QString> bundle, const QString &title, std::optional<QString> role = {}) {
    return W{id, bundle, hashedTitleKey(title), role ? std::optional(hashedTitleKey(*role)) : std::nullopt};
}

SavedStrip::Column savedColumn(QList<W> windows, double width = 0.5, std::optional<QList<double>> heights = {}) {
    return SavedStrip::Column{windows, width, heights, true};
}

const QString editor = QStringLiteral("com.example.editor");
const QString mail = QStringLiteral("com.example.mail");

} // namespace

class TestSavedStrip : public QObject {
    Q_OBJECT
private slots:
    void titleKey() {
        QCOMPARE(hashedTitleKey(QString()), QStringLiteral("e3b0c44298fc1c14"));
        QCOMPARE(hashedTitleKey(QStringLiteral("abc")), QStringLiteral("ba7816bf8f01cfea"));
        QCOMPARE(hashedTitleKey(QStringLiteral("Ünïcode — title")).size(), 16);
    }

    // Each pass in turn, and what a window without an application may match.
    void matchPasses_data() {
        QTest::addColumn<QList<W>>("savedWindows");
        QTest::addColumn<QList<OfferedWindow>>("offered");
        QTest::addColumn<QStringList>("expected");
        // Ids repeat after a new login: the same id is no sign of the same window.
        QTest::newRow("same id, other title")
            << QList<W>{saved(7, editor, "a")}
            << QList<OfferedWindow>{{"x", saved(9, editor, "a")}, {"y", saved(7, editor, "b")}} << QStringList{"x"};
        QTest::newRow("swapped ids go back by title")
            << QList<W>{saved(1, editor, "one"), saved(2, editor, "two")}
            << QList<OfferedWindow>{{"2", saved(2, editor, "one")}, {"1", saved(1, editor, "two")}}
            << QStringList{"2", "1"};
        QTest::newRow("same title: by role")
            << QList<W>{saved(1, editor, "t", "main"), saved(2, editor, "t", "prefs")}
            << QList<OfferedWindow>{{"p", saved(1, editor, "t", "prefs")}, {"m", saved(2, editor, "t", "main")}}
            << QStringList{"m", "p"};
        QTest::newRow("new id, same title")
            << QList<W>{saved(7, editor, "notes")}
            << QList<OfferedWindow>{{"x", saved(9, editor, "other")}, {"y", saved(12, editor, "notes")}}
            << QStringList{"y"};
        QTest::newRow("new id and title: the first of the application")
            << QList<W>{saved(7, editor, "notes")}
            << QList<OfferedWindow>{{"m", saved(3, mail, "notes")},
                                    {"x", saved(9, editor, "b")},
                                    {"y", saved(12, editor, "c")}}
            << QStringList{"x"};
        QTest::newRow("two of one application pair in order")
            << QList<W>{saved(7, editor, "one"), saved(8, editor, "two")}
            << QList<OfferedWindow>{{"x", saved(20, editor, "p")}, {"y", saved(21, editor, "q")}}
            << QStringList{"x", "y"};
        QTest::newRow("id 0 never matches by id")
            << QList<W>{saved(0, std::nullopt, "a")} << QList<OfferedWindow>{{"x", saved(0, std::nullopt, "a")}}
            << QStringList{};
        QTest::newRow("no application: never, not even by id")
            << QList<W>{saved(7, std::nullopt, "a")}
            << QList<OfferedWindow>{{"x", saved(7, editor, "a")}, {"y", saved(7, std::nullopt, "a")}} << QStringList{};
        QTest::newRow("an earlier pass wins over a later saved window")
            << QList<W>{saved(7, editor, "t"), saved(8, editor, "u")}
            << QList<OfferedWindow>{{"x", saved(8, editor, "u")}, {"y", saved(30, editor, "t")}}
            << QStringList{"y", "x"};
    }
    void matchPasses() {
        QFETCH(QList<W>, savedWindows);
        QFETCH(QList<OfferedWindow>, offered);
        QFETCH(QStringList, expected);
        QList<SavedStrip::Column> columns;
        for (const W &w : savedWindows)
            columns << savedColumn({w});
        const MatchedStrip m = matchSavedStrip(offered, columns, 0);
        QStringList got;
        for (const StripColumn &c : m.columns)
            got += c.windows;
        QCOMPARE(got, expected);
    }

    void matchedColumns() {
        const QList<SavedStrip::Column> columns{
            savedColumn({saved(1, editor, "a"), saved(2, editor, "b"), saved(3, mail, "c")}, 0.4,
                        QList<double>{0.5, 0.3, 0.2}),
            savedColumn({saved(4, mail, "d"), saved(5, mail, "e")}, 0.6, QList<double>{0.7, 0.3}),
        };
        const MatchedStrip m = matchSavedStrip({{"a", saved(1, editor, "a")},
                                                {"c", saved(3, mail, "c")},
                                                {"d", saved(4, mail, "d")},
                                                {"e", saved(5, mail, "e")}},
                                               columns, 1);
        QCOMPARE(m.columns.size(), 2);
        QCOMPARE(m.columns[0].windows, (QStringList{"a", "c"}));
        QCOMPARE(m.columns[0].width, 0.4);
        QVERIFY(!m.columns[0].heights); // one window missing: equal rows
        QVERIFY(m.columns[0].automatic);
        QCOMPARE(m.columns[1].heights, std::optional(QList<double>{0.7, 0.3}));
        QCOMPARE(m.focus, 1);
    }

    void matchedFocus_data() {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<int>("savedFocus");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<int>("focus");
        QTest::newRow("focused column gone: the one before")
            << QStringList{"A", "C"} << 1 << QStringList{"A", "C"} << 0;
        QTest::newRow("first column gone") << QStringList{"B", "C"} << 2 << QStringList{"B", "C"} << 1;
        QTest::newRow("nothing at or before it") << QStringList{"B", "C"} << 0 << QStringList{"B", "C"} << 0;
    }
    void matchedFocus() {
        QFETCH(QStringList, present);
        QFETCH(int, savedFocus);
        QFETCH(QStringList, columns);
        QFETCH(int, focus);
        const QStringList names{"A", "B", "C"};
        QList<SavedStrip::Column> saved;
        for (int i = 0; i < 3; ++i)
            saved << savedColumn({::saved(quint32(i + 1), editor, names[i])});
        QList<OfferedWindow> offered;
        for (const QString &n : present)
            offered << OfferedWindow{n, ::saved(quint32(names.indexOf(n) + 1), editor, n)};
        const MatchedStrip m = matchSavedStrip(offered, saved, savedFocus);
        QStringList got;
        for (const StripColumn &c : m.columns)
            got += c.windows;
        QCOMPARE(got, columns);
        QCOMPARE(m.focus, focus);
    }

    void jsonRoundTrip() {
        SavedStrips strips;
        strips.insert("D1", SavedStrip{{savedColumn({saved(7, editor, "a", "main"), saved(0, std::nullopt, "b")}, 0.5,
                                                    QList<double>{0.6, 0.4})},
                                       0});
        SavedStrip plain{{SavedStrip::Column{{saved(9, mail, "c")}, 1.0, std::nullopt, std::nullopt}}, 3};
        strips.insert("D2", plain);
        const auto data = encodeSavedStrips(strips);
        QVERIFY(data);
        QCOMPARE(decodeSavedStrips(*data), strips);
        // Absent optionals are left out.
        QVERIFY(!data->contains("\"auto\":null"));
        QVERIFY(!data->contains("bundleID\":null"));
        QVERIFY(!data->contains("role\":null"));
    }

    // What is stored survives a new login: never the window's id, the role only hashed.
    void savedWindowKeepsNoId() {
        AXWindow w;
        w.windowID = 0x40000c;
        w.bundleID = editor;
        w.title = QStringLiteral("notes");
        QCOMPARE(savedWindow(w, QStringLiteral("main")), saved(0, editor, "notes", "main"));
        QCOMPARE(savedWindow(w, std::nullopt), saved(0, editor, "notes"));
    }

    // One unreadable display entry costs only that entry.
    void decodeKeepsGoodEntries_data() {
        QTest::addColumn<QByteArray>("bad");
        QTest::newRow("missing focus") << QByteArray(R"({"columns":[]})");
        QTest::newRow("id beyond 32 bits")
            << QByteArray(R"({"columns":[{"windows":[{"windowID":4294967296,"title":"x"}],"width":0.5}],"focus":0})");
        QTest::newRow("negative id") << QByteArray(
            R"({"columns":[{"windows":[{"windowID":-1,"title":"x"}],"width":0.5}],"focus":0})");
        QTest::newRow("text width") << QByteArray(R"({"columns":[{"windows":[],"width":"half"}],"focus":0})");
        QTest::newRow("width of 0") << QByteArray(R"({"columns":[{"windows":[],"width":0}],"focus":0})");
        QTest::newRow("width above 1") << QByteArray(R"({"columns":[{"windows":[],"width":3}],"focus":0})");
        QTest::newRow("negative row height")
            << QByteArray(R"({"columns":[{"windows":[],"width":0.5,"heights":[-0.5,1.5]}],"focus":0})");
        QTest::newRow("not an object") << QByteArray("17");
    }
    void decodeKeepsGoodEntries() {
        QFETCH(QByteArray, bad);
        const QByteArray good =
            R"({"columns":[{"windows":[{"windowID":7,"bundleID":"com.example.editor","title":"0011223344556677"}],"width":0.5,"auto":true,"extra":1}],"focus":0})";
        const SavedStrips got = decodeSavedStrips("{\"good\":" + good + ",\"bad\":" + bad + "}");
        QCOMPARE(got.keys(), QStringList{"good"});
        QCOMPARE(got["good"].columns[0].windows[0].windowID, 7u);
        QCOMPARE(got["good"].columns[0].automatic, std::optional(true));
    }

    void decodeUnreadable() {
        QVERIFY(decodeSavedStrips({}).isEmpty());
        QVERIFY(decodeSavedStrips("not json").isEmpty());
        QVERIFY(decodeSavedStrips("[1,2]").isEmpty());
    }

    void encodeRefusesNonFinite() {
        SavedStrips strips;
        strips.insert("D", SavedStrip{{savedColumn({}, std::numeric_limits<double>::quiet_NaN())}, 0});
        QVERIFY(!encodeSavedStrips(strips));
    }
};

QTEST_GUILESS_MAIN(TestSavedStrip)
#include "tst_savedstrip.moc"
