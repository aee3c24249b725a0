// The shortcut vocabulary: labels, default bindings, assigning, prefixes, the
// stored form, free-key suggestions, other window managers and the import.

#include "input/KeyboardWorld.h"
#include "input/ShortcutModel.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace tw;

Q_DECLARE_METATYPE(tw::Shortcut)
Q_DECLARE_METATYPE(tw::ShortcutAction)
Q_DECLARE_METATYPE(tw::ShortcutPrefix)
Q_DECLARE_METATYPE(tw::ShortcutSet)

namespace {

constexpr qint64 cmd = 0x100, shift = 0x200, option = 0x800, control = 0x1000;
using A = ShortcutAction;
using P = ShortcutPrefix;
using Changes = ShortcutSet::Changes;

Shortcut key(qint64 code, qint64 modifiers) { return {code, modifiers}; }

} // namespace

namespace tw {
char *toString(const Shortcut &s) {
    return qstrdup(qPrintable(QStringLiteral("%1 (%2, 0x%3)").arg(label(s)).arg(s.keyCode).arg(s.modifiers, 0, 16)));
}
} // namespace tw

namespace QTest {
template <> char *toString(const tw::ShortcutSet::Changes &c) {
    QStringList parts;
    for (auto it = c.cbegin(); it != c.cend(); ++it)
        parts << it.key() + QLatin1Char('=') + (*it ? label(**it) : QStringLiteral("null"));
    return qstrdup(qPrintable(parts.join(QStringLiteral(", "))));
}
} // namespace QTest

using Mapped = QList<QPair<ShortcutAction, Shortcut>>;

class TestShortcutModel : public QObject {
    Q_OBJECT

private slots:
    void labels_data() {
        QTest::addColumn<Shortcut>("shortcut");
        QTest::addColumn<QString>("text");
        QTest::newRow("control option Z") << key(6, control | option) << QStringLiteral("Ctrl+Alt+Z");
        QTest::newRow("all four in order")
            << key(3, cmd | shift | option | control) << QStringLiteral("Ctrl+Alt+Shift+Super+F");
        QTest::newRow("key without a name") << key(105, cmd) << QStringLiteral("Super+Key 105");
        QTest::newRow("no modifiers") << key(53, 0) << QStringLiteral("Esc");
        QTest::newRow("other bits not shown") << key(48, option | 0x1) << QStringLiteral("Alt+Tab");
        QTest::newRow("digit 5") << key(23, control) << QStringLiteral("Ctrl+5");
        QTest::newRow("digit 0") << key(29, 0) << QStringLiteral("0");
        QTest::newRow("F12") << key(111, 0) << QStringLiteral("F12");
        QTest::newRow("backslash") << key(42, 0) << QStringLiteral("\\");
        QTest::newRow("arrow") << key(126, control | option | shift) << QStringLiteral("Ctrl+Alt+Shift+Up");
    }
    void labels() {
        QFETCH(Shortcut, shortcut);
        QFETCH(QString, text);
        QCOMPARE(label(shortcut), text);
    }

    void actionTable() {
        QCOMPARE(toRaw(A::leaveScene), QStringLiteral("leaveScene"));
        QCOMPARE(shortcutTitle(A::scene7), QStringLiteral("Switch to Scene 7"));
        QCOMPARE(shortcutTitle(A::leaveScene), QStringLiteral("Leave the Scene (windows stay where they are)"));
        QCOMPARE(sceneNumber(A::scene1), 0);
        QCOMPARE(sceneNumber(A::scene9), 8);
        QCOMPARE(sceneNumber(A::undo), std::nullopt);
        QCOMPARE(defaultShortcut(A::stripPopLeft), key(33, control | option | shift));
        QCOMPARE(groupTitle(ShortcutGroup::strip), QStringLiteral("Scrolling strip"));
        QCOMPARE(fromRaw<ShortcutGroup>(QStringLiteral("Tidewell")), ShortcutGroup::general);
        QCOMPARE(fromRaw<ShortcutPrefix>(QStringLiteral("controlShift")), P::controlShift);
        QCOMPARE(fromRaw<ShortcutPrefix>(QStringLiteral("commandShift")), std::nullopt);
        // Groups follow the names: every strip action and only they.
        for (ShortcutAction a : allShortcutActions()) {
            QCOMPARE(shortcutGroup(a) == ShortcutGroup::strip, toRaw(a).startsWith(QStringLiteral("strip")));
            QVERIFY(!shortcutTitle(a).isEmpty());
        }
        QCOMPARE(shortcutGroup(A::toggleTidewell), ShortcutGroup::general);
        QCOMPARE(shortcutGroup(A::leaveScene), ShortcutGroup::scenes);
        QCOMPARE(shortcutGroup(A::cycleStack), ShortcutGroup::windows);
    }

