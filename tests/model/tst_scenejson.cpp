/*
 * Checks how Scenes are read from JSON and written back, from whole files down to single members
 * of a window slot, along with the built-in templates. Most checks are tables: a function ending
 * in _data adds rows, and the function of the same name runs once per row, turning success or an
 * exception into a value that it compares with the row. Tests of single members start from one
 * small valid Scene and change one thing in it, so a refusal can be traced to that change. Tests
 * of whole files read fixtures from disk instead. The test class keeps no state of its own, so the
 * order of the tests does not matter.
 */
#include "model/DeskScene.h"
#include "model/Json.h"
#include "model/SceneStore.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QtTest>

using namespace tw;

namespace {
// Returns the whole content of a file in the folder that the FIXTURES macro names. That macro has
// to be a string literal, because it is joined to "/" at compile time. A missing file ends the
// whole run through qFatal, so callers never go on with empty bytes.
QByteArray fixture(const QString &name) {
    QFile file(QStringLiteral(FIXTURES "/") + name);
    if (!file.open(QIODevice::ReadOnly)) qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// Holds the members a Scene cannot do without, plus one slot under the key K. Each call parses the
// text afresh, so a test may change its object freely. The slot tests rely on the path layouts, K,
// first element, so keep that shape.
QJsonObject minimalScene() {
    return QJsonDocument::fromJson(R"({"id": "0F3E2A94-5C1B-4D8E-9A7F-2B6C8D1E4F50", "name": "S", "icon": "book",
        "colour": "#10B981", "apps": ["a"], "layout": "savedPositions",
        "layouts": {"K": [{"bundleID": "a", "displayUUID": "K", "index": 0, "unitFrame": [[0, 0], [1, 1]]}]}})")
        .object();
}

// A set drops the order of the names, so comparing two of them tells which members exist and
// nothing about their values.
QSet<QString> memberNames(const QJsonObject &o) {
    const QStringList keys = o.keys();
    return QSet<QString>(keys.cbegin(), keys.cend());
}
} // namespace

