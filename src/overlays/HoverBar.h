#pragma once

#include "engine/WindowEngine.h"
#include "overlays/PointerHelpers.h"
#include "overlays/ScreenModes.h"
#include "platform/Platform.h"
#include "tiling/AutoTiler.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <memory>

namespace tw {

class HoverBar;

// What the bar's buttons call; handed to the view as its `actions`.
class HoverBarActions : public QObject {
    Q_OBJECT
public:
    explicit HoverBarActions(HoverBar *bar) : bar_(bar) {}
    Q_INVOKABLE void makeMain();
    Q_INVOKABLE void focus();
    Q_INVOKABLE void toggleFloat();
    Q_INVOKABLE void pick(int mate);

private:
    HoverBar *bar_;
};

// A small bar of quick actions for the focused window while auto-tiling
// runs, shown when the pointer rests in a zone across the middle of the
// window's top edge. Main thread only.
class HoverBar : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
public:
    static constexpr Millis rest{180};
    static constexpr double zoneWidth = 140;
    static constexpr double zoneAbove = 6; // points above the window's top edge
    static constexpr double zoneHeight = 24;
    static constexpr double keepMargin = 16; // around the shown bar
    static constexpr double inset = 2;       // the bar's top below the window's
    static const QUrl view;

    explicit HoverBar(const Platform &platform, QObject *parent = nullptr);
    ~HoverBar() override;

    bool enabled() const { return enabled_; }
    // Writes "hoverBar"; turning it off hides a bar that shows.
    void setEnabled(bool on);

    void start(WindowEngine *engine, AutoTiler *tiler, ScreenModes *modes);
    void hide();
    void pointerMoved();
    void showIfNeeded();

    // The zone of a window: centred on its top edge, a little above and below it.
    static QRectF zone(const QRectF &window);

    Panel *panel() const { return panel_.get(); }
    bool waiting() const { return pending_.isPending(); }

signals:
    void enabledChanged();

private:
    friend class HoverBarActions;
    void act(const std::function<void()> &action);

    Platform p_;
    bool enabled_ = true;
    HoverBarActions actions_{this}; // outlives the views that call it
    std::unique_ptr<Panel> panel_;
    std::unique_ptr<Panel> retired_;
    TimerHandle pending_;
    QPointer<WindowEngine> engine_;
    QPointer<AutoTiler> tiler_;
    QPointer<ScreenModes> modes_;
    PointerMonitor monitor_;
    AXWindow window_;
    QList<AXWindow> mates_;
};

} // namespace tw
