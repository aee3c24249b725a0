#pragma once

#include "engine/AXWindow.h"
#include "engine/Shortcut.h"
#include "engine/WindowEngine.h"
#include "pickers/HoldToPick.h"
#include "pickers/PickerRules.h"
#include "platform/Platform.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>

namespace tw {

class DiagnosticsLog;
class HotKeyRegistry;

// The hold-to-pick window switcher: while the keys of its shortcut are held
// a panel lists the current Scene's windows (the focused one first, then
// front to back) over a map of the display the selected one is on; letting
// go raises the selected window. Main thread only.
class WindowPicker : public QObject {
    Q_OBJECT
public:
    static const QUrl view;
    static constexpr quint32 backID = 94;
    // Escape has an id of its own, apart from the cheat sheet's.
    static constexpr quint32 cancelID = 95;

    WindowPicker(const Platform &platform, HotKeyRegistry &registry, DiagnosticsLog *log = nullptr,
                 QObject *parent = nullptr);
    ~WindowPicker() override;

    void setEngine(WindowEngine *engine) { engine_ = engine; }

    // Opens the picker on the window after the focused one, steps forward
    // when open, or raises at once when no control, option or command key is down.
    void show(const QList<AXWindow> &windows, const std::optional<AXWindow> &focused,
              const std::optional<QStringList> &apps, const Shortcut &key);
    void step(int by);
    // Raises the selected window and closes.
    void commit();
    // Closes without raising.
    void close();

    bool isOpen() const { return bool(panel_); }
    Panel *panel() const { return panel_.get(); }
    PickerState &state() { return state_; }
    const QList<AXWindow> &windows() const { return windows_; }
    bool hasBackKey() const { return keys_.hasBackKey(); }

private:
    void makePanel();
    QVariantMap mapProperties() const;

    Platform p_;
    QPointer<WindowEngine> engine_;
    std::unique_ptr<Panel> panel_;
    QList<AXWindow> windows_;
    PickerState state_;
    HoldToPick keys_;
};

} // namespace tw
