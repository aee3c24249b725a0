#pragma once

#include <QString>

namespace tw {

// Whether any character of `text` shows: not only spaces, line breaks,
// controls, zero-width and other format characters, or fillers.
bool showsSomething(const QString &text);

// A name as a Scene keeps it: spaces and tabs at either end taken off. A
// name of nothing that shows (two zero-width spaces) is empty.
QString trimmedSceneName(const QString &name);

} // namespace tw
