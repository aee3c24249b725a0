#include "entry/Intents.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace tw {

namespace {

QStringList pairs(const QList<DeskScene> &scenes) {
    QStringList out;
    for (const DeskScene &scene : scenes)
        out << scene.id.toString(QUuid::WithoutBraces) << scene.name;
    return out;
}

} // namespace

QString Intents::notReady() { return QCoreApplication::translate("Intents", "Tidewell isn't ready yet."); }

bool Intents::publish(QDBusConnection bus, QString *problem) {
    const auto fail = [&](const QString &why) {
        if (problem) *problem = why;
        return false;
    };
    if (!bus.isConnected()) return fail(QStringLiteral("no session bus"));
    if (!bus.registerObject(objectPath, this, QDBusConnection::ExportScriptableSlots))
        return fail(QStringLiteral("the object path is taken"));
    if (!bus.registerService(serviceName)) {
        // The bus answers a name that is taken without an error of its own.
        const QString error = bus.lastError().message();
        return fail(error.isEmpty() ? QStringLiteral("another program holds the name %1").arg(serviceName) : error);
    }
    return true;
}

QStringList Intents::Scenes() { return pairs(sceneSuggestionHook()); }

QStringList Intents::LookupScenes(const QStringList &ids) {
    QSet<QUuid> wanted;
    for (const QString &id : ids)
        wanted.insert(QUuid::fromString(id));
    QList<DeskScene> found;
    QSet<QUuid> seen;
    for (const DeskScene &scene : sceneLookupHook())
        if (wanted.contains(scene.id) && !seen.contains(scene.id)) {
            seen.insert(scene.id);
            found << scene;
        }
    return pairs(found);
}

void Intents::SwitchToScene(const QString &id) { answer(switchHook(QUuid::fromString(id))); }

QString Intents::SleepScene(const QString &id) {
    if (!calledFromDBus()) {
        sleepHook(QUuid::fromString(id), [](const SleepAnswer &) {});
        return {};
    }
    setDelayedReply(true);
    const QDBusMessage request = message();
    QDBusConnection bus = connection();
    sleepHook(QUuid::fromString(id), [request, bus](const SleepAnswer &end) mutable {
        bus.send(end.problem ? request.createErrorReply(problemError, *end.problem)
                             : request.createReply(QVariantList{end.note}));
    });
    return {};
}

void Intents::answer(const Answer &problem) {
    if (problem && calledFromDBus()) sendErrorReply(problemError, *problem);
}

} // namespace tw
