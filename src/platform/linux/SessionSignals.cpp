#include "SessionSignals.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QVariantMap>

#include <optional>

namespace tw::linux_desk {

namespace {

const QString login1 = QStringLiteral("org.freedesktop.login1");
const QString login1Path = QStringLiteral("/org/freedesktop/login1");
const QString managerInterface = QStringLiteral("org.freedesktop.login1.Manager");
const QString sessionInterface = QStringLiteral("org.freedesktop.login1.Session");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

struct ScreenSaver {
    QString service, path, interface;
};
const QList<ScreenSaver> &screenSavers() {
    static const QList<ScreenSaver> list{
        {"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver"},
        {"org.gnome.ScreenSaver", "/org/gnome/ScreenSaver", "org.gnome.ScreenSaver"},
        {"org.mate.ScreenSaver", "/org/mate/ScreenSaver", "org.mate.ScreenSaver"},
        {"org.cinnamon.ScreenSaver", "/org/cinnamon/ScreenSaver", "org.cinnamon.ScreenSaver"},
    };
    return list;
}

std::optional<bool> firstBool(const QDBusMessage &message) {
    const QList<QVariant> args = message.arguments();
    if (args.isEmpty() || args.first().metaType() != QMetaType::fromType<bool>()) return std::nullopt;
    return args.first().toBool();
}

} // namespace

SessionSignals::SessionSignals(QDBusConnection system, QDBusConnection session, QString sessionId, QObject *parent)
    : QObject(parent), system_(std::move(system)), session_(std::move(session)), sessionId_(std::move(sessionId)) {
    if (sessionId_.isEmpty()) sessionId_ = qEnvironmentVariable("XDG_SESSION_ID");
    if (sessionId_.isEmpty()) sessionId_ = QStringLiteral("auto");
}

void SessionSignals::start() {
    if (started_) return;
    started_ = true;
    if (system_.isConnected()) {
        system_.connect(login1, login1Path, managerInterface, QStringLiteral("PrepareForSleep"), this,
                        SLOT(prepareForSleep(QDBusMessage)));
        QDBusMessage call =
            QDBusMessage::createMethodCall(login1, login1Path, managerInterface, QStringLiteral("GetSession"));
        call << sessionId_;
        // Asked without blocking: the answer may take the login manager a moment.
        auto *watcher = new QDBusPendingCallWatcher(system_.asyncCall(call), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
            w->deleteLater();
            const QDBusPendingReply<QDBusObjectPath> reply = *w;
            if (!reply.isError()) followSession(reply.value().path());
        });
    }
    if (session_.isConnected())
        for (const ScreenSaver &s : screenSavers())
            session_.connect(s.service, s.path, s.interface, QStringLiteral("ActiveChanged"), this,
                             SLOT(screenSaverChanged(QDBusMessage)));
}

void SessionSignals::followSession(const QString &path) {
    if (!sessionPath_.isEmpty() || !path.startsWith(login1Path + QLatin1Char('/'))) return;
    sessionPath_ = path;
    system_.connect(login1, path, sessionInterface, QStringLiteral("Unlock"), this,
                    SLOT(sessionUnlocked(QDBusMessage)));
    system_.connect(login1, path, propertiesInterface, QStringLiteral("PropertiesChanged"), this,
                    SLOT(sessionPropertiesChanged(QDBusMessage)));
}

bool SessionSignals::fromOwner(const QDBusConnection &bus, const QString &name, const QDBusMessage &message) {
    const QDBusReply<QString> owner = bus.interface()->serviceOwner(name);
    return owner.isValid() && !message.service().isEmpty() && owner.value() == message.service();
}

void SessionSignals::prepareForSleep(const QDBusMessage &message) {
    const std::optional<bool> sleeping = firstBool(message);
    if (!sleeping || !fromOwner(system_, login1, message)) return;
    emit arrived(*sleeping ? WorkspaceEvent::willSleep : WorkspaceEvent::didWake, 0);
}

void SessionSignals::sessionUnlocked(const QDBusMessage &message) {
    if (message.path() != sessionPath_ || !fromOwner(system_, login1, message)) return;
    emit arrived(WorkspaceEvent::screensDidUnlock, 0);
}

void SessionSignals::sessionPropertiesChanged(const QDBusMessage &message) {
    const QList<QVariant> args = message.arguments();
    if (message.path() != sessionPath_ || args.size() < 2 || args[0].toString() != sessionInterface) return;
    if (!args[1].canConvert<QDBusArgument>()) return;
    const QVariantMap changed = qdbus_cast<QVariantMap>(args[1].value<QDBusArgument>());
    const QVariant active = changed.value(QStringLiteral("Active"));
    if (active.metaType() != QMetaType::fromType<bool>() || !active.toBool()) return;
    if (!fromOwner(system_, login1, message)) return;
    emit arrived(WorkspaceEvent::sessionDidBecomeActive, 0);
}

void SessionSignals::screenSaverChanged(const QDBusMessage &message) {
    const std::optional<bool> active = firstBool(message);
    if (!active || *active) return;
    for (const ScreenSaver &s : screenSavers())
        if (message.interface() == s.interface && message.path() == s.path && fromOwner(session_, s.service, message)) {
            emit arrived(WorkspaceEvent::screensDidUnlock, 0);
            return;
        }
}

} // namespace tw::linux_desk
