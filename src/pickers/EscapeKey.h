#pragma once

#include <QObject>

#include <functional>
#include <vector>

namespace tw {

class HotKeyRegistry;

// Escape for the panels that close with it (the cheat sheet, the switch
// veil): the desk grabs one key once, so only the panel that came last holds
// it, under its own id, and hands it back to the one below when it closes.
// One per registry, found with of(). Main thread only.
class EscapeKey : public QObject {
    Q_OBJECT
public:
    static EscapeKey &of(HotKeyRegistry &registry);

    // The panel with this id takes Escape from whoever holds it.
    void claim(quint32 id, std::function<void()> handler);
    // Lets go; the panel claimed before it gets Escape back.
    void release(quint32 id);
    // The id holding Escape now; 0 for none.
    quint32 holder() const;

private:
    explicit EscapeKey(HotKeyRegistry &registry);
    void grabTop();

    struct Claim {
        quint32 id;
        std::function<void()> handler;
    };
    HotKeyRegistry &registry_;
    std::vector<Claim> claims_; // the last one holds the key
};

} // namespace tw
