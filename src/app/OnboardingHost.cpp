#include "app/OnboardingHost.h"

#include "app/TidewellApp.h"
#include "engine/DiagnosticsLog.h"
#include "model/SceneLibrary.h"
#include "onboarding/LanguageChoice.h"
#include "onboarding/LanguageMenu.h"
#include "onboarding/MenuBarHint.h"
#include "onboarding/OnboardingView.h"
#include "onboarding/OnboardingWindow.h"
#include "overlays/Overlays.h"
#include "platform/Displays.h"
#include "platform/Settings.h"
#include "platform/Tray.h"
#include "switching/SceneSwitcher.h"

#include <QCoreApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace tw {

OnboardingHost::OnboardingHost(TidewellApp &app, Tray *tray, QObject *parent)
    : QObject(parent), app_(app), tray_(tray), hint_(std::make_unique<MenuBarHint>(app.platform())) {
    if (tray) hint_->iconGeometry = [tray] { return tray->iconGeometry(); };
    hint_->trayShown = [this] { return trayShown(); };
}

bool OnboardingHost::trayShown() const { return tray_ && tray_->available(); }

void OnboardingHost::trayChanged() {
    if (view_) view_->setTray(trayShown());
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
        a.showHint = [this] { showHintBesideTheWindow(); };
        view_ = std::make_unique<OnboardingView>(app_.platform(), c, std::move(a));
        Relauncher relauncher{QCoreApplication::applicationFilePath(), QCoreApplication::applicationPid(),
                              [](const QString &program, const QStringList &arguments) {
                                  return QProcess::startDetached(program, arguments);
                              },
                              [] { QCoreApplication::quit(); }, launchArguments()};
        language_ = std::make_unique<LanguageMenu>(*app_.platform().settings, std::move(relauncher));
        window_ = std::make_unique<OnboardingWindow>(view_.get(), language_.get(), &app_.overlays().design);
        // The tray may come or go while the window is open: read again at each step.
        connect(view_.get(), &OnboardingView::stepChanged, this, [this] { view_->setTray(trayShown()); });
        if (app_.log())
            for (const QString &e : window_->errors())
                app_.log()->logDiagnostic(QStringLiteral("The setup window did not load: ") + e);
    }
    view_->setTray(trayShown());
    window_->open();
}

void OnboardingHost::showHintBesideTheWindow() {
    QQuickWindow *w = window_ ? window_->window() : nullptr;
    const std::optional<HintPlacement> plan = hint_->planned();
    if (!w || !w->isVisible() || !plan || !window_->root()) {
        hint_->show();
        return;
    }
    // On a small screen the hint, at its icon, would stand over the setup
    // window: the window steps away from it as far as the screen lets it,
    // and the hint slides off the window's buttons.
    const QRect frame = w->frameGeometry();
    const QRectF hint = plan->frame;
    QPoint to = frame.topLeft();
    if (hint.intersects(frame)) {
        QRectF visible = frame;
        for (const Screen &s : app_.platform().displays->screens())
            if (s.frame.contains(hint.center())) visible = s.visibleFrame;
        const double g = MenuBarHint::margin;
        if (hint.center().x() >= frame.center().x())
            to.setX(int(std::max(visible.left(), std::min<double>(frame.left(), hint.left() - g - frame.width()))));
        else
            to.setX(int(std::min(visible.right() - frame.width(), std::max<double>(frame.left(), hint.right() + g))));
        if (hint.center().y() >= frame.center().y())
            to.setY(int(std::max(visible.top(), std::min<double>(frame.top(), hint.top() - g - frame.height()))));
        else
            to.setY(int(std::min(visible.bottom() - frame.height(), std::max<double>(frame.top(), hint.bottom() + g))));
        if (to != frame.topLeft()) w->setFramePosition(to);
    }
    // The footer row of buttons where the window will stand. Qt may not
    // know where the window manager put the client inside its frame: the
    // border is the same on the sides and the bottom.
    const QSize size = w->size();
    const int side = (frame.width() - size.width()) / 2;
    const QPoint client = to + QPoint(side, frame.height() - size.height() - side);
    std::optional<QRectF> buttons;
    if (const auto *footer = window_->root()->findChild<QQuickItem *>(QStringLiteral("footer")))
        buttons = footer->mapRectToScene(footer->boundingRect())
                      .translated(client)
                      .adjusted(-2 * MenuBarHint::gap, 0, 2 * MenuBarHint::gap, 0);
    hint_->keepClear = [buttons] { return buttons; };
    hint_->show();
    hint_->keepClear = [] { return std::optional<QRectF>(); };
}

void OnboardingHost::finishOnboarding() {
    app_.platform().settings->set(OnboardingView::onboardedKey, true);
    if (window_) window_->close();
    hint_->show();
}

} // namespace tw
