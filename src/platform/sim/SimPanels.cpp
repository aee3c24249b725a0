#include "platform/sim/SimPanels.h"

namespace tw::sim {

void SimPanel::setFrame(const QRectF &frame, std::chrono::milliseconds duration) {
    frameChanges_ << FrameChange{frame_, frame, duration};
    frame_ = frame;
}

void SimPanel::orderFront() {
    shown_ = true;
    ordering_ = {PanelOrdering::Kind::front, 0};
}

void SimPanel::orderAbove(WindowNumber window) {
    shown_ = true;
    ordering_ = {PanelOrdering::Kind::above, window};
}

void SimPanel::orderBelow(WindowNumber window) {
    shown_ = true;
    ordering_ = {PanelOrdering::Kind::below, window};
}

void SimPanel::setContent(const QUrl &qml, const QVariantMap &properties) {
    if (qml != url_) ++contentLoads_;
    url_ = qml;
    properties_ = properties;
}

std::unique_ptr<Panel> SimPanels::createPanel(const PanelOptions &options) {
    auto panel = std::make_unique<SimPanel>(options);
    panel->setContentSize(contentSize_);
    panels_ << QPointer<SimPanel>(panel.get());
    return panel;
}

QList<SimPanel *> SimPanels::panels() const {
    QList<SimPanel *> out;
    for (const auto &p : panels_)
        if (p) out << p.data();
    return out;
}

} // namespace tw::sim
