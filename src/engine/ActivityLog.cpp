#include "engine/ActivityLog.h"

#include "platform/Clock.h"
#include "platform/Settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

namespace tw {

namespace {
const QString logKey = QStringLiteral("activityLog");

// Whole numbers only, as the counts were written.
std::optional<qint64> count(const QJsonObject &day, const QString &name) {
    const QJsonValue v = day.value(name);
    if (!v.isDouble()) return std::nullopt;
    const qint64 a = v.toInteger(0);
    if (a != v.toInteger(1)) return std::nullopt;
    return a;
}

std::optional<ActivityLog> decode(const QByteArray &data) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    const QJsonObject root = doc.object();
    const QJsonValue days = root.value(QStringLiteral("days"));
    const QJsonValue used = root.value(QStringLiteral("used"));
    if (!days.isObject() || !used.isArray()) return std::nullopt;
    ActivityLog log;
    const QJsonObject dayMap = days.toObject();
    for (auto it = dayMap.constBegin(); it != dayMap.constEnd(); ++it) {
        if (!it.value().isObject()) return std::nullopt;
        const QJsonObject d = it.value().toObject();
        const auto switches = count(d, QStringLiteral("switches"));
        const auto windows = count(d, QStringLiteral("windows"));
        const auto shortcuts = count(d, QStringLiteral("shortcuts"));
        if (!switches || !windows || !shortcuts) return std::nullopt;
        log.days.insert(it.key(), ActivityLog::Day{*switches, *windows, *shortcuts});
    }
    for (const QJsonValue &action : used.toArray()) {
        if (!action.isString()) return std::nullopt;
        log.used.insert(action.toString());
    }
    return log;
}
} // namespace

QString ActivityLog::dayKey(const QDateTime &moment) {
    return moment.toTimeZone(QTimeZone::utc()).date().toString(QStringLiteral("yyyy-MM-dd"));
}

bool ActivityLog::countsActivity(const Settings &settings) {
    return settings.boolValue(QStringLiteral("countActivity")).value_or(true);
}

ActivityLog ActivityLog::load(const Settings &settings) {
    const std::optional<QByteArray> data = settings.data(logKey);
    if (!data) return {};
    return decode(*data).value_or(ActivityLog{});
}

void ActivityLog::save(Settings &settings, const ActivityLog &log) {
    QJsonObject days;
    for (auto it = log.days.cbegin(); it != log.days.cend(); ++it)
        days.insert(it.key(), QJsonObject{{QStringLiteral("switches"), it.value().switches},
                                          {QStringLiteral("windows"), it.value().windows},
                                          {QStringLiteral("shortcuts"), it.value().shortcuts}});
    QJsonArray used;
    for (const QString &action : log.used)
        used.append(action);
    const QJsonObject root{{QStringLiteral("days"), days}, {QStringLiteral("used"), used}};
    settings.set(logKey, QJsonDocument(root).toJson(QJsonDocument::Compact));
}

void ActivityLog::record(Settings &settings, const Clock &clock, qint64 switches, qint64 windows,
                         const std::optional<QString> &shortcut) {
    if (!countsActivity(settings)) return;
    ActivityLog log = load(settings);
    const QString key = dayKey(clock.wallNow());
    Day day = log.days.value(key);
    day.switches += switches;
    day.windows += windows;
    if (shortcut) {
        day.shortcuts += 1;
        log.used.insert(*shortcut);
    }
    log.days.insert(key, day);
    save(settings, log);
}

QStringList ActivityLog::lastWeek(const Clock &clock) {
    const QDateTime now = clock.wallNow();
    QStringList keys;
    for (int k = 0; k < 7; ++k)
        keys.append(dayKey(now.addSecs(-qint64(k) * 86400)));
    return keys;
}

ActivityLog::Totals ActivityLog::totals(const Settings &settings, const std::optional<QStringList> &dayKeys) {
    const ActivityLog log = load(settings);
    Totals totals;
    const auto add = [&totals](const Day &d) {
        totals.switches += d.switches;
        totals.windows += d.windows;
        totals.shortcuts += d.shortcuts;
    };
    if (dayKeys) {
        for (const QString &key : *dayKeys)
            if (const auto it = log.days.constFind(key); it != log.days.cend()) add(it.value());
    } else {
        for (const Day &d : log.days)
            add(d);
    }
    return totals;
}

} // namespace tw