// Qt Test finds the tests through the meta-object: each private slot is run as a test, except that
// a slot ending in _data fills the table for its namesake. A test declared outside that section
// would not run.
class TestSceneJson : public QObject {
    Q_OBJECT

private slots:
    // The count matters in the "ok" rows alone. In the others decode throws before the sizes are
    // compared, so their 0 is just a filler.
    void scenesFile_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("outcome"); // "ok", "unreadable" or "newer"
        QTest::addColumn<int>("count");
        QTest::newRow("good") << "good.json"
                              << "ok" << 1;
        QTest::newRow("minimal, version 0") << "minimal.json"
                                            << "ok" << 1;
        QTest::newRow("one Scene lacks layouts") << "missing-member.json"
                                                 << "unreadable" << 0;
        QTest::newRow("layout names a tiling kind") << "unknown-case.json"
                                                    << "unreadable" << 0;
        QTest::newRow("unknown members") << "unknown-member.json"
                                         << "ok" << 1;
        QTest::newRow("null optionals") << "null-optional.json"
                                        << "ok" << 1;
        QTest::newRow("newer version") << "newer-version.json"
                                       << "newer" << 0;
    }
    void scenesFile() {
        QFETCH(QString, file);
        QFETCH(QString, outcome);
        QFETCH(int, count);
        // Set in one of the three branches below. An exception of another type is not caught here,
        // so it cannot pass for one of the expected outcomes.
        QString got;
        try {
            QCOMPARE(SceneStore::decode(fixture(file)).size(), count);
            got = QStringLiteral("ok");
        } catch (const NewerVersionError &e) {
            QCOMPARE(e.version(), 2);
            got = QStringLiteral("newer");
        } catch (const JsonError &e) {
            QVERIFY(qstrlen(e.what()) > 0);
            got = QStringLiteral("unreadable");
        }
        QCOMPARE(got, outcome);
    }

    // Checks the reading against literals first, then writes the Scene and reads it again. The
    // literals are needed because a field misread in the same way both times would still survive
    // the round trip.
    void goodFileReadsEveryFieldAndRoundTrips() {
        const DeskScene s = SceneStore::decode(fixture(QStringLiteral("good.json"))).first();
        // QUuid compares by value, so the lower case used here says nothing about the text in the
        // file. The case of the written id is checked at the end of this test.
        QCOMPARE(s.id, QUuid(QStringLiteral("0f3e2a94-5c1b-4d8e-9a7f-2b6c8d1e4f50")));
        QCOMPARE(s.files, QStringList{QStringLiteral("/home/me/plan.txt")}); // "\/" reads as "/"
        QCOMPARE(s.layout, DeskScene::LayoutKind::savedPositions);
        QCOMPARE(s.appearance, DeskScene::Appearance::dark);
        QCOMPARE(s.scheduleMode, DeskScene::ScheduleMode::waitForPause);
        // The extra parentheses keep the comma inside the braces from being taken as a separator
        // between the macro's arguments.
        QCOMPARE(s.switchAt, (QList<qint64>{540, 1020}));
        QCOMPARE(s.asleep, false);
        QCOMPARE(s.project->port, 3000);
        QVERIFY(!s.project->terminal);
        // QMap::value gives an empty list for an unknown key. The size check must therefore stay
        // ahead of the indexing: when it fails, it returns from the test before slots_[0] is
        // touched.
        const QList<WindowSlot> slots_ = s.layouts.value(QStringLiteral("AAAA-1+BBBB-2"));
        QCOMPARE(slots_.size(), 2);
        QCOMPARE(slots_[0].windowID, 42u);
        QCOMPARE(slots_[0].role, DisplayRole::main);
        QCOMPARE(slots_[0].unitFrame, QRectF(0, 0, 0.5, 1));
        // The second slot has neither optional member, which shows that they are left empty slot
        // by slot and not filled with a default such as 0.
        QVERIFY(!slots_[1].role);
        QVERIFY(!slots_[1].windowID);

        // Equal Scenes after a round trip prove that the known fields survive. They would not
        // reveal a member that the reader skips, which is why the raw JSON is compared as well.
        const QByteArray written = SceneStore::encode({s});
        QCOMPARE(SceneStore::decode(written), QList<DeskScene>{s});
        // Every member of the fixture comes back, and nothing more.
        const QJsonObject original = QJsonDocument::fromJson(fixture(QStringLiteral("good.json")))
                                         .object()[QStringLiteral("scenes")]
                                         .toArray()
                                         .first()
                                         .toObject();
        // Compares the names at the top level of the Scene. Members inside the project or the
        // slots are not looked at here.
        const QJsonObject again =
            QJsonDocument::fromJson(written).object()[QStringLiteral("scenes")].toArray().first().toObject();
        QCOMPARE(memberNames(again), memberNames(original));
        // QUuid::toString gives lower case, and braces by default, so the encoder has to make this
        // upper-case form without braces itself.
        QCOMPARE(again[QStringLiteral("id")].toString(), QStringLiteral("0F3E2A94-5C1B-4D8E-9A7F-2B6C8D1E4F50"));
    }

    void absentOptionalsAreLeftOut_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("missing") << "minimal.json";
        QTest::newRow("null") << "null-optional.json";
        QTest::newRow("unknown members") << "unknown-member.json";
    }
    // An optional that is absent stays empty when read and is left out when written, not written
    // as null. A missing member and a null one must end in the same result.
    void absentOptionalsAreLeftOut() {
        QFETCH(QString, file);
        const DeskScene s = SceneStore::decode(fixture(file)).first();
        // On an optional, the exclamation mark asks whether it is empty, not whether it holds
        // false. A Scene read with archived set to false would fail here.
        QVERIFY(!s.note && !s.appearance && !s.archived && !s.asleep && !s.tabs && !s.switchAt);
        for (const auto &list : s.layouts)
            for (const WindowSlot &slot : list)
                QVERIFY(!slot.role && !slot.windowID);
        const QJsonObject written = toJson(s);
        // These seven names are written for every Scene, so they are the base against which an
        // unwanted optional member would show up.
        QSet<QString> expected{"id", "name", "icon", "colour", "apps", "layout", "layouts"};
        // The project is the one optional member that may be present in these files. If it is, its
        // own optional members follow the same rule, and the path alone is written back.
        if (s.project) expected.insert(QStringLiteral("project"));
        QCOMPARE(memberNames(written), expected);
        if (s.project) QCOMPARE(memberNames(written[QStringLiteral("project")].toObject()), QSet<QString>{"path"});
    }

    // One change to an otherwise good Scene, and whether it still reads.
    void sceneMembers_data() {
        // Each row is put into a fresh minimal Scene, so rows cannot affect each other. Give the
        // value as JSON text, quotes included: "light" without its quotes would not parse.
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("value"); // JSON text; empty removes the member
        QTest::addColumn<bool>("reads");
        QTest::newRow("layout in other letter case") << "layout"
                                                     << R"("SavedPositions")" << false;
        QTest::newRow("appearance system") << "appearance"
                                           << R"("system")" << false;
        QTest::newRow("appearance light") << "appearance"
                                          << R"("light")" << true;
        QTest::newRow("scheduleMode unknown") << "scheduleMode"
                                              << R"("later")" << false;
        QTest::newRow("apps as text") << "apps"
                                      << R"("com.apple.Notes")" << false;
        QTest::newRow("apps holding a number") << "apps"
                                               << R"(["a", 1])" << false;
        QTest::newRow("name missing") << "name"
                                      << "" << false;
        // A null counts as absent. That is harmless for an optional member, but a name is
        // required, so this row must fail just like the one with the name removed.
        QTest::newRow("name null") << "name"
                                   << "null" << false;
        QTest::newRow("id not a UUID") << "id"
                                       << R"("not-a-uuid")" << false;
        // QUuid itself accepts a text in braces, so the reader needs a stricter check of its own
        // to refuse this one.
        QTest::newRow("id with braces") << "id"
                                        << R"("{0F3E2A94-5C1B-4D8E-9A7F-2B6C8D1E4F50}")" << false;
        // A number is not taken for a truth value, even 1.
        QTest::newRow("asleep as 1") << "asleep"
                                     << "1" << false;
        QTest::newRow("switchAt fraction") << "switchAt"
                                           << "[540.5]" << false;
        // JSON has one kind of number, so the value decides and not its spelling: 540.0 is whole
        // and reads, while 540.5 above is refused rather than rounded.
        QTest::newRow("switchAt whole") << "switchAt"
                                        << "[540.0]" << true;
        QTest::newRow("tabs list not map") << "tabs"
                                           << R"(["https://a"])" << false;
        // The project is itself optional, but once present it must have its path. Having other
        // members, such as editor, does not make up for it.
        QTest::newRow("project without path") << "project"
                                              << R"({"editor": "e"})" << false;
        QTest::newRow("layouts slots not a list") << "layouts"
                                                  << R"({"K": {}})" << false;
    }
    // Applies one row to the minimal Scene and notes whether reading throws. The Scene that is
    // read is thrown away, since the question here is just whether it is accepted.
    void sceneMembers() {
        QFETCH(QString, member);
        QFETCH(QString, value);
        QFETCH(bool, reads);
        QJsonObject o = minimalScene();
        // QJsonDocument::fromJson expects an array or object at the top, so a lone value is
        // wrapped in brackets and taken out again: "light" becomes ["light"], whose first element
        // is stored.
        if (value.isEmpty())
            o.remove(member);
        else
            o[member] = QJsonDocument::fromJson("[" + value.toUtf8() + "]").array().first();
        // Turned off by a JsonError alone. Another exception would leave the test and not count as
        // the refusal that a row asks for.
        bool ok = true;
        try {
            sceneFromJson(o);
        } catch (const JsonError &) {
            ok = false;
        }
        QCOMPARE(ok, reads);
    }

    void slotMembers_data() {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("reads");
        QTest::newRow("unitFrame as an object") << "unitFrame"
                                                << R"({"x": 0, "y": 0, "width": 1, "height": 1})" << false;
        // A frame is two pairs, position then size: [[x, y], [width, height]]. The same four
        // numbers in one flat list are refused, as are named members in the row above.
        QTest::newRow("unitFrame flat") << "unitFrame"
                                        << "[0, 0, 1, 1]" << false;
        // 4294967295 is the largest value of an unsigned 32-bit number, the type that holds the
        // id, so this is the last one that fits.
        QTest::newRow("windowID top of range") << "windowID"
                                               << "4294967295" << true;
        // One more than fits. Converted without a check it would wrap round to 0 and name another
        // window.
        QTest::newRow("windowID past range") << "windowID"
                                             << "4294967296" << false;
        // Converted to unsigned without a check, -1 would become 4294967295, the valid id from the
        // row above.
        QTest::newRow("windowID negative") << "windowID"
                                           << "-1" << false;
        QTest::newRow("role unknown") << "role"
                                      << R"("primary")" << false;
        QTest::newRow("role laptop") << "role"
                                     << R"("laptop")" << true;
        QTest::newRow("index as text") << "index"
                                       << R"("0")" << false;
        QTest::newRow("displayUUID missing") << "displayUUID"
                                             << "" << false;
        // Too large for a double: the parser reads it as infinite.
        QTest::newRow("unitFrame infinite") << "unitFrame"
                                            << "[[0, 0], [1e999, 1]]" << false;
        QTest::newRow("unitFrame negative infinite") << "unitFrame"
                                                     << "[[-1e400, 0], [1, 1]]" << false;
        // 1e7 is far beyond a display but still a finite number, and the reader refuses just what
        // is not finite. A range check added to the reader would break this row.
        QTest::newRow("unitFrame huge but finite (held to the display when placed)") << "unitFrame"
                                                                                     << "[[0, 0], [1e7, 1]]" << true;
    }
    void slotMembers() {
        QFETCH(QString, member);
        QFETCH(QString, value);
        QFETCH(bool, reads);
        // Takes the slot out of the Scene and hands it to slotFromJson directly, so a refusal
        // comes from the slot itself and not from the Scene around it.
        QJsonObject slot = minimalScene()[QStringLiteral("layouts")][QStringLiteral("K")].toArray().first().toObject();
        if (value.isEmpty())
            slot.remove(member);
        else
            slot[member] = QJsonDocument::fromJson("[" + value.toUtf8() + "]").array().first();
        bool ok = true;
        try {
            slotFromJson(slot);
        } catch (const JsonError &) {
            ok = false;
        }
        QCOMPARE(ok, reads);
    }

    // A slot without an area would shrink a real window to nothing when placed.
    void slotsWithoutAreaAreDropped_data() {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<bool>("kept");
        QTest::newRow("negative size") << "[[-3, -3], [-1, -2]]" << false;
        QTest::newRow("zero width") << "[[0, 0], [0, 1]]" << false;
        QTest::newRow("negative height") << "[[0, 0], [1, -0.5]]" << false;
        // The position may lie partly or wholly outside 0 to 1, as -0.5 and 1.2 do. What decides
        // is that both width, 0.01, and height, 0.02, are above zero.
        QTest::newRow("small but real") << "[[-0.5, 1.2], [0.01, 0.02]]" << true;
    }
    // Unlike a malformed slot, one without an area does not make the Scene unreadable. It is
    // dropped and the rest is read, so the test looks at which slots remain and expects no
    // exception.
    void slotsWithoutAreaAreDropped() {
        QFETCH(QString, frame);
        QFETCH(bool, kept);
        QJsonObject scene = minimalScene();
        QJsonObject layouts = scene[QStringLiteral("layouts")].toObject();
        QJsonArray places = layouts[QStringLiteral("K")].toArray();
        // A copy of the good slot, later renamed to "b" so that the two can be told apart in the
        // result. The good one stays first and must survive in every row.
        QJsonObject bad = places.first().toObject();
        bad[QStringLiteral("unitFrame")] = QJsonDocument::fromJson(frame.toUtf8()).array();
        bad[QStringLiteral("bundleID")] = QStringLiteral("b");
        places.append(bad);
        // The Qt JSON accessors return copies, so the change has to be stored back level by level:
        // places into layouts, then layouts into the Scene. Leave out a step and the Scene still
        // holds its single slot.
        layouts[QStringLiteral("K")] = places;
        scene[QStringLiteral("layouts")] = layouts;
        const DeskScene read = sceneFromJson(scene);
        QStringList apps;
        for (const WindowSlot &slot : read.layouts.value(QStringLiteral("K")))
            apps << slot.bundleID;
        // Compares order as well as content: "a" then "b" when the second slot is kept, "a" alone
        // when it is dropped.
        QCOMPARE(apps, kept ? QStringList({"a", "b"}) : QStringList({"a"}));
    }

    // The parser keeps the last of two equal names; such a document is damaged.
    void duplicateMembersAreDamage_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("reads");
        // Compact text starts directly with the opening brace. The row "inside a Scene" depends on
        // that when it cuts off the first character to put a second name in front of the real
        // members.
        const QByteArray scene = QJsonDocument(minimalScene()).toJson(QJsonDocument::Compact);
        QTest::newRow("scenes twice") << R"({"scenes": [)" + scene + R"(], "scenes": [], "version": 1})" << false;
        QTest::newRow("version twice") << QByteArray(R"({"scenes": [], "version": 1, "version": 1})") << false;
        QTest::newRow("spelt with an escape")
            << QByteArray("{\"scenes\": [], \"\\u0073cenes\": [], \"version\": 1}") << false;
        QTest::newRow("inside a Scene") << R"({"scenes": [{"name": "Twice", )" + scene.mid(1) + R"(], "version": 1})"
                                        << false;
        // Names have to be unique within one object, not across the document. The two Scenes here
        // are identical, id included, and decoding accepts that too.
        QTest::newRow("same name in sibling objects")
            << R"({"scenes": [)" + scene + "," + scene + R"(], "version": 1})" << true;
        // A text that is a value does not count as a name, and the nested object has names of its
        // own, so neither use of "scenes" clashes with the outer one.
        QTest::newRow("a name that is also a value")
            << QByteArray(R"({"scenes": [], "version": 1, "x": "scenes", "y": {"scenes": "version"}})") << true;
        // The names are a"b and a"c. A scan that ended a name at the escaped quote would see the
        // same beginning twice and report a duplicate that is not there.
        QTest::newRow("escaped quote in a name")
            << QByteArray("{\"scenes\": [], \"a\\\"b\": 1, \"a\\\"c\": 1, \"version\": 1}") << true;
    }
    void duplicateMembersAreDamage() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, reads);
        // Qt's own parser must accept the bytes, or a refusal below could come from broken syntax
        // and prove nothing about duplicates.
        QVERIFY(!QJsonDocument::fromJson(bytes).isNull());
        bool ok = true;
        try {
            SceneStore::decode(bytes);
        } catch (const JsonError &) {
            ok = false;
        }
        QCOMPARE(ok, reads);
    }

    // Pins down the bytes of the written file, which a round trip would not notice changing.
    void fileFormatting() {
        DeskScene s = sceneFromJson(minimalScene());
        s.note = QStringLiteral("a/b");
        const QByteArray bytes = SceneStore::encode({s});
        // QJsonDocument writes a plain slash, so the escaped form has to come from the encoder
        // itself.
        QVERIFY(bytes.contains(R"("a\/b")"));
        // Compact: indenting made a large library several times its size.
        QVERIFY(!bytes.contains('\n') && !bytes.contains("  "));
        // Members sorted by name at every level.
        QVERIFY(bytes.indexOf("\"apps\"") < bytes.indexOf("\"colour\""));
        QVERIFY(bytes.indexOf("\"bundleID\"") < bytes.indexOf("\"displayUUID\""));
        QVERIFY(bytes.indexOf("\"scenes\"") < bytes.indexOf("\"version\""));
        QCOMPARE(QJsonDocument::fromJson(bytes).object()[QStringLiteral("version")].toInt(), 1);
    }

    void nonFiniteNumbersRefuseToEncode() {
        DeskScene s = sceneFromJson(minimalScene());
        // The infinite width is set in memory, because the reader would refuse it in a file. JSON
        // cannot spell infinity and Qt writes null for it, so encoding must throw rather than lose
        // the width unnoticed.
        s.layouts[QStringLiteral("K")][0].unitFrame.setWidth(qInf());
        QVERIFY_THROWS_EXCEPTION(JsonError, SceneStore::encode({s}));
    }

    void equality() {
        const DeskScene a = sceneFromJson(minimalScene());
        DeskScene b = a;
        // The same two apps in the other order make a different Scene: the order of the list is
        // part of its value.
        b.apps = {QStringLiteral("b"), QStringLiteral("a")};
        DeskScene c = b;
        c.apps = {QStringLiteral("a"), QStringLiteral("b")};
        QVERIFY(b != c);

        DeskScene archivedFalse = a;
        // An optional holding false differs from an empty one. Treating them as equal would hide
        // the change that makes the member appear in the file.
        archivedFalse.archived = false;
        QVERIFY(archivedFalse != a);

        // The two texts describe the same Scene, with the members and the layouts in another order
        // and the id in another letter case. None of that may reach the value that is read.
        const QByteArray one = R"({"id": "0F3E2A94-5C1B-4D8E-9A7F-2B6C8D1E4F50", "name": "S", "icon": "i",
            "colour": "#000000", "apps": [], "layout": "strip", "layouts": {"A": [], "B": []}})";
        const QByteArray two = R"({"layouts": {"B": [], "A": []}, "layout": "strip", "apps": [],
            "colour": "#000000", "icon": "i", "name": "S", "id": "0f3e2a94-5c1b-4d8e-9a7f-2b6c8d1e4f50"})";
        QCOMPARE(sceneFromJson(QJsonDocument::fromJson(one).object()),
                 sceneFromJson(QJsonDocument::fromJson(two).object()));
    }

    // The nine starter Scenes, each field as the product defines it.
    void templateContents_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QStringList>("apps");
        const QList<std::tuple<QString, QString, QString, QStringList>> rows{
            {"Work",
             "briefcase",
             "#3B82F6",
             {"com.apple.mail", "com.apple.iCal", "com.tinyspeck.slackmacgap", "com.apple.Safari"}},
            {"Study", "book", "#10B981", {"com.apple.Safari", "com.apple.Notes", "com.apple.Preview"}},
            {"Design",
             "paintbrush",
             "#EC4899",
             {"com.figma.Desktop", "com.apple.finder", "com.apple.Preview", "com.apple.Safari"}},
            {"Writing", "pencil", "#F59E0B", {"com.apple.Pages", "com.apple.Notes", "com.apple.Safari"}},
            {"Meetings",
             "video",
             "#8B5CF6",
             {"us.zoom.xos", "com.microsoft.teams2", "com.apple.iCal", "com.apple.Notes"}},
            {"Admin", "tray", "#6B7280", {"com.apple.mail", "com.apple.iCal", "com.apple.Numbers", "com.apple.finder"}},
            {"Personal",
             "house",
             "#EF4444",
             {"com.apple.MobileSMS", "com.apple.Music", "com.apple.Photos", "com.apple.Safari"}},
            {"Developer",
             "chevron.left.forwardslash.chevron.right",
             "#10B981",
             {"com.microsoft.VSCode", "com.apple.Terminal", "com.apple.Safari", "com.apple.dt.Xcode"}},
            {"Presenting", "play.rectangle", "#F97316", {"com.apple.Keynote", "us.zoom.xos"}},
        };
        // The position is checked too: row i is compared with the template at index i, so changing
        // the order on either side fails.
        for (int i = 0; i < rows.size(); ++i) {
            const auto &[name, icon, colour, apps] = rows[i];
            QTest::newRow(qPrintable(name)) << i << name << icon << colour << apps;
        }
    }
    void templateContents() {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, icon);
        QFETCH(QString, colour);
        QFETCH(QStringList, apps);
        const QList<DeskScene> &list = DeskScene::templates();
        // Comes before the lookup by index, so a shorter list fails here with a clear message
        // instead of reaching past its end.
        QCOMPARE(list.size(), 9);
        const DeskScene &t = list.at(index);
        QCOMPARE(t.name, name);
        QCOMPARE(t.icon, icon);
        QCOMPARE(t.colour, colour);
        QCOMPARE(t.apps, apps);
        QCOMPARE(t.layout, DeskScene::LayoutKind::savedPositions);
        const bool presenting = name == QLatin1String("Presenting");
        using Text = std::optional<QString>;
        // A Linux desk has no Shortcuts service to run them.
        QCOMPARE(t.shortcutOnSwitch, Text());
        QCOMPARE(t.shortcutOnLeave, Text());
        // QCOMPARE needs the same type on both sides, so both outcomes are given as an optional.
        // Elsewhere the member must be empty, not false.
        QCOMPARE(t.hideDesktopIcons, presenting ? std::optional(true) : std::nullopt);
    }

    void templates() {
        const QList<DeskScene> &list = DeskScene::templates();
        QCOMPARE(list.size(), 9);
        // A second call must return equal templates. Ids made anew for each call would fail here.
        QCOMPARE(DeskScene::templates(), list);
        QSet<QUuid> ids;
        for (const DeskScene &t : list) {
            ids.insert(t.id);
            QVERIFY(t.layouts.isEmpty());
            // The set drops repeats, so equal sizes mean that no app is listed twice in a
            // template.
            QCOMPARE(QSet<QString>(t.apps.cbegin(), t.apps.cend()).size(), t.apps.size());
            // The layouts member is expected although a template has no layouts: it is required,
            // so it is written even when empty.
            QSet<QString> members{"id", "name", "icon", "colour", "apps", "layout", "layouts"};
            if (t.name == QLatin1String("Presenting")) members.insert(QStringLiteral("hideDesktopIcons"));
            QCOMPARE(memberNames(toJson(t)), members);
        }
        QCOMPARE(ids.size(), 9);
        QCOMPARE(list.first().name, QStringLiteral("Work"));
        QCOMPARE(list.last().hideDesktopIcons, true);
    }
};

// Starts a QCoreApplication, so no display is needed. The moc file is included after it because a
// class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSceneJson)
#include "tst_scenejson.moc"
