#pragma once

#include "engine/DiagnosticsLog.h"
#include "engine/WindowEngine.h"
#include "memory/DisplayMemory.h"
#include "model/Capture.h"
#include "platform/sim/SimDesk.h"
#include "tiling/AutoTiler.h"

#include <QtTest>

#include <chrono>
#include <memory>

namespace tw::test {

using namespace std::chrono_literals;

inline const QString uuidA = QStringLiteral("AAAAAAAA-0000-0000-0000-000000000001");
inline const QString uuidB = QStringLiteral("BBBBBBBB-0000-0000-0000-000000000002");
inline const QString uuidC = QStringLiteral("CCCCCCCC-0000-0000-0000-000000000003");
inline const QString editor = QStringLiteral("com.example.editor");

// 1920 x 1080 side by side, A first, each with a 25-point bar along the top.
inline Screen screenA() { return Screen{1, uuidA, QRectF(0, 0, 1920, 1080), QRectF(0, 25, 1920, 1055), false}; }
inline Screen screenB() { return Screen{2, uuidB, QRectF(1920, 0, 1920, 1080), QRectF(1920, 25, 1920, 1055), false}; }
inline Screen screenC() { return Screen{3, uuidC, QRectF(3840, 0, 1920, 1080), QRectF(3840, 25, 1920, 1055), false}; }

// Places on B, and where the desk puts windows while B is away.
inline const QRectF placeOnB(2000, 100, 800, 600);
inline const QRectF placeOnB2(2900, 300, 700, 500);
inline const QRectF strandedOnA(300, 100, 800, 600);
// The engine reads a written frame back this long after writing it.
inline constexpr Millis readBack{50};

// A simulated desk with the engine, the tiler (off) and display memory on it.
struct MemoryFixture {
    sim::SimDesk desk;
    DiagnosticsLog log{desk.platform()};
    WindowEngine engine{desk.platform(), &log};
    std::unique_ptr<AutoTiler> tiler;
    std::unique_ptr<DisplayMemory> memory;
    QList<QStringList> connects; // every onConnect call
    Pid editorPid = 0;

    explicit MemoryFixture(const QList<Screen> &screens = {screenA(), screenB()}) {
        desk.setScreens(screens);
        clock().runUntilIdle(); // that change is long past when memory starts
        editorPid = desk.addApp({.bundleID = editor, .name = QStringLiteral("Editor")});
    }
    ~MemoryFixture() {
        // Every pass, check and save runs to its end before anything goes.
        clock().advance(60s);
        memory.reset();
        tiler.reset();
        clock().advance(1s);
    }

    sim::ManualClock &clock() { return desk.clock(); }
    Settings &settings() { return *desk.settings(); }
    qint64 now() { return clock().monotonicNow().count(); }

    AXElement open(const QRectF &frame, Pid pid = 0) {
        return desk.addWindow(pid ? pid : editorPid, {.title = QStringLiteral("w"), .frame = frame});
    }
    WindowNumber number(const AXElement &w) { return desk.window(w).number; }

    // The slot of a window standing at `frame` on `screen`.
    WindowSlot slotOn(const AXElement &w, const QRectF &frame, const Screen &screen,
                      DisplayRole role = DisplayRole::second) {
        return WindowSlot{editor, 0, screen.uuid, unitFrame(frame, screen.visibleFrame), role, number(w)};
    }
    WindowSlot slotOnB(const AXElement &w, const QRectF &frame) { return slotOn(w, frame, screenB()); }
    // Writes the remembered places as a former run left them.
    void remember(const DisplayLayouts &layouts) { settings().set(DisplayMemory::layoutsKey, encodeLayouts(layouts)); }

    DisplayMemory &start() {
        tiler = std::make_unique<AutoTiler>(desk.platform(), &log);
        engine.start();
        tiler->start(&engine);
        memory = std::make_unique<DisplayMemory>(desk.platform(), &log);
        memory->onConnect = [this](const QStringList &uuids) { connects << uuids; };
        memory->start(&engine, tiler.get());
        clock().advance(5s);
        return *memory;
    }

    // Start times of the frame settings made to a window since `since`, relative to it.
    QList<qint64> settingsAt(const AXElement &w, qint64 since) {
        QList<qint64> out;
        for (const auto &write : desk.records().frameWrites(w))
            if (write.attribute == ax::position && write.at.count() >= since) out << write.at.count() - since;
        return out;
    }

    QStringList logMessages() {
        QStringList messages;
        for (const QString &line : log.lines())
            messages << line.mid(21);
        return messages;
    }
};

inline bool near(const QRectF &a, const QRectF &b) { return WindowEngine::framesMatch(a, b); }

} // namespace tw::test
