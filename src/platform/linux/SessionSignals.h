#pragma once

#include "platform/Workspace.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>

namespace tw::linux_desk {

// Sleep and wake (the login manager's PrepareForSleep), this login session
// becoming active again and being unlocked (its session object on the
// system bus), and the screen saver ending (ActiveChanged on the session
// bus), as workspace events. A signal counts only when it comes from the
// current owner of the service's well-known name.
class SessionSignals : public QObject {
    Q_OBJECT
public:
    // sessionId: the login manager's id of this session; empty: $XDG_SESSION_ID, else "auto".
    SessionSignals(QDBusConnection system, QDBusConnection session, QString sessionId = {}, QObject *parent = nullptr);

    // Subscribes once. The session's own signals follow as soon as the login
    // manager has named the session's object.
    void start();
    // The session's object; empty until the login manager named it.
    QString sessionPath() const { return sessionPath_; }

signals:
    // pid is always 0.
    void arrived(tw::WorkspaceEvent event, tw::Pid pid);

private slots:
    void prepareForSleep(const QDBusMessage &message);
    void sessionUnlocked(const QDBusMessage &message);
    void sessionPropertiesChanged(const QDBusMessage &message);
    void screenSaverChanged(const QDBusMessage &message);

private:
    void followSession(const QString &path);
    static bool fromOwner(const QDBusConnection &bus, const QString &name, const QDBusMessage &message);

    QDBusConnection system_;
    QDBusConnection session_;
    QString sessionId_;
    QString sessionPath_;
    bool started_ = false;
};

} // namespace tw::linux_desk
