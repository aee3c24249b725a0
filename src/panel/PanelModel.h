#pragma once

#include "engine/GuideProgress.h"
#include "input/ShortcutModel.h"
#include "model/DeskScene.h"
#include "platform/Workspace.h"
#include "tiling/TileKind.h"
#include "tour/TourModel.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlPropertyMap>
#include <QVariantList>

#include <functional>
#include <optional>

namespace tw {

class Accessibility;
class AutoTiler;
class Controls;
class Dimmer;
class ScreenModes;
class SceneLibrary;
class SceneSwitcher;
class Settings;
class StripTiler;
class Updater;
class WindowEngine;

// What the panel reads: the application's controllers. Strip, screen modes,
// dimmer, engine and updater may be missing (their sections then read off).
struct PanelControllers {
    Accessibility *accessibility = nullptr;
    SceneLibrary *library = nullptr;
    SceneSwitcher *switcher = nullptr;
    Controls *controls = nullptr;
    WindowEngine *engine = nullptr;
    AutoTiler *tiler = nullptr;
    StripTiler *strip = nullptr;
    ScreenModes *modes = nullptr;
    Dimmer *dimmer = nullptr;
    Settings *settings = nullptr;
    Updater *updater = nullptr;
};

// What the panel asks of the application; each returns at once.
struct PanelClosures {
    std::function<void(const DeskScene &)> switchTo = [](const DeskScene &) {};
    std::function<void(const DeskScene &)> restore = [](const DeskScene &) {};
    std::function<void()> undo = [] {};
    std::function<void(TileKind)> tidy = [](TileKind) {};
    std::function<void(bool)> stripDesk = [](bool) {};
    std::function<void(bool)> autoTile = [](bool) {};
    std::function<void()> leave = [] {};
    // false: Focus mode, true: Clean Space.
    std::function<void(bool)> screenMode = [](bool) {};
    std::function<void()> showWelcome = [] {};
    // Opens the New Scene window afresh (the creator starts over).
    std::function<void()> openNewScene = [] {};
    std::function<void()> openSettings = [] {};
    // Opens the settings window at its Shortcuts page.
    std::function<void()> openShortcuts = [] {};
    std::function<void()> openAccessibilitySettings = [] {};
    // Brings the update framework's window forward; empty without one.
    std::function<void()> reviewUpdate;
    std::function<void()> quit = [] {};
    // The More menu: entries the application adds above "Quit Tidewell".
    struct MenuEntry {
        QString title;
        bool enabled = true;
        std::function<void()> action;
    };
    std::function<QList<MenuEntry>()> moreEntries = [] { return QList<MenuEntry>{}; };
};

// The menu-bar panel's view model: what is on, which page shows, the tint,
// the notices, each page's rows and every action of the panel. It owns no
// controller; it reads them on every change and calls the closures.
class PanelModel : public QObject {
    Q_OBJECT
    // Everything derived from the controllers, by name, for the views; a
    // value notifies only when it changed, so lists keep their rows.
    Q_PROPERTY(QObject *v READ view CONSTANT)
    Q_PROPERTY(QString page READ page WRITE setPage NOTIFY pageChanged)
    Q_PROPERTY(int opening READ opening NOTIFY openingChanged)
    // For the feature tour's views the panel shows (the layout previews).
    Q_PROPERTY(tw::TourModel *tour READ tour CONSTANT)

public:
    enum class Mode { scene, strip, autoTile };
    enum class FocusKind { focusMode, cleanSpace, noPeek };
    enum class Page { scenes, strip, autoTile, focus };

    PanelModel(PanelControllers controllers, PanelClosures closures, QObject *parent = nullptr);
    ~PanelModel() override;

    QObject *view() const;
    TourModel *tour() const { return tour_; }
    // The view's values are read again on every change only while the panel
    // shows (so by default); a hidden panel catches up when it shows again.
    void setShown(bool shown);
    bool shown() const { return shown_; }

    // Closes the panel; the host installs it.
    std::function<void()> dismiss = [] {};
    // This program's own desktop id: never offered in the "Don't tile" row.
    QString ownBundleID = QStringLiteral("tidewell");

    // Set by the host as the values change.
    void setMemoryProblem(std::optional<QString> text);
    void setLayoutPaused(std::optional<QString> text);
    // The application the user was in before the panel took the focus.
    void setFrontmost(std::optional<RunningApp> app);
    // The application the user was in before the panel opened.
    const std::optional<RunningApp> &frontmost() const { return frontmost_; }

    std::optional<DeskScene> currentScene() const;
    std::optional<Mode> activeMode() const;
    std::optional<FocusKind> focusMode() const;
    std::optional<Page> pageValue() const { return page_; }
    void setPageValue(std::optional<Page> page);
    QList<DeskScene> activeSceneList() const;
    // The label of the key that switches to the Scene (its place among the
    // first nine active Scenes); none past nine or without a key.
    std::optional<QString> sceneShortcut(const DeskScene &scene) const;
    // Title and detail of a getting-started step, with the user's keys.
    std::pair<QString, QString> guideStepText(GuideStep step) const;
    QList<DeskScene> previewSceneList() const;

