#pragma once

#include "engine/DiagnosticsLog.h"
#include "engine/WindowEngine.h"
#include "platform/QtClock.h"
#include "platform/Settings.h"
#include "platform/x11/X11Desk.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>

#include <memory>
#include <optional>

// The window engine on an X11 desk, with a real clock, settings of its own and
// a data folder that goes with it.
struct X11EngineRig {
    QTemporaryDir folder;
    std::unique_ptr<tw::x11::Desk> desk;
    tw::QtClock clock;
    tw::Settings settings;
    tw::Platform platform;
    std::unique_ptr<tw::DiagnosticsLog> log;
    std::unique_ptr<tw::WindowEngine> engine;

    X11EngineRig() = default;
    X11EngineRig(const X11EngineRig &) = delete;
    X11EngineRig &operator=(const X11EngineRig &) = delete;
    ~X11EngineRig() { stop(); }

    // Connects to the display and starts the engine; false when the display
    // cannot be reached.
    bool start(const QByteArray &display) {
        desk = std::make_unique<tw::x11::Desk>(display);
        if (!desk->isValid()) return false;
        desk->fill(platform);
        platform.clock = &clock;
        platform.settings = &settings;
        platform.appDataDir = folder.path();
        log = std::make_unique<tw::DiagnosticsLog>(platform);
        engine = std::make_unique<tw::WindowEngine>(platform, log.get());
        engine->start();
        return true;
    }
    // Lets every engine task see the stop and end before the engine goes, so
    // none is left suspended on a timer that never fires.
    void stop() {
        if (engine) {
            engine->stop();
            QDeadlineTimer deadline(5000);
            while (engine->tasksInFlight() > 0 && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        engine.reset();
        log.reset();
        desk.reset();
    }

    std::optional<tw::AXWindow> titled(const QString &title) const {
        for (const tw::AXWindow &w : engine->windows())
            if (w.title == title) return w;
        return std::nullopt;
    }
};
