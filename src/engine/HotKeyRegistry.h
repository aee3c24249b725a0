#pragma once

#include "Shortcut.h"

#include <QObject>

#include <functional>
#include <map>
#include <optional>

namespace tw {

class HotKeys;

// Ids of the temporary keys, each held only while its panel shows: 90-91 the
// Scene picker's back and cancel keys, 92 the cheat sheet's Escape, 93 the
// switch veil's, 94-95 the window picker's back key and Escape. Every panel
// has ids of its own, so closing one never frees another's key.
constexpr quint32 firstTemporaryHotKeyId = 90;
constexpr quint32 lastTemporaryHotKeyId = 95;
// The id of a trial grab, held only for the moment it takes to ask.
constexpr quint32 trialHotKeyId = 96;

// The one place that registers global hot keys. Ids 1-45 are the shortcut
// actions, 90-95 the temporary keys of the pickers and sheets. Registering an
// id always replaces what was under it before.
class HotKeyRegistry : public QObject {
    Q_OBJECT
public:
    explicit HotKeyRegistry(HotKeys &hotKeys, QObject *parent = nullptr);

    // With a shortcut: registers it and answers whether the desk accepted it
    // (a combination another program holds is refused, and the id is then left
    // empty). Without one: only unregisters the id and answers true.
    bool registerHotKey(quint32 id, std::optional<Shortcut> shortcut, std::function<void()> handler);

    bool isRegistered(quint32 id) const { return handlers_.contains(id); }
    // The key registered under the id; none when it holds none.
    std::optional<Shortcut> registeredKey(quint32 id) const {
        const auto it = keys_.find(id);
        return it == keys_.end() ? std::nullopt : std::optional(it->second);
    }

private:
    void fireHotKey(quint32 id);

    HotKeys &hotKeys_;
    std::map<quint32, std::function<void()>> handlers_;
    std::map<quint32, Shortcut> keys_;
    bool handlerInstalled_ = false;
};

} // namespace tw
