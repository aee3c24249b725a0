#include "memory/DisplayMemory.h"

#include "engine/DiagnosticsLog.h"
#include "engine/GuideProgress.h"
#include "engine/WindowEngine.h"
#include "model/Capture.h"
#include "model/Json.h"
#include "tiling/AutoTiler.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QUuid>

#include <cmath>

namespace tw {

namespace {

QStringList uuidsOf(const QList<Display> &displays) {
    QStringList out;
    for (const Display &d : displays)
        out << d.uuid;
    return out;
}

QSet<QString> asSet(const QStringList &list) { return QSet<QString>(list.cbegin(), list.cend()); }

// Diagnostics stay in English; the panel shows the translated problem.
QString failureSentence(int failures) {
    return QStringLiteral("Displays changed, but %1 window%2 didn't go back.")
        .arg(failures)
        .arg(failures == 1 ? QString() : QStringLiteral("s"));
}

QString translatedFailure(int failures) {
    return failures == 1 ? DisplayMemory::tr("Displays changed, but 1 window didn't go back.")
                         : DisplayMemory::tr("Displays changed, but %1 windows didn't go back.").arg(failures);
}

} // namespace

bool usableSlot(const WindowSlot &slot) {
    const QRectF &u = slot.unitFrame;
    return std::isfinite(u.x()) && std::isfinite(u.y()) && std::isfinite(u.width()) && std::isfinite(u.height()) &&
           u.width() > 0 && u.height() > 0;
}

DisplayLayouts decodeLayouts(const QByteArray &bytes) {
    DisplayLayouts layouts;
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isObject()) return layouts;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.value().isArray()) continue;
        QList<WindowSlot> places;
        for (const QJsonValue &value : it.value().toArray()) {
            try {
                places << slotFromJson(value);
            } catch (const JsonError &) {
                // One bad slot costs only itself.
            }
        }
        layouts.insert(it.key(), places);
    }
    return layouts;
}

