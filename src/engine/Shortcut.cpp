/*
 * Converts shortcut actions to and from their stored names, and turns a key code with its modifier
 * bits into the text shown to the user. Action names come from one table indexed by the enum's
 * value, and the reverse lookup is filled from that same table at its first use. For a label, the
 * name from the keyboard's layout comes first, then the fixed key-name table, then the bare code.
 */
#include "Shortcut.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

namespace tw {

namespace {

// The order must follow ShortcutAction exactly, because toRaw indexes by the enum's value. The
// array's size doesn't catch a swapped pair, and a missing entry would compile and leave an empty
// name at the end.
const std::array<QString, shortcutActionCount> &rawNames() {
    static const std::array<QString, shortcutActionCount> names = {
        QStringLiteral("switcher"),       QStringLiteral("undo"),
        QStringLiteral("nextDisplay"),    QStringLiteral("previousDisplay"),
        QStringLiteral("scene1"),         QStringLiteral("scene2"),
        QStringLiteral("scene3"),         QStringLiteral("scene4"),
        QStringLiteral("scene5"),         QStringLiteral("scene6"),
        QStringLiteral("scene7"),         QStringLiteral("scene8"),
        QStringLiteral("scene9"),         QStringLiteral("stripLeft"),
        QStringLiteral("stripRight"),     QStringLiteral("stripWidth"),
        QStringLiteral("stripStack"),     QStringLiteral("windowSwitcher"),
        QStringLiteral("stash"),          QStringLiteral("focus"),
        QStringLiteral("cleanSpace"),     QStringLiteral("noPeek"),
        QStringLiteral("cycleStack"),     QStringLiteral("bigger"),
        QStringLiteral("smaller"),        QStringLiteral("resetSize"),
        QStringLiteral("toggleTidewell"), QStringLiteral("stripFull"),
        QStringLiteral("stripCentre"),    QStringLiteral("stripWider"),
        QStringLiteral("stripNarrower"),  QStringLiteral("stripStackRight"),
        QStringLiteral("stripPopLeft"),   QStringLiteral("stripPopRight"),
        QStringLiteral("stripUp"),        QStringLiteral("stripDown"),
        QStringLiteral("stripTaller"),    QStringLiteral("stripShorter"),
        QStringLiteral("stripEqual"),     QStringLiteral("stripMoveLeft"),
        QStringLiteral("stripMoveRight"), QStringLiteral("stripFirst"),
        QStringLiteral("stripLast"),      QStringLiteral("cheatSheet"),
        QStringLiteral("leaveScene"),
    };
    return names;
}

} // namespace

const std::array<ShortcutAction, shortcutActionCount> &allShortcutActions() {
    static const auto actions = [] {
        std::array<ShortcutAction, shortcutActionCount> all{};
        // The cast relies on enumerators that run from 0 without gaps: switcher is 0 and
        // leaveScene is 44.
        for (int i = 0; i < shortcutActionCount; ++i)
            all[size_t(i)] = static_cast<ShortcutAction>(i);
        return all;
    }();
    return actions;
}

// The index isn't checked, so the action must be one of the declared enumerators.
QString toRaw(ShortcutAction action) { return rawNames()[static_cast<size_t>(action)]; }

template <> std::optional<ShortcutAction> fromRaw<ShortcutAction>(const QString &raw) {
    // Built once from toRaw, so the two directions can't drift apart when a name changes.
    static const auto byName = [] {
        QHash<QString, ShortcutAction> map;
        for (ShortcutAction a : allShortcutActions())
            map.insert(toRaw(a), a);
        return map;
    }();
    const auto it = byName.constFind(raw);
    if (it == byName.constEnd()) return std::nullopt;
    return *it;
}

const QHash<qint64, QString> &keyNames() {
    // The marked words stay English in this table. It is built once, so label translates them at
    // each call instead of fixing one language here.
    static const QHash<qint64, QString> names = [] {
        QHash<qint64, QString> n{
            {48, QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Tab"))},
            {49, QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Space"))},
            {36, QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Enter"))},
            {53, QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Esc"))},
            {51, QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Backspace"))},
            {123, QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Left"))},
            {124, QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Right"))},
            {126, QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Up"))},
            {125, QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Down"))},
            {50, QStringLiteral("`")},
            {27, QStringLiteral("-")},
            {24, QStringLiteral("=")},
            {33, QStringLiteral("[")},
            {30, QStringLiteral("]")},
            {41, QStringLiteral(";")},
            {39, QStringLiteral("'")},
            {43, QStringLiteral(",")},
            {47, QStringLiteral(".")},
            {44, QStringLiteral("/")},
            {42, QStringLiteral("\\")},
        };
        // The position gives the letter: code 0 is "A", code 11 is "B" and code 6, the last, is
        // "Z".
        constexpr std::array<qint64, 26> letters = {0,  11, 8,  2,  14, 3, 5,  4,  34, 38, 40, 37, 46,
                                                    45, 31, 35, 12, 15, 1, 17, 32, 9,  13, 7,  16, 6};
        for (size_t i = 0; i < letters.size(); ++i)
            n.insert(letters[i], QString(QChar(char16_t(u'A' + i))));
        // The position is the digit itself, so 0 comes first: code 29 is "0" and code 18 is "1".
        constexpr std::array<qint64, 10> digits = {29, 18, 19, 20, 21, 23, 22, 26, 28, 25};
        for (size_t i = 0; i < digits.size(); ++i)
            n.insert(digits[i], QString::number(i));
        // The position plus one is the key's number: code 122 is "F1" and code 111 is "F12".
        constexpr std::array<qint64, 12> functionKeys = {122, 120, 99, 118, 96, 97, 98, 100, 101, 109, 103, 111};
        for (size_t i = 0; i < functionKeys.size(); ++i)
            n.insert(functionKeys[i], QStringLiteral("F%1").arg(i + 1));
        return n;
    }();
    return names;
}

QString modifiersLabel(qint64 modifiers) {
    constexpr qint64 cmd = 0x100, shift = 0x200, option = 0x800, control = 0x1000;
    QStringList parts;
    // The order of these tests is the order in the text: 0x1100 gives "Ctrl+Super" in English.
    // Bits other than these four are ignored.
    if (modifiers & control) parts << QCoreApplication::translate("Tidewell", "Ctrl");
    if (modifiers & option) parts << QCoreApplication::translate("Tidewell", "Alt");
    if (modifiers & shift) parts << QCoreApplication::translate("Tidewell", "Shift");
    if (modifiers & cmd) parts << QCoreApplication::translate("Tidewell", "Super");
    return parts.join(QLatin1Char('+'));
}

QString label(const Shortcut &shortcut) {
    const auto it = keyNames().constFind(shortcut.keyCode);
    const auto printed = keyboardLayout().names.constFind(shortcut.keyCode);
    // The byte array from toUtf8 lives until the whole expression ends, which is long enough for
    // translate. A code in neither table, such as 200, becomes "Key 200" in English.
    const QString key = printed != keyboardLayout().names.constEnd() ? *printed
                        : it != keyNames().constEnd()
                            ? QCoreApplication::translate("Tidewell", it->toUtf8().constData())
                            : QCoreApplication::translate("Tidewell", "Key %1").arg(shortcut.keyCode);
    const QString mods = modifiersLabel(shortcut.modifiers);
    return mods.isEmpty() ? key : mods + QLatin1Char('+') + key;
}

} // namespace tw
