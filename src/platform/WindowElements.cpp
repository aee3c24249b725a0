#include "WindowElements.h"

namespace tw {

namespace {
template <typename T> std::optional<T> pick(const AXResult &r) {
    if (r.error != AXError::success) return std::nullopt;
    if (const T *v = std::get_if<T>(&r.value)) return *v;
    return std::nullopt;
}
} // namespace

std::optional<bool> AXResult::asBool() const { return pick<bool>(*this); }
std::optional<QString> AXResult::asText() const { return pick<QString>(*this); }
std::optional<QPointF> AXResult::asPoint() const { return pick<QPointF>(*this); }
std::optional<QSizeF> AXResult::asSize() const { return pick<QSizeF>(*this); }
std::optional<AXElement> AXResult::asElement() const { return pick<AXElement>(*this); }
std::optional<QList<AXElement>> AXResult::asElements() const { return pick<QList<AXElement>>(*this); }

} // namespace tw
