#pragma once

#include "platform/Panels.h"

#include <QList>
#include <QPointer>

namespace tw::sim {

// A panel that only remembers what it was asked, for assertions.
class SimPanel : public Panel {
    Q_OBJECT
public:
    struct FrameChange {
        QRectF from;
        QRectF to;
        std::chrono::milliseconds duration{0};
    };

    explicit SimPanel(const PanelOptions &options) : options_(options) {}

    void setFrame(const QRectF &frame, std::chrono::milliseconds duration) override;
    QRectF frame() const override { return frame_; }
    void setLevel(int level) override { level_ = level; }
    int level() const override { return level_; }
    void setAlpha(double alpha) override { alpha_ = alpha; }
    double alpha() const override { return alpha_; }
    void orderFront() override;
    void orderAbove(WindowNumber window) override;
    void orderBelow(WindowNumber window) override;
    void orderOut() override { shown_ = false; }
    bool isShown() const override { return shown_; }
    PanelOrdering ordering() const override { return ordering_; }
    void setContent(const QUrl &qml, const QVariantMap &properties) override;
    QUrl contentUrl() const override { return url_; }
    QVariantMap contentProperties() const override { return properties_; }

    const PanelOptions &options() const { return options_; }
    // Every frame change, in order; the frame is the last one's target at once.
    const QList<FrameChange> &frameChanges() const { return frameChanges_; }
    // Times a different QML file was loaded.
    int contentLoads() const { return contentLoads_; }
    void clearRecords() { frameChanges_.clear(); }

private:
    PanelOptions options_;
    QRectF frame_;
    int level_ = panellevel::normal;
    double alpha_ = 1.0;
    bool shown_ = false;
    PanelOrdering ordering_;
    QUrl url_;
    QVariantMap properties_;
    QList<FrameChange> frameChanges_;
    int contentLoads_ = 0;
};

class SimPanels : public Panels {
    Q_OBJECT
public:
    std::unique_ptr<Panel> createPanel(const PanelOptions &options) override;
    QColor accentColour() override { return accent_; }
    void setAccentColour(const QColor &colour) { accent_ = colour; }

    // Panels made and not yet destroyed, oldest first.
    QList<SimPanel *> panels() const;

private:
    QList<QPointer<SimPanel>> panels_;
    QColor accent_{0x00, 0x7A, 0xFF};
};

} // namespace tw::sim
