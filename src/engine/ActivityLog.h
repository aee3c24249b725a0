#pragma once

#include <QDateTime>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace tw {

class Clock;
class Settings;

// Per-day counts of Scene switches, windows placed and shortcuts used, and the
// shortcut actions ever used. Numbers and action names only. Every call reads
// and writes the stored log ("activityLog"); nothing is cached.
struct ActivityLog {
    struct Day {
        qint64 switches = 0;
        qint64 windows = 0;
        qint64 shortcuts = 0;
        bool operator==(const Day &) const = default;
    };
    struct Totals {
        qint64 switches = 0;
        qint64 windows = 0;
        qint64 shortcuts = 0;
        bool operator==(const Totals &) const = default;
    };

    // Day key (UTC date, "2025-03-07") -> counts.
    QMap<QString, Day> days;
    // Raw values of the shortcut actions used.
    QSet<QString> used;

    bool operator==(const ActivityLog &) const = default;

    // "countActivity": anything but a stored Boolean counts as on.
    static bool countsActivity(const Settings &settings);
    // An empty log when the key is missing or cannot be decoded.
    static ActivityLog load(const Settings &settings);
    static void save(Settings &settings, const ActivityLog &log);
    // Adds to today's counts while counting is on.
    static void record(Settings &settings, const Clock &clock, qint64 switches, qint64 windows,
                       const std::optional<QString> &shortcut = std::nullopt);
    // Today's key and the six days before it, newest first.
    static QStringList lastWeek(const Clock &clock);
    // Sums over the listed days (a day listed twice counts twice), or over all days.
    static Totals totals(const Settings &settings, const std::optional<QStringList> &dayKeys = std::nullopt);

    static QString dayKey(const QDateTime &moment);
};

} // namespace tw
