#pragma once

#include "Panels.h"

#include <QPointer>

#include <memory>

class QQuickView;
class QVariantAnimation;

namespace tw {

// Panels as frameless Qt Quick windows, for desks reached through Qt alone
// (offscreen renders, platforms without their own panels). They cannot be
// stacked against another program's window, so above and below act as front.
// The X11 desk has its own panels (x11::Panels). Needs a QGuiApplication.
class QtPanel : public Panel {
    Q_OBJECT
public:
    explicit QtPanel(const PanelOptions &options);
    ~QtPanel() override;

    void setFrame(const QRectF &frame, std::chrono::milliseconds duration) override;
    QRectF frame() const override { return frame_; }
    void setLevel(int level) override;
    int level() const override { return level_; }
    void setAlpha(double alpha) override;
    double alpha() const override { return alpha_; }
    void orderFront() override;
    void orderAbove(WindowNumber window) override;
    void orderBelow(WindowNumber window) override;
    void orderOut() override;
    bool isShown() const override;
    PanelOrdering ordering() const override { return ordering_; }
    void setContent(const QUrl &qml, const QVariantMap &properties) override;
    QUrl contentUrl() const override { return url_; }
    QVariantMap contentProperties() const override { return properties_; }

    QQuickView *view() const { return view_.get(); }

private:
    void place(const QRectF &frame);
    void show();

    std::unique_ptr<QQuickView> view_;
    QPointer<QVariantAnimation> glide_;
    QRectF frame_;
    int level_ = panellevel::normal;
    double alpha_ = 1.0;
    PanelOrdering ordering_;
    QUrl url_;
    QVariantMap properties_;
};

class QtPanels : public Panels {
    Q_OBJECT
public:
    using Panels::Panels;
    std::unique_ptr<Panel> createPanel(const PanelOptions &options) override;
    // The palette's highlight, which follows the desktop's accent colour.
    QColor accentColour() override;
};

} // namespace tw
