#pragma once

#include <QString>

#include <functional>

class QMessageBox;
class QObject;

namespace tw {

// A message box whose texts show as written: a Scene's name with angle
// brackets in it is never taken for markup.
QMessageBox *plainMessageBox(const QString &text, const QString &informative);

// Asks whether a Scene due at its time should switch now. It returns at once:
// the question comes from the scheduler's timer, where no loop of its own may
// run. `answer` is called once, true for Switch and false for Not Now or a
// closed window, and never if `owner` goes first (the box goes with it).
QMessageBox *askToSwitch(const QString &sceneName, std::function<void(bool)> answer, QObject *owner);

} // namespace tw
