#pragma once

#include "panel/PanelModel.h"
#include "platform/Platform.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRect>

#include <memory>

class QQmlEngine;

class QQuickWindow;

namespace tw {

class DesignContext;
class Tray;

// The menu-bar extra on Linux: the mark in the desk's tray and the panel that
// drops from it as a frameless window under the icon (under the pointer when
// the tray gives no place), closing when it loses the focus or on Escape.
class MenuBarExtra : public QObject {
    Q_OBJECT
public:
    MenuBarExtra(const Platform &platform, PanelModel &model, Tray &tray, DesignContext &design,
                 QObject *parent = nullptr);
    ~MenuBarExtra() override;

    // Shows the icon, and keeps its picture and label current.
    void start();
    // The icon was activated: opens the panel, or closes an open one.
    void toggle();
    void open();
    void close();
    bool isOpen() const;
    QQuickWindow *window() const { return window_.get(); }
    QQuickItem *view() const { return view_; }

    // Where the panel of `size` drops: centred under the icon, kept on the
    // screen, above the icon when the tray is at the bottom; under the
    // pointer without an icon rectangle. Never over the icon: cut to the
    // larger room beside it.
    static QRect placement(std::optional<QRect> icon, QPoint pointer, QSize size, QRect screen);
    // The height the panel may take: the larger room above or below the icon.
    static int room(std::optional<QRect> icon, QPoint pointer, QRect screen);
    static constexpr int gap = 5, pointerGap = 8;

private:
    void iconClicked();
    void refreshIcon();
    void fitWindow();

    Platform platform_;
    PanelModel &model_;
    Tray &tray_;
    DesignContext &design_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickWindow> window_;
    QPointer<QQuickItem> view_;
    bool flat_ = false;
    bool iconDrawn_ = false;
    QString label_;
    // The window had the focus since it opened (so a later loss closes it).
    bool wasActive_ = false;
    // The last click on the icon, and whether it left the panel open.
    std::optional<Millis> lastClick_;
    bool leftOpen_ = false;
    // Where it drops from, taken at each opening.
    std::optional<QRect> icon_;
    QPoint pointer_;
    QRect area_;
};

} // namespace tw