    void defaultsFromAnEmptySet() {
        const QSet<A> bound{A::switcher,  A::undo,        A::stripLeft,  A::stripRight, A::stripWidth, A::stripStack,
                            A::stripFull, A::stripCentre, A::cheatSheet, A::scene1,     A::scene2,     A::scene3,
                            A::scene4,    A::scene5,      A::scene6,     A::scene7,     A::scene8,     A::scene9};
        const ShortcutSet empty;
        QSet<Shortcut> keys;
        for (A a : allShortcutActions()) {
            QCOMPARE(boundByDefault(a), bound.contains(a));
            QCOMPARE(empty.shortcut(a), bound.contains(a) ? std::optional(defaultShortcut(a)) : std::nullopt);
            if (auto s = empty.shortcut(a)) keys.insert(*s);
        }
        QCOMPARE(keys.size(), 18); // no two defaults share a key
        QCOMPARE(empty.shortcut(A::switcher), key(50, control | option));
        QCOMPARE(empty.shortcut(A::scene5), key(23, control | option));
        QCOMPARE(empty.shortcut(A::stripCentre), key(8, control | option | shift));
    }

    void assign_data() {
        QTest::addColumn<ShortcutSet>("start");
        QTest::addColumn<std::optional<Shortcut>>("shortcut");
        QTest::addColumn<ShortcutAction>("action");
        QTest::addColumn<Changes>("changed");
        const Shortcut ctrlOptZ = key(6, control | option);
        QTest::newRow("a key already bound clears the other action")
            << ShortcutSet{} << std::optional(ctrlOptZ) << A::stash
            << Changes{{"undo", std::nullopt}, {"stash", ctrlOptZ}};
        QTest::newRow("a default's own key back removes its entry")
            << ShortcutSet{{{"undo", key(6, cmd)}}} << std::optional(ctrlOptZ) << A::undo << Changes{};
        QTest::newRow("none on a default stores null")
            << ShortcutSet{} << std::optional<Shortcut>() << A::undo << Changes{{"undo", std::nullopt}};
        QTest::newRow("none on an unbound action removes its entry")
            << ShortcutSet{{{"stash", key(14, cmd)}}} << std::optional<Shortcut>() << A::stash << Changes{};
        QTest::newRow("a conflict needs the same modifiers")
            << ShortcutSet{{{"stash", key(6, control | option | shift)}}} << std::optional(ctrlOptZ) << A::focus
            << Changes{{"undo", std::nullopt}, {"stash", key(6, control | option | shift)}, {"focus", ctrlOptZ}};
        QTest::newRow("a free key changes one entry") << ShortcutSet{} << std::optional(key(5, control | option))
                                                      << A::stash << Changes{{"stash", key(5, control | option)}};
        QTest::newRow("a stored key taken over by a default action")
            << ShortcutSet{{{"stash", key(14, cmd)}}} << std::optional(key(14, cmd)) << A::undo
            << Changes{{"stash", std::nullopt}, {"undo", key(14, cmd)}};
    }
    void assign() {
        QFETCH(ShortcutSet, start);
        QFETCH(std::optional<Shortcut>, shortcut);
        QFETCH(ShortcutAction, action);
        QFETCH(Changes, changed);
        start.assign(shortcut, action);
        QCOMPARE(start.changed, changed);
        QCOMPARE(start.shortcut(action), shortcut);
    }