QByteArray encodeLayouts(const DisplayLayouts &layouts) {
    QJsonObject object;
    for (auto it = layouts.begin(); it != layouts.end(); ++it) {
        QJsonArray places;
        for (const WindowSlot &slot : it.value()) {
            if (!usableSlot(slot)) continue;
            try {
                places.append(toJson(slot));
            } catch (const JsonError &) {
            }
        }
        object.insert(it.key(), places);
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

DisplayMemory::DisplayMemory(const Platform &platform, DiagnosticsLog *log, QObject *parent)
    : QObject(parent), p_(platform), log_(log) {
    if (const auto stored = p_.settings->data(layoutsKey)) layouts_ = decodeLayouts(*stored);
}

DisplayMemory::~DisplayMemory() {
    *alive_ = false;
    // Sleeping tasks wake on the next loop turn, see the controller gone and end.
    restoreTask_.cancel();
    saveTask_.cancel();
}

bool DisplayMemory::isMonitoring() const { return p_.settings->boolValue(monitoringKey).value_or(true); }

QStringList DisplayMemory::connectedUUIDs() const { return uuidsOf(WindowEngine::displays(p_)); }

void DisplayMemory::log(const QString &line) {
    if (log_) log_->logDiagnostic(line);
}

void DisplayMemory::start(WindowEngine *engine, AutoTiler *tiler) {
    if (started_) return;
    started_ = true;
    engine_ = engine;
    tiler_ = tiler;
    displayUUIDs_ = connectedUUIDs();

    // Not the space panels keep free: that alone moves no window back.
    connect(p_.displays, &Displays::arrangementChanged, this, &DisplayMemory::displaysChanged);
    connect(p_.workspace, &Workspace::notified, this, [this](WorkspaceEvent event, Pid) {
        if (event == WorkspaceEvent::willSleep)
            beforeSleep_ = connectedUUIDs();
        else if (event == WorkspaceEvent::didWake)
            displaysChanged();
    });
    if (engine) {
        connect(engine, &WindowEngine::windowsChanged, this, [this] {
            if (!tracking_) return;
            tracking_ = false;
            afterWindowsChanged();
        });
        tracking_ = true;
    }
}

QCoro::Task<> DisplayMemory::afterWindowsChanged() {
    const auto alive = alive_;
    co_await recheckRestored();
    if (!*alive) co_return;
    scheduleSave();
    tracking_ = true;
}

// ----- Display changes -----

void DisplayMemory::displaysChanged() {
    if (suspended_) {
        displayUUIDs_ = connectedUUIDs();
        return;
    }
    settling_ = true;
    saveTask_.cancel();
    restoreTask_.cancel();
    restoreTask_ = CancelToken();
    restoreSequence(restoreTask_, ++generation_);
}

bool DisplayMemory::displaysBack() const {
    const QSet<QString> now = asSet(connectedUUIDs());
    for (const QString &uuid : beforeSleep_)
        if (!now.contains(uuid)) return false;
    return true;
}

QCoro::Task<> DisplayMemory::restoreSequence(CancelToken token, quint64 generation) {
    const auto alive = alive_;
    Clock &clock = *p_.clock;
    co_await clock.sleep(firstPass, token);
    if (!*alive || token.isCancelled()) co_return;
    if (beforeSleep_.isEmpty()) {
        co_await restorePass(false, generation);
        if (!*alive) co_return;
    }
    co_await clock.sleep(debounce - firstPass, token);
    if (!*alive) co_return;
    const Millis deadline = clock.monotonicNow() + wakeWait;
    if (!beforeSleep_.isEmpty()) {
        while (!displaysBack() && clock.monotonicNow() < deadline && !token.isCancelled()) {
            co_await clock.sleep(wakePoll, token);
            if (!*alive) co_return;
        }
    }
    // The sequence that replaced this one ends settling.
    if (token.isCancelled()) co_return;
    beforeSleep_.clear();
    co_await restorePass(true, generation);
}

// ----- Passes -----

QCoro::Task<> DisplayMemory::restorePass(bool final, quint64 generation) {
    const auto alive = alive_;
    const QPointer<WindowEngine> engine = engine_;
    const QPointer<AutoTiler> tiler = tiler_;
    const auto newest = [&] { return generation == generation_; };
    // Paused: nothing moves; the displays are noted as a paused change notes them.
    const auto endSuspended = [&] {
        if (!final || !newest()) return;
        displayUUIDs_ = connectedUUIDs();
        settling_ = false;
    };

    if (!engine || !tiler) {
        if (final && newest()) settling_ = false;
        co_return;
    }
    if (suspended_) {
        endSuspended();
        co_return;
    }

    const QList<Display> displays = WindowEngine::displays(p_);
    const QStringList connected = uuidsOf(displays);
    const QStringList added = final ? missingStrings(displayUUIDs_, connected) : QStringList();

    engine->refresh();
    whenRestored_.clear();
    tiler->reflow(true);
    if (resyncStrip) resyncStrip();
    const bool moveAll = !tiler->isOn() && !(stripIsOn && stripIsOn());

    if (!isMonitoring()) {
        if (final) finishFinal(generation, connected, added);
        co_return;
    }

    const QList<WindowSlot> places = slotsForCurrentDisplays(layouts_, displays);
    if (places.isEmpty()) {
        if (final && newest()) {
            setProblem(std::nullopt);
            finishFinal(generation, connected, added);
        }
        co_return;
    }

    QList<AXWindow> movers;
    QStringList bundleIDs;
    QList<quint32> windowIDs;
    for (const AXWindow &w : engine->windows()) {
        if (!w.appHidden && !moveAll) continue;
        // A window the strip minimised to park it reads as hidden, yet its place is the strip's.
        if (stripHolds && stripHolds(w.id())) continue;
        const auto rule = tiler->rules().constFind(w.bundleID.value_or(QString()));
        if (rule != tiler->rules().constEnd() && rule->kind != AppRule::Action::Kind::floating) continue;
        movers << w;
        bundleIDs << w.bundleID.value_or(QString());
        windowIDs << w.windowID;
    }

    DeskScene scene;
    scene.id = QUuid::createUuid();
    scene.layouts.insert(displaySetKey(connected), places);
    const QList<std::optional<QRectF>> targets = targetFrames(scene, displays, bundleIDs, windowIDs);

    int failures = 0;
    for (qsizetype i = 0; i < std::min(movers.size(), targets.size()); ++i) {
        if (suspended_) break;
        const AXWindow &w = movers[i];
        if (!targets[i] || WindowEngine::framesMatch(w.frame, *targets[i])) continue;
        if (w.minimized) {
            whenRestored_.insert(w.id(), *targets[i]);
            continue;
        }
        const bool placed = co_await engine->setFrame(w, *targets[i]);
        if (!*alive) co_return;
        if (!engine) {
            if (final && newest()) settling_ = false;
            co_return;
        }
        if (!placed) ++failures;
    }

    if (!final || !newest()) co_return;
    if (suspended_) {
        endSuspended();
        co_return;
    }
    if (failures > 0) {
        setProblem(translatedFailure(failures));
        log(failureSentence(failures));
    } else {
        setProblem(std::nullopt);
        log(QStringLiteral("Displays changed; windows put back on %1 display%2")
                .arg(connected.size())
                .arg(connected.size() == 1 ? QString() : QStringLiteral("s")));
    }
    finishFinal(generation, connected, added);
}

void DisplayMemory::finishFinal(quint64 generation, const QStringList &connected, const QStringList &added) {
    if (generation != generation_) return;
    if (asSet(displayUUIDs_) != asSet(connected)) markGuideStep(*p_.settings, GuideStep::monitor);
    displayUUIDs_ = connected;
    onConnect(added);
    settling_ = false;
}

void DisplayMemory::setProblem(const std::optional<QString> &problem) {
    if (problem_ == problem) return;
    problem_ = problem;
    emit problemChanged();
}

QCoro::Task<> DisplayMemory::recheckRestored() {
    if (whenRestored_.isEmpty() || settling_ || suspended_ || !engine_) co_return;
    QList<AXWindow> candidates;
    for (const AXWindow &w : engine_->windows())
        if (!w.minimized && whenRestored_.contains(w.id())) candidates << w;
    if (candidates.isEmpty()) co_return;

    const auto alive = alive_;
    co_await p_.clock->sleep(recheckDelay);
    if (!*alive) co_return;
    // A restore sequence that began meanwhile chooses afresh.
    if (settling_) co_return;
    for (const AXWindow &candidate : candidates) {
        if (suspended_ || settling_) break;
        const auto entry = whenRestored_.constFind(candidate.id());
        if (entry == whenRestored_.constEnd()) continue;
        const QPointer<WindowEngine> engine = engine_;
        if (!engine) co_return;
        // As it is now, not as it was before the wait: minimised again, it waits
        // for its next showing; taken into the strip, it is the strip's.
        const std::optional<AXWindow> w = engine->window(candidate.id());
        if (w && w->minimized && !(stripHolds && stripHolds(w->id()))) continue;
        const QRectF target = *entry;
        whenRestored_.erase(entry);
        if (!w || (stripHolds && stripHolds(w->id())) || WindowEngine::framesMatch(w->frame, target)) continue;
        const bool placed = co_await engine->setFrame(*w, target);
        if (!*alive) co_return;
        log(placed ? QStringLiteral("A restored window went back to its place")
                   : QStringLiteral("A restored window didn't go back to its place"));
    }
    if (!engine_) co_return;
    QSet<QString> listed;
    for (const AXWindow &w : engine_->windows())
        listed.insert(w.id());
    whenRestored_.removeIf([&](const auto &entry) { return !listed.contains(entry.key()); });
}

// ----- Saving -----

void DisplayMemory::scheduleSave() {
    if (settling_ || suspended_ || !isMonitoring()) return;
    saveTask_.cancel();
    saveTask_ = CancelToken();
    saveLater(saveTask_);
}

QCoro::Task<> DisplayMemory::saveLater(CancelToken token) {
    const auto alive = alive_;
    co_await p_.clock->sleep(saveDelay, token);
    if (!*alive || token.isCancelled() || settling_) co_return;
    // Nothing is remembered while the strip lays windows out.
    if (stripIsOn && stripIsOn()) co_return;
    if (!engine_) co_return;
    save();
}

void DisplayMemory::save() {
    const QList<Display> displays = WindowEngine::displays(p_);
    // Only for the displays the last final pass (or start) agreed on.
    if (uuidsOf(displays) != displayUUIDs_) return;
    QList<CapturedWindow> captured;
    for (const AXWindow &w : engine_->windows())
        if (!w.minimized && !w.appHidden && w.bundleID) captured << CapturedWindow::from(w);
    Capture capture = capturePlaces(captured, displays);
    capture.places.removeIf([](const WindowSlot &slot) { return !usableSlot(slot); });
    if (capture.places.isEmpty()) return;
    layouts_.insert(capture.key,
                    mergeLiveWindows(capture.places, layouts_.value(capture.key), WindowEngine::allWindowIDs(p_)));
    p_.settings->set(layoutsKey, encodeLayouts(layouts_));
}

} // namespace tw
