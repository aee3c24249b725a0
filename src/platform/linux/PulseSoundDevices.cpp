#include "PulseSoundDevices.h"

#include <QElapsedTimer>

#include <pulse/pulseaudio.h>

#include <functional>

namespace tw::linux_desk {

namespace {

constexpr qint64 limitMs = 2000;

// One connection on a private main loop, driven until a request ends.
class Session {
public:
    explicit Session(const QByteArray &server) {
        loop_ = pa_mainloop_new();
        context_ = pa_context_new(pa_mainloop_get_api(loop_), "tidewell");
        if (!context_) return;
        if (pa_context_connect(context_, server.isEmpty() ? nullptr : server.constData(), PA_CONTEXT_NOAUTOSPAWN,
                               nullptr) < 0)
            return;
        ready_ = iterateUntil([this] {
                     const pa_context_state_t s = pa_context_get_state(context_);
                     return s == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(s);
                 }) &&
                 pa_context_get_state(context_) == PA_CONTEXT_READY;
    }
    ~Session() {
        if (context_) {
            pa_context_disconnect(context_);
            pa_context_unref(context_);
        }
        pa_mainloop_free(loop_);
    }
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    bool ready() const { return ready_; }
    pa_context *context() const { return context_; }

    // Runs the loop until the operation ends; false when it failed or took too long.
    bool wait(pa_operation *op) {
        if (!op) return false;
        const bool ok = iterateUntil([op] { return pa_operation_get_state(op) != PA_OPERATION_RUNNING; });
        if (!ok) pa_operation_cancel(op);
        pa_operation_unref(op);
        return ok;
    }

private:
    bool iterateUntil(const std::function<bool()> &done) {
        QElapsedTimer timer;
        timer.start();
        while (!done()) {
            if (timer.elapsed() > limitMs) return false;
            if (pa_mainloop_prepare(loop_, 50000) < 0 || pa_mainloop_poll(loop_) < 0 || pa_mainloop_dispatch(loop_) < 0)
                return false;
        }
        return true;
    }

    pa_mainloop *loop_ = nullptr;
    pa_context *context_ = nullptr;
    bool ready_ = false;
};

struct Listing {
    QList<SoundDevice> devices;
};

void addSink(pa_context *, const pa_sink_info *info, int eol, void *data) {
    if (eol || !info || !info->name) return;
    static_cast<Listing *>(data)->devices.append(
        {QString::fromUtf8(info->name), QString::fromUtf8(info->description ? info->description : info->name)});
}

void addSource(pa_context *, const pa_source_info *info, int eol, void *data) {
    if (eol || !info || !info->name || info->monitor_of_sink != PA_INVALID_INDEX) return;
    static_cast<Listing *>(data)->devices.append(
        {QString::fromUtf8(info->name), QString::fromUtf8(info->description ? info->description : info->name)});
}

void readServer(pa_context *, const pa_server_info *info, void *data) {
    auto *out = static_cast<std::pair<QString, QString> *>(data);
    if (!info) return;
    out->first = QString::fromUtf8(info->default_sink_name ? info->default_sink_name : "");
    out->second = QString::fromUtf8(info->default_source_name ? info->default_source_name : "");
}

void setFlag(pa_context *, int success, void *data) { *static_cast<bool *>(data) = success != 0; }

} // namespace

QList<SoundDevice> PulseSoundDevices::devices(bool input) {
    Session s(server_);
    if (!s.ready()) return {};
    Listing listing;
    const bool ok = input ? s.wait(pa_context_get_source_info_list(s.context(), addSource, &listing))
                          : s.wait(pa_context_get_sink_info_list(s.context(), addSink, &listing));
    return ok ? listing.devices : QList<SoundDevice>();
}

std::optional<QString> PulseSoundDevices::defaultDevice(bool input) {
    Session s(server_);
    if (!s.ready()) return std::nullopt;
    std::pair<QString, QString> names;
    if (!s.wait(pa_context_get_server_info(s.context(), readServer, &names))) return std::nullopt;
    const QString name = input ? names.second : names.first;
    if (name.isEmpty()) return std::nullopt;
    return name;
}

SoundDevices::SetResult PulseSoundDevices::setDefault(const QString &uid, bool input) {
    Session s(server_);
    if (!s.ready()) return SetResult::refused;
    // Only a device that is present now counts as connected.
    Listing listing;
    const bool listed = input ? s.wait(pa_context_get_source_info_list(s.context(), addSource, &listing))
                              : s.wait(pa_context_get_sink_info_list(s.context(), addSink, &listing));
    if (!listed) return SetResult::refused;
    if (std::none_of(listing.devices.begin(), listing.devices.end(),
                     [&](const SoundDevice &d) { return d.uid == uid; }))
        return SetResult::notConnected;
    bool accepted = false;
    const QByteArray name = uid.toUtf8();
    pa_operation *op = input ? pa_context_set_default_source(s.context(), name.constData(), setFlag, &accepted)
                             : pa_context_set_default_sink(s.context(), name.constData(), setFlag, &accepted);
    if (!s.wait(op) || !accepted) return SetResult::refused;
    return SetResult::done;
}

} // namespace tw::linux_desk
