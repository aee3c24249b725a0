#pragma once

#include "platform/ExtrasServices.h"

#include <QDBusConnection>

namespace tw::linux_desk {

// Media players that offer the MPRIS Playlists interface on the session bus.
class MprisPlayers : public MediaPlayers {
public:
    explicit MprisPlayers(QDBusConnection bus = QDBusConnection::sessionBus()) : bus_(std::move(bus)) {}
    QCoro::Task<bool> playPlaylist(QString name) override;

private:
    QDBusConnection bus_;
};

} // namespace tw::linux_desk
