/*
 * Shares the Escape key among several claimants as a stack: the newest claim is registered, and
 * releasing it hands the key to the one beneath. The stack lives in a child object of the
 * registry, so callers going through of() with the same registry share it.
 */
#include "pickers/EscapeKey.h"

#include "engine/HotKeyRegistry.h"

#include <algorithm>

namespace tw {

namespace {
const Shortcut escapeKey{53, 0};
} // namespace

EscapeKey &EscapeKey::of(HotKeyRegistry &registry) {
    if (auto *found = registry.findChild<EscapeKey *>(QString(), Qt::FindDirectChildrenOnly)) return *found;
    return *new EscapeKey(registry);
}

EscapeKey::EscapeKey(HotKeyRegistry &registry) : QObject(&registry), registry_(registry) {}

void EscapeKey::claim(quint32 id, std::function<void()> handler) {
    if (!claims_.empty() && claims_.back().id != id) registry_.registerHotKey(claims_.back().id, std::nullopt, {});
    // Claiming again moves an id to the top instead of duplicating it: with 1, 2 stacked, claim(1)
    // leaves 2, 1.
    std::erase_if(claims_, [id](const Claim &c) { return c.id == id; });
    claims_.push_back({id, std::move(handler)});
    grabTop();
}

void EscapeKey::release(quint32 id) {
    // Must be read before the erase, which changes who is on top.
    const bool held = !claims_.empty() && claims_.back().id == id;
    std::erase_if(claims_, [id](const Claim &c) { return c.id == id; });
    registry_.registerHotKey(id, std::nullopt, {});
    if (held) grabTop();
}

quint32 EscapeKey::holder() const {
    // Also 0 when the top claim's registration did not take.
    if (claims_.empty() || !registry_.isRegistered(claims_.back().id)) return 0;
    return claims_.back().id;
}

void EscapeKey::grabTop() {
    if (claims_.empty()) return;
    const quint32 id = claims_.back().id;
    // The handler may close its panel and so release: call a copy.
    registry_.registerHotKey(id, escapeKey, [this, id] {
        for (const Claim &c : claims_)
            if (c.id == id) {
                const std::function<void()> handler = c.handler;
                if (handler) handler();
                return;
            }
    });
}

} // namespace tw
