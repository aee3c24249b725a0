#pragma once

// A soak of the whole application on the simulated desk: a seeded stream of
// events, weighted toward the common ones, with the invariants checked after
// each once the virtual clock has run the work that fell due.

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace tw::soak {

enum class Kind : quint8 {
    // windows
    openWindow,
    closeWindow,
    moveWindow,
    minimise,
    focus,
    refuseFrames,
    // applications
    launchApp,
    hangApp,
    crashApp,
    quitApp,
    // displays and power
    plugDisplay,
    unplugDisplay,
    rearrange,
    sleepWake,
    // what the user asks of Tidewell
    hotKey,
    url,
    undo,
    leave,
    tidy,
    toggleStrip,
    toggleAutoTile,
    // Scenes and files
    createScene,
    editScene,
    archiveScene,
    importScene,
    deleteScene,
    damageScenes,
    damageSettings,
    diskFull,
    relaunch,
    idle,
};

// One event; a, b and c pick what it acts on among what exists when it runs,
// so any part of a stream is a stream that runs.
struct Event {
    Kind kind = Kind::idle;
    quint32 a = 0, b = 0, c = 0;
    bool operator==(const Event &) const = default;
};

QList<Event> generate(quint64 seed, int count);

// "{Kind::hotKey, 3, 7, 9}": a line to paste into a fixed test.
QString describe(const Event &event);
QString describe(const QList<Event> &events);
// Reads describe()'s lines back; lines that are no event are skipped.
QList<Event> parse(const QString &text);

struct Figures {
    qint64 events = 0;
    qint64 switches = 0;
    qint64 faults = 0; // faults injected: hangs, crashes, refused frames, damaged files, full disks, unplugs
    qint64 checks = 0; // invariants checked
};

struct Outcome {
    std::optional<QString> failure; // "<invariant>: <how>"
    int failedAt = -1;              // the event after which it broke
    Figures figures;
};

// Runs the events on a fresh desk and application, quits, and says what broke first.
Outcome run(const QList<Event> &events);
// The invariant a failure's text names.
QString invariantOf(const QString &failure);

// The shortest list found that still fails: the tail after the failing event
// is dropped, then halves, quarters, ... down to single events are taken out
// while it still fails.
QList<Event> shrink(QList<Event> events, const std::function<bool(const QList<Event> &)> &fails);

} // namespace tw::soak
