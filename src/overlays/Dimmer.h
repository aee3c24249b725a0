#pragma once

#include "engine/WindowEngine.h"
#include "overlays/PointerHelpers.h"
#include "platform/Platform.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

namespace tw {

class DiagnosticsLog;

// "No peek": every screen under a click-through shade that darkens and blurs
// what lies behind it, with a rounded hole over one window: the listed window
// under the resting pointer, else the focused one. One for the process; main
// thread only.
class Dimmer : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isOn READ isOn WRITE setIsOn NOTIFY isOnChanged)
    Q_PROPERTY(double level READ level WRITE setLevel NOTIFY levelChanged)
    Q_PROPERTY(QString explanation READ explanation NOTIFY isOnChanged)
public:
    static constexpr Millis rest{80};
    static constexpr double holeRadius = 10;
    static constexpr double defaultLevel = 0.35;
    static const QUrl view;

    Dimmer(const Platform &platform, DiagnosticsLog *log = nullptr, QObject *parent = nullptr);
    ~Dimmer() override;

    bool isOn() const { return isOn_; }
    // Re-runs the monitor and the panels even when unchanged.
    void setIsOn(bool on);
    double level() const { return level_; }
    // Written to "dimLevel"; re-tints every panel, shown or not, at once.
    void setLevel(double level);
    // Why the shade cannot show on this desk; empty when it can.
    QString explanation() const;

    // Binds the engine and follows its changes (each one refreshes).
    void setEngine(WindowEngine *engine);
    // `relist` false: the engine's listing has just changed and is used as it is.
    void refresh(bool relist = true);
    // A pointer move: the window under the pointer is looked up once the
    // pointer has rested for `rest`.
    void trackPointer();

    std::optional<WindowNumber> hovered() const { return hovered_; }
    const std::vector<std::unique_ptr<Panel>> &panels() const { return panels_; }
    bool monitoring() const { return monitor_.installed(); }

signals:
    void isOnChanged();
    void levelChanged();

private:
    void updateMonitor();
    void hideAll();
    void lookUpPointer();
    std::unique_ptr<Panel> makePanel(const Screen &screen);
    QVariantMap content(const QRectF &hole) const;

    Platform p_;
    DiagnosticsLog *log_;
    bool isOn_ = false;
    double level_ = defaultLevel;
    std::vector<std::unique_ptr<Panel>> panels_;
    QPointer<WindowEngine> engine_;
    PointerMonitor monitor_;
    EngineFollower follower_;
    TimerHandle pending_;
    std::optional<WindowNumber> hovered_;
    bool toldNoCompositor_ = false;
};

} // namespace tw
