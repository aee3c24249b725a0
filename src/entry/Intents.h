#pragma once

#include "model/DeskScene.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <optional>

namespace tw {

// What other programs may ask of Tidewell on the session bus: switch to a
// Scene and put one to sleep. The hooks are the application's; until start-up
// sets them every request is answered "Tidewell isn't ready yet.".
class Intents : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.tidewell.Intents")
public:
    static inline const QString serviceName = QStringLiteral("org.tidewell.Tidewell");
    static inline const QString objectPath = QStringLiteral("/org/tidewell/Intents");
    static inline const QString problemError = QStringLiteral("org.tidewell.Intents.Problem");

    using Answer = std::optional<QString>;
    // How a sleep ended: a problem when the Scene is not asleep; else what the
    // user should still know (pages that will not come back), maybe nothing.
    struct SleepAnswer {
        Answer problem;
        QString note;
    };
    std::function<QList<DeskScene>()> sceneLookupHook = [] { return QList<DeskScene>{}; };
    std::function<QList<DeskScene>()> sceneSuggestionHook = [] { return QList<DeskScene>{}; };
    std::function<Answer(const QUuid &)> switchHook = [](const QUuid &) { return notReady(); };
    // Answers through `done` once, when the sleep has ended either way.
    std::function<void(const QUuid &, std::function<void(SleepAnswer)> done)> sleepHook =
        [](const QUuid &, const std::function<void(SleepAnswer)> &done) {
            done({notReady(), {}});
        };

    static QString notReady();

    using QObject::QObject;
    // Offers the interface under serviceName on `bus`; false with a reason.
    bool publish(QDBusConnection bus, QString *problem = nullptr);

public slots:
    // [id, name] pairs, the suggested Scenes in their order.
    Q_SCRIPTABLE QStringList Scenes();
    // [id, name] pairs of the Scenes with these ids, in the library's order.
    Q_SCRIPTABLE QStringList LookupScenes(const QStringList &ids);
    Q_SCRIPTABLE void SwitchToScene(const QString &id);
    // Replies once the Scene sleeps, with the note (empty for none); a
    // Problem error when it does not.
    Q_SCRIPTABLE QString SleepScene(const QString &id);

private:
    void answer(const Answer &problem);
};

} // namespace tw