    bool trusted() const;
    QVariant currentSceneValue() const;
    QString activeModeText() const;
    QString focusModeText() const;
    bool home() const { return !activeMode() && !focusMode(); }
    QColor tint() const;
    bool paused() const;
    bool switching() const;
    bool pageEnabled() const { return !paused() && !switching(); }
    QString caption() const;
    QString statusTitle() const;
    // Empty when nothing is on (no Stop button).
    QString stopLabel() const;
    QString stopHelp() const;
    QString note() const;
    QVariantList notices() const;
    bool guideOn() const;
    void setGuideOn(bool on);
    QVariantMap guide() const;
    QVariantList activeScenes() const;
    QVariantList listedScenes() const;
    int listCap() const { return currentScene() ? 4 : 7; }
    QVariantList previewScenes() const;
    bool readOnly() const;
    bool stripSwitch() const;
    int swipeFingers() const;
    QVariantList stripKeys() const;
    bool keepTiled() const;
    QString selectedKind() const;
    int stackedCount() const;
    QVariant dontTile() const;
    QVariantList focusRows() const;
    bool undoEnabled() const;
    QString undoHelp() const;
    QStringList moreTitles() const;
    // Whether each of moreTitles can be chosen now.
    QVariantList moreEnabled() const;
    QString page() const;
    void setPage(const QString &page);
    int opening() const { return opening_; }

    // The frame.
    Q_INVOKABLE void choosePage();
    Q_INVOKABLE void refreshOnKey();
    Q_INVOKABLE void showPage(const QString &page) { setPage(page); }
    Q_INVOKABLE void closePage() { setPageValue(std::nullopt); }
    Q_INVOKABLE void openNewScene();
    Q_INVOKABLE void setStrip(bool on);
    Q_INVOKABLE void setAutoTile(bool on);
    // Digit n (1-9): the n-th active Scene; false when there is none or the
    // page area is disabled.
    Q_INVOKABLE bool pressDigit(int n);
    // Now card.
    Q_INVOKABLE void stopActive();
    Q_INVOKABLE void togglePause();
    // Notices, by the kind named in each notice.
    Q_INVOKABLE void noticeAction(const QString &kind);
    Q_INVOKABLE void noticeDismiss(const QString &kind);
    // Getting-started card.
    Q_INVOKABLE void guideSkip();
    Q_INVOKABLE void guideHide() { setGuideOn(false); }
    Q_INVOKABLE void guideSceneCount();
    // Scenes page and Active Scene card.
    Q_INVOKABLE void switchAndDismiss(const QString &id);
    Q_INVOKABLE void leave();
    Q_INVOKABLE void rearrange();
    // Strip page.
    Q_INVOKABLE void setSwipeFingers(int fingers);
    // Auto-tile page.
    Q_INVOKABLE void lineUpDesk(const QString &kind);
    Q_INVOKABLE void setDontTile(bool on);
    Q_INVOKABLE QString kindTitle(const QString &kind) const;
    // Focus page, rows 0-2.
    Q_INVOKABLE void pressFocusRow(int row);
    // Footer and Accessibility card.
    Q_INVOKABLE void undo();
    Q_INVOKABLE void openSettings();
    // The settings key alone: opens the window without closing the panel.
    Q_INVOKABLE void openSettingsOnly() { f_.openSettings(); }
    Q_INVOKABLE void closePanel() { dismiss(); }
    Q_INVOKABLE void moreAction(int index);
    Q_INVOKABLE void allowAccess();
    Q_INVOKABLE void openAccessibilitySettings();
    Q_INVOKABLE void startSetup();
    Q_INVOKABLE void quit();

    static QString pageText(std::optional<Page> page);
    static QString tileKindTitle(TileKind kind);

signals:
    void changed();
    void pageChanged();
    void openingChanged();

private:
    QVariantMap sceneValue(const DeskScene &scene) const;
    // Reads every value again and tells the views of those that changed.
    void refreshView();
    std::optional<Shortcut> shortcutFor(ShortcutAction action) const;
    QString keyLabel(ShortcutAction action) const;
    void markStep(GuideStep step);

    PanelControllers c_;
    PanelClosures f_;
    TourModel *tour_;
    std::optional<QString> memoryProblem_;
    std::optional<QString> layoutPaused_;
    std::optional<RunningApp> frontmost_;
    std::optional<Page> page_;
    int opening_ = 0;
    QQmlPropertyMap *view_ = nullptr;
    bool shown_ = true;
    bool stale_ = false;
};

} // namespace tw
