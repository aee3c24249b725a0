#pragma once

#include "engine/Shortcut.h"
#include "input/KeyboardWorld.h"
#include "input/ShortcutModel.h"
#include "platform/Platform.h"

#include <QObject>
#include <QSet>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>

namespace tw {

class HotKeyRegistry;

// The one owner of the global shortcuts: the user's changes, the prefix and
// the program-wide pause, kept in the settings; one hot key per action
// through the registry; which keys the desk refused; and the other window
// managers running now. Main thread only; the application makes one.
class Controls : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool paused READ paused WRITE setPaused NOTIFY pausedChanged)
    Q_PROPERTY(bool switchOnAppFocus READ switchOnAppFocus WRITE setSwitchOnAppFocus NOTIFY switchOnAppFocusChanged)
    Q_PROPERTY(bool recording READ recording WRITE setRecording NOTIFY recordingChanged)
    Q_PROPERTY(QStringList rivals READ rivals NOTIFY rivalsChanged)

public:
    using Actions = std::map<ShortcutAction, std::function<void()>>;

    // Reads the stored keys and looks for other window managers; registers
    // nothing until apply().
    Controls(const Platform &platform, HotKeyRegistry &registry, QObject *parent = nullptr);
    ~Controls() override;

    // Installed by the application before its first apply(). An action
    // without a closure is still registered; its key then only counts as fired.
    Actions actions;
    // Told the paused state first thing in every apply().
    std::function<void(bool)> onPause = [](bool) {};
    // The names the running desk gives itself (its window manager's name, the
    // XDG_CURRENT_DESKTOP entries), to tell whose key a taken one is.
    QStringList desk;

    const ShortcutSet &shortcuts() const { return shortcuts_; }
    bool paused() const { return paused_; }
    // Writes "paused" and applies, also when the value is unchanged.
    void setPaused(bool paused);
    bool switchOnAppFocus() const { return switchOnAppFocus_; }
    void setSwitchOnAppFocus(bool on);
    bool recording() const { return recording_; }
    // Applies on every assignment: while recording no action key is held.
    void setRecording(bool recording);
    // Actions whose key the desk refused at the last apply outside recording
    // (held by another program or by the desk itself).
    const QSet<ShortcutAction> &taken() const { return taken_; }
    // Actions whose key no key of this keyboard carries, at the same apply.
    const QSet<ShortcutAction> &missing() const { return missing_; }
    const QStringList &rivals() const { return rivals_; }
    ShortcutPrefix prefix() const { return prefix_; }
    std::optional<ShortcutAction> lastFired() const { return lastFired_; }
    // Empty, or which stored keys were set aside for want of Control, Alt or
    // Super (read once, when the controller was made).
    QString loadProblem() const { return loadProblem_; }

    // Registers every action's current key under its id (only toggleTidewell
    // while paused, none while recording). Does nothing but tell onPause
    // while no actions are installed.
    void apply();
    // Binds (or clears) one action, stores the set and applies.
    void setShortcut(std::optional<Shortcut> shortcut, ShortcutAction action);
    // Stores a whole set and applies.
    void saveShortcuts(const ShortcutSet &set);
    // Rewrites the keys for the new prefix and stores both.
    void setPrefix(ShortcutPrefix prefix);
    // Back to the default bindings under controlOption; both keys removed.
    void resetShortcuts();
    void refreshRivals();
    // Whether the desk would let the key be held now: a trial grab, released
    // at once. A key one of our own actions holds counts as free.
    bool isFree(const Shortcut &shortcut);
    // The running desk's own use of the key, when known.
    std::optional<DeskShortcut> deskUse(const Shortcut &shortcut) const;

    static inline const QString shortcutsKey = QStringLiteral("shortcuts");
    static inline const QString pausedKey = QStringLiteral("paused");
    static inline const QString switchOnAppFocusKey = QStringLiteral("switchOnAppFocus");
    static inline const QString prefixKey = QStringLiteral("shortcutPrefix");

signals:
    // The keys, or the keyboard's names for them, changed.
    void shortcutsChanged();
    void pausedChanged();
    void switchOnAppFocusChanged();
    void recordingChanged();
    // taken() or missing() changed.
    void takenChanged();
    void rivalsChanged();
    void prefixChanged();
    void lastFiredChanged();
    // Every press of an action's key, also when it is the same action as the last.
    void fired(tw::ShortcutAction action);

private:
    void setShortcuts(const ShortcutSet &set);
    void storeShortcuts();
    void setTaken(const QSet<ShortcutAction> &taken, const QSet<ShortcutAction> &missing);
    // The key the action holds now: none while recording, only
    // toggleTidewell's while paused.
    std::optional<Shortcut> keyToHold(ShortcutAction action) const;

    Platform platform_;
    HotKeyRegistry &registry_;
    ShortcutSet shortcuts_;
    bool paused_ = false;
    bool switchOnAppFocus_ = false;
    bool recording_ = false;
    QSet<ShortcutAction> taken_, missing_;
    QStringList rivals_;
    ShortcutPrefix prefix_ = ShortcutPrefix::controlOption;
    std::optional<ShortcutAction> lastFired_;
    QString loadProblem_;
};

} // namespace tw
