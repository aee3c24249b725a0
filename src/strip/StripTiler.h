#pragma once

#include "SavedStrip.h"
#include "StripMembership.h"
#include "StripModel.h"

#include "engine/WindowEngine.h"
#include "platform/Platform.h"
#include "tiling/AutoTiler.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QUuid>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace tw {

class DiagnosticsLog;

// The scrolling strip: for every display, its tileable windows as one row of
// columns (stacks) wider than the screen. Main thread only; the application
// makes one and keeps it for the life of the program.
//
// Strips are held per display key in strips(). A Scene change hands them over
// with switchScene() (kept in memory per Scene id); a display that goes away
// keeps its strip in unplugged() until it returns; the strips of the displays
// seen in this run are saved under "stripSaved" whenever one settles.
class StripTiler : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isOn READ isOn WRITE setOn NOTIFY stripOnChanged)
    Q_PROPERTY(tw::StripCentre centre READ centre WRITE setCentre NOTIFY centreChanged)
    Q_PROPERTY(QList<double> presets READ presets WRITE setPresets NOTIFY presetsChanged)
    Q_PROPERTY(tw::StripSpeed speed READ speed WRITE setSpeed NOTIFY speedChanged)
    Q_PROPERTY(bool wheel READ wheel WRITE setWheel NOTIFY wheelChanged)
    Q_PROPERTY(int swipeFingers READ swipeFingers WRITE setSwipeFingers NOTIFY swipeFingersChanged)
    Q_PROPERTY(bool suspended READ suspended WRITE setSuspended NOTIFY suspendedChanged)

