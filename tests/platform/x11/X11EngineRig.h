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

// An X11 desk's services, with a real clock, settings of its own and a data
// folder that goes with it.
struct X11DeskRig {
    QTemporaryDir folder;
    std::unique_ptr<tw::x11::Desk> desk;
    tw::QtClock clock;
    tw::Settings settings;
    tw::Platform platform;

    X11DeskRig() = default;
    X11DeskRig(const X11DeskRig &) = delete;
    X11DeskRig &operator=(const X11DeskRig &) = delete;

    // Connects to the display and fills the platform; false when the display
    // cannot be reached.
    bool connect(const QByteArray &display) {
        desk = std::make_unique<tw::x11::Desk>(display);
        if (!desk->isValid()) return false;
        desk->fill(platform);
        platform.clock = &clock;
        platform.settings = &settings;
        platform.appDataDir = folder.path();
        return true;
    }
};

// The window engine on an X11 desk.
struct X11EngineRig : X11DeskRig {
    std::unique_ptr<tw::DiagnosticsLog> log;
    std::unique_ptr<tw::WindowEngine> engine;

    ~X11EngineRig() { stop(); }

    // Connects to the display and starts the engine; false when the display
    // cannot be reached.
    bool start(const QByteArray &display) {
        if (!connect(display)) return false;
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
            QDeadlineTimer deadline(20000);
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
    // The window once the engine lists it; none when it has not within timeoutMs.
    std::optional<tw::AXWindow> waitForTitled(const QString &title, int timeoutMs) {
        std::optional<tw::AXWindow> found;
        QDeadlineTimer deadline(timeoutMs);
        while (!(found = titled(title)) && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return found;
    }
};
