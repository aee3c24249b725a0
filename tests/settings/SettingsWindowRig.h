#pragma once

#include "SettingsFixture.h"
#include "VisibleItem.h"

#include "engine/HotKeyRegistry.h"
#include "settings/SettingsView.h"

#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

#include <memory>
#include <vector>

namespace tw {

class DesignContext;

// The settings window offscreen over a simulated desk in one appearance
// (reduced motion). A test makes the controllers its pages need with own(),
// then the view with makeView(), then show()s the window. Every warning and
// QML error logged while the rig lives lands in `warnings`.
struct SettingsWindowRig {
    explicit SettingsWindowRig(Appearance appearance);
    ~SettingsWindowRig();
    SettingsWindowRig(const SettingsWindowRig &) = delete;
    SettingsWindowRig &operator=(const SettingsWindowRig &) = delete;

    // Something the view uses; it goes after the window and the view.
    template <typename T, typename... Args> T *own(Args &&...args) {
        auto made = std::make_shared<T>(std::forward<Args>(args)...);
        owned.push_back(made);
        return made.get();
    }
    void makeView(const SettingsServices &services);

    // Loads the window over the view; null (with the errors in `warnings`) when it does not load.
    QQuickItem *show();
    // Runs the desk's clock and Qt's events until both are quiet.
    void settle();
    // The page the window shows now.
    QQuickItem *page() const;
    // The whole page in the window, however tall.
    void showWholePage();
    // A left click in the middle of the item.
    void click(QQuickItem *item);
    // Types the text into the window, one key a character.
    void type(const QString &text);
    // The window as drawn, written to <build>/gallery/<name>.png; null when either fails.
    QImage saveToGallery(const QString &name);

    SettingsFixture f;
    HotKeyRegistry registry;
    std::vector<std::shared_ptr<void>> owned; // what own() made
    std::unique_ptr<SettingsView> view;
    QStringList warnings;
    // Declared before the engine and the items, so they go first.
    QQuickWindow window;
    std::unique_ptr<DesignContext> design;
    QQmlEngine engine;
    std::unique_ptr<QObject> object;
    QtMessageHandler previousHandler = nullptr;
};

} // namespace tw
