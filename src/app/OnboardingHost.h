#pragma once

#include <QObject>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <memory>

namespace tw {

class LanguageMenu;
class MenuBarHint;
class OnboardingView;
class OnboardingWindow;
class TidewellApp;
class Tray;

// The setup window in the program: made on first use with the application's
// controllers and actions, opened at start while "onboarded" is not stored
// and whenever the user asks for it; finishing stores "onboarded", closes it
// and points at the tray icon.
class OnboardingHost : public QObject {
    Q_OBJECT
public:
    // tray may be null: no icon, no hint, and the steps say how else to reach Tidewell.
    OnboardingHost(TidewellApp &app, Tray *tray, QObject *parent = nullptr);
    ~OnboardingHost() override;

    // Reads the open tabs of these browsers into the Scene of this id.
    std::function<void(const QUuid &, const QStringList &)> captureTabs = [](const QUuid &, const QStringList &) {};

    // At start and at every change of trust: the window while not onboarded.
    void startUp();
    void open();
    void finishOnboarding();
    // The hint while the setup window shows: neither covers the other's
    // buttons where the screen leaves room.
    void showHintBesideTheWindow();

    OnboardingView *view() const { return view_.get(); }
    OnboardingWindow *window() const { return window_.get(); }
    MenuBarHint &hint() { return *hint_; }
    // The tray came or went (the desk's tray watcher answers late): the open
    // setup window's texts follow at once.
    void trayChanged();

private:
    bool trayShown() const;

    TidewellApp &app_;
    Tray *tray_;
    std::unique_ptr<MenuBarHint> hint_;
    std::unique_ptr<LanguageMenu> language_;
    std::unique_ptr<OnboardingView> view_;
    std::unique_ptr<OnboardingWindow> window_;
};

} // namespace tw
