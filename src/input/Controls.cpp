#include "Controls.h"

#include "engine/ActivityLog.h"
#include "engine/HotKeyRegistry.h"
#include "input/KeyboardWorld.h"

#include <QCoreApplication>
#include <QPointer>

namespace tw {

Controls::Controls(const Platform &platform, HotKeyRegistry &registry, QObject *parent)
    : QObject(parent), platform_(platform), registry_(registry) {
    Settings &settings = *platform_.settings;
    if (auto data = settings.data(shortcutsKey)) shortcuts_ = ShortcutSet::fromJson(*data).value_or(ShortcutSet{});
    paused_ = settings.boolValue(pausedKey).value_or(false);
    switchOnAppFocus_ = settings.boolValue(switchOnAppFocusKey).value_or(false);
    prefix_ =
        fromRaw<ShortcutPrefix>(settings.text(prefixKey).value_or(QString())).value_or(ShortcutPrefix::controlOption);
    QStringList setAside;
    for (ShortcutAction action : allShortcutActions())
        if (auto it = shortcuts_.setAside.constFind(toRaw(action)); it != shortcuts_.setAside.constEnd())
            setAside << QStringLiteral("%1 (%2)").arg(shortcutTitleText(action), label(*it));
    if (!setAside.isEmpty())
        loadProblem_ = tr("Shortcuts without Control, Alt or Super are not used and are kept in the settings file as "
                          "they are: %1.")
                           .arg(setAside.join(QStringLiteral(", ")));
    refreshRivals();
    if (platform_.hotKeys)
        // The keys moved with the layout, or the desk took or gave up some:
        // hold them again (which tells which are taken now) and name them anew.
        connect(platform_.hotKeys, &HotKeys::keyboardChanged, this, [this] {
            apply();
            emit shortcutsChanged();
        });
    if (platform_.workspace) {
        connect(platform_.workspace, &Workspace::notified, this, [this](WorkspaceEvent event, Pid) {
            if (event != WorkspaceEvent::didLaunchApplication && event != WorkspaceEvent::didTerminateApplication)
                return;
            platform_.clock->post([self = QPointer<Controls>(this)] {
                if (self) self->refreshRivals();
            });
        });
    }
}

Controls::~Controls() = default;

void Controls::setPaused(bool paused) {
    const bool changed = paused != paused_;
    paused_ = paused;
    platform_.settings->set(pausedKey, paused);
    if (changed) emit pausedChanged();
    apply();
}

void Controls::setSwitchOnAppFocus(bool on) {
    const bool changed = on != switchOnAppFocus_;
    switchOnAppFocus_ = on;
    platform_.settings->set(switchOnAppFocusKey, on);
    if (changed) emit switchOnAppFocusChanged();
}

void Controls::setRecording(bool recording) {
    const bool changed = recording != recording_;
    recording_ = recording;
    if (changed) emit recordingChanged();
    apply();
}

std::optional<Shortcut> Controls::keyToHold(ShortcutAction action) const {
    if (recording_ || (paused_ && action != ShortcutAction::toggleTidewell)) return std::nullopt;
    return shortcuts_.shortcut(action);
}

void Controls::apply() {
    onPause(paused_);
    if (actions.empty()) return;
    // Every id whose key changes lets go first: a key moving to an action of
    // a lower id would otherwise still be held by its old id when the new one
    // asks for it. A key that stays is held throughout, so a press made while
    // the keys are applied again is not lost.
    for (ShortcutAction action : allShortcutActions())
        if (registry_.registeredKey(hotKeyId(action)) != keyToHold(action))
            registry_.registerHotKey(hotKeyId(action), std::nullopt, {});
    QSet<ShortcutAction> failed, missing;
    for (ShortcutAction action : allShortcutActions()) {
        const std::optional<Shortcut> key = keyToHold(action);
        const auto it = actions.find(action);
        std::function<void()> closure = it != actions.end() && it->second ? it->second : [] {};
        auto handler = [self = QPointer<Controls>(this), settings = platform_.settings, clock = platform_.clock, action,
                        closure = std::move(closure)] {
            if (self && self->lastFired_ != action) {
                self->lastFired_ = action;
                emit self->lastFiredChanged();
            }
            if (self) emit self->fired(action);
            ActivityLog::record(*settings, *clock, 0, 0, toRaw(action));
            closure();
        };
        if (registry_.registerHotKey(hotKeyId(action), key, std::move(handler))) continue;
        // No key of the keyboard sits where this one would: nobody holds it.
        if (key && platform_.hotKeys && !platform_.hotKeys->onKeyboard(quint32(key->keyCode)))
            missing.insert(action);
        else
            failed.insert(action);
    }
    if (!recording_) setTaken(failed, missing);
}

void Controls::setShortcut(std::optional<Shortcut> shortcut, ShortcutAction action) {
    ShortcutSet set = shortcuts_;
    set.assign(shortcut, action);
    setShortcuts(set);
    storeShortcuts();
    apply();
}

void Controls::saveShortcuts(const ShortcutSet &set) {
    setShortcuts(set);
    storeShortcuts();
    apply();
}

void Controls::setPrefix(ShortcutPrefix prefix) {
    if (prefix == prefix_) return;
    ShortcutSet moved{ShortcutSet::changePrefix(prefix_, prefix, shortcuts_), shortcuts_.setAside};
    saveShortcuts(moved);
    prefix_ = prefix;
    platform_.settings->set(prefixKey, toRaw(prefix));
    emit prefixChanged();
}

void Controls::resetShortcuts() {
    setShortcuts(ShortcutSet{});
    if (prefix_ != ShortcutPrefix::controlOption) {
        prefix_ = ShortcutPrefix::controlOption;
        emit prefixChanged();
    }
    platform_.settings->remove(prefixKey);
    platform_.settings->remove(shortcutsKey);
    apply();
}

void Controls::refreshRivals() {
    QStringList ids;
    if (platform_.workspace)
        for (const RunningApp &app : platform_.workspace->runningApplications())
            if (app.bundleID) ids.append(*app.bundleID);
    const QStringList rivals = knownWindowManagers(ids);
    if (rivals == rivals_) return;
    rivals_ = rivals;
    emit rivalsChanged();
}

void Controls::setShortcuts(const ShortcutSet &set) {
    if (set == shortcuts_) return;
    shortcuts_ = set;
    emit shortcutsChanged();
}

void Controls::storeShortcuts() { platform_.settings->set(shortcutsKey, shortcuts_.toJson()); }

bool Controls::isFree(const Shortcut &shortcut) {
    // Ours already (held, or let go only while recording): moving it is ours to do.
    for (ShortcutAction action : allShortcutActions())
        if (shortcuts_.shortcut(action) == shortcut && !taken_.contains(action) && !missing_.contains(action))
            return true;
    const bool free = registry_.registerHotKey(trialHotKeyId, shortcut, [] {});
    registry_.registerHotKey(trialHotKeyId, std::nullopt, {});
    return free;
}

std::optional<DeskShortcut> Controls::deskUse(const Shortcut &shortcut) const { return deskShortcut(shortcut, desk); }

void Controls::setTaken(const QSet<ShortcutAction> &taken, const QSet<ShortcutAction> &missing) {
    if (taken == taken_ && missing == missing_) return;
    taken_ = taken;
    missing_ = missing;
    emit takenChanged();
}

} // namespace tw
