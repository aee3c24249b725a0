#include "onboarding/OnboardingView.h"

#include "engine/Accessibility.h"
#include "engine/DiagnosticsLog.h"
#include "engine/GuideProgress.h"
#include "engine/WindowEngine.h"
#include "input/Controls.h"
#include "model/SceneLibrary.h"
#include "overlays/Borders.h"
#include "platform/Feedback.h"
#include "platform/Settings.h"
#include "switching/DeskCapture.h"
#include "tiling/AutoTiler.h"
#include "ui/design/Colour.h"

#include <algorithm>

namespace tw {

namespace {

const QList<ShortcutPrefix> prefixes = {ShortcutPrefix::controlOption, ShortcutPrefix::optionCommand,
                                        ShortcutPrefix::controlShift};
const QList<Borders::Style> borderStyles = {Borders::Style::off, Borders::Style::active, Borders::Style::glow};
const QList<TileKind> wizardTileKinds = {TileKind::grid, TileKind::columns, TileKind::rows, TileKind::mainSide};
constexpr int perScreenSegments = 5; // "All", 1 to 4

QString trimmed(const QString &text) {
    qsizetype start = 0, end = text.size();
    while (start < end && (text[start] == u' ' || text[start] == u'\t'))
        ++start;
    while (end > start && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    return text.mid(start, end - start);
}

} // namespace

OnboardingView::OnboardingView(const Platform &platform, Controllers controllers, Actions actions, QObject *parent)
    : QObject(parent), platform_(platform), c_(controllers), actions_(std::move(actions)),
      tour_(new TourModel(platform.settings, controllers.controls, this)), name_(tr("Work")) {
    // The introduction's pictures are laid out on the displays of the moment.
    tour_->displays = [platform] { return WindowEngine::displays(platform); };
    intro_ = !platform_.settings->boolValue(onboardedKey).value_or(false);
    const auto changedAll = [this] { emit changed(); };
    connect(c_.library, &SceneLibrary::scenesChanged, this, [this] {
        emit changed();
        emit keysChanged();
    });
    connect(c_.accessibility, &Accessibility::isTrustedChanged, this, changedAll);
    connect(c_.engine, &WindowEngine::changeCountChanged, this, changedAll);
    for (auto signal :
         {&Controls::shortcutsChanged, &Controls::takenChanged, &Controls::prefixChanged, &Controls::pausedChanged})
        connect(c_.controls, signal, this, &OnboardingView::keysChanged);
    // Every press counts, also one of the action that fired last.
    connect(c_.controls, &Controls::fired, this, [this](ShortcutAction action) {
        if (!finishShown_ || action != ShortcutAction::cheatSheet || heardKeys_) return;
        heardKeys_ = true;
        emit keysChanged();
    });
    for (auto signal : {&AutoTiler::isOnChanged, &AutoTiler::kindChanged, &AutoTiler::windowsPerScreenChanged,
                        &AutoTiler::gapChanged})
        connect(c_.tiler, signal, this, &OnboardingView::tilingChanged);
    connect(c_.borders, &Borders::styleChanged, this, &OnboardingView::tilingChanged);
    connect(platform_.settings, &Settings::changed, this, [this](const QString &key) {
        if (key == advancedKey) emit advancedChanged();
    });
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

bool OnboardingView::trusted() const { return c_.accessibility->isTrusted(); }

std::optional<DeskScene> OnboardingView::savedScene() const {
    if (!made_) return std::nullopt;
    for (const DeskScene &scene : c_.library->scenes())
        if (scene.id == *made_) return scene;
    return std::nullopt;
}

std::optional<DeskScene> OnboardingView::madeScene() const {
    if (auto saved = savedScene()) return saved;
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
        return switched_;
    default:
        return true;
    }
}

void OnboardingView::setName(const QString &name) {
    if (name_ == name) return;
    name_ = name;
    emit nameChanged();
    emit changed();
}

QString OnboardingView::layout() const { return rawValue(layout_); }

void OnboardingView::setLayout(const QString &layout) {
    const auto kind = layoutKindFromText(layout);
    if (!kind || *kind == layout_) return;
    layout_ = *kind;
    emit layoutChanged();
}

QVariant OnboardingView::savedSceneValue() const {
    const auto scene = savedScene();
    return scene ? QVariant::fromValue(*scene) : QVariant();
}

QVariant OnboardingView::shownSceneValue() const {
    if (auto scene = savedScene()) return QVariant::fromValue(*scene);
    if (auto desk = captureDeskScene(platform_, *c_.engine, orange)) return QVariant::fromValue(*desk);
    return {};
}

int OnboardingView::savedAppCount() const {
    const auto scene = savedScene();
    return scene ? int(scene->apps.size()) : 0;
}

bool OnboardingView::canCapture() const { return !trimmed(name_).isEmpty() && !c_.library->readOnly(); }

QString OnboardingView::scene1Key() const {
    const auto key = c_.controls->shortcuts().shortcut(ShortcutAction::scene1);
    return key ? label(*key) : QString();
}

void OnboardingView::setOpenFeature(const QString &id) {
    if (openFeature_ == id) return;
    openFeature_ = id;
    emit openFeatureChanged();
}

bool OnboardingView::advanced() const { return platform_.settings->boolValue(advancedKey).value_or(false); }

void OnboardingView::setAdvanced(bool on) { platform_.settings->set(advancedKey, on); }

int OnboardingView::prefixIndex() const { return int(prefixes.indexOf(c_.controls->prefix())); }

QStringList OnboardingView::prefixLabels() const {
    QStringList out;
    for (ShortcutPrefix p : prefixes)
        out << modifiersLabel(prefixMask(p));
    return out;
}

void OnboardingView::setPrefixIndex(int index) {
    if (index < 0 || index >= prefixes.size()) return;
    c_.controls->setPrefix(prefixes[index]);
}

int OnboardingView::borderIndex() const { return int(borderStyles.indexOf(c_.borders->style())); }

void OnboardingView::setBorderIndex(int index) {
    if (index < 0 || index >= borderStyles.size()) return;
    c_.borders->setStyle(borderStyles[index]);
}

bool OnboardingView::tiling() const { return c_.tiler->isOn(); }

void OnboardingView::setTiling(bool on) { c_.tiler->setIsOn(on); }

int OnboardingView::tileKindIndex() const { return int(wizardTileKinds.indexOf(c_.tiler->kind())); }

void OnboardingView::setTileKindIndex(int index) {
    if (index < 0 || index >= wizardTileKinds.size()) return;
    c_.tiler->setKind(wizardTileKinds[index]);
}

int OnboardingView::perScreenIndex() const {
    const int limit = c_.tiler->windowsPerScreen();
    // Anything below one is no limit, as the tiler reads it.
    if (limit < 1) return 0;
    return limit < perScreenSegments ? limit : -1;
}

void OnboardingView::setPerScreenIndex(int index) {
    if (index < 0 || index >= perScreenSegments) return;
    c_.tiler->setWindowsPerScreen(index);
}

QString OnboardingView::tileKind() const { return tileKindText(c_.tiler->kind()); }

double OnboardingView::gap() const { return c_.tiler->gap(); }

int OnboardingView::perScreenLimit() const { return c_.tiler->windowsPerScreen(); }

QList<ShortcutAction> OnboardingView::finishKeyActions() const {
    const auto scene = madeScene();
    if (scene && scene->layout == DeskScene::LayoutKind::strip)
        return {ShortcutAction::scene1,    ShortcutAction::switcher,   ShortcutAction::undo,
                ShortcutAction::stripLeft, ShortcutAction::stripRight, ShortcutAction::stripWidth};
    return {ShortcutAction::scene1, ShortcutAction::switcher, ShortcutAction::undo};
}

QVariantList OnboardingView::finishKeys() const {
    QVariantList out;
    for (ShortcutAction action : finishKeyActions()) {
        const auto key = c_.controls->shortcuts().shortcut(action);
        out.append(QVariantMap{{QStringLiteral("action"), toRaw(action)},
                               {QStringLiteral("title"), shortcutTitle(action)},
                               {QStringLiteral("key"), key ? label(*key) : tr("Off")}});
    }
    return out;
}

QString OnboardingView::cheatSheetKey() const {
    const auto key = c_.controls->shortcuts().shortcut(ShortcutAction::cheatSheet);
    return key ? label(*key) : QString();
}

QString OnboardingView::keyCheck() const {
    if (c_.controls->taken().contains(ShortcutAction::cheatSheet)) return QStringLiteral("taken");
    if (heardKeys_) return QStringLiteral("heard");
    if (!c_.controls->shortcuts().shortcut(ShortcutAction::cheatSheet)) return QStringLiteral("none");
    return QStringLiteral("prompt");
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
    setOpenFeature(QString());
    setStep(std::clamp(step_ + delta, 0, lastStep));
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
    finishShown_ = shown;
    if (shown) actions_.showHint();
}

void OnboardingView::allowAccess() { c_.accessibility->check(); }

void OnboardingView::setProblem(const QString &problem) {
    if (problem_ == problem) return;
    problem_ = problem;
    emit problemChanged();
}

void OnboardingView::captureFirstScene() {
    const QString name = trimmed(name_);
    if (name.isEmpty() || c_.library->readOnly()) return;
    DeskScene scene;
    if (auto saved = savedScene()) {
        scene = *saved;
    } else {
        scene.id = QUuid::createUuid();
        scene.icon = QStringLiteral("briefcase");
        scene.colour = QStringLiteral("#3B82F6");
    }
    scene.name = name;
    scene.layout = layout_;
    const auto captured = recaptureLayout(scene, platform_, *c_.engine);
    if (!captured) {
        setProblem(tr("No windows on screen yet. Open a few apps, then capture."));
        return;
    }
    setProblem(QString());
    tick();
    if (!saveFirstScene(*captured)) {
        setProblem(!c_.library->problemText().isEmpty() ? c_.library->problemText()
                   : c_.library->readOnly()             ? tr("Scenes are read-only.")
                                                        : tr("Scenes couldn't be saved."));
        return;
    }
    actions_.captureTabs(captured->id, captured->apps);
}

bool OnboardingView::saveFirstScene(const DeskScene &scene) {
    // The wizard's Scene deleted meanwhile (or none made yet): a new one,
    // whose id is remembered from now on.
    if (!savedScene()) {
        if (!c_.library->add(scene)) return false;
        made_ = scene.id;
        emit changed();
        emit keysChanged();
        return true;
    }
    return c_.library->update(scene);
}

void OnboardingView::tidyMyDesk() {
    finishSetup();
    actions_.tidy();
    if (tidied_) return;
    tidied_ = true;
    emit tidiedChanged();
}

void OnboardingView::trySwitch() {
    const auto scene = madeScene();
    if (!scene) return;
    finishSetup();
    actions_.switchTo(*scene);
    if (switched_) return;
    switched_ = true;
    emit switchedChanged();
    emit changed();
}

} // namespace tw