public:
    using Strip = tw::Strip;
    using Refused = StripRefused;
    using Strips = QMap<QString, Strip>;
    // std::nullopt stands for the desk without a Scene.
    using SceneKey = std::optional<QUuid>;

    static constexpr double gap = strip::gap;
    // How long a returning display's windows stay in its strip while they travel home.
    static constexpr Millis homingTime{2000};

    // Reads the five settings; starts nothing. `log` may be null.
    explicit StripTiler(const Platform &platform, DiagnosticsLog *log = nullptr, QObject *parent = nullptr);
    ~StripTiler() override;

    // Installs the engine observation, the focus and Mission Control callbacks,
    // the workspace observer, the wheel and mouse-up monitors and (while on
    // with swipes chosen) the gesture tap. They stay for the life of the program.
    void attach(WindowEngine *engine, AutoTiler *tiler);

    // --- On, off and suspended ---
    bool isOn() const { return isOn_; }
    // Every call runs the reaction, also with the value already held: off
    // stops the motion and gives back the holds (windows stay; releaseWindows
    // puts them back); on forgets the placed frames and syncs at once.
    void setOn(bool on);
    bool suspended() const { return suspended_; }
    // Resuming (false) always syncs at once; suspending does nothing more.
    void setSuspended(bool suspended);

    // --- Settings (every call writes the key; none re-lays out) ---
    StripCentre centre() const { return centre_; }
    void setCentre(StripCentre centre);
    const QList<double> &presets() const { return presets_; }
    // A list outside 10 to 100 percent, or empty, becomes the default list.
    void setPresets(const QList<double> &presets);
    StripSpeed speed() const { return speed_; }
    void setSpeed(StripSpeed speed);
    bool wheel() const { return wheel_; }
    void setWheel(bool on);
    int swipeFingers() const { return swipeFingers_; }
    // 3 or more makes the gesture tap while the strip is on; anything else removes it.
    void setSwipeFingers(int fingers);

    // --- The Scene switcher's and display memory's calls ---
    // Keeps the current strips under `from` and takes up those kept under
    // `to` (none: no strips, built afresh from the windows on screen). Same
    // Scene (or none to none): nothing. Moves no window, saves nothing.
    void switchScene(SceneKey from, SceneKey to);
    // Puts every strip window back inside its display at once, unchecked.
    // The strips, their focus and isOn stay.
    void releaseWindows();
    // Gives back every enhanced-interface hold the strip took.
    void releaseHolds();
    // After display memory moved windows: re-lays out the strips at once (while on).
    void resync();
    // The engine's Mission Control callback.
    void missionControlChanged(bool open);
    // Makes or removes the gesture tap: held while on with swipeFingers above 2.
    void updateSwipeTap();

    // --- Sync and saved strips ---
    // Brings every display's strip into line with the windows on screen.
    void sync(bool animated);

    // --- Motion ---
    // Scrolls and places one display's strip, then saves.
    void settle(const QString &key, const Display &display, bool animated);
    // Jumps to the target, or starts the spring, and places the windows.
    void apply(const QString &key, const Display &display, bool animated);
    // Gives the strip's windows their frames for the current offset, parking
    // columns outside the view at its edges with 8 points showing.
    void place(const QString &key, const Display &display);
    void startTicker();
    // One frame of the spring (and of swipe glides) for every strip.
    void tick();
    // A landing check after 0.2, 0.4 or 0.8 s (passes 0, 1, 2), replacing a pending one.
    void checkLanding(int pass);
    void landingPass(int pass);
    SavedStrips loadSaved() const;
    void save();
    // Strips of displays that went move to unplugged; a display that came back
    // takes its strip back, pulling its windows out of the other strips.
    void reconcileDisplays(const QList<Display> &displays);

    // --- Focus, wheel and gestures ---
    void followFocus(int attempt);
    // The strip and column that show a window (a tab counts as its host).
    std::optional<std::pair<QString, int>> locate(const QString &key) const;
    // Control and Super with the wheel: the desks take Control+Alt (openbox
    // switches desktops with it) and Alt (openbox, xfwm4's zoom) for their own.
    static constexpr quint32 wheelChord = modifier::control | modifier::command;
    void wheelStep(bool chordHeld, double delta);
    // True swallows the event.
    bool handleGesture(const GestureEvent &event);
    // One swipe step on the strip under the pointer.
    void scrollBySwipe(double dx);
    // One frame of a swipe glide; the window to raise when the glide settles.
    std::optional<QString> glideStep(const QString &key, const Display &display, double dt);
    // Raises the listed window with that key and takes it as focused.
    void raiseFocused(const std::optional<QString> &key);

    // --- Actions (nothing while off or suspended) ---
    struct Context {
        QString key;
        Display display;
    };
    // The display an action works on: the one showing the focused window, else the first.
    std::optional<Context> context();
    void focusBy(int delta);
    void focusLast(bool first);
    void cycleWidth();
    void resizeColumn(int direction);
    void toggleFull();
    void centreColumn();
    void toggleStack();
    void stackIntoRight(int direction = 1);
    void popOut(int direction);
    void moveInStack(int direction);
    void resizeInStack(int step);
    void moveColumn(int direction);
    // The focused window's row in the focused column, else 0.
    int focusedRow(const Strip &strip);

    // --- Pure helpers of the strip ---
    // Every column automatic: max(default, 1/n) each; else unchanged.
    static QList<StripColumn> autoWidths(QList<StripColumn> columns, double defaultWidth);
    // Frames parked at or beyond the screen's edges brought inside it, piled
    // ones nudged 32 points apart; frames already inside stay.
    static QList<QRectF> releaseFrames(const QList<QRectF> &frames, const QRectF &screen);
    // The tab takes its host's row; the host becomes the tab's tab.
    static void promoteTab(const QString &tab, Strip &strip);
    // Below in its stack, above, then the columns to the right, then to the left.
    static std::optional<QString> focusSuccessor(const QString &gone, const QList<StripColumn> &columns,
                                                 const QSet<QString> &present);

    // --- State, read by other subsystems and tests ---
    const Strips &strips() const { return strips_; }
    const std::map<SceneKey, Strips> &sceneStrips() const { return sceneStrips_; }
    const Strips &unplugged() const { return unplugged_; }
    const QSet<QString> &homing() const { return homing_; }
    const QSet<QString> &restored() const { return restored_; }
    const std::optional<QString> &focusedID() const { return focusedID_; }
    bool missionControl() const { return missionControl_; }
    const QSet<Pid> &holds() const { return holds_; }
    bool hasSwipeTap() const { return swipeTap_; }
    bool isTicking() const { return ticking_; }
    const QSet<QString> &moved() const { return moved_; }
    const QSet<QString> &sized() const { return sized_; }
    // Windows minimised while their column is parked, because the window
    // manager would not keep them off screen; restored when it comes back.
    const QSet<QString> &tucked() const { return tucked_; }
    // Windows out of sight that carry the desk's mark of a parked window,
    // by key, so that a start after a crash brings them back.
    const QHash<QString, AXWindow> &marked() const { return marked_; }
    // Marked windows asked to come back (shown, inside their display), checked
    // at 0.2, 0.6, 1.4 and 3 s; each loses its mark once the desk shows it back.
    bool bringingBack() const { return !returning_.isEmpty(); }
    // The strips of the desktops not shown now, by the desk's desktop key.
    const QHash<QString, Strips> &spaceStrips() const { return spaceStrips_; }
    // Whether the window is in a strip (of any desktop) while the strip is on:
    // then the strip places it, nobody else.
    bool holdsWindow(const QString &key) const;
    // The window manager pulled a parked window over the view: parked
    // columns are minimised from then on.
    bool parksByMinimising() const { return parksByMinimising_; }
    const QMap<QString, double> &swipes() const { return swipes_; }
    bool fingersDown() const { return fingersDown_; }
    bool isAttached() const { return attached_; }
    WindowEngine *engine() const { return engine_; }
    AutoTiler *tiler() const { return tiler_; }

