#include "HotKeyRegistry.h"

#include "platform/HotKeys.h"

#include <limits>

namespace tw {

namespace {

bool fitsUnsigned32(qint64 v) { return v >= 0 && v <= qint64(std::numeric_limits<quint32>::max()); }

} // namespace

HotKeyRegistry::HotKeyRegistry(HotKeys &hotKeys, QObject *parent) : QObject(parent), hotKeys_(hotKeys) {}

bool HotKeyRegistry::registerHotKey(quint32 id, std::optional<Shortcut> shortcut, std::function<void()> handler) {
    // The same key again stays held throughout (the desk is asked again, and
    // keeps it): letting go first would lose a press made meanwhile.
    const auto had = keys_.find(id);
    const bool same = shortcut && had != keys_.end() && had->second == *shortcut;
    if (!same) {
        keys_.erase(id);
        if (handlers_.erase(id) > 0) hotKeys_.unregisterKey(id);
    }
    if (!shortcut) return true;

    if (!handlerInstalled_) {
        handlerInstalled_ = true;
        connect(&hotKeys_, &HotKeys::pressed, this, &HotKeyRegistry::fireHotKey);
    }

    // A value outside 32 bits would silently become another key.
    if (!fitsUnsigned32(shortcut->keyCode) || !fitsUnsigned32(shortcut->modifiers)) return false;
    if (!hotKeys_.registerKey(id, quint32(shortcut->keyCode), quint32(shortcut->modifiers))) {
        keys_.erase(id);
        if (handlers_.erase(id) > 0) hotKeys_.unregisterKey(id);
        return false;
    }

    handlers_[id] = std::move(handler);
    keys_[id] = *shortcut;
    return true;
}

void HotKeyRegistry::fireHotKey(quint32 id) {
    const auto it = handlers_.find(id);
    if (it == handlers_.end() || !it->second) return;
    // Copy first: the handler may re-register its own id.
    auto handler = it->second;
    handler();
}

} // namespace tw
