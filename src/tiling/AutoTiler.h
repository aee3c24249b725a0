#pragma once

#include "engine/AXWindow.h"
#include "engine/Display.h"
#include "engine/WindowEngine.h"
#include "model/DisplayModel.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "tiling/AppRule.h"
#include "tiling/TileGeometry.h"
#include "tiling/TileKind.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSizeF>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace tw {

class DiagnosticsLog;

// Lays the windows of every display out in tiles as they open and close.
// Main thread only; one instance for the life of the program.
//
// Everything that wants the windows laid out again ends in reflow(): engine
// changes (unforced), setting changes, commands and other subsystems (forced).
// Only one layout pass runs at a time: a reflow asked for during a pass runs
// once after it (forced when any of those asked was). While a drag is in
// progress (dragStart() not empty) nothing runs; a forced reflow asked for
// meanwhile runs once when the drag ends.
class AutoTiler : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isOn READ isOn WRITE setIsOn NOTIFY isOnChanged)
    Q_PROPERTY(tw::TileKind kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(bool snapping READ snapping WRITE setSnapping NOTIFY snappingChanged)
    Q_PROPERTY(double mainShare READ mainShare WRITE setMainShare NOTIFY mainShareChanged)
    Q_PROPERTY(tw::Overflow overflow READ overflow WRITE setOverflow NOTIFY overflowChanged)
    Q_PROPERTY(int windowsPerScreen READ windowsPerScreen WRITE setWindowsPerScreen NOTIFY windowsPerScreenChanged)
    Q_PROPERTY(QStringList tileAnyway READ tileAnywayList NOTIFY tileAnywayChanged)
    Q_PROPERTY(double gap READ gap WRITE setGap NOTIFY gapChanged)
    Q_PROPERTY(bool swapNeedsCommand READ swapNeedsCommand WRITE setSwapNeedsCommand NOTIFY swapNeedsCommandChanged)
    Q_PROPERTY(bool held READ held WRITE setHeld NOTIFY heldChanged)
    Q_PROPERTY(int screensChanged READ screensChanged NOTIFY screensChangedChanged)
    Q_PROPERTY(QString paused READ pausedText NOTIFY pausedChanged)
    Q_PROPERTY(bool suspended READ suspended WRITE setSuspended NOTIFY suspendedChanged)

public:
    using Rules = QMap<QString, AppRule::Action>;
    using Sizes = QHash<QString, QSizeF>;

    static constexpr double defaultMainShare = 0.6;
    static constexpr double minMainShare = 0.35;
    static constexpr double maxMainShare = 0.8;
    static constexpr double defaultGap = 8.0;
    static constexpr double maxGap = 100.0;
    static constexpr double minMaxWindowWidth = 200.0;
    static constexpr int maxWindowsPerScreen = 1000; // 0 is no limit

    static inline const QString pausedByApp = QStringLiteral("Tidewell is paused.");
    static inline const QString pausedByStageManager = QStringLiteral("Auto-tile is paused while Stage Manager is on.");

    // Reads every setting from the platform's store; lays nothing out. `log`
    // receives "Auto-tile on/off" and may be null.
    explicit AutoTiler(const Platform &platform, DiagnosticsLog *log = nullptr, QObject *parent = nullptr);
    ~AutoTiler() override;

    // Binds the engine: restores floated windows, follows the engine's change
    // counter, counts screen changes, watches Stage Manager and installs the
    // global mouse monitor. A second call does nothing.
    void start(WindowEngine *engine);
    WindowEngine *engine() const { return engine_; }

    // Called after the application installs them.
    std::function<void()> onTurnedOn = [] {};
    std::function<void()> onTurnedOff = [] {};

    // --- Settings (each setter writes its key; layout ones reflow with force) ---
    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    TileKind kind() const { return kind_; }
    void setKind(TileKind kind);
    bool snapping() const { return snapping_; }
    void setSnapping(bool on);
    double mainShare() const { return mainShare_; }
    void setMainShare(double share); // held within 0.35 to 0.8
    Overflow overflow() const { return overflow_; }
    void setOverflow(Overflow overflow);
    int windowsPerScreen() const { return windowsPerScreen_; }
    void setWindowsPerScreen(int count); // held within 0 to 1000
    const QSet<QString> &tileAnyway() const { return tileAnyway_; }
    QStringList tileAnywayList() const { return QStringList(tileAnyway_.begin(), tileAnyway_.end()); }
    double gap() const { return gap_; }
    void setGap(double gap); // held within 0 to 100
    bool swapNeedsCommand() const { return swapNeedsCommand_; }
    void setSwapNeedsCommand(bool on);
    const std::optional<Reserve> &reserveAll() const { return reserveAll_; }
    void setReserveAll(const std::optional<Reserve> &reserve);
    bool held() const { return held_; }
    void setHeld(bool held);
    const std::optional<QSet<QString>> &onlyApps() const { return onlyApps_; }
    void setOnlyApps(const std::optional<QSet<QString>> &apps);
    const Rules &rules() const { return rules_; }
    // Replaces the whole map as other subsystems do (no store, no reflow);
    // setRule is the user's path.
    void setRules(const Rules &rules);
    QList<AppRule> rulesList() const;
    const QMap<QString, DisplaySettings> &displaySettings() const { return displaySettings_; }
    int screensChanged() const { return screensChanged_; }
    const std::optional<QString> &paused() const { return paused_; }
    QString pausedText() const { return paused_.value_or(QString()); }
    bool suspended() const { return suspended_; }
    void setSuspended(bool suspended);

    // Quitting: holds the tiler, ends every wait of the pass in flight and
    // ends the pass at its next step (nothing learned after this).
    void stop();
    bool isStopping() const { return stopping_.isCancelled(); }

    // --- Working state, read by the commands, other subsystems and tests ---
    const QSet<QString> &floated() const { return floated_; }
    const QSet<QString> &away() const { return away_; }
    const QStringList &order() const { return order_; }
    void setOrder(const QStringList &order); // stores "tileOrder" when it changed
    const QSet<QString> &tiled() const { return tiled_; }
    const QSet<QString> &floating() const { return floating_; }
    const Sizes &minimumSizes() const { return minimumSizes_; }
    const Sizes &maximumSizes() const { return maximumSizes_; }
    bool applying() const { return applying_; }
    bool reflowPending() const { return reflowPending_; }
    QStringList tiledInOrder() const;

    // --- Deciding what to tile ---
    void reflow(bool force);
    bool isTileable(const AXWindow &window) const;

    // --- Displays and areas ---
    DisplaySettings settingsForDisplay(const QString &displayKey) const;
    void setSettingsForDisplay(const DisplaySettings &settings, const QString &displayKey);
    DisplayShape shapeForDisplay(const Display &display) const;
    // Every connected display's tiling areas (reserve taken off, virtual screens split).
    QList<Display> areas() const;
    // The area that shares the largest surface with rect; the earlier one on ties
    // (so a rect that meets none belongs to the first).
    static std::optional<Display> areaForRect(const QList<Display> &areas, const QRectF &rect);
    DisplayShape shapeForArea(const Display &area) const;
    TileKind kindForArea(const Display &area) const;
    int slotCount(TileKind kind) const;

    // --- Rules, floating, tile-anyway ---
    void setRule(const std::optional<AppRule::Action> &action, const QString &bundleID);
    void setFloating(bool floatIt, const AXWindow &window);
    void setTileAnyway(bool on, const QString &bundleID);
    void keepInSpot(const QString &bundleID);
    void forgetSizes();

    // --- Commands ---
    void resizeMain(int step);
    void cycleStack();
    QCoro::Task<> moveToDisplay(int step);
    QList<AXWindow> stack(const AXWindow &window) const;
    int stackedCount() const;
    void bringForward(const AXWindow &window);
    void makeMain(const AXWindow &window);

    // --- Drag hooks (the drag code in this folder drives these) ---
    // Frames of every listed window at mouse-down; not empty while a drag or
    // its drop is in progress, and reflow does nothing meanwhile. The drop
    // empties it as its last step and then asks for the reflow it needs; a
    // forced reflow asked for during the drag follows on the next turn,
    // unless the drop's own came first.
    const QHash<QString, QRectF> &dragStart() const { return dragStart_; }
    void setDragStart(const QHash<QString, QRectF> &frames) { dragStart_ = frames; }
    void clearDragStart();
    bool dragInProgress() const { return !dragStart_.isEmpty(); }
    // The window under the pointer at mouse-down.
    std::optional<QString> grabbed;
    // Receives left mouse down, dragged and up events of other applications
    // from the monitor that start() installs.
    // `onFrame` tells whether a mouse-down landed on a window's frame or title bar.
    using MouseHandler = std::function<void(MouseEventKind kind, bool shift, bool command, bool onFrame)>;
    void setMouseHandler(MouseHandler handler) { mouseHandler_ = std::move(handler); }
    bool hasMouseMonitor() const { return monitor_.has_value(); }
    const Platform &platform() const { return p_; }

    // Learned sizes as stored: bundle id -> [width, height]; malformed entries dropped.
    static Sizes sizesFromDefaults(const QVariantMap &dictionary);

signals:
    void isOnChanged();
    void kindChanged();
    void snappingChanged();
    void mainShareChanged();
    void overflowChanged();
    void windowsPerScreenChanged();
    void tileAnywayChanged();
    void gapChanged();
    void swapNeedsCommandChanged();
    void reserveAllChanged();
    void heldChanged();
    void onlyAppsChanged();
    void rulesChanged();
    void displaySettingsChanged();
    void screensChangedChanged();
    void pausedChanged();
    void suspendedChanged();

private:
    void readSettings();
    void followEngine();
    void checkStageManager();
    void noteFront();
    void setFloated(const QSet<QString> &floated);
    void setPaused(const std::optional<QString> &reason);
    void saveRules();
    void saveDisplaySettings();
    void saveTileAnyway();
    void saveSizes();
    void recordNewWindows(int count);
    void beep();

    void arrangeFixed(bool force);
    QCoro::Task<> apply(QList<AXWindow> candidates, QPointer<WindowEngine> engine, QList<AXWindow> fixedWindows);
    QCoro::Task<> applyFixed(QList<AXWindow> windows, QPointer<WindowEngine> engine);
    QCoro::Task<> placeFixedRuleWindows(QList<AXWindow> windows, QPointer<WindowEngine> engine);
    void endPass(bool learned);
    // True when the pass must end here (no engine, quitting, or its token
    // cancelled by turning tiling off); it is then over.
    bool passCut(const QPointer<WindowEngine> &engine, const CancelToken *pass = nullptr);
    void learnFrom(const AXWindow &window, const QRectF &target, bool &learned);
    // The window's resize steps; zero on a side it sizes freely, and none
    // asked of an application the engine leaves alone this turn.
    static QSizeF resizeIncrement(WindowEngine &engine, const AXWindow &window);
    // Where a window that sizes in steps goes when it ended less than a step
    // short of target: centred in it. nullopt when it is no such window or fills it.
    std::optional<QRectF> centredInSteps(WindowEngine &engine, const AXWindow &window, const QRectF &target) const;
    // Every frame the tiler sets goes through here: a frame without area is never sent.
    QCoro::Task<bool> setFrame(QPointer<WindowEngine> engine, const AXWindow &window, QRectF target);

    std::optional<AXWindow> commandTarget() const;
    QList<AXWindow> windowsInArea(const Display &area, const QList<Display> &areaList) const;
    int stackStart(const Display &area) const;
    void rotateStackInOrder(const QStringList &stackKeys, const QStringList &rotated);
    void raiseWindow(const AXWindow &window);

    Platform p_;
    DiagnosticsLog *log_;
    QPointer<WindowEngine> engine_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    CancelToken stopping_;
    // The frame settings of the tiler in flight; cancelled (and replaced)
    // when tiling turns off, so a pass does not write on after it.
    CancelToken passEnd_;

    bool isOn_ = false;
    TileKind kind_ = TileKind::grid;
    bool snapping_ = false;
    double mainShare_ = defaultMainShare;
    Overflow overflow_ = Overflow::stack;
    int windowsPerScreen_ = 0;
    QSet<QString> tileAnyway_;
    double gap_ = defaultGap;
    bool swapNeedsCommand_ = false;
    std::optional<Reserve> reserveAll_;
    bool held_ = false;
    std::optional<QSet<QString>> onlyApps_;
    Rules rules_;
    QMap<QString, DisplaySettings> displaySettings_;
    int screensChanged_ = 0;
    std::optional<QString> paused_;
    bool suspended_ = false;

    QSet<QString> floated_;
    QSet<QString> away_;
    QSet<QString> heldInSpot_;
    QStringList order_;
    QSet<QString> tiled_;
    QSet<QString> floating_;
    Sizes minimumSizes_;
    Sizes maximumSizes_;
    bool applying_ = false;
    bool reflowPending_ = false;
    bool dragReflowPending_ = false; // a forced reflow was asked for during a drag
    bool unforcedPending_ = false;   // an unforced reflow arrived while applying
    bool laidOut_ = false;           // a layout pass has started since start()
    // Applications frontmost at an engine change, or activated or launched,
    // since the last reflow that listed a window of theirs: in a burst each new
    // window's application is frontmost only until the next one comes, and
    // their windows count as the frontmost's.
    QSet<Pid> frontSince_;

    std::optional<QMetaObject::Connection> monitor_;
    MouseHandler mouseHandler_;
    QHash<QString, QRectF> dragStart_;

    bool started_ = false;
    bool followScheduled_ = false;
    bool stageManagerWasOn_ = false;
    TimerHandle stageManagerWatch_;
};

} // namespace tw
