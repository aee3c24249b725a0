#include "KeyboardLayout.h"

namespace tw {

namespace {
KeyboardLayout &currentLayout() {
    static KeyboardLayout layout;
    return layout;
}
} // namespace

const KeyboardLayout &keyboardLayout() { return currentLayout(); }

void setKeyboardLayout(const KeyboardLayout &layout) { currentLayout() = layout; }

} // namespace tw
