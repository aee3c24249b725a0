#pragma once

#include "platform/LoginItems.h"

#include <QList>

namespace tw::sim {

// Launch at login on the simulated desk: remembers the state and every request.
class SimLoginItems : public LoginItems {
public:
    std::optional<QString> setEnabled(bool enabled) override;
    bool isEnabled() const override { return enabled_; }

    // While set, every change is refused with this description.
    void refuseWith(const std::optional<QString> &description) { refusal_ = description; }
    const QList<bool> &requests() const { return requests_; }

private:
    bool enabled_ = false;
    std::optional<QString> refusal_;
    QList<bool> requests_;
};

} // namespace tw::sim
