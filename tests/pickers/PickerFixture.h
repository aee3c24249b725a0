/*
 * Gives the picker tests a simulated desk and sample Scenes. A test sends input through the desk,
 * lets turn() run the simulated clock until it is idle, and reads the outcome from holds() and
 * shownPanels().
 */
#pragma once

#include "engine/DiagnosticsLog.h"
#include "engine/HotKeyRegistry.h"
#include "engine/WindowEngine.h"
#include "model/DeskScene.h"
#include "platform/HotKeys.h"
#include "platform/sim/SimDesk.h"
#include "platform/sim/SimPanels.h"

#include <QtTest>

#include <chrono>

namespace tw::test {

using namespace std::chrono_literals;

inline DeskScene scene(const QString &name, const QString &colour = QStringLiteral("#8B5CF6")) {
    DeskScene s;
    s.id = QUuid::createUuid();
    s.name = name;
    s.icon = QStringLiteral("briefcase");
    s.colour = colour;
    s.apps = {QStringLiteral("com.example.editor")};
    return s;
}

// Alt+Tab, a switcher key.
inline const Shortcut optionTab{48, carbon::optionKey};
constexpr qint64 escape = 53;

// A simulated desk with the registry the shortcut controller would use.
struct PickerFixture {
    // Declared first because the log and the registry are built from it and must be destroyed
    // before it.
    sim::SimDesk desk;
    DiagnosticsLog log{desk.platform()};
    HotKeyRegistry registry{*desk.hotKeys()};

    Platform platform() { return desk.platform(); }
    void turn() { desk.clock().runUntilIdle(); }
    // The user lets go of every modifier.
    void release() {
        // The event carries no modifiers, which is what tells a listener that all are up.
        desk.sendMouseEvent({MouseEventKind::flagsChanged, {}, 0, {}});
        turn();
    }
    bool holds(quint32 id) const { return desk.registeredHotKeys().contains(id); }
    QList<sim::SimPanel *> shownPanels() {
        QList<sim::SimPanel *> shown;
        for (sim::SimPanel *p : desk.panels()->panels())
            if (p->isShown()) shown << p;
        return shown;
    }
};

} // namespace tw::test
