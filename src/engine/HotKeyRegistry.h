#pragma once

#include "Shortcut.h"

#include <QObject>

#include <functional>
#include <map>
#include <optional>

namespace tw {

class HotKeys;

// The one place that registers global hot keys. Ids 1-45 are the shortcut
// actions, 90-94 the temporary keys of the pickers and sheets. Registering an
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

private:
    void fireHotKey(quint32 id);

    HotKeys &hotKeys_;
    std::map<quint32, std::function<void()>> handlers_;
    bool handlerInstalled_ = false;
};

} // namespace tw
