#pragma once

#include "LayoutHistory.h"
#include "Placement.h"
#include "SceneExtras.h"
#include "SceneStrip.h"

#include "engine/AXWindow.h"
#include "model/DeskScene.h"
#include "platform/Platform.h"
#include "tiling/AppRule.h"
#include "tiling/TileKind.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

namespace tw {

class AutoTiler;
class DiagnosticsLog;
class SceneLibrary;
class WindowEngine;

// Knows which Scene is current and runs, one at a time, every operation that
// rearranges the whole desk: switching to a Scene, undoing the last layout,
// leaving, the desk's strip and auto-tile toggles, laying out again and
// tidying. Main thread only; one instance for the life of the program.
//
// A switch or undo asked for while one runs is parked (one deep, the newer
// replacing the older of either kind) and runs when the running one ends; the
// other operations are dropped meanwhile.
class SceneSwitcher : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString current READ currentText NOTIFY currentChanged)
    Q_PROPERTY(QString previous READ previousText NOTIFY previousChanged)
    Q_PROPERTY(bool switching READ switching NOTIFY switchingChanged)
    Q_PROPERTY(QString problem READ problemText NOTIFY problemChanged)
    Q_PROPERTY(QString arrangementProblem READ arrangementProblemText NOTIFY arrangementProblemChanged)
    Q_PROPERTY(bool deskStrip READ deskStrip WRITE setDeskStrip NOTIFY deskStripChanged)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY canUndoChanged)

public:
    // How long a switch waits for windows of applications it launched, and of
    // those it asked to reopen.
    static constexpr Millis launchWait{5000};
    static constexpr Millis reopenWait{2000};
    // The longest wait for the desk to list an application the switch started.
    static constexpr Millis openWait{10000};
    // How long windows that open after the switch are still placed.
    static constexpr Millis lateWait{90000};
    static constexpr qsizetype historyLimit = 10;

    // One recorded desk, for undo.
    struct Snapshot {
        QList<QPair<AXWindow, QRectF>> frames;
        QList<Pid> hidden;   // applications the operation hid; undo shows them
        QList<Pid> unhidden; // applications it showed; undo hides them
        std::optional<QUuid> scene;
        bool autoTile = false;
        bool strip = false;
        std::optional<QSet<QString>> onlyApps;
        std::optional<TileKind> kind; // recorded by tidying only
        Wallpapers wallpapers;
        bool wallpaperLost = false;
    };

    using SwitchedHandler = std::function<void(const DeskScene &scene, std::optional<QUuid> left, bool handled)>;

    // `library` is where a parked request looks its Scene up again; may be null.
    SceneSwitcher(const Platform &platform, WindowEngine *engine, AutoTiler *tiler, DiagnosticsLog *log,
                  SceneLibrary *library = nullptr, QObject *parent = nullptr);
    ~SceneSwitcher() override;

    // --- Observed state ---
    std::optional<QUuid> current() const { return current_; }
    void setCurrent(std::optional<QUuid> id);
    QString currentText() const { return current_ ? current_->toString(QUuid::WithoutBraces) : QString(); }
    std::optional<QUuid> previous() const { return previous_; }
    void setPrevious(std::optional<QUuid> id);
    QString previousText() const { return previous_ ? previous_->toString(QUuid::WithoutBraces) : QString(); }
    bool switching() const { return switching_; }
    std::optional<QString> problem() const { return problem_; }
    void setProblem(std::optional<QString> text);
    QString problemText() const { return problem_.value_or(QString()); }
    std::optional<QString> arrangementProblem() const { return arrangementProblem_; }
    QString arrangementProblemText() const { return arrangementProblem_.value_or(QString()); }
    bool deskStrip() const { return deskStrip_; }
    void setDeskStrip(bool on);
    bool canUndo() const { return !history_.isEmpty(); }
    // The user closed the notice of a failed arrangement.
    void clearArrangementProblem() { setArrangementProblem(std::nullopt); }

    // --- What the application installs ---
    void setStrip(SceneStrip *strip) { strip_ = strip; }
    SceneStrip *strip() const { return strip_; }
    // Null puts back the desk without extras.
    void setExtras(SceneExtras *extras);
    SceneExtras &extras() const { return *extras_; }
    SwitchedHandler onSwitched = [](const DeskScene &, std::optional<QUuid>, bool) {};
    std::function<void(const QUuid &)> onLeaving = [](const QUuid &) {};
    // This program's own desktop id: it is never hidden or spared.
    QString ownBundleID = QStringLiteral("tidewell");
    // Its own process, whatever id the desk gives its windows.
    Pid ownPid;
    bool isOwnApp(const RunningApp &app) const { return app.pid == ownPid || app.bundleID == ownBundleID; }
    // Awaited before a switch moves its first window (none: nothing): the
    // switch picture shows first, and its drawing never comes between two
    // paced moves.
    std::function<QCoro::Task<>()> beforeMoving;

    // --- Switching ---
    // What every switch request does: parks it while another operation runs,
    // else switches and then runs what was parked meanwhile.
    QCoro::Task<> requestSwitch(DeskScene scene, std::function<void()> reportFailure = {},
                                std::function<void(int)> onPlaced = {});
    // One switch, start to end. Callers hold `switching` (requestSwitch does).
    QCoro::Task<> switchTo(DeskScene scene, std::function<void(int)> onPlaced, std::function<void()> reportFailure);
    // Runs what is parked, a parked undo first, until nothing is.
    QCoro::Task<> runQueued();
    // Takes the Scene that was current at the last run as current again when
    // the desk still looks like it; restores the desk's own strip.
    void adoptRememberedScene(const QList<DeskScene> &scenes);

    // --- Undo ---
    // `scenes` is the whole library (archived included), for the sound and
    // look of the Scene the undo returns to; a parked undo reads the library again.
    QCoro::Task<> undo(QList<DeskScene> scenes);
    const LayoutHistory<Snapshot> &history() const { return history_; }

    // --- Operations that rearrange the desk in place ---
    void leave();
    void toggleDeskStrip(bool on);
    void toggleDeskAutoTile(bool on);
    QCoro::Task<> layOutAgain(DeskScene scene);
    QCoro::Task<> tidyDesk(std::optional<TileKind> kind = std::nullopt);

    // Quitting: nothing new starts from here on and what is parked is
    // dropped; the operation in flight runs to its end.
    void stop();

    // Logs the message and adds it to `problem`.
    void report(const QString &message);

    // --- For tests and the panel ---
    bool hasParkedSwitch() const { return nextScene_.has_value(); }
    bool hasParkedUndo() const { return undoNext_.has_value(); }
    // The Scene a running switch goes to, and the Scene of a parked switch.
    std::optional<QUuid> switchingTo() const { return switchingTo_; }
    std::optional<QUuid> parkedScene() const { return nextScene_ ? std::optional(nextScene_->scene.id) : std::nullopt; }
    const QSet<QString> &noWindowOnReopen() const { return noWindowOnReopen_; }
    // Late placements still running (a cancelled one ends at its next wake-up).
    int latePlacements() const { return latePlacements_; }

