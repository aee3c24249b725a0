#include "onboarding/LanguageMenu.h"

#include <QVariantMap>

namespace tw {

LanguageMenu::LanguageMenu(Settings &settings, Relauncher relauncher, QObject *parent)
    : QObject(parent), settings_(settings), relauncher_(std::move(relauncher)), chosen_(currentLanguage(settings)) {}

QVariantList LanguageMenu::languages() const {
    QVariantList out{QVariantMap{{QStringLiteral("code"), QString()}, {QStringLiteral("name"), languageName({})}}};
    for (const AppLanguage &language : appLanguages())
        out.append(QVariantMap{{QStringLiteral("code"), language.code}, {QStringLiteral("name"), language.name}});
    return out;
}

void LanguageMenu::choose(const QString &code) {
    if (code == chosen_) return;
    chosen_ = code;
    chooseLanguage(settings_, code);
    asking_ = true;
    emit changed();
}

void LanguageMenu::reopen() {
    asking_ = false;
    note_ = relauncher_.relaunch();
    emit changed();
}

void LanguageMenu::later() {
    asking_ = false;
    emit changed();
}

} // namespace tw
