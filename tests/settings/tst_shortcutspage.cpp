// The Shortcuts page's model on the simulated desk: the recorder's keys, the
// listed actions and groups, reserved and taken keys, Vim keys and the import.

#include "SettingsFixture.h"

#include "engine/HotKeyRegistry.h"
#include "input/Controls.h"
#include "input/KeyboardWorld.h"
#include "settings/ShortcutRecorder.h"
#include "settings/ShortcutsPage.h"

#include <QKeyEvent>
#include <QtTest>

using namespace tw;

// Lets QTest carry a Shortcut in a data column and QFETCH take it out again. The macro has to
// stand at global scope, outside every namespace, and before the first use of the type in a
// column.
Q_DECLARE_METATYPE(tw::Shortcut)

namespace {

// These are bits and combine with |. Control and Option together are 0x1000 | 0x800 = 0x1800, the
// form in which the Vim keys test writes them.
constexpr qint64 ctl = 0x1000, opt = 0x800, cmd = 0x100, sft = 0x200;

// One Shortcuts page with its own simulated desk. The members are built top to bottom and
// destroyed bottom to top, and each one leans on those above it: the registry on the desk's hot
// keys, the controls on the registry, the view on the controls. Keep that order when adding a
// member. The handlers and the file chooser capture this, so a rig has to stay where it was built.
struct PageRig {
    PageRig() : registry(*f.desk.platform().hotKeys) {
        SettingsServices s = f.services();
        controls = std::make_unique<Controls>(f.desk.platform(), registry);
        // Registered like the application does, so taken keys show.
        for (ShortcutAction a : allShortcutActions())
            controls->actions[a] = [this, a] { fired.append(a); };
        controls->apply();
        s.controls = controls.get();
        // Reads chosen when the page asks for a file, not when the rig is built, so a test can set
        // it at any time before the import. An empty optional plays the user who cancels.
        s.chooseFileToOpen = [this](const QString &) { return chosen; };
        view = std::make_unique<SettingsView>(s);
    }
    ShortcutsPage &page() { return *view->shortcuts(); }
    // Searches the rows the page shows at this moment. An action that is not among them gives an
    // empty map, so its label then compares as an invalid value and not as "Off".
    QVariantMap row(const QString &action) {
        for (const QVariant &r : page().rows())
            if (r.toMap().value("action") == action) return r.toMap();
        return {};
    }

    SettingsFixture f;
    HotKeyRegistry registry;
    std::unique_ptr<Controls> controls;
    std::unique_ptr<SettingsView> view;
    std::optional<QString> chosen;
    QList<ShortcutAction> fired;
};

} // namespace

