#pragma once

#include "Panels.h"

#include <QPointer>

#include <functional>
#include <memory>

class QQuickItem;
class QQuickView;
class QVariantAnimation;

namespace tw {

// The region a content's `shape` names (see Panel::setContent); empty when it
// names none.
QRegion contentShape(const QVariant &shape);

// Keeps a panel's content in desk pixels, whatever Qt's scale: the view's
// root item is as large as the panel in desk pixels and drawn scaled down to
// the window's logical pixels, so what a controller places inside the panel
// lines up with the windows and screens it counts in desk pixels. And keeps
// the window's mask to the root's `shape` while the root has a non-empty one,
// and to the panel's own mask otherwise (X11 draws only there, so a panel
// without a compositor shows no black where it draws nothing); both are in
// the panel's desk pixels.
class ShapeFollower : public QObject {
    Q_OBJECT
public:
    explicit ShapeFollower(QObject *parent = nullptr) : QObject(parent) {}
    // After a content load: follows the new root.
    void follow(QQuickView *view, const QRegion &ownMask);
    void setOwnMask(const QRegion &mask);
    // The panel's size in desk pixels.
    void setDeskSize(const QSizeF &size);
    // Sets the mask in the window's own pixels, in place of Qt's logical
    // mask (a desk that can, exactly); empty is no mask.
    void setNativeMask(std::function<void(const QRegion &)> apply) { native_ = std::move(apply); }

public slots:
    void update();

private:
    void fitRoot();

    QPointer<QQuickView> view_;
    QList<QMetaObject::Connection> connections_;
    QRegion ownMask_;
    QSizeF deskSize_;
    std::function<void(const QRegion &)> native_;
};

// Panels as frameless Qt Quick windows, for desks reached through Qt alone
// (offscreen renders, platforms without their own panels). They cannot be
// stacked against another program's window, so above and below act as front.
// The X11 desk has its own panels (x11::Panels). Needs a QGuiApplication.
class QtPanel : public BasicPanel {
    Q_OBJECT
public:
    explicit QtPanel(const PanelOptions &options, const std::function<void(QQmlEngine &)> &setup = {});
    ~QtPanel() override;

    void setFrame(const QRectF &frame, std::chrono::milliseconds duration) override;
    void setLevel(int level) override;
    void setAlpha(double alpha) override;
    void orderFront() override;
    void orderAbove(WindowNumber window) override;
    void orderBelow(WindowNumber window) override;
    void orderOut() override;
    bool isShown() const override;
    void setContent(const QUrl &qml, const QVariantMap &properties) override;
    QSizeF contentSize() const override;
    void setMask(const QRegion &region) override;
    void setTitle(const QString &title) override;

    QQuickView *view() const { return view_.get(); }

private:
    void place(const QRectF &frame);
    void show();

    std::unique_ptr<QQuickView> view_;
    QPointer<QVariantAnimation> glide_;
    ShapeFollower shape_;
};

// Puts qml in a panel's view with these values for its root's properties; when
// the view already shows that file, only the properties are set.
void setViewContent(QQuickView &view, const QUrl &shown, const QUrl &qml, const QVariantMap &properties);

// Positioners and layouts size themselves when the window polishes them,
// after this turn: lays the tree out now, innermost first, so a panel's
// content size counts the rows a flow or a wrapping text makes.
void layOutNow(QQuickItem *item);

class QtPanels : public Panels {
    Q_OBJECT
public:
    using Panels::Panels;
    std::unique_ptr<Panel> createPanel(const PanelOptions &options) override;
    // The palette's highlight, which follows the desktop's accent colour.
    QColor accentColour() override;
};

} // namespace tw