signals:
    void currentChanged();
    void previousChanged();
    void switchingChanged();
    void problemChanged();
    void arrangementProblemChanged();
    void deskStripChanged();
    void canUndoChanged();

private:
    struct Parked {
        DeskScene scene;
        std::function<void()> reportFailure;
        quint64 sequence = 0; // the request's number
    };

    void setSwitching(bool on);
    void setArrangementProblem(std::optional<QString> text);
    void saveCurrent();
    void log(const QString &line);
    void pushSnapshot(Snapshot snapshot);
    Snapshot deskSnapshot();
    QSet<QString> keptApps(const DeskScene &scene);
    QMap<QString, AppRule::Action> tilerRules() const;
    void parkSwitch(Parked request);
    std::optional<DeskScene> freshScene(const DeskScene &parked) const;
    QCoro::Task<> placeLateWindows(QStringList pending, DeskScene scene, CancelToken token);
    struct Run;
    // The end of a switch; it never suspends, so observers see its changes together.
    void finish(const DeskScene &scene, const std::function<void(int)> &onPlaced,
                const std::function<void()> &reportFailure, Run &run);
    // Leaves the desk with no current Scene, as leaving does; `stripScene` is
    // the Scene whose strip is handed back.
    void endWithoutScene(const QUuid &stripScene);
    void setHistory(const std::function<void(LayoutHistory<Snapshot> &)> &change);

    Platform p_;
    QPointer<WindowEngine> engine_;
    QPointer<AutoTiler> tiler_;
    DiagnosticsLog *log_;
    QPointer<SceneLibrary> library_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    NoSceneExtras noExtras_;
    SceneExtras *extras_ = &noExtras_;
    SceneStrip *strip_ = nullptr;

    std::optional<QUuid> current_;
    std::optional<QUuid> previous_;
    bool switching_ = false;
    std::optional<QString> problem_;
    std::optional<QString> arrangementProblem_;
    bool deskStrip_ = false;
    LayoutHistory<Snapshot> history_{historyLimit};
    std::optional<CancelToken> lateTask_;
    int latePlacements_ = 0;
    QSet<QString> noWindowOnReopen_;
    std::optional<Parked> nextScene_;
    std::optional<QUuid> switchingTo_;
    std::optional<QList<DeskScene>> undoNext_;
    bool stopped_ = false;
    quint64 requests_ = 0; // switch and undo requests so far
};

} // namespace tw
