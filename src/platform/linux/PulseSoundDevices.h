#pragma once

#include "platform/ExtrasServices.h"

#include <QByteArray>

namespace tw::linux_desk {

// Sound devices through the PulseAudio API (PipeWire serves it as well).
// A device's uid is its sink or source name; monitors of outputs are not
// microphones and are left out. Each call makes its own short connection and
// gives up after two seconds.
class PulseSoundDevices : public SoundDevices {
public:
    // server: a PulseAudio server address; empty means the desk's own.
    explicit PulseSoundDevices(QByteArray server = {}) : server_(std::move(server)) {}
    QList<SoundDevice> devices(bool input) override;
    std::optional<QString> defaultDevice(bool input) override;
    SetResult setDefault(const QString &uid, bool input) override;

private:
    QByteArray server_;
};

} // namespace tw::linux_desk
