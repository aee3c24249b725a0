#pragma once

#include "onboarding/LanguageChoice.h"

#include <QObject>
#include <QVariantList>

namespace tw {

// The language menu's state for a view: the choice, stored the moment it is
// made, and the question whether to reopen now. Each host makes its own, so
// it reads the stored choice afresh.
class LanguageMenu : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
    Q_PROPERTY(QString chosen READ chosen NOTIFY changed)
    Q_PROPERTY(bool asking READ asking NOTIFY changed)
    Q_PROPERTY(QString question READ question NOTIFY changed)
    Q_PROPERTY(QString note READ note NOTIFY changed)
public:
    LanguageMenu(Settings &settings, Relauncher relauncher, QObject *parent = nullptr);

    // "Same as the desk" (""), then each language in its own name.
    QVariantList languages() const;
    QString chosen() const { return chosen_; }
    bool asking() const { return asking_; }
    QString question() const { return reopenQuestion(chosen_); }
    // Why the program did not reopen, when it could not.
    QString note() const { return note_; }

    // A change of the selection: stored, then the question.
    Q_INVOKABLE void choose(const QString &code);
    // "Reopen": ends this copy only once the new one started.
    Q_INVOKABLE void reopen();
    Q_INVOKABLE void later();

signals:
    void changed();

private:
    Settings &settings_;
    Relauncher relauncher_;
    QString chosen_;
    bool asking_ = false;
    QString note_;
};

} // namespace tw
