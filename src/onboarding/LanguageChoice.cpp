#include "onboarding/LanguageChoice.h"

#include "platform/Settings.h"

#include <QCoreApplication>
#include <QThread>
#include <QtGlobal>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <sys/types.h>

namespace tw {

QList<AppLanguage> appLanguages() {
    return {{QStringLiteral("es"), QStringLiteral("Español")},
            {QStringLiteral("fr"), QStringLiteral("Français")},
            {QStringLiteral("de"), QStringLiteral("Deutsch")},
            {QStringLiteral("en"), QStringLiteral("English")}};
}

QString currentLanguage(const Settings &settings) {
    const std::optional<QStringList> list = settings.textList(QStringLiteral("AppleLanguages"));
    if (!list || list->isEmpty()) return {};
    const QString first = list->constFirst();
    for (const AppLanguage &language : appLanguages())
        if (first.startsWith(language.code))
            return settings.contains(QStringLiteral("languageChosen")) ? language.code : QString();
    return {};
}

QString languageName(const QString &code) {
    for (const AppLanguage &language : appLanguages())
        if (language.code == code) return language.name;
    return QCoreApplication::translate("Tidewell", "Same as the desk");
}

void chooseLanguage(Settings &settings, const QString &code) {
    if (code.isEmpty()) {
        settings.remove(QStringLiteral("AppleLanguages"));
        settings.remove(QStringLiteral("languageChosen"));
        return;
    }
    settings.set(QStringLiteral("AppleLanguages"), SettingValue(QStringList{code}));
    settings.set(QStringLiteral("languageChosen"), SettingValue(true));
}

QString reopenQuestion(const QString &code) {
    for (const AppLanguage &language : appLanguages())
        if (language.code == code)
            return QCoreApplication::translate("Tidewell", "Reopen Tidewell in %1?").arg(language.name);
    return QCoreApplication::translate("Tidewell", "Reopen Tidewell in the desk's language?");
}

QStringList relaunchArguments(qint64 pid, const QStringList &original) {
    QStringList out{relaunchAfterOption, QString::number(pid)};
    for (qsizetype i = 0; i < original.size(); ++i) {
        const QString &argument = original.at(i);
        if (argument == u"--") break; // only items follow
        if (argument == relaunchAfterOption) {
            ++i; // and its process id
        } else if (argument == u"--display") {
            out << argument;
            if (i + 1 < original.size()) out << original.at(++i);
        } else if (argument.startsWith(u'-') && argument != u"--new-scene" &&
                   !argument.startsWith(relaunchAfterOption + u'=')) {
            out << argument;
        }
    }
    return out;
}

namespace {
QStringList &launchArgumentsHeld() {
    static QStringList held;
    return held;
}
} // namespace

void setLaunchArguments(const QStringList &arguments) { launchArgumentsHeld() = arguments; }
QStringList launchArguments() { return launchArgumentsHeld(); }

bool waitForProcessEnd(qint64 pid, std::chrono::milliseconds limit) {
    if (pid <= 0) return true;
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // Signal 0 only asks whether the process exists; nothing is sent.
        if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH) return true;
        if (std::chrono::steady_clock::now() >= end) return false;
        QThread::msleep(50);
    }
}

QString Relauncher::relaunch() const {
    if (start && !program.isEmpty() && start(program, relaunchArguments(pid, arguments))) {
        if (quit) quit();
        return {};
    }
    return QCoreApplication::translate("Tidewell",
                                       "Tidewell couldn't reopen. The language applies the next time it starts.");
}

} // namespace tw
