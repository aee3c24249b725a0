#pragma once

#include <QtGlobal>
#include <qnamespace.h>

#include <optional>

namespace tw {

// The Carbon virtual key code (US layout) of a Qt key, as a window's own key
// events report it; none for a key the stored form has no code for. Shifted
// punctuation (Qt reports "!" for Shift+1) is the key it sits on.
std::optional<qint64> carbonKeyCode(int qtKey);
// Control, option (Alt), command (Meta, the Super key on X11) and shift as
// Carbon bits; keypad and group-switch modifiers are dropped.
qint64 carbonModifiers(Qt::KeyboardModifiers modifiers);

} // namespace tw
