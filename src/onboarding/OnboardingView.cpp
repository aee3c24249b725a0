#include "onboarding/OnboardingView.h"

#include "engine/Accessibility.h"
#include "engine/DiagnosticsLog.h"
#include "engine/GuideProgress.h"
#include "engine/WindowEngine.h"
#include "input/Controls.h"
#include "model/SceneLibrary.h"
#include "platform/Feedback.h"
#include "platform/Settings.h"
#include "ui/design/Colour.h"

#include <algorithm>

namespace tw {

OnboardingView::OnboardingView(const Platform &platform, Controllers controllers, Actions actions, QObject *parent)
    : QObject(parent), platform_(platform), c_(controllers), actions_(std::move(actions)),
      tour_(new TourModel(platform.settings, controllers.controls, this)),
      firstScene_(new FirstSceneStep(platform, controllers.library, controllers.engine, this)),
      try_(new TryStep(controllers.controls, this)), features_(new FeatureSteps(platform.settings, this)),
      makeItYours_(new MakeItYoursStep(controllers.controls, controllers.tiler, controllers.borders, this)),
      finish_(new FinishStep(controllers.controls, this)) {
    // The introduction's pictures are laid out on the displays of the moment.
    tour_->displays = [platform] { return WindowEngine::displays(platform); };
    intro_ = !platform_.settings->boolValue(onboardedKey).value_or(false);
    firstStep_ = controllers.accessStep ? 0 : 1;
    step_ = firstStep_;

    firstScene_->finishSetup = [this] { finishSetup(); };
    firstScene_->tidy = [this] { actions_.tidy(); };
    firstScene_->captureTabs = [this](const QUuid &id, const QStringList &apps) { actions_.captureTabs(id, apps); };
    firstScene_->tick = [this] { tick(); };
    try_->scene = [this] { return madeScene(); };
    try_->finishSetup = [this] { finishSetup(); };
    try_->switchTo = [this](const DeskScene &scene) { actions_.switchTo(scene); };
    finish_->scene = [this] { return madeScene(); };

    const auto changedAll = [this] { emit changed(); };
    // The wizard's Scene is the library's: its name, colour and layout show
    // in the flow, the Try it step and the keys of the Finish step.
    connect(c_.library, &SceneLibrary::scenesChanged, this, [this] {
        emit changed();
        emit finish_->changed();
    });
    connect(firstScene_, &FirstSceneStep::changed, this, changedAll);
    connect(try_, &TryStep::changed, this, changedAll);
    connect(c_.accessibility, &Accessibility::isTrustedChanged, this, changedAll);
}

OnboardingView::~OnboardingView() = default;

QStringList OnboardingView::stepNames() const {
    return {tr("Allow access"), tr("First Scene"),   tr("Try it"), tr("Every day"),
            tr("Extras"),       tr("Make it yours"), tr("Finish")};
}

QStringList OnboardingView::stepTitles() const {
    return {tr("Allow Accessibility"),  tr("Make your first Scene"), tr("Try it"),    tr("The moves you'll use"),
            tr("For the right moment"), tr("Make it yours"),         tr("You're set")};
}

void OnboardingView::setTray(bool shown) {
    if (tray_ == shown) return;
    tray_ = shown;
    emit trayChanged();
}

bool OnboardingView::trusted() const { return c_.accessibility->isTrusted(); }

std::optional<DeskScene> OnboardingView::madeScene() const {
    if (auto saved = firstScene_->savedScene()) return saved;
    const QList<DeskScene> active = c_.library->activeScenes();
    if (active.isEmpty()) return std::nullopt;
    return active.first();
}

QVariant OnboardingView::madeSceneValue() const {
    const auto scene = madeScene();
    return scene ? QVariant::fromValue(*scene) : QVariant();
}

QString OnboardingView::madeSceneName() const {
    const auto scene = madeScene();
    return scene ? scene->name : QString();
}

QColor OnboardingView::accent() const {
    const auto scene = madeScene();
    return colourFromHex(scene ? scene->colour : orange);
}

bool OnboardingView::canContinueStep() const {
    switch (step_) {
    case 0:
        return trusted();
    case 1:
        return madeScene().has_value();
    case 2:
        return try_->switched();
    default:
        return true;
    }
}

void OnboardingView::setStep(int step) {
    if (step_ == step) return;
    step_ = step;
    emit stepChanged();
    emit changed();
}

void OnboardingView::tick() {
    if (platform_.feedback) platform_.feedback->hapticTick();
}

void OnboardingView::goToStep(int delta) {
    forward_ = delta > 0;
    tick();
    features_->setOpenFeature(QString());
    setStep(std::clamp(step_ + delta, firstStep_, lastStep));
}

void OnboardingView::continueStep() {
    if (!canContinueStep()) return;
    if (step_ == lastStep) {
        if (!platform_.settings->contains(QStringLiteral("guideOn"))) resetGuide(*platform_.settings);
        actions_.onDone();
        return;
    }
    goToStep(1);
}

void OnboardingView::skipStep() {
    finishSetup();
    goToStep(1);
}

void OnboardingView::skipSetup() {
    finishSetup();
    actions_.onDone();
}

void OnboardingView::showIntro() {
    if (intro_) return;
    intro_ = true;
    emit introChanged();
}

void OnboardingView::finishIntro() {
    if (!intro_) return;
    intro_ = false;
    emit introChanged();
}

void OnboardingView::resumeSetupStep() {
    if (!trusted()) return;
    const int step = !madeScene() ? 1 : platform_.settings->boolValue(arrangedKey).value_or(false) ? lastStep : 2;
    if (step_ == step) return;
    step_ = step;
    emit stepChanged();
    emit changed();
}

void OnboardingView::finishSetup() {
    platform_.settings->set(arrangedKey, true);
    c_.controls->setPaused(false);
    if (c_.log) c_.log->logDiagnostic(QStringLiteral("Setup finished"));
}

void OnboardingView::finishShown(bool shown) {
    finish_->setShown(shown);
    if (shown) actions_.showHint();
}

void OnboardingView::allowAccess() { c_.accessibility->check(); }

} // namespace tw
