#pragma once

#include "engine/Shortcut.h"
#include "model/DeskScene.h"
#include "pickers/HoldToPick.h"
#include "pickers/PickerRules.h"
#include "platform/Platform.h"

#include <QObject>
#include <QUrl>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

namespace tw {

class DiagnosticsLog;
class HotKeyRegistry;

// The hold-to-pick Scene switcher behind the switcher key: while the key's
// modifiers are held a panel shows every Scene offered as a card; the key
// again steps forward, with Shift back, Escape cancels and letting go picks.
// A quick tap picks at once, starting from the previous Scene. Main thread only.
class ScenePicker : public QObject {
    Q_OBJECT
public:
    static const QUrl view;
    static constexpr quint32 backID = 90;
    static constexpr quint32 cancelID = 91;

    ScenePicker(const Platform &platform, HotKeyRegistry &registry, DiagnosticsLog *log = nullptr,
                QObject *parent = nullptr);
    ~ScenePicker() override;

    // Opens the picker on the Scene after the current one (or on the previous
    // Scene), steps forward when it is open, or picks at once when the
    // modifiers are already up.
    void show(const QList<DeskScene> &scenes, std::optional<QUuid> current, std::optional<QUuid> previous,
              const Shortcut &key, std::function<void(const DeskScene &)> onPick);
    void advance(int step);
    // Closes without picking.
    void close();

    bool isOpen() const { return bool(panel_); }
    Panel *panel() const { return panel_.get(); }
    PickerState &state() { return state_; }
    const QList<DeskScene> &scenes() const { return scenes_; }
    bool hasBackKey() const { return keys_.hasBackKey(); }

private:
    void makePanel();
    void released();

    Platform p_;
    std::unique_ptr<Panel> panel_;
    PickerState state_;
    QList<DeskScene> scenes_;
    std::optional<QUuid> current_;
    std::function<void(const DeskScene &)> onPick_ = [](const DeskScene &) {};
    HoldToPick keys_;
};

} // namespace tw
