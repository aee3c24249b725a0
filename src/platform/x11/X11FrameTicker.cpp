#include "X11FrameTicker.h"
#include "X11Reply.h"

#include <xcb/randr.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace tw::x11 {

FrameTicker::FrameTicker(Connection &connection, QObject *parent) : tw::FrameTicker(parent), conn_(connection) {
    media_.start();
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // The callback may stop or restart the ticker; keep it alive for this frame.
        const auto onFrame = onFrame_;
        if (onFrame) onFrame();
    });
}

double FrameTicker::mediaTime() { return double(media_.nsecsElapsed()) / 1e9; }

bool FrameTicker::start(std::function<void()> onFrame) {
    if (!conn_.isValid()) return false;
    onFrame_ = std::move(onFrame);
    timer_.setInterval(std::max(1, qRound(1000.0 / rate())));
    timer_.start();
    return true;
}

void FrameTicker::stop() {
    timer_.stop();
    onFrame_ = nullptr;
}

double FrameTicker::rate() {
    double hz = 0;
    xcb_connection_t *c = conn_.xcb();
    Reply<xcb_randr_get_output_primary_reply_t> primary(
        xcb_randr_get_output_primary_reply(c, xcb_randr_get_output_primary(c, conn_.root()), nullptr));
    Reply<xcb_randr_get_screen_resources_current_reply_t> res(xcb_randr_get_screen_resources_current_reply(
        c, xcb_randr_get_screen_resources_current(c, conn_.root()), nullptr));
    if (res) {
        xcb_randr_output_t output = primary ? primary->output : XCB_NONE;
        const xcb_randr_output_t *outputs = xcb_randr_get_screen_resources_current_outputs(res.get());
        const int outputCount = xcb_randr_get_screen_resources_current_outputs_length(res.get());
        const xcb_randr_mode_info_t *modes = xcb_randr_get_screen_resources_current_modes(res.get());
        const int modeCount = xcb_randr_get_screen_resources_current_modes_length(res.get());
        // No primary output: the first one that shows something.
        for (int i = -1; i < outputCount && hz == 0; ++i) {
            const xcb_randr_output_t o = i < 0 ? output : outputs[i];
            if (o == XCB_NONE) continue;
            Reply<xcb_randr_get_output_info_reply_t> info(
                xcb_randr_get_output_info_reply(c, xcb_randr_get_output_info(c, o, res->config_timestamp), nullptr));
            if (!info || info->crtc == XCB_NONE) continue;
            Reply<xcb_randr_get_crtc_info_reply_t> crtc(xcb_randr_get_crtc_info_reply(
                c, xcb_randr_get_crtc_info(c, info->crtc, res->config_timestamp), nullptr));
            if (!crtc || crtc->mode == XCB_NONE) continue;
            for (int m = 0; m < modeCount; ++m) {
                const xcb_randr_mode_info_t &mode = modes[m];
                if (mode.id != crtc->mode || mode.htotal == 0 || mode.vtotal == 0) continue;
                hz = double(mode.dot_clock) / (double(mode.htotal) * double(mode.vtotal));
                break;
            }
        }
    }
    conn_.scheduleDrain();
    if (hz <= 0) return 60;
    return std::clamp(hz, 60.0, 120.0);
}

} // namespace tw::x11
