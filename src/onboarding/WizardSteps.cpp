#include "onboarding/WizardSteps.h"

#include "engine/WindowEngine.h"
#include "input/Controls.h"
#include "model/SceneLibrary.h"
#include "model/SceneName.h"
#include "overlays/Borders.h"
#include "platform/Settings.h"
#include "switching/DeskCapture.h"
#include "tiling/AutoTiler.h"

namespace tw {

namespace {

const QString wizardOrange = QStringLiteral("#D9663A");
const QString advancedSetting = QStringLiteral("showAdvanced");
const QList<ShortcutPrefix> prefixes = {ShortcutPrefix::controlOption, ShortcutPrefix::optionCommand,
                                        ShortcutPrefix::controlShift};
const QList<Borders::Style> borderStyles = {Borders::Style::off, Borders::Style::active, Borders::Style::glow};
const QList<TileKind> wizardTileKinds = {TileKind::grid, TileKind::columns, TileKind::rows, TileKind::mainSide};
constexpr int perScreenSegments = 5; // "All", 1 to 4

QString keyLabel(Controls *controls, ShortcutAction action) {
    const auto key = controls->shortcuts().shortcut(action);
    return key ? label(*key) : QString();
}

} // namespace

// ---------------------------------------------------------------- first Scene

FirstSceneStep::FirstSceneStep(const Platform &platform, SceneLibrary *library, WindowEngine *engine, QObject *parent)
    : QObject(parent), platform_(platform), library_(library), engine_(engine), name_(tr("Work")) {
    connect(library, &SceneLibrary::scenesChanged, this, &FirstSceneStep::changed);
    connect(engine, &WindowEngine::changeCountChanged, this, &FirstSceneStep::changed);
}

void FirstSceneStep::setName(const QString &name) {
    if (name_ == name) return;
    name_ = name;
    emit changed();
}

QString FirstSceneStep::layout() const { return rawValue(layout_); }

void FirstSceneStep::setLayout(const QString &layout) {
    const auto kind = layoutKindFromText(layout);
    if (!kind || *kind == layout_) return;
    layout_ = *kind;
    emit changed();
}

std::optional<DeskScene> FirstSceneStep::savedScene() const {
    if (!made_ || !library_) return std::nullopt;
    for (const DeskScene &scene : library_->scenes())
        if (scene.id == *made_) return scene;
    return std::nullopt;
}

QVariant FirstSceneStep::savedSceneValue() const {
    const auto scene = savedScene();
    return scene ? QVariant::fromValue(*scene) : QVariant();
}

QVariant FirstSceneStep::shownSceneValue() const {
    if (auto scene = savedScene()) return QVariant::fromValue(*scene);
    if (auto desk = captureDeskScene(platform_, *engine_, wizardOrange)) return QVariant::fromValue(*desk);
    return {};
}

int FirstSceneStep::savedAppCount() const {
    const auto scene = savedScene();
    return scene ? int(scene->apps.size()) : 0;
}

bool FirstSceneStep::canCapture() const {
    return !trimmedSceneName(name_).isEmpty() && library_ && !library_->readOnly();
}

void FirstSceneStep::setProblem(const QString &problem) {
    if (problem_ == problem) return;
    problem_ = problem;
    emit changed();
}

void FirstSceneStep::captureFirstScene() {
    const QString name = trimmedSceneName(name_);
    if (name.isEmpty() || !library_ || library_->readOnly()) return;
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
    const auto captured = recaptureLayout(scene, platform_, *engine_);
    if (!captured) {
        setProblem(tr("No windows on screen yet. Open a few apps, then capture."));
        return;
    }
    setProblem(QString());
    tick();
    if (!saveFirstScene(*captured)) {
        setProblem(!library_->problemText().isEmpty() ? library_->problemText()
                   : library_->readOnly()             ? tr("Scenes are read-only.")
                                                      : tr("Scenes couldn't be saved."));
        return;
    }
    captureTabs(captured->id, captured->apps);
}

bool FirstSceneStep::saveFirstScene(const DeskScene &scene) {
    if (!library_) return false;
    // The wizard's Scene deleted meanwhile (or none made yet): a new one,
    // whose id is remembered from now on.
    if (!savedScene()) {
        if (!library_->add(scene)) return false;
        made_ = scene.id;
        emit changed();
        return true;
    }
    return library_->update(scene);
}

void FirstSceneStep::tidyMyDesk() {
    finishSetup();
    tidy();
    if (tidied_) return;
    tidied_ = true;
    emit changed();
}

// ---------------------------------------------------------------- try it

TryStep::TryStep(Controls *controls, QObject *parent) : QObject(parent), controls_(controls) {
    for (auto signal : {&Controls::shortcutsChanged, &Controls::prefixChanged})
        connect(controls_, signal, this, &TryStep::changed);
}

QString TryStep::scene1Key() const { return keyLabel(controls_, ShortcutAction::scene1); }

void TryStep::trySwitch() {
    const auto made = scene();
    if (!made) return;
    finishSetup();
    switchTo(*made);
    if (switched_) return;
    switched_ = true;
    emit changed();
}

// ---------------------------------------------------------------- features

FeatureSteps::FeatureSteps(Settings *settings, QObject *parent) : QObject(parent), settings_(settings) {
    connect(settings_, &Settings::changed, this, [this](const QString &key) {
        if (key == advancedSetting) emit changed();
    });
}

void FeatureSteps::setOpenFeature(const QString &id) {
    if (openFeature_ == id) return;
    openFeature_ = id;
    emit changed();
}

bool FeatureSteps::advanced() const { return settings_->boolValue(advancedSetting).value_or(false); }

void FeatureSteps::setAdvanced(bool on) { settings_->set(advancedSetting, on); }

// ---------------------------------------------------------------- make it yours

MakeItYoursStep::MakeItYoursStep(Controls *controls, AutoTiler *tiler, Borders *borders, QObject *parent)
    : QObject(parent), controls_(controls), tiler_(tiler), borders_(borders) {
    connect(controls_, &Controls::prefixChanged, this, &MakeItYoursStep::changed);
    for (auto signal : {&AutoTiler::isOnChanged, &AutoTiler::kindChanged, &AutoTiler::windowsPerScreenChanged,
                        &AutoTiler::gapChanged})
        connect(tiler_, signal, this, &MakeItYoursStep::changed);
    connect(borders_, &Borders::styleChanged, this, &MakeItYoursStep::changed);
}

int MakeItYoursStep::prefixIndex() const { return int(prefixes.indexOf(controls_->prefix())); }

QStringList MakeItYoursStep::prefixLabels() const {
    QStringList out;
    for (ShortcutPrefix p : prefixes)
        out << modifiersLabel(prefixMask(p));
    return out;
}

void MakeItYoursStep::setPrefixIndex(int index) {
    if (index < 0 || index >= prefixes.size()) return;
    controls_->setPrefix(prefixes[index]);
}

int MakeItYoursStep::borderIndex() const { return int(borderStyles.indexOf(borders_->style())); }

void MakeItYoursStep::setBorderIndex(int index) {
    if (index < 0 || index >= borderStyles.size()) return;
    borders_->setStyle(borderStyles[index]);
}

bool MakeItYoursStep::tiling() const { return tiler_->isOn(); }

void MakeItYoursStep::setTiling(bool on) { tiler_->setIsOn(on); }

int MakeItYoursStep::tileKindIndex() const { return int(wizardTileKinds.indexOf(tiler_->kind())); }

void MakeItYoursStep::setTileKindIndex(int index) {
    if (index < 0 || index >= wizardTileKinds.size()) return;
    tiler_->setKind(wizardTileKinds[index]);
}

int MakeItYoursStep::perScreenIndex() const {
    const int limit = tiler_->windowsPerScreen();
    // Anything below one is no limit, as the tiler reads it.
    if (limit < 1) return 0;
    return limit < perScreenSegments ? limit : -1;
}

void MakeItYoursStep::setPerScreenIndex(int index) {
    if (index < 0 || index >= perScreenSegments) return;
    tiler_->setWindowsPerScreen(index);
}

QString MakeItYoursStep::tileKind() const { return tileKindText(tiler_->kind()); }

double MakeItYoursStep::gap() const { return tiler_->gap(); }

int MakeItYoursStep::perScreenLimit() const { return tiler_->windowsPerScreen(); }

// ---------------------------------------------------------------- finish

FinishStep::FinishStep(Controls *controls, QObject *parent) : QObject(parent), controls_(controls) {
    for (auto signal :
         {&Controls::shortcutsChanged, &Controls::takenChanged, &Controls::prefixChanged, &Controls::pausedChanged})
        connect(controls_, signal, this, &FinishStep::changed);
    // Every press counts, also one of the action that fired last.
    connect(controls_, &Controls::fired, this, [this](ShortcutAction action) {
        if (!shown_ || action != ShortcutAction::cheatSheet || heardKeys_) return;
        heardKeys_ = true;
        emit changed();
    });
}

QList<ShortcutAction> FinishStep::finishKeyActions() const {
    const auto made = scene();
    if (made && made->layout == DeskScene::LayoutKind::strip)
        return {ShortcutAction::scene1,    ShortcutAction::switcher,   ShortcutAction::undo,
                ShortcutAction::stripLeft, ShortcutAction::stripRight, ShortcutAction::stripWidth};
    return {ShortcutAction::scene1, ShortcutAction::switcher, ShortcutAction::undo};
}

QVariantList FinishStep::finishKeys() const {
    QVariantList out;
    for (ShortcutAction action : finishKeyActions()) {
        const QString key = keyLabel(controls_, action);
        out.append(QVariantMap{{QStringLiteral("action"), toRaw(action)},
                               {QStringLiteral("title"), shortcutTitleText(action)},
                               {QStringLiteral("key"), key.isEmpty() ? tr("Off") : key}});
    }
    return out;
}

QString FinishStep::cheatSheetKey() const { return keyLabel(controls_, ShortcutAction::cheatSheet); }

QString FinishStep::keyCheck() const {
    if (controls_->taken().contains(ShortcutAction::cheatSheet)) return QStringLiteral("taken");
    if (controls_->missing().contains(ShortcutAction::cheatSheet)) return QStringLiteral("missing");
    if (heardKeys_) return QStringLiteral("heard");
    if (!controls_->shortcuts().shortcut(ShortcutAction::cheatSheet)) return QStringLiteral("none");
    return QStringLiteral("prompt");
}

} // namespace tw
