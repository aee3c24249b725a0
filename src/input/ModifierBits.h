#pragma once

#include <QtGlobal>

namespace tw::modifier_bits {

// The stored (Carbon) modifier bits, as the keyboard tables combine them.
constexpr qint64 cmd = 0x100, shift = 0x200, option = 0x800, control = 0x1000;

} // namespace tw::modifier_bits
