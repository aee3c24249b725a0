#include "QtKeyCodes.h"

#include "platform/HotKeys.h"

#include <QHash>

namespace tw {

std::optional<qint64> carbonKeyCode(int qtKey) {
    static const QHash<int, qint64> table = [] {
        // Letters, digits and unshifted punctuation: Qt's key is the character's code.
        const char *const letters = "ASDFHGZXCV\0BQWERYT123465=97-80]OU[IP\0LJ'K;\\,/NM.";
        QHash<int, qint64> t;
        for (int code = 0; code <= 47; ++code)
            if (letters[code]) t.insert(letters[code], code);
        t.insert('`', 50);
        // The shifted signs of the US layout, on the key they share.
        const char *const shifted = "!1@2#3$4%5^6&7*8(9)0_-+={[}]:;\"'<,>.?/|\\~`";
        for (const char *p = shifted; *p; p += 2)
            t.insert(p[0], t.value(p[1]));
        const std::pair<int, qint64> named[] = {
            {Qt::Key_Return, 36}, {Qt::Key_Enter, 76},     {Qt::Key_Tab, 48},     {Qt::Key_Backtab, 48},
            {Qt::Key_Space, 49},  {Qt::Key_Backspace, 51}, {Qt::Key_Escape, 53},  {Qt::Key_Delete, 117},
            {Qt::Key_Home, 115},  {Qt::Key_End, 119},      {Qt::Key_PageUp, 116}, {Qt::Key_PageDown, 121},
            {Qt::Key_Left, 123},  {Qt::Key_Right, 124},    {Qt::Key_Down, 125},   {Qt::Key_Up, 126},
            {Qt::Key_Help, 114},  {Qt::Key_Insert, 114},   {Qt::Key_F1, 122},     {Qt::Key_F2, 120},
            {Qt::Key_F3, 99},     {Qt::Key_F4, 118},       {Qt::Key_F5, 96},      {Qt::Key_F6, 97},
            {Qt::Key_F7, 98},     {Qt::Key_F8, 100},       {Qt::Key_F9, 101},     {Qt::Key_F10, 109},
            {Qt::Key_F11, 103},   {Qt::Key_F12, 111},      {Qt::Key_F13, 105},    {Qt::Key_F14, 107},
            {Qt::Key_F15, 113},   {Qt::Key_F16, 106},      {Qt::Key_F17, 64},     {Qt::Key_F18, 79},
            {Qt::Key_F19, 80},    {Qt::Key_F20, 90},
        };
        for (const auto &[key, code] : named)
            t.insert(key, code);
        return t;
    }();
    const auto it = table.constFind(qtKey);
    if (it == table.constEnd()) return std::nullopt;
    return *it;
}

qint64 carbonModifiers(Qt::KeyboardModifiers modifiers) {
    qint64 bits = 0;
    if (modifiers & Qt::ControlModifier) bits |= carbon::controlKey;
    if (modifiers & Qt::AltModifier) bits |= carbon::optionKey;
    if (modifiers & Qt::MetaModifier) bits |= carbon::cmdKey;
    if (modifiers & Qt::ShiftModifier) bits |= carbon::shiftKey;
    return bits;
}

} // namespace tw