signals:
    void stripOnChanged();
    void centreChanged();
    void presetsChanged();
    void speedChanged();
    void wheelChanged();
    void swipeFingersChanged();
    void suspendedChanged();
    // The strips changed (sync, an action, a hand-over); for views.
    void stripsChanged();

private:
    static constexpr Millis quietAfterRaise{300};
    static constexpr Millis followRetry{50};

    void readSettings();
    double mediaNow() const;
    void endMotion();
    void stopTicker();
    void takeHold(Pid pid);
    // Runs change on a copy of the focused strip; false from it beeps and keeps the strip.
    bool columnAction(const std::function<bool(Strip &, int)> &change);
    void isOnChanged();
    void observeEngine();
    void log(const QString &line);
    void startHoming(const QSet<QString> &keys);
    // Restores a tucked window where it is; for homingTime it counts as
    // the strip's and as standing where the strip put it.
    void untuck(const AXWindow &window);
    void untuckAll();
    // Un-minimised or released: its mark goes once it shows, inside `screen` when given.
    void bringBack(const AXWindow &window, std::optional<QRectF> screen);
    void checkReturns(int pass);
    void mark(const AXWindow &window);
    void unmark(const QString &key);
    // Shows again every marked window this run did not park (left by a
    // run that ended without bringing it back) and clears its mark.
    void bringBackMarked();
    // Keeps the shown desktop's strips and takes up those of the one shown now.
    void followSpace();
    QString activeSpace() const;

    Platform p_;
    DiagnosticsLog *log_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    bool isOn_ = false;
    StripCentre centre_ = StripCentre::onOverflow;
    QList<double> presets_;
    StripSpeed speed_ = StripSpeed::smooth;
    bool wheel_ = false;
    int swipeFingers_ = 0;
    bool suspended_ = false;

    Strips strips_;
    std::map<SceneKey, Strips> sceneStrips_;
    Strips unplugged_;
    QSet<QString> homing_;
    QPointer<WindowEngine> engine_;
    QPointer<AutoTiler> tiler_;
    bool attached_ = false;
    bool syncScheduled_ = false;
    std::optional<QString> focusedID_;
    Millis ownFocusUntil_{0};
    bool missionControl_ = false;
    QSet<Pid> holds_;
    QSet<QString> restored_;
    bool swipeTap_ = false;

    bool ticking_ = false;
    double lastTick_ = 0;
    double wheelTravel_ = 0;
    int followRequests_ = 0;
    QSet<QString> moved_;
    QSet<QString> sized_;
    QSet<QString> tucked_;
    QHash<QString, AXWindow> marked_;
    QHash<QString, Strips> spaceStrips_;
    QString space_;
    QSet<QString> untucking_;
    struct Return {
        AXWindow window;
        std::optional<QRectF> screen;
        bool earlier = false; // left out of sight by an earlier run
    };
    QHash<QString, Return> returning_;
    int broughtBack_ = 0;
    bool returnCheckPending_ = false;
    bool parksByMinimising_ = false;
    bool movedAfresh_ = false;
    TimerHandle landingCheck_;
    SwipeTracker tracker_;
    QMap<QString, double> swipes_;
    bool fingersDown_ = false;
    bool swipeTaken_ = false;
    double lastSwipe_ = 0;
};

} // namespace tw
