#pragma once

#include <QHash>
#include <QString>

namespace tw {

// The keyboard in use, as the desk reads it. Key codes are key positions:
// the same code is the same key on every layout.
struct KeyboardLayout {
    // Key code -> what the layout prints on that key; only keys that print a sign.
    QHash<qint64, QString> names;
    // The desk's own number of a key (an X key code) -> its key code.
    QHash<quint32, qint64> positions;

    friend bool operator==(const KeyboardLayout &, const KeyboardLayout &) = default;
};
// Main thread only. Until a desk sets one, keys are named as on a US layout.
const KeyboardLayout &keyboardLayout();
void setKeyboardLayout(const KeyboardLayout &layout);

} // namespace tw
