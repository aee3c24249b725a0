#include "app/OnboardingHost.h"

#include "app/Appearance.h"
#include "app/TidewellApp.h"
#include "engine/DiagnosticsLog.h"
#include "model/SceneLibrary.h"
#include "onboarding/LanguageChoice.h"
#include "onboarding/LanguageMenu.h"
#include "onboarding/MenuBarHint.h"
#include "onboarding/OnboardingView.h"
#include "onboarding/OnboardingWindow.h"
#include "overlays/Overlays.h"
#include "platform/Settings.h"
#include "platform/Tray.h"
#include "switching/SceneSwitcher.h"

#include <QCoreApplication>
#include <QProcess>

namespace tw {

OnboardingHost::OnboardingHost(TidewellApp &app, Tray *tray, QObject *parent)
    : QObject(parent), app_(app), hint_(std::make_unique<MenuBarHint>(app.platform())) {
    if (tray) hint_->iconGeometry = [tray] { return tray->iconGeometry(); };
}

OnboardingHost::~OnboardingHost() {
    // The window's view binds to the wizard's state: it goes first.
    window_.reset();
    view_.reset();
}

void OnboardingHost::startUp() {
    if (!app_.platform().settings->boolValue(OnboardingView::onboardedKey).value_or(false)) open();
}

void OnboardingHost::open() {
    if (!window_) {
        OnboardingView::Controllers c{&app_.accessibility(), &app_.library(),          &app_.engine(), &app_.controls(),
                                      &app_.tiler(),         &app_.overlays().borders, app_.log()};
        // X11 lets any client arrange windows: there is no access to ask for.
        c.accessStep = false;
        OnboardingView::Actions a;
        a.switchTo = [this](const DeskScene &scene) { app_.switchTo(scene, false); };
        a.undo = [this] { app_.undoFromShortcut(); };
        a.tidy = [this] { app_.switcher().tidyDesk(); };
        a.onDone = [this] { finishOnboarding(); };
        a.captureTabs = [this](const QUuid &id, const QStringList &apps) { captureTabs(id, apps); };
        a.showHint = [this] { hint_->show(); };
        view_ = std::make_unique<OnboardingView>(app_.platform(), c, std::move(a));
        Relauncher relauncher{QCoreApplication::applicationFilePath(), QCoreApplication::applicationPid(),
                              [](const QString &program, const QStringList &arguments) {
                                  return QProcess::startDetached(program, arguments);
                              },
                              [] { QCoreApplication::quit(); }, launchArguments()};
        language_ = std::make_unique<LanguageMenu>(*app_.platform().settings, std::move(relauncher));
        window_ = std::make_unique<OnboardingWindow>(view_.get(), language_.get(), &app_.overlays().design);
        followTaskbarSetting(app_.platform(), window_->window());
        if (app_.log())
            for (const QString &e : window_->errors())
                app_.log()->logDiagnostic(QStringLiteral("The setup window did not load: ") + e);
    }
    window_->open();
}

void OnboardingHost::finishOnboarding() {
    app_.platform().settings->set(OnboardingView::onboardedKey, true);
    if (window_) window_->close();
    hint_->show();
}

} // namespace tw
