#pragma once

#include "engine/Display.h"
#include "model/DeskScene.h"
#include "platform/Platform.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace tw {

class AutoTiler;
class DiagnosticsLog;
class WindowEngine;

using DisplayLayouts = QMap<QString, QList<WindowSlot>>;

// The stored "displayMemory" value, set by set and slot by slot: a set or slot
// that cannot be read is left out, the rest is kept. Anything that is not a
// JSON object gives nothing.
DisplayLayouts decodeLayouts(const QByteArray &bytes);
// Compact JSON. Slots whose unit frame JSON cannot hold, or that cover
// nothing, are left out, so the result is always whole.
QByteArray encodeLayouts(const DisplayLayouts &layouts);
// A unit frame a window can be put back to: finite and not empty.
bool usableSlot(const WindowSlot &slot);

// Remembers where every window stood for each set of connected displays and
// puts the windows back when that set changes or the machine wakes. One
// instance for the life of the program, main thread only.
//
// A display change starts a restore sequence: a quick pass 0.4 s later, the
// final pass 1.1 s after the quick one ends (after a wake, once the displays
// seen at sleep are back, at most 10 s later). Every newer change replaces the
// sequence; only the newest one's final pass reports and ends `settling`.
// Windows minimised when a pass wanted them are moved once shown again. Places
// are saved 2 s after the window list last changed.
class DisplayMemory : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString problem READ problemText NOTIFY problemChanged)
public:
    static constexpr Millis wakeWait{10000};
    static constexpr Millis debounce{1500};
    static constexpr Millis firstPass{400};
    static constexpr Millis wakePoll{500};
    static constexpr Millis recheckDelay{600};
    static constexpr Millis saveDelay{2000};

    static inline const QString layoutsKey = QStringLiteral("displayMemory");
    static inline const QString monitoringKey = QStringLiteral("monitorMemory");

    // Reads the remembered places; nothing else starts. `log` may be null.
    explicit DisplayMemory(const Platform &platform, DiagnosticsLog *log = nullptr, QObject *parent = nullptr);
    ~DisplayMemory() override;

    // Follows display changes, sleep and wake, and the engine's window list.
    // Runs no pass and saves nothing by itself. A second call does nothing.
    void start(WindowEngine *engine, AutoTiler *tiler);
    bool isStarted() const { return started_; }

    // Installed by the application. Empty: there is no strip.
    std::function<bool()> stripIsOn;
    std::function<void()> resyncStrip;
    // Whether the strip holds the window (by key): the strip places it, so no pass moves it.
    std::function<bool(const QString &key)> stripHolds;
    // UUIDs of the displays new since the last final pass, in screen order.
    std::function<void(const QStringList &uuids)> onConnect = [](const QStringList &) {};

    // While the program is paused: display changes only note the displays,
    // passes move nothing, and no re-check or save starts.
    bool suspended() const { return suspended_; }
    void setSuspended(bool suspended) { suspended_ = suspended; }

    // What the last final pass left out of place; none when all went back.
    const std::optional<QString> &problem() const { return problem_; }
    QString problemText() const { return problem_.value_or(QString()); }

    // "monitorMemory", true unless it holds false.
    bool isMonitoring() const;

    void displaysChanged();
    // `generation` names the sequence the pass belongs to; a final pass of a
    // sequence a newer display change replaced reports nothing.
    QCoro::Task<> restorePass(bool final, quint64 generation);
    QCoro::Task<> recheckRestored();
    void scheduleSave();

    // State, for the application and tests.
    bool settling() const { return settling_; }
    const DisplayLayouts &layouts() const { return layouts_; }
    const QStringList &displayUUIDs() const { return displayUUIDs_; }
    const QStringList &beforeSleep() const { return beforeSleep_; }
    const QHash<QString, QRectF> &whenRestored() const { return whenRestored_; }
    quint64 generation() const { return generation_; }

signals:
    void problemChanged();

private:
    QCoro::Task<> restoreSequence(CancelToken token, quint64 generation);
    QCoro::Task<> afterWindowsChanged();
    QCoro::Task<> saveLater(CancelToken token);
    void save();
    void finishFinal(quint64 generation, const QStringList &connected, const QStringList &added);
    void setProblem(const std::optional<QString> &problem);
    bool displaysBack() const;
    QStringList connectedUUIDs() const;
    void log(const QString &line);

    Platform p_;
    DiagnosticsLog *log_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    std::optional<QString> problem_;
    bool suspended_ = false;
    QPointer<WindowEngine> engine_;
    QPointer<AutoTiler> tiler_;
    DisplayLayouts layouts_;
    QStringList displayUUIDs_;
    bool settling_ = false;
    CancelToken restoreTask_;
    CancelToken saveTask_;
    bool started_ = false;
    bool tracking_ = false;
    QHash<QString, QRectF> whenRestored_;
    QStringList beforeSleep_;
    quint64 generation_ = 0;
};

} // namespace tw
