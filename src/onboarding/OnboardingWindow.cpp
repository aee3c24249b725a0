#include "onboarding/OnboardingWindow.h"

#include "onboarding/LanguageMenu.h"
#include "onboarding/OnboardingView.h"
#include "ui/design/DesignContext.h"
#include "ui/design/WindowFit.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QScreen>

namespace tw {

OnboardingWindow::OnboardingWindow(OnboardingView *view, LanguageMenu *language, DesignContext *design, QObject *parent)
    : QObject(parent), view_(view) {
    DesignContext::install(engine_, design);
    window_ = std::make_unique<QQuickWindow>();
    window_->setTitle(tr("Welcome to Tidewell"));
    fit_ = new WindowFit(window_.get(), QSize(780, 512), QSize(640, 440), [design] { return design->workAreas(); });
    window_->setColor(design->windowBackground());
    connect(design, &DesignContext::preferencesChanged, window_.get(),
            [this, design] { window_->setColor(design->windowBackground()); });

    QQmlComponent component(&engine_, QUrl(QStringLiteral("qrc:/tidewell/onboarding/OnboardingView.qml")));
    QObject *object = component.createWithInitialProperties(
        {{QStringLiteral("wizard"), QVariant::fromValue<QObject *>(view)},
         {QStringLiteral("languageMenu"), QVariant::fromValue<QObject *>(language)}});
    root_ = qobject_cast<QQuickItem *>(object);
    if (!root_) {
        for (const QQmlError &e : component.errors())
            errors_.append(e.toString());
        delete object;
        return;
    }
    root_->setParentItem(window_->contentItem());
    root_->setParent(window_.get());
    fillParent(root_);
}

OnboardingWindow::~OnboardingWindow() { delete root_; }

void OnboardingWindow::open() {
    // Only the first showing resumes: a window shown again keeps its step.
    if (!shown_) view_->resumeSetupStep();
    shown_ = true;
    if (!window_->isVisible()) fit_->fit();
    window_->show();
    window_->raise();
    window_->requestActivate();
}

void OnboardingWindow::close() { window_->hide(); }

} // namespace tw