    // `expected` lists entries that must be there as given, `absent` actions
    // that must have no entry.
    void changePrefix_data() {
        QTest::addColumn<ShortcutSet>("start");
        QTest::addColumn<ShortcutPrefix>("from");
        QTest::addColumn<ShortcutPrefix>("to");
        QTest::addColumn<Changes>("expected");
        QTest::addColumn<QStringList>("absent");
        const qint64 optCmd = option | cmd;
        QTest::newRow("to optionCommand")
            << ShortcutSet{{{"stripFull", std::nullopt}, {"nextDisplay", key(124, control | option | cmd)}}}
            << P::controlOption << P::optionCommand
            << Changes{{"undo", key(6, optCmd)},
                       {"scene9", key(25, optCmd)},
                       {"stripCentre", key(8, optCmd | shift)},
                       {"stripFull", std::nullopt},                       // null survives
                       {"nextDisplay", key(124, control | option | cmd)}} // holds both bits of the pair
            << QStringList{"switcher", "stash"};                          // switcher lacks control
        QTest::newRow("back to controlOption: a default's own key removes its entry")
            << ShortcutSet{{{"undo", key(6, optCmd)}, {"stash", key(14, optCmd)}}} << P::optionCommand
            << P::controlOption << Changes{{"stash", key(14, control | option)}}
            << QStringList{"undo", "scene1", "stripFull"};
        QTest::newRow("to controlShift: option becomes shift, both stay")
            << ShortcutSet{} << P::controlOption << P::controlShift << Changes{{"scene1", key(18, control | shift)}}
            << QStringList{"stripFull", "switcher"};
        QTest::newRow("a key not holding the whole old mask is not rewritten")
            << ShortcutSet{{{"stash", key(14, control)}}} << P::optionCommand << P::controlShift
            << Changes{{"stash", key(14, control)}} << QStringList{"undo"};
        // Two actions ending on one key: the first in order keeps it, as
        // assigning would settle it.
        QTest::newRow("rewritten key meets a later action's key")
            << ShortcutSet{{{"stash", key(6, optCmd)}}} << P::controlOption << P::optionCommand
            << Changes{{"undo", key(6, optCmd)}, {"stash", std::nullopt}} << QStringList{};
        QTest::newRow("rewritten key meets an earlier action's key")
            << ShortcutSet{{{"switcher", key(18, optCmd)}}} << P::controlOption << P::optionCommand
            << Changes{{"switcher", key(18, optCmd)}, {"scene1", std::nullopt}, {"scene2", key(19, optCmd)}}
            << QStringList{};
    }
    void changePrefix() {
        QFETCH(ShortcutSet, start);
        QFETCH(ShortcutPrefix, from);
        QFETCH(ShortcutPrefix, to);
        QFETCH(Changes, expected);
        QFETCH(QStringList, absent);
        const Changes result = ShortcutSet::changePrefix(from, to, start);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            QVERIFY2(result.contains(it.key()), qPrintable(it.key()));
            QCOMPARE(result.value(it.key()), *it);
        }
        for (const QString &raw : absent)
            QVERIFY2(!result.contains(raw), qPrintable(raw));
    }

    void prefixRoundTripLeavesAnEmptySetEmpty_data() {
        QTest::addColumn<ShortcutPrefix>("to");
        QTest::newRow("optionCommand") << P::optionCommand;
        QTest::newRow("controlShift") << P::controlShift;
    }
    void prefixRoundTripLeavesAnEmptySetEmpty() {
        QFETCH(ShortcutPrefix, to);
        const ShortcutSet there{ShortcutSet::changePrefix(P::controlOption, to, ShortcutSet{})};
        QVERIFY(!there.changed.isEmpty());
        QCOMPARE(ShortcutSet::changePrefix(to, P::controlOption, there), Changes{});
    }

    void storedForm_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<Changes>("changed");
        QTest::newRow("example") << QByteArray(R"({"changed":{"undo":null,"stash":{"keyCode":14,"modifiers":6144}}})")
                                 << true << Changes{{"undo", std::nullopt}, {"stash", key(14, 6144)}};
        QTest::newRow("unknown names are kept") << QByteArray(R"({"changed":{"later":{"keyCode":1,"modifiers":256}}})")
                                                << true << Changes{{"later", key(1, 256)}};
        QTest::newRow("missing changed") << QByteArray(R"({"other":{}})") << false << Changes{};
        QTest::newRow("not JSON") << QByteArray("shortcuts") << false << Changes{};
        QTest::newRow("an array") << QByteArray(R"([{"changed":{}}])") << false << Changes{};
        // One bad entry costs only itself.
        QTest::newRow("entry lacking modifiers dropped alone")
            << QByteArray(R"({"changed":{"undo":null,"stash":{"keyCode":14,"modifiers":6144},"focus":{"keyCode":3}}})")
            << true << Changes{{"undo", std::nullopt}, {"stash", key(14, 6144)}};
        QTest::newRow("entry of the wrong type dropped alone")
            << QByteArray(R"({"changed":{"focus":"F","stash":{"keyCode":14,"modifiers":6144}}})") << true
            << Changes{{"stash", key(14, 6144)}};
        // Key codes 0-127 and modifiers within 16 bits, whole numbers only.
        QTest::newRow("out of range and non-integers dropped")
            << QByteArray(R"({"changed":{"scene1":{"keyCode":128,"modifiers":6144},)"
                          R"("scene2":{"keyCode":-1,"modifiers":6144},)"
                          R"("scene3":{"keyCode":14.5,"modifiers":6144},)"
                          R"("scene4":{"keyCode":true,"modifiers":6144},)"
                          R"("scene5":{"keyCode":"14","modifiers":6144},)"
                          R"("scene6":{"keyCode":14,"modifiers":65536},)"
                          R"("scene7":{"keyCode":14,"modifiers":4294973440},)"
                          R"("scene8":{"keyCode":127,"modifiers":65535},)"
                          R"("scene9":{"keyCode":0,"modifiers":4096}}})")
            << true << Changes{{"scene8", key(127, 65535)}, {"scene9", key(0, 4096)}};
        // A key without Control, Alt or Super would be taken from every
        // application: its action holds none, and the stored value stays.
        QTest::newRow("keys without Control, Alt or Super set aside")
            << QByteArray(R"({"changed":{"scene1":{"keyCode":0,"modifiers":0},"scene2":{"keyCode":49,"modifiers":0},)"
                          R"("scene3":{"keyCode":36,"modifiers":512},"undo":{"keyCode":1,"modifiers":0},)"
                          R"("scene4":{"keyCode":1,"modifiers":2048},"scene5":{"keyCode":1,"modifiers":256},)"
                          R"("scene6":{"keyCode":1,"modifiers":4608}}})")
            << true << Changes{{"scene1", std::nullopt},           {"scene2", std::nullopt},
                               {"scene3", std::nullopt},           {"undo", std::nullopt},
                               {"scene4", key(1, option)},         {"scene5", key(1, cmd)},
                               {"scene6", key(1, control | shift)}};
    }
    void storedForm() {
        QFETCH(QByteArray, json);
        QFETCH(bool, decodes);
        QFETCH(Changes, changed);
        const auto set = ShortcutSet::fromJson(json);
        QCOMPARE(set.has_value(), decodes);
        if (!set) return;
        QCOMPARE(set->changed, changed);
        QCOMPARE(ShortcutSet::fromJson(set->toJson()), set);
        // Written back, every entry read is there as it was.
        const QJsonObject read = QJsonDocument::fromJson(json).object().value("changed").toObject();
        const QJsonObject written = QJsonDocument::fromJson(set->toJson()).object().value("changed").toObject();
        for (const QString &name : changed.keys())
            QCOMPARE(written.value(name), read.value(name));
    }

    // Giving a set-aside action a key ends the setting aside; other changes keep it.
    void setAsideUntilAssigned() {
        auto set = ShortcutSet::fromJson(
            R"({"changed":{"undo":{"keyCode":0,"modifiers":0},"focus":{"keyCode":49,"modifiers":512}}})");
        QVERIFY(set);
        QCOMPARE(set->shortcut(A::undo), std::nullopt);
        QCOMPARE(set->shortcut(A::focus), std::nullopt);
        set->assign(key(3, control | option), A::stash);
        set->assign(key(4, control | option), A::undo);
        QCOMPARE(set->shortcut(A::undo), key(4, control | option));
        const auto back = ShortcutSet::fromJson(set->toJson());
        QVERIFY(back);
        QCOMPARE(back->setAside, (ShortcutSet::SetAside{{"focus", key(49, shift)}}));
        QCOMPARE(back->shortcut(A::undo), key(4, control | option));
    }

    void suggestions_data() {
        QTest::addColumn<ShortcutSet>("set");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("letters");
        QTest::newRow("empty set") << ShortcutSet{} << 3 << QStringLiteral("ABG");
        QTest::newRow("B bound") << ShortcutSet{{{"stash", key(11, control | option)}}} << 3 << QStringLiteral("AGI");
        QTest::newRow("more than there are, none a desk takes") << ShortcutSet{} << 40 << QStringLiteral("ABGIMOVWXYQHJKU");
        QTest::newRow("none asked") << ShortcutSet{} << 0 << QString();
        QTest::newRow("a default moved off P frees nothing new")
            << ShortcutSet{{{"toggleTidewell", key(35, control | option)}, {"focus", key(0, control | option)}}} << 2
            << QStringLiteral("BG");
    }
    void suggestions() {
        QFETCH(ShortcutSet, set);
        QFETCH(int, count);
        QFETCH(QString, letters);
        QString got;
        for (const Shortcut &s : freeShortcutSuggestions(set, count)) {
            QCOMPARE(s.modifiers, control | option);
            got += keyNames().value(s.keyCode);
        }
        QCOMPARE(got, letters);
    }

    // Out of the box, no key Tidewell holds is one a common desk takes.
    void defaultsAreFreeOnCommonDesks() {
        for (A a : allShortcutActions()) {
            if (!boundByDefault(a) && a != A::windowSwitcher) continue;
            const auto held = deskShortcuts().values(defaultShortcut(a));
            QVERIFY2(held.isEmpty(), qPrintable(toRaw(a) + QStringLiteral(": ") + label(defaultShortcut(a)) +
                                                QStringLiteral(" is held by ") + held.value(0).desk));
        }
    }

    void deskUseOfAKey_data() {
        QTest::addColumn<Shortcut>("shortcut");
        QTest::addColumn<QStringList>("running");
        QTest::addColumn<QString>("desk");
        QTest::addColumn<QString>("use");
        QTest::newRow("openbox by its window manager name") << key(48, option) << QStringList{"Openbox"} << "openbox"
                                                            << "switching windows";
        QTest::newRow("GNOME from a desktop list") << key(37, cmd) << QStringList{"ubuntu", "GNOME"} << "GNOME"
                                                   << "locking the screen";
        QTest::newRow("KWin") << key(50, option) << QStringList{"KWin"} << "KDE Plasma"
                              << "switching an app's windows";
        QTest::newRow("another desk's key")
            << key(37, control | option) << QStringList{"GNOME"} << QString() << QString();
        QTest::newRow("an unknown desk") << key(48, option) << QStringList{"twm"} << QString() << QString();
    }
    void deskUseOfAKey() {
        QFETCH(Shortcut, shortcut);
        QFETCH(QStringList, running);
        QFETCH(QString, desk);
        QFETCH(QString, use);
        const auto found = deskShortcut(shortcut, running);
        QCOMPARE(found ? found->desk : QString(), desk);
        QCOMPARE(found ? found->use : QString(), use);
    }

    void rivals_data() {
        QTest::addColumn<QStringList>("running");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("table order, not list order")
            << QStringList{"bobko.aerospace", "com.knollsoft.Rectangle"} << QStringList{"Rectangle", "AeroSpace"};
        QTest::newRow("nothing running") << QStringList{} << QStringList{};
        QTest::newRow("an X11 helper by desktop id and by WM_CLASS, once")
            << QStringList{"org.gnome.Terminal", "x-tile", "X-tile"} << QStringList{"X-Tile"};
    }
    void rivals() {
        QFETCH(QStringList, running);
        QFETCH(QStringList, names);
        QCOMPARE(knownWindowManagers(running), names);
    }

    void import_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("isExport");
        QTest::addColumn<Mapped>("mapped");
        QTest::addColumn<int>("unmatched");
        QTest::newRow("restore with control command becomes undo")
            << QByteArray(R"({"shortcuts":{"restore":{"keyCode":6,"modifierFlags":1310720}}})") << true
            << Mapped{{A::undo, key(6, control | cmd)}} << 0;
        QTest::newRow("every flag converted, other bits dropped")
            << QByteArray(R"({"shortcuts":{"nextDisplay":{"keyCode":124,"modifierFlags":2031880}}})") << true
            << Mapped{{A::nextDisplay, key(124, control | option | shift | cmd)}} << 0;
        QTest::newRow("actions without a counterpart are counted")
            << QByteArray(R"({"shortcuts":{"leftHalf":{"keyCode":123,"modifierFlags":786432},)"
                          R"("topHalf":{"keyCode":126,"modifierFlags":786432},)"
                          R"("previousDisplay":{"keyCode":123,"modifierFlags":1835008}},"version":3})")
            << true << Mapped{{A::previousDisplay, key(123, control | option | cmd)}} << 2;
        QTest::newRow("shift only is skipped, not counted")
            << QByteArray(R"({"shortcuts":{"nextDisplay":{"keyCode":124,"modifierFlags":131072}}})") << true << Mapped{}
            << 0;
        QTest::newRow("missing flags is skipped, not counted")
            << QByteArray(R"({"shortcuts":{"nextDisplay":{"keyCode":124},"leftHalf":{"keyCode":1}}})") << true
            << Mapped{} << 0;
        QTest::newRow("an array is not an export") << QByteArray(R"([{"shortcuts":{}}])") << false << Mapped{} << 0;
        QTest::newRow("no shortcuts object") << QByteArray(R"({"shortcuts":[]})") << false << Mapped{} << 0;
        QTest::newRow("not JSON") << QByteArray("{\"shortcuts\":") << false << Mapped{} << 0;
        QTest::newRow("entry not an object") << QByteArray(R"({"shortcuts":{"restore":6}})") << true << Mapped{} << 0;
        // Malformed key codes and flags are dropped and not counted.
        QTest::newRow("malformed key codes and flags dropped")
            << QByteArray(R"({"shortcuts":{"restore":{"keyCode":4294967302,"modifierFlags":1310720},)"
                          R"("nextDisplay":{"keyCode":124.5,"modifierFlags":1310720},)"
                          R"("previousDisplay":{"keyCode":true,"modifierFlags":1310720},)"
                          R"("leftHalf":{"keyCode":128,"modifierFlags":786432},)"
                          R"("rightHalf":{"keyCode":124,"modifierFlags":-1},)"
                          R"("topHalf":{"keyCode":126,"modifierFlags":18446744073709551616}}})")
            << true << Mapped{} << 0;
    }
    void import() {
        QFETCH(QByteArray, json);
        QFETCH(bool, isExport);
        QFETCH(Mapped, mapped);
        QFETCH(int, unmatched);
        const auto result = parseRectangleShortcuts(json);
        QCOMPARE(result.has_value(), isExport);
        if (!result) return;
        Mapped got;
        for (const auto &[action, s] : result->shortcuts)
            got.append({action, s});
        QCOMPARE(got, mapped);
        QCOMPARE(result->unmatched, unmatched);
    }
};

QTEST_GUILESS_MAIN(TestShortcutModel)
#include "tst_shortcutmodel.moc"