// Each test function, and each data row, builds its own PageRig, so keys and settings do not carry
// over from one to the next. The keyboard layout is shared by the whole process and has to be put
// back by the test that changes it.
class TestShortcutsPage : public QObject {
    Q_OBJECT

private slots:
    // A row that ends in a key has the outcome "record", and only then are code and bits compared.
    // The other rows carry zeros there that nothing reads.
    void recorderKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("outcome"); // "off", "cancel", "beep", "wait" or the recorded label
        QTest::addColumn<qint64>("code");
        QTest::addColumn<qint64>("bits");
        const int c = Qt::ControlModifier, a = Qt::AltModifier, m = Qt::MetaModifier, s = Qt::ShiftModifier;
        QTest::newRow("Control+Escape cancels") << int(Qt::Key_Escape) << c << "cancel" << 0ll << 0ll;
        QTest::newRow("Escape cancels") << int(Qt::Key_Escape) << 0 << "cancel" << 0ll << 0ll;
        QTest::newRow("Command+Delete turns off") << int(Qt::Key_Backspace) << m << "off" << 0ll << 0ll;
        QTest::newRow("Forward Delete turns off") << int(Qt::Key_Delete) << 0 << "off" << 0ll << 0ll;
        QTest::newRow("Shift+A beeps") << int(Qt::Key_A) << s << "beep" << 0ll << 0ll;
        QTest::newRow("A alone beeps") << int(Qt::Key_A) << 0 << "beep" << 0ll << 0ll;
        QTest::newRow("Control alone waits") << int(Qt::Key_Control) << c << "wait" << 0ll << 0ll;
        // Code 0 is the A key itself, so a recorded 0 is a real key and must not be taken for "no
        // key".
        QTest::newRow("Shift+Control+A") << int(Qt::Key_A) << (s | c) << "record" << 0ll << (ctl | sft);
        QTest::newRow("Control+Option+K") << int(Qt::Key_K) << (c | a) << "record" << 40ll << (ctl | opt);
        QTest::newRow("Command+Space") << int(Qt::Key_Space) << m << "record" << 49ll << cmd;
        // With Shift held, Qt reports the sign typed, here the exclamation mark. The recorder has
        // to find the 1 key behind it, code 18, and still keep Shift among the bits.
        QTest::newRow("Control+Shift+1 reads !") << int(Qt::Key_Exclam) << (c | s) << "record" << 18ll << (ctl | sft);
        QTest::newRow("Option+F5") << int(Qt::Key_F5) << a << "record" << 96ll << opt;
        QTest::newRow("keypad is dropped")
            << int(Qt::Key_Home) << (c | int(Qt::KeypadModifier)) << "record" << 115ll << ctl;
        // Control is held, so the modifiers would do. It is the missing key code that makes this
        // one beep.
        QTest::newRow("no code beeps") << int(Qt::Key_VolumeUp) << c << "beep" << 0ll << 0ll;
    }
    // Each key pressed in a window while a row records: what the row's key
    // becomes and whether recording goes on.
    void recorderKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, outcome);
        QFETCH(qint64, code);
        QFETCH(qint64, bits);
        PageRig rig;
        // GNOME is set for every row, but it matters only to Command+Space, which that desk uses
        // itself.
        rig.controls->desk = {QStringLiteral("GNOME")};
        QObject window;
        rig.page().toggleRecording(QStringLiteral("stash"), &window);
        QVERIFY(rig.controls->recording());
        // Hot keys are let go for as long as a row records. Otherwise pressing a combination
        // already in use would run its action and never reach the recorder.
        QVERIFY(rig.f.desk.registeredHotKeys().isEmpty());
        // Gives stash a known key to start from, so that cancel, beep and wait can be shown to
        // leave it alone and "off" to really clear it.
        rig.controls->setShortcut(Shortcut{14, ctl | opt}, ShortcutAction::stash);

        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
        QCoreApplication::sendEvent(&window, &press);
        QVERIFY(press.isAccepted());

        const std::optional<Shortcut> now = rig.controls->shortcuts().shortcut(ShortcutAction::stash);
        // A beep or a lone modifier leaves the row recording, so the user can try again. Off,
        // cancel and a recorded key end it.
        const bool goesOn = outcome == "beep" || outcome == "wait";
        QCOMPARE(rig.controls->recording(), goesOn);
        QCOMPARE(rig.page().recordingAction(), goesOn ? QStringLiteral("stash") : QString());
        QCOMPARE(rig.f.desk.records().beeps, outcome == "beep" ? 1 : 0);
        if (outcome == "off")
            QCOMPARE(now, std::nullopt);
        else if (outcome == "record" && code != 49)
            QCOMPARE(now, (Shortcut{code, bits}));
        else
            QCOMPARE(now, (Shortcut{14, ctl | opt}));
        // Command+Space, code 49, ends the recording but is not stored yet. Stash keeps its old
        // key, and the page asks first because the desk uses the combination.
        if (outcome == "record" && code == 49)
            QCOMPARE(rig.page().pendingTitle(), "GNOME uses Super+Space for switching input sources.");
        // Stopped: the keys are registered again; a key pressed now is not caught.
        if (!goesOn) {
            QVERIFY(!rig.f.desk.registeredHotKeys().isEmpty());
            QKeyEvent later(QEvent::KeyPress, Qt::Key_B, Qt::ControlModifier);
            // A plain QObject does nothing with a key press, so sendEvent returns true only while
            // the recorder still filters the window's events.
            QVERIFY(!QCoreApplication::sendEvent(&window, &later));
            QCOMPARE(rig.controls->shortcuts().shortcut(ShortcutAction::stash), now);
        }
    }

    // On a German layout the key right of the left Shift types Y: it is
    // recorded where it sits (Z's place on a US layout) and named Y.
    void recorderTakesTheKeyWhereItSits() {
        // The layout is put back before the first QCOMPARE, because a failing QCOMPARE returns at
        // once and would leave the German layout to the tests that follow.
        const KeyboardLayout before = keyboardLayout();
        // The first map names the key codes, the second leads from the desk's key numbers to those
        // codes. Number 52 gives code 6, which is named Y, so the recorded key reads Ctrl+Alt+Y.
        setKeyboardLayout(KeyboardLayout{{{6, QStringLiteral("Y")}, {16, QStringLiteral("Z")}}, {{52, 6}, {29, 16}}});
        const RecorderKey y = recorderKey(Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier, 52);
        const RecorderKey unknown = recorderKey(Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier, 0);
        const QString named = label(Shortcut{6, ctl | opt});
        setKeyboardLayout(before);
        QCOMPARE(y.step, RecorderKey::Step::record);
        QCOMPARE(y.shortcut, (Shortcut{6, ctl | opt}));
        QCOMPARE(named, QStringLiteral("Ctrl+Alt+Y"));
        // Without the desk's number of the key, the sign it types tells.
        QCOMPARE(unknown.shortcut, (Shortcut{16, ctl | opt}));
    }

    // Walks through the toggle: the first press starts undo's row, a press on switcher's row moves
    // the recording there, and a second press on that same row ends it.
    void pressingAgainOrAnotherRowStops() {
        PageRig rig;
        QObject window;
        rig.page().toggleRecording(QStringLiteral("undo"), &window);
        QCOMPARE(rig.row("undo").value("label"), QStringLiteral("Press keys…"));
        rig.page().toggleRecording(QStringLiteral("switcher"), &window);
        QCOMPARE(rig.page().recordingAction(), QStringLiteral("switcher"));
        rig.page().toggleRecording(QStringLiteral("switcher"), &window);
        QVERIFY(!rig.controls->recording());
        // Leaving the page mid-recording stops too, keys as they were.
        rig.page().toggleRecording(QStringLiteral("undo"), &window);
        // Opening the page anew drops a recording that was left running, and undo's label goes
        // from the prompt back to its key.
        rig.page().opened();
        QVERIFY(!rig.controls->recording());
        QCOMPARE(rig.row("undo").value("label"), QStringLiteral("Ctrl+Alt+Z"));
    }

    // A key the running desk holds, by the desk's table or by a trial grab,
    // waits for Use Anyway and names its holder where it can be known.
    void heldKeyWaitsForUseAnyway_data() {
        QTest::addColumn<QStringList>("desk");
        QTest::addColumn<bool>("grabbed");
        QTest::addColumn<Shortcut>("key");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("note");
        QTest::newRow("openbox by its own name")
            << QStringList{"Openbox"} << false << Shortcut{48, opt} << "openbox uses Alt+Tab for switching windows."
            << "openbox uses Alt+Tab for switching windows.";
        // Here the desk's table and the trial grab both object. The table's answer wins, since it
        // can name the holder, where a failed grab alone could only speak of another app.
        QTest::newRow("Xfce from XDG_CURRENT_DESKTOP")
            << QStringList{"XFCE"} << true << Shortcut{37, ctl | opt} << "Xfce uses Ctrl+Alt+L for locking the screen."
            << "Xfce uses Ctrl+Alt+L for locking the screen.";
        QTest::newRow("held by a client the table does not know")
            << QStringList{"openbox"} << true << Shortcut{35, cmd | sft} << "Another app already uses this shortcut."
            << QString();
        // The same key has to wait under GNOME in the recorder test. Under openbox the empty title
        // means it is stored at once, with no question and no note.
        QTest::newRow("another desk's key is free here")
            << QStringList{"openbox"} << false << Shortcut{49, cmd} << QString() << QString();
    }
    void heldKeyWaitsForUseAnyway() {
        QFETCH(QStringList, desk);
        QFETCH(bool, grabbed);
        QFETCH(Shortcut, key);
        QFETCH(QString, title);
        QFETCH(QString, note);
        PageRig rig;
        rig.controls->desk = desk;
        // Taken after the rig has registered its own keys, so only the trial grab made while
        // recording the change can discover it.
        if (grabbed) rig.f.desk.holdElsewhere(key.keyCode, key.modifiers);
        rig.page().recordShortcutChange(key, ShortcutAction::undo);
        QCOMPARE(rig.page().pendingTitle(), title);
        // A waiting key changes nothing until it is confirmed. Closing the question leaves undo on
        // its old key, so the change is recorded a second time before Use Anyway stores it.
        if (!title.isEmpty()) {
            QCOMPARE(rig.controls->shortcuts().shortcut(ShortcutAction::undo), (Shortcut{6, ctl | opt}));
            rig.page().closePending();
            QCOMPARE(rig.page().pendingTitle(), QString());
            QCOMPARE(rig.controls->shortcuts().shortcut(ShortcutAction::undo), (Shortcut{6, ctl | opt}));
            rig.page().recordShortcutChange(key, ShortcutAction::undo);
            rig.page().useAnyway();
            QCOMPARE(rig.page().pendingTitle(), QString());
        }
        QCOMPARE(rig.controls->shortcuts().shortcut(ShortcutAction::undo), key);
        // The row's note outlives the question: a key the desk's table knows keeps its warning
        // after Use Anyway, while an unknown holder leaves no note.
        QCOMPARE(rig.row("undo").value("reservedNote").toString(), note);
        // The trial grab is let go at once.
        QVERIFY(!rig.f.desk.registeredHotKeys().contains(trialHotKeyId));
    }

    void takenKeyOffersThreeFreeOnes() {
        // The expected text joins three keys with a comma before "and", which is how US English
        // writes a list. Under the machine's own locale the sentence could read differently.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        PageRig rig;
        rig.f.desk.holdElsewhere(6, ctl | opt); // undo's Ctrl+Alt+Z
        // The rig registered undo's key before it was held elsewhere. Applying again makes the
        // registration run into the holder, which is what brings up the note.
        rig.controls->apply();
        QCOMPARE(rig.row("undo").value("takenNote"),
                 QStringLiteral(
                     "Another app already uses this shortcut. Free ones: Ctrl+Alt+A, Ctrl+Alt+B, and Ctrl+Alt+G."));
        QCOMPARE(rig.row("switcher").value("takenNote"), QString());
    }

    void aKeyHeldElsewhereMovesAndTheOtherRowShowsOff() {
        PageRig rig;
        rig.view->setAdvanced(true);
        rig.page().recordShortcutChange(Shortcut{6, ctl | opt}, ShortcutAction::stash); // undo's key
        QCOMPARE(rig.row("undo").value("label"), QStringLiteral("Off"));
        QCOMPARE(rig.row("undo").value("off"), true);
        // Without advanced features stash stays listed (it has a key now).
        rig.view->setAdvanced(false);
        // stash belongs to the Windows group, so the page is turned to that group before its row
        // is read.
        rig.page().setGroup(QStringLiteral("Windows"));
        QCOMPARE(rig.row("stash").value("label"), QStringLiteral("Ctrl+Alt+Z"));
    }

    // Each title ends in the number of actions its group lists, and the numbers have to add up to
    // listed: 11 + 6 + 1 = 18, one more with the windows key, and 12 + 11 + 20 + 2 = 45 with
    // advanced features.
    void listedActionsAndGroups_data() {
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<bool>("windowsKey");
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<int>("listed");
        QTest::newRow("plain") << false << false << QStringList{"Scenes 11", "Scrolling strip 6", "Tidewell 1"} << 18;
        QTest::newRow("plain, a windows key")
            << false << true << QStringList{"Scenes 11", "Windows 1", "Scrolling strip 6", "Tidewell 1"} << 19;
        QTest::newRow("advanced") << true << false
                                  << QStringList{"Scenes 12", "Windows 11", "Scrolling strip 20", "Tidewell 2"} << 45;
    }
    void listedActionsAndGroups() {
        QFETCH(bool, advanced);
        QFETCH(bool, windowsKey);
        QFETCH(QStringList, segments);
        QFETCH(int, listed);
        PageRig rig;
        rig.view->setAdvanced(advanced);
        // A stored "off" never lists an action by itself.
        rig.controls->setShortcut(std::nullopt, ShortcutAction::scene3);
        // If switching an action off counted as giving it a key, noPeek would be listed too and
        // the plain rows would come out above 18.
        rig.controls->setShortcut(std::nullopt, ShortcutAction::noPeek);
        if (windowsKey) rig.controls->setShortcut(Shortcut{14, ctl | opt}, ShortcutAction::focus);
        QStringList titles;
        for (const QVariant &g : rig.page().groups())
            titles << g.toMap().value("title").toString();
        QCOMPARE(titles, segments);
        const QList<ShortcutAction> actions = rig.page().visibleActions();
        QCOMPARE(actions.size(), listed);
        // The page lists actions in the order of the enum's values, so moving an enumerator also
        // moves its row.
        QVERIFY(std::is_sorted(actions.begin(), actions.end()));
        QCOMPARE(rig.row("scene3").value("label"), QStringLiteral("Off"));
    }

    void cheatSheetHint() {
        PageRig rig;
        QCOMPARE(rig.page().cheatSheetHint(),
                 QStringLiteral("Press Ctrl+Alt+/ in any app for every shortcut with your keys."));
        rig.controls->setShortcut(std::nullopt, ShortcutAction::cheatSheet);
        QCOMPARE(rig.page().cheatSheetHint(), QString());
    }

    // Applying the Vim keys throws away earlier changes, here stash's, and leaves exactly seven of
    // its own. They use Control and Option, 0x1800, although the prefix is set to Control and
    // Shift, and nextDisplay adds Command, 0x100, for 0x1900. Restoring the defaults clears the
    // changes and the prefix as well.
    void vimKeysReplaceEveryChangeButKeepThePrefix() {
        PageRig rig;
        rig.controls->setPrefix(ShortcutPrefix::controlShift);
        rig.controls->setShortcut(Shortcut{14, ctl | sft}, ShortcutAction::stash);
        rig.page().applyVimKeys();
        QCOMPARE(rig.page().prefix(), QStringLiteral("controlShift"));
        const ShortcutSet::Changes &changed = rig.controls->shortcuts().changed;
        QCOMPARE(changed.size(), 7);
        QCOMPARE(changed.value("stripLeft"), (Shortcut{4, 0x1800}));
        QCOMPARE(changed.value("nextDisplay"), (Shortcut{37, 0x1900}));
        QCOMPARE(changed.value("undo"), (Shortcut{32, 0x1800}));
        QVERIFY(!changed.contains("stash"));

        rig.page().restoreDefaults();
        QVERIFY(rig.controls->shortcuts().changed.isEmpty());
        QCOMPARE(rig.page().prefix(), QStringLiteral("controlOption"));
    }

    // The rows cover singular and plural wording on both sides of the message. An empty shortcuts
    // object is still a valid export of nothing, while a missing one gets the same refusal as text
    // that is not JSON.
    void importMessages_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        const QString notExport = "That file isn't a Rectangle export. In Rectangle, open Settings and choose Export.";
        QTest::newRow("one mapped, one skipped")
            << QByteArray(R"({"shortcuts":{"restore":{"keyCode":6,"modifierFlags":786432},)"
                          R"("leftHalf":{"keyCode":123,"modifierFlags":786432}}})")
            << "Imported 1 shortcut. 1 of Rectangle's (halves, thirds and the like) has no Tidewell action, so it "
               "was left out.";
        QTest::newRow("none at all") << QByteArray(R"({"shortcuts":{}})") << "Imported 0 shortcuts.";
        QTest::newRow("two and two")
            << QByteArray(R"({"shortcuts":{"nextDisplay":{"keyCode":124,"modifierFlags":1835008},)"
                          R"("previousDisplay":{"keyCode":123,"modifierFlags":1835008},)"
                          R"("leftHalf":{"keyCode":123,"modifierFlags":786432},)"
                          R"("topHalf":{"keyCode":126,"modifierFlags":786432}}})")
            << "Imported 2 shortcuts. 2 of Rectangle's (halves, thirds and the like) have no Tidewell action, so "
               "they were left out.";
        QTest::newRow("not json") << QByteArray("nope") << notExport;
        QTest::newRow("no shortcuts object") << QByteArray(R"({"other":1})") << notExport;
    }
    void importMessages() {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        PageRig rig;
        QTemporaryDir dir;
        const QString path = dir.filePath("export.json");
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
        // Closed before the import so that the bytes are in the file and no longer in the buffer
        // when the page reads it.
        out.close();
        rig.chosen = path;
        // A copy, kept to show that a refused file leaves the shortcuts exactly as they were.
        const ShortcutSet before = rig.controls->shortcuts();
        rig.page().importShortcuts();
        QCOMPARE(rig.page().imported(), message);
        if (message.startsWith("That file")) QCOMPARE(rig.controls->shortcuts(), before);
        if (message.startsWith("Imported 1"))
            QCOMPARE(rig.controls->shortcuts().shortcut(ShortcutAction::undo), (Shortcut{6, ctl | opt}));
    }

    // Cancelling says nothing at all. A file that cannot be read gets the same message as one that
    // is no export.
    void importCancelledOrUnreadable() {
        PageRig rig;
        rig.chosen = std::nullopt;
        rig.page().importShortcuts();
        QCOMPARE(rig.page().imported(), QString());
        rig.chosen = QStringLiteral("/nonexistent/export.json");
        rig.page().importShortcuts();
        QVERIFY(rig.page().imported().startsWith("That file isn't a Rectangle export."));
    }
};

// Runs with a core application and no display. That is enough because the key events are sent
// straight to a plain QObject, not to a real window.
QTEST_GUILESS_MAIN(TestShortcutsPage)
#include "tst_shortcutspage.moc"
