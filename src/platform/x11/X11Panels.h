#pragma once

#include "X11Connection.h"
#include "platform/Panels.h"
#include "platform/QtPanels.h"
#include "platform/Taskbar.h"

#include <QPointer>

class QQuickView;
class QVariantAnimation;

namespace tw::x11 {

class Panels;

// An overlay window the window manager leaves alone (override-redirect):
// no frame, no focus, on every desktop, stacked where it is told. Drawn by
// Qt Quick on the display Qt itself is connected to, which must be the desk's.
class Panel : public tw::BasicPanel {
    Q_OBJECT
public:
    Panel(Connection &connection, Panels &owner, const PanelOptions &options);
    ~Panel() override;

    void setFrame(const QRectF &frame, std::chrono::milliseconds duration) override;
    void setLevel(int level) override { level_ = level; }
    void setAlpha(double alpha) override;
    void orderFront() override;
    void orderAbove(WindowNumber window) override;
    void orderBelow(WindowNumber window) override;
    void orderOut() override;
    bool isShown() const override { return shown_; }
    void setContent(const QUrl &qml, const QVariantMap &properties) override;
    QSizeF contentSize() const override;
    void setMask(const QRegion &region) override;
    void setBlurBehind(bool on, const QRegion &region = {}) override;
    void setTitle(const QString &title) override;
    bool isDrawn() const override { return drawn_; }

    // The panel's X window; 0 before it is first shown.
    quint32 xWindow() const;

private:
    QQuickView &view();
    void show();
    void stackRelativeTo(WindowNumber window, quint32 mode);
    void place(const QRectF &globalFrame);
    // Puts the window at placed_ in the server's pixels, past Qt's rounding.
    void placeExactly();
    // The window's bounding shape in its own pixels (the panel's desk pixels).
    void setNativeShape(const QRegion &region);
    void writeBlurHint();
    // Stands just above the desktop window (or at the bottom of the stack).
    void stackOnDesktop();
    // A frame is owed: the panel is drawn again once Qt has shown one.
    void owesFrame();

    Connection &conn_;
    Panels &owner_;
    PanelOptions options_;
    QQuickView *view_ = nullptr;
    QVariantAnimation *glide_ = nullptr;
    bool shown_ = false;
    QRectF placed_; // where the window stands now, desk pixels (frame_ is where it goes)
    bool drawn_ = false;
    ShapeFollower shape_;
};

class Panels : public tw::Panels, public tw::Taskbar {
    Q_OBJECT
public:
    explicit Panels(Connection &connection, QObject *parent = nullptr);
    std::unique_ptr<tw::Panel> createPanel(const PanelOptions &options = {}) override;
    QColor accentColour() override;
    // Whether a compositing manager owns the screen's _NET_WM_CM_S<n> selection.
    bool compositing() override;
    // The normal colour of the tray's _NET_SYSTEM_TRAY_COLORS hint. The
    // tray's owner window is watched from the first read on, so a tray that
    // says its colours late, or changes them, is told by trayColourChanged.
    std::optional<QColor> trayColour() override;
    // _NET_WM_STATE_SKIP_TASKBAR and _SKIP_PAGER: written on the window
    // while it is not mapped (Qt keeps atoms it finds there as it maps it),
    // asked of the window manager while it is.
    void setInTaskbar(QWindow *window, bool inTaskbar) override;

    // Puts the panels of higher levels back in front of one just raised.
    void keepLevels(Panel *raised);

private:
    friend class Panel;
    void trayEvent(const xcb_generic_event_t *event);

    Connection &conn_;
    QList<QPointer<Panel>> panels_;
    quint32 watchedTray_ = 0; // the tray owner whose property changes come to us
};

} // namespace tw::x11
