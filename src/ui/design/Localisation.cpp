#include "ui/design/Localisation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tw {

QStringList shippedLanguages() { return {QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("de")}; }

QTranslator *installTranslation(const QLocale &locale) {
    const QString language = QLocale::languageToCode(locale.language());
    if (!shippedLanguages().contains(language)) return nullptr;
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral(":/i18n/tidewell_") + language + QStringLiteral(".qm"))) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    // Qt's own texts (file choosers, standard buttons) from the system's
    // catalogue; it goes with ours, as it is its child.
    auto *qt = new QTranslator(translator);
    if (qt->load(QStringLiteral("qt_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return translator;
}

} // namespace tw
