#pragma once

#include "platform/Panels.h"
#include "platform/Taskbar.h"

#include <QHash>
#include <QList>
#include <QPointer>

#include <optional>

namespace tw::sim {

// A panel that only remembers what it was asked, for assertions.
class SimPanel : public BasicPanel {
    Q_OBJECT
public:
    struct FrameChange {
        QRectF from;
        QRectF to;
        std::chrono::milliseconds duration{0};
    };

    explicit SimPanel(const PanelOptions &options) : options_(options) {}

    void setFrame(const QRectF &frame, std::chrono::milliseconds duration) override;
    void setLevel(int level) override { level_ = level; }
    void setAlpha(double alpha) override { alpha_ = alpha; }
    void orderFront() override;
    void orderAbove(WindowNumber window) override;
    void orderBelow(WindowNumber window) override;
    void orderOut() override { shown_ = false; }
    bool isShown() const override { return shown_; }
    void setContent(const QUrl &qml, const QVariantMap &properties) override;
    QSizeF contentSize() const override { return contentSize_; }
    // What the content asks for, as a drawn view would say.
    void setContentSize(const QSizeF &size) { contentSize_ = size; }

    const PanelOptions &options() const { return options_; }
    // Every frame change, in order; the frame is the last one's target at once.
    const QList<FrameChange> &frameChanges() const { return frameChanges_; }
    // Times a different QML file was loaded.
    int contentLoads() const { return contentLoads_; }
    void clearRecords() { frameChanges_.clear(); }

private:
    PanelOptions options_;
    bool shown_ = false;
    QList<FrameChange> frameChanges_;
    int contentLoads_ = 0;
    QSizeF contentSize_;
    QHash<QWindow *, bool> inTaskbar_;
};

class SimPanels : public Panels, public Taskbar {
    Q_OBJECT
public:
    std::unique_ptr<Panel> createPanel(const PanelOptions &options) override;
    QColor accentColour() override { return accent_; }
    void setAccentColour(const QColor &colour) { accent_ = colour; }
    bool compositing() override { return compositing_; }
    void setCompositing(bool on) { compositing_ = on; }
    // The size every new panel's content asks for.
    void setContentSize(const QSizeF &size) { contentSize_ = size; }

    // Panels made and not yet destroyed, oldest first.
    QList<SimPanel *> panels() const;

    void setInTaskbar(QWindow *window, bool inTaskbar) override { inTaskbar_[window] = inTaskbar; }
    // The last answer given for each window; none for a window never set.
    std::optional<bool> inTaskbar(QWindow *window) const {
        const auto it = inTaskbar_.constFind(window);
        return it == inTaskbar_.constEnd() ? std::nullopt : std::optional(*it);
    }

private:
    QList<QPointer<SimPanel>> panels_;
    QColor accent_{0x00, 0x7A, 0xFF};
    bool compositing_ = true;
    QSizeF contentSize_;
    QHash<QWindow *, bool> inTaskbar_;
};

} // namespace tw::sim
