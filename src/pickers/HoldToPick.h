#pragma once

#include "engine/Shortcut.h"
#include "platform/Platform.h"

#include <QMetaObject>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace tw {

class DiagnosticsLog;
class HotKeyRegistry;

// What a hold-to-pick panel does while it is open: it follows the held
// modifier keys and holds its back key (the shortcut plus Shift) and its
// cancel key under its own ids: Escape with the shortcut's modifiers, and
// with any other set that keeps one of them down (one let go already, Shift
// or Super added), since the panel shows as long as one is held.
class HoldToPick : public QObject {
    Q_OBJECT
public:
    HoldToPick(const Platform &platform, HotKeyRegistry &registry, quint32 backId, quint32 cancelId, QString owner,
               DiagnosticsLog *log = nullptr, QObject *parent = nullptr);
    ~HoldToPick() override;

    // Starts following the modifiers in `held` (event flags) and, when any of
    // them is still down, takes the two keys and answers true. When none is
    // down any more (a quick tap) it takes nothing and answers false. The
    // modifiers are read after the monitor is in place, so a release in
    // between cannot be missed.
    bool arm(const Shortcut &key, quint32 held, std::function<void(int)> step, std::function<void()> cancel,
             std::function<void()> released);
    // Lets go of the monitor and both keys.
    void disarm();

    bool isArmed() const { return armed_; }
    // Whether the back key is held now: none when the shortcut already has
    // Shift, or when the desk refused it.
    bool hasBackKey() const { return hasBackKey_; }

private:
    Platform p_;
    HotKeyRegistry &registry_;
    quint32 backId_;
    quint32 cancelId_;
    QString owner_;
    DiagnosticsLog *log_;
    QMetaObject::Connection monitor_;
    QMetaObject::Connection keyUp_;
    std::function<void()> released_;
    quint32 held_ = 0;
    bool armed_ = false;
    bool hasBackKey_ = false;
    QString lastProblem_;
};

} // namespace tw
