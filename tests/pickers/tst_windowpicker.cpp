// The window picker on the simulated desk: its list, stepping, raising on
// release, Escape with its own id, and the quick form.

#include "PickerFixture.h"
#include "pickers/ShortcutSheet.h"
#include "pickers/WindowPicker.h"

using namespace tw;
using namespace tw::test;

namespace {

const Shortcut controlOptionW{13, carbon::controlKey | carbon::optionKey};

struct WindowFixture : PickerFixture {
    WindowEngine engine{platform(), &log};
    WindowPicker picker{platform(), registry, &log};
    Pid editor = desk.addApp({.bundleID = QStringLiteral("com.example.editor"), .name = QStringLiteral("Editor")});
    Pid notes = desk.addApp({.bundleID = QStringLiteral("com.example.notes"), .name = QStringLiteral("Notes")});
    Pid mail = desk.addApp({.bundleID = QStringLiteral("com.example.mail"), .name = QStringLiteral("Mail")});
    AXElement a, b, c, d, unnumbered;

    WindowFixture() {
        picker.setEngine(&engine);
        a = desk.addWindow(editor, {.title = QStringLiteral("a.txt"), .frame = QRectF(0, 40, 900, 700)});
        unnumbered = desk.addWindow(notes, {.title = QStringLiteral("loose"), .number = 0});
        c = desk.addWindow(editor, {.title = QStringLiteral("c.txt"), .frame = QRectF(300, 100, 700, 500)});
        d = desk.addWindow(mail, {.title = QStringLiteral("Inbox")});
        b = desk.addWindow(notes, {.title = QString(), .frame = QRectF(1000, 200, 600, 600)});
        desk.focusWindow(b);
        engine.start();
        desk.clock().advance(1s);
    }
    ~WindowFixture() { desk.clock().advance(10s); }

    void show(const Shortcut &key = controlOptionW,
              std::optional<QStringList> apps = QStringList{"com.example.editor", "com.example.notes"}) {
        engine.refresh();
        picker.show(engine.windows(), engine.focusedWindow(), apps, key);
    }
    QList<AXElement> listed() const {
        QList<AXElement> list;
        for (const AXWindow &w : picker.windows())
            list << w.element;
        return list;
    }
};

} // namespace

class TestWindowPicker : public QObject {
    Q_OBJECT

private slots:
    // The focused window first, the others front to back, the window the
    // window server does not list last; the mail window is not the Scene's.
    void orderStepAndRaise() {
        WindowFixture f;
        f.desk.setModifierFlags(modifier::control | modifier::option);
        f.show();
        QVERIFY(f.picker.isOpen());
        QCOMPARE(f.listed(), (QList<AXElement>{f.b, f.c, f.a, f.unnumbered}));
        QCOMPARE(f.picker.state().selected(), 1);
        const QVariantList rows = f.picker.panel()->contentProperties().value("rows").toList();
        QCOMPARE(rows[0].toMap().value("text").toString(), "Notes");
        QCOMPARE(rows[1].toMap().value("text").toString(), "Editor – c.txt");
        QCOMPARE(f.picker.panel()->level(), panellevel::popUpMenu);

        f.show();
        f.show();
        QCOMPARE(f.picker.state().selected(), 3);
        f.show();
        QCOMPARE(f.picker.state().selected(), 0); // wraps
        QVERIFY(f.desk.pressCombination(13, carbon::controlKey | carbon::optionKey | carbon::shiftKey));
        f.turn();
        QCOMPARE(f.picker.state().selected(), 3); // back wraps too
        QVERIFY(f.desk.pressCombination(13, carbon::controlKey | carbon::optionKey | carbon::shiftKey));
        f.turn();
        QCOMPARE(f.picker.state().selected(), 2);
        QCOMPARE(f.desk.records().haptics, 5);

        f.release();
        QVERIFY(!f.picker.isOpen());
        QCOMPARE(f.desk.records().raises(f.a), 1);
        QVERIFY(!f.holds(WindowPicker::backID));
        QVERIFY(!f.holds(WindowPicker::cancelID));
    }

    // Escape closes without raising; the cheat sheet keeps its own Escape.
    void escapeHasItsOwnId() {
        WindowFixture f;
        ShortcutSheet sheet(f.platform(), f.registry);
        sheet.show(ShortcutSet{}, {});
        f.desk.setModifierFlags(modifier::control | modifier::option);
        f.show();
        QCOMPARE(f.desk.registeredHotKeys().value(WindowPicker::cancelID),
                 qMakePair(53u, carbon::controlKey | carbon::optionKey));
        QVERIFY(f.desk.pressCombination(escape, carbon::controlKey | carbon::optionKey));
        f.turn();
        QVERIFY(!f.picker.isOpen());
        QVERIFY(!f.holds(WindowPicker::cancelID));
        QVERIFY(!f.holds(WindowPicker::backID));
        f.release();
        for (const AXElement &w : {f.a, f.b, f.c, f.d})
            QCOMPARE(f.desk.records().raises(w), 0);

        // The sheet's Escape still works.
        QVERIFY(sheet.isShown());
        QVERIFY(f.desk.pressCombination(escape, 0));
        f.turn();
        QVERIFY(!sheet.isShown());
    }

    // No control, option or command down: the next window is raised at once.
    void quickForm() {
        WindowFixture f;
        f.desk.setModifierFlags(modifier::shift);
        f.show(Shortcut{48, carbon::shiftKey | carbon::controlKey});
        QVERIFY(!f.picker.isOpen());
        QCOMPARE(f.desk.records().raises(f.c), 1);
        QVERIFY(f.desk.panels()->panels().isEmpty());
    }

    // No current Scene: every window that shows is offered; a focused window
    // of another application falls out under a Scene.
    void sceneFilter() {
        WindowFixture f;
        f.desk.setModifierFlags(modifier::control | modifier::option);
        f.show(controlOptionW, std::nullopt);
        QCOMPARE(f.listed(), (QList<AXElement>{f.b, f.d, f.c, f.a, f.unnumbered}));
        f.picker.close();
        f.desk.focusWindow(f.d);
        f.show(controlOptionW, QStringList{"com.example.editor"});
        QCOMPARE(f.listed(), (QList<AXElement>{f.c, f.a}));
        const QVariantList tiles = f.picker.panel()->contentProperties().value("tiles").toList();
        QCOMPARE(tiles.size(), 2);
    }

    // Nothing left: a beep, no panel.
    void emptyBeeps() {
        WindowFixture f;
        f.desk.setModifierFlags(modifier::control | modifier::option);
        f.show(controlOptionW, QStringList{"com.example.music"});
        QVERIFY(!f.picker.isOpen());
        QCOMPARE(f.desk.records().beeps, 1);
        QCOMPARE(f.desk.records().haptics, 0);
    }

    // With Shift in the shortcut there is no back key, and the forward key stays.
    void shiftedShortcut() {
        WindowFixture f;
        f.desk.setModifierFlags(modifier::control | modifier::shift);
        f.show(Shortcut{48, carbon::controlKey | carbon::shiftKey});
        QVERIFY(f.picker.isOpen());
        QVERIFY(!f.picker.hasBackKey());
        QVERIFY(!f.holds(WindowPicker::backID));
        QVERIFY(f.holds(WindowPicker::cancelID));
    }
};

QTEST_GUILESS_MAIN(TestWindowPicker)
#include "tst_windowpicker.moc"
