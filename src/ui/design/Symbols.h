#pragma once

#include <QString>
#include <QStringList>

namespace tw {

// Resource path of the icon shipped for a system symbol name, or empty when
// the name is not in the table. Every symbol the program names maps here.
QString symbolResource(const QString &name);
QStringList knownSymbols();

// The one way an icon name becomes an image: an image the program ships
// under that name (":/tidewell/images/<name>.svg" or ".png"), else the icon
// for the symbol of that name, else empty (draws nothing).
QString bundleOrSymbolImage(const QString &name);
// The same, but a name with no drawing (a Scene from elsewhere names any
// symbol) draws the symbol that fits it best, else a Scene's mark; empty
// only for no name.
QString symbolOrFallback(const QString &name);

} // namespace tw
