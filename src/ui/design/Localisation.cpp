#include "ui/design/Localisation.h"

#include <QCoreApplication>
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
    return translator;
}

} // namespace tw
