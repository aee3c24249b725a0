#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

namespace tw {

class Settings;

// The languages offered besides the desk's own, as code and own name.
struct AppLanguage {
    QString code;
    QString name;
};
QList<AppLanguage> appLanguages();

// The code to preselect: a language chosen in the menu ("languageChosen" set),
// else "" (the desk's language).
QString currentLanguage(const Settings &settings);
// Its own name, or the localised "Same as the desk" for "" and unknown codes.
QString languageName(const QString &code);
// Stores the choice ("AppleLanguages" and "languageChosen"), or removes both for "".
void chooseLanguage(Settings &settings, const QString &code);
// The reopen question's title.
QString reopenQuestion(const QString &code);

// The argument that makes a new copy of the program wait for this one to end.
inline const QString relaunchAfterOption = QStringLiteral("--after");
// The arguments for a new copy of the program (a list, never a shell line):
// it waits for `pid` to end before it starts, and runs as this copy was told
// to by `original` (its arguments without the program). What this copy was
// asked to do once (an earlier --after, --new-scene, the links and Scene
// files handed to it) is not asked again.
QStringList relaunchArguments(qint64 pid, const QStringList &original = {});
// The arguments the program was started with, without the program: Qt is
// handed none of them (it would take --display for its own), so the relaunch
// reads them here. Set once, before the hosts start.
void setLaunchArguments(const QStringList &arguments);
QStringList launchArguments();
// Waits until the process is gone, at most `limit`; true when it ended.
bool waitForProcessEnd(qint64 pid, std::chrono::milliseconds limit);

// Starts the new copy and, only once it started, asks this one to quit. A
// start that fails keeps this copy running and answers the note to show.
struct Relauncher {
    QString program;
    qint64 pid = 0;
    std::function<bool(const QString &program, const QStringList &arguments)> start;
    std::function<void()> quit;
    // The arguments this copy started with, without the program.
    QStringList arguments;
    // Empty on success.
    QString relaunch() const;
};

} // namespace tw
