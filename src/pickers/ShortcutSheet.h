#pragma once

#include "input/ShortcutModel.h"
#include "model/DeskScene.h"
#include "platform/Platform.h"

#include <QObject>
#include <QUrl>

#include <memory>

namespace tw {

class HotKeyRegistry;

// The cheat sheet: every shortcut in force, grouped in columns, in a panel
// that the cheatSheet key toggles and Escape closes. Its content is a
// snapshot of the keys and Scenes at the time it opens. Main thread only.
class ShortcutSheet : public QObject {
    Q_OBJECT
public:
    static const QUrl view;
    static constexpr quint32 cancelID = 92;

    ShortcutSheet(const Platform &platform, HotKeyRegistry &registry, QObject *parent = nullptr);
    ~ShortcutSheet() override;

    // Shows the sheet, or closes it when it is shown.
    void show(const ShortcutSet &shortcuts, const QList<DeskScene> &scenes);
    void close();

    bool isShown() const { return bool(panel_); }
    Panel *panel() const { return panel_.get(); }

private:
    Platform p_;
    HotKeyRegistry &registry_;
    std::unique_ptr<Panel> panel_;
};

} // namespace tw
