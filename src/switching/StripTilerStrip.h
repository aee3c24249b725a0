#pragma once

#include "SceneStrip.h"

#include "strip/StripTiler.h"

#include <QPointer>

namespace tw {

// The switcher's view of the real strip tiler.
class StripTilerStrip : public SceneStrip {
public:
    explicit StripTilerStrip(StripTiler *strip) : strip_(strip) {}

    bool isOn() const override { return strip_ && strip_->isOn(); }
    void setOn(bool on) override {
        if (strip_) strip_->setOn(on);
    }
    void releaseWindows() override {
        if (strip_) strip_->releaseWindows();
    }
    void switchScene(std::optional<QUuid> from, std::optional<QUuid> to) override {
        if (strip_) strip_->switchScene(from, to);
    }

private:
    QPointer<StripTiler> strip_;
};

} // namespace tw
