#pragma once

#include "pickers/FloatingNotices.h"
#include "pickers/ScenePicker.h"
#include "pickers/ShortcutSheet.h"
#include "pickers/Sorn.h"
#include "pickers/SwitchFeedback.h"
#include "pickers/WindowPicker.h"

#include <QList>
#include <QString>
#include <QWindow>

#include <functional>
#include <optional>

namespace tw {

class TidewellApp;

// What the program shows around its keys and switches: one of each picker,
// the cheat sheet, the veil, the switch picture and the floating notices,
// answering the application's hooks and the switch coordinator's companions
// while it lives. Made once the controllers run; goes before the application.
class PresentationHost {
public:
    explicit PresentationHost(TidewellApp &app);
    ~PresentationHost();
    PresentationHost(const PresentationHost &) = delete;
    PresentationHost &operator=(const PresentationHost &) = delete;

    ScenePicker &scenePicker() { return scenePicker_; }
    WindowPicker &windowPicker() { return windowPicker_; }
    ShortcutSheet &sheet() { return sheet_; }
    SwitchFeedback &feedback() { return feedback_; }
    Sorn &sorn() { return sorn_; }
    FloatingNotices &notices() { return notices_; }
    // The menu-bar panel's window when it has one: re-arranging from it
    // reports on its screen.
    std::function<QWindow *()> panelWindow;

    // The display id of the screen with this UUID; none (the main screen)
    // for no UUID or one not connected now.
    static std::optional<quint32> displayIdFor(const QList<Screen> &screens, const std::optional<QString> &uuid);
    // The UUID of the screen holding most of `frame`; none when it is on no
    // screen or that screen has no UUID.
    static std::optional<QString> screenOf(const QList<Screen> &screens, const QRectF &frame);

private:
    QList<Screen> screens() const;

    TidewellApp &app_;
    ScenePicker scenePicker_;
    WindowPicker windowPicker_;
    ShortcutSheet sheet_;
    SwitchFeedback feedback_;
    Sorn sorn_;
    FloatingNotices notices_;
};

} // namespace tw
