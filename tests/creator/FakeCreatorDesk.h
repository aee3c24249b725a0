#pragma once

#include "creator/CreatorDesk.h"

#include <QHash>

namespace tw {

// A desk scripted by the test: windows, displays, applications; tab
// readings stay open until the test finishes them, in any order.
class FakeCreatorDesk : public CreatorDesk {
public:
    struct Read {
        QStringList ids;
        std::function<void(TabsRead)> done;
    };

    QList<CapturedWindow> windows;
    QList<Display> screens{Display{"MAIN", QRectF(0, 0, 1000, 1000), false}};
    QList<AppChoice> running;
    QHash<QString, QString> installed; // id -> name
    QList<Read> reads;
    int ticks = 0;
    QStringList announced;

    QList<CapturedWindow> capturableWindows() override { return windows; }
    QList<Display> displays() override { return screens; }
    void readTabs(const QStringList &ids, std::function<void(TabsRead)> done) override {
        reads.append({ids, std::move(done)});
    }
    QList<AppChoice> runningApps() override { return running; }
    std::optional<AppChoice> installedApp(const QString &id) override {
        if (!installed.contains(id)) return std::nullopt;
        return AppChoice{id, installed.value(id)};
    }
    QList<AppChoice> menuApps() override {
        QList<AppChoice> list;
        for (auto it = installed.cbegin(); it != installed.cend(); ++it)
            list.append({it.key(), it.value()});
        return list;
    }
    void hapticTick() override { ++ticks; }
    void announce(const QString &text) override { announced.append(text); }

    // Puts an application on the desk: running, installed, with a window.
    void addApp(const QString &id, const QString &name, QRectF frame = {}, quint32 number = 0) {
        running.append({id, name});
        installed.insert(id, name);
        if (!frame.isNull()) windows.append({id, frame, number});
    }
    void finish(int read, TabsRead result) { reads[read].done(std::move(result)); }
};

} // namespace tw
