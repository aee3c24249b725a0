#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QTranslator;

namespace tw {

// Languages the program ships besides English.
QStringList shippedLanguages();

// Loads the program's translation for the locale's language into the
// application; English (or an unshipped language) loads nothing. The
// translator is owned by the application; returns it, or null.
QTranslator *installTranslation(const QLocale &locale);

} // namespace tw
