#include "platform/sim/SimLoginItems.h"

namespace tw::sim {

std::optional<QString> SimLoginItems::setEnabled(bool enabled) {
    requests_.append(enabled);
    if (refusal_) return refusal_;
    enabled_ = enabled;
    return std::nullopt;
}

} // namespace tw::sim
