#pragma once

#include <QString>

namespace tw {

// A name as a Scene keeps it: spaces and tabs at either end taken off (a
// name of only those is empty).
QString trimmedSceneName(const QString &name);

} // namespace tw
