#include "MprisPlayers.h"

#include <QCoroDBusPendingCall>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>

namespace tw::linux_desk {

namespace {

constexpr int callLimitMs = 3000;
// More than any player keeps; the listing stays bounded.
constexpr uint maxPlaylists = 5000;

QCoro::Task<QDBusMessage> call(QDBusConnection bus, QDBusMessage message) {
    QDBusPendingCall pending = bus.asyncCall(message, callLimitMs);
    co_await pending;
    co_return pending.reply();
}

} // namespace

QCoro::Task<bool> MprisPlayers::playPlaylist(QString name) {
    if (!bus_.isConnected()) co_return false;
    const QDBusMessage names = co_await call(
        bus_,
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                       QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListNames")));
    if (names.type() != QDBusMessage::ReplyMessage || names.arguments().isEmpty()) co_return false;
    QStringList players;
    for (const QString &n : names.arguments().constFirst().toStringList())
        if (n.startsWith(QLatin1String("org.mpris.MediaPlayer2."))) players << n;
    players.sort();
    const QString path = QStringLiteral("/org/mpris/MediaPlayer2");
    const QString iface = QStringLiteral("org.mpris.MediaPlayer2.Playlists");
    for (const QString &player : std::as_const(players)) {
        QDBusMessage list = QDBusMessage::createMethodCall(player, path, iface, QStringLiteral("GetPlaylists"));
        list << 0u << maxPlaylists << QStringLiteral("Alphabetical") << false;
        const QDBusMessage reply = co_await call(bus_, list);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) continue;
        const auto arg = reply.arguments().constFirst().value<QDBusArgument>();
        if (arg.currentType() != QDBusArgument::ArrayType) continue;
        std::optional<QDBusObjectPath> found;
        arg.beginArray();
        while (!arg.atEnd()) {
            QDBusObjectPath id;
            QString title, icon;
            arg.beginStructure();
            arg >> id >> title >> icon;
            arg.endStructure();
            if (!found && title == name) found = id;
        }
        arg.endArray();
        if (!found) continue;
        QDBusMessage activate = QDBusMessage::createMethodCall(player, path, iface, QStringLiteral("ActivatePlaylist"));
        activate << QVariant::fromValue(*found);
        const QDBusMessage done = co_await call(bus_, activate);
        co_return done.type() == QDBusMessage::ReplyMessage;
    }
    co_return false;
}

} // namespace tw::linux_desk
