#include "panel/PanelModel.h"

#include "engine/Accessibility.h"
#include "engine/Updater.h"
#include "engine/WindowEngine.h"
#include "input/Controls.h"
#include "model/SceneLibrary.h"
#include "overlays/Dimmer.h"
#include "overlays/ScreenModes.h"
#include "platform/Settings.h"
#include "strip/StripTiler.h"
#include "switching/SceneSwitcher.h"
#include "tiling/AutoTiler.h"
#include "ui/design/Colour.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QLocale>

namespace tw {

namespace {

const QString guideOnKey = QStringLiteral("guideOn");
const QString guideDoneKey = QStringLiteral("guideDone");

// The colours of the modes, also the panel's tint while one is on.
const QString sceneless = QStringLiteral("#D9663A");
const QString stripPink = QStringLiteral("#EC4899");
const QString tilingGreen = QStringLiteral("#10B981");
const QString focusViolet = QStringLiteral("#8B5CF6");

const QList<TileKind> panelTileKinds{TileKind::grid, TileKind::columns, TileKind::rows, TileKind::mainSide};

struct KeyRow {
    ShortcutAction action;
    const char *title;
    const char *symbol;
};
const KeyRow stripKeyRows[] = {
    {ShortcutAction::stripLeft, QT_TRANSLATE_NOOP("PanelModel", "Left"), "arrow.left"},
    {ShortcutAction::stripRight, QT_TRANSLATE_NOOP("PanelModel", "Right"), "arrow.right"},
    {ShortcutAction::stripWidth, QT_TRANSLATE_NOOP("PanelModel", "Width"), "arrow.left.and.right"},
    {ShortcutAction::stripStack, QT_TRANSLATE_NOOP("PanelModel", "Stack"), "square.stack"},
    {ShortcutAction::stripFull, QT_TRANSLATE_NOOP("PanelModel", "Full width"), "arrow.up.left.and.arrow.down.right"},
    {ShortcutAction::stripCentre, QT_TRANSLATE_NOOP("PanelModel", "Centre"), "align.horizontal.center"},
};

struct FocusRow {
    const char *title;
    const char *symbol;
    const char *explanation;
    ShortcutAction action;
};
const FocusRow focusRowTable[] = {
    {QT_TRANSLATE_NOOP("PanelModel", "Focus mode"), "arrow.up.left.and.arrow.down.right",
     QT_TRANSLATE_NOOP("PanelModel", "The front window fills its screen. Again puts it back."), ShortcutAction::focus},
    {QT_TRANSLATE_NOOP("PanelModel", "Clean Space"), "rectangle.dashed",
     QT_TRANSLATE_NOOP("PanelModel", "The same, over a plain backdrop, for sharing your screen."),
     ShortcutAction::cleanSpace},
    {QT_TRANSLATE_NOOP("PanelModel", "No peek"), "lock.open",
     QT_TRANSLATE_NOOP("PanelModel", "Every window but the one you point at goes dim."), ShortcutAction::noPeek},
};

// The C locale joins lists with commas only; English words it then.
QLocale listLocale() {
    const QLocale locale;
    return locale.language() == QLocale::C ? QLocale(QLocale::English) : locale;
}

ShortcutAction sceneAction(int position) {
    return static_cast<ShortcutAction>(static_cast<int>(ShortcutAction::scene1) + position);
}

QVariantMap notice(const QString &kind, const QString &detail, const QString &symbol, int tone, bool enabled = true) {
    return {{"kind", kind},        {"title", QString()},       {"detail", detail},  {"symbol", symbol},
            {"tone", tone},        {"actionTitle", QString()}, {"closable", false}, {"appIcon", false},
            {"accent", tone == 3}, {"enabled", enabled}};
}

} // namespace

PanelModel::PanelModel(PanelControllers controllers, PanelClosures closures, QObject *parent)
    : QObject(parent), c_(controllers), f_(std::move(closures)),
      tour_(new TourModel(controllers.settings, controllers.controls, this)) {
    if (auto *a = c_.accessibility) connect(a, &Accessibility::isTrustedChanged, this, &PanelModel::changed);
    if (auto *s = c_.settings) connect(s, &Settings::saveProblemChanged, this, &PanelModel::changed);
    if (auto *l = c_.library) {
        connect(l, &SceneLibrary::scenesChanged, this, &PanelModel::changed);
        connect(l, &SceneLibrary::problemChanged, this, &PanelModel::changed);
    }
    if (auto *s = c_.switcher) {
        connect(s, &SceneSwitcher::currentChanged, this, &PanelModel::changed);
        connect(s, &SceneSwitcher::switchingChanged, this, &PanelModel::changed);
        connect(s, &SceneSwitcher::problemChanged, this, &PanelModel::changed);
        connect(s, &SceneSwitcher::arrangementProblemChanged, this, &PanelModel::changed);
        connect(s, &SceneSwitcher::canUndoChanged, this, &PanelModel::changed);
    }
    if (auto *k = c_.controls) {
        connect(k, &Controls::pausedChanged, this, &PanelModel::changed);
        connect(k, &Controls::shortcutsChanged, this, &PanelModel::changed);
        connect(k, &Controls::rivalsChanged, this, &PanelModel::changed);
        connect(k, &Controls::takenChanged, this, &PanelModel::changed);
        connect(k, &Controls::prefixChanged, this, &PanelModel::changed);
    }
    if (auto *e = c_.engine) connect(e, &WindowEngine::changeCountChanged, this, &PanelModel::changed);
    if (auto *t = c_.tiler) {
        connect(t, &AutoTiler::isOnChanged, this, &PanelModel::changed);
        connect(t, &AutoTiler::kindChanged, this, &PanelModel::changed);
        connect(t, &AutoTiler::rulesChanged, this, &PanelModel::changed);
    }
    if (auto *s = c_.strip) {
        connect(s, &StripTiler::stripOnChanged, this, &PanelModel::changed);
        connect(s, &StripTiler::swipeFingersChanged, this, &PanelModel::changed);
    }
    if (auto *m = c_.modes) connect(m, &ScreenModes::cleanChanged, this, &PanelModel::changed);
    if (auto *d = c_.dimmer) connect(d, &Dimmer::isOnChanged, this, &PanelModel::changed);
    if (auto *s = c_.settings)
        connect(s, &Settings::changed, this, [this](const QString &key) {
            if (key == guideOnKey || key == guideDoneKey || key == QLatin1String("arranged")) emit changed();
        });
    if (auto *u = c_.updater) connect(u, &Updater::availableVersionChanged, this, &PanelModel::changed);
    view_ = new QQmlPropertyMap(this);
    connect(this, &PanelModel::changed, this, &PanelModel::refreshView);
    connect(this, &PanelModel::pageChanged, this, &PanelModel::refreshView);
    refreshView();
}

PanelModel::~PanelModel() = default;

void PanelModel::setShown(bool shown) {
    shown_ = shown;
    if (shown_ && stale_) refreshView();
}

void PanelModel::refreshView() {
    stale_ = !shown_;
    if (stale_) return;
    const std::pair<const char *, QVariant> values[] = {
        {"trusted", QVariant::fromValue(trusted())},
        {"currentScene", QVariant::fromValue(currentSceneValue())},
        {"activeMode", QVariant::fromValue(activeModeText())},
        {"focusMode", QVariant::fromValue(focusModeText())},
        {"home", QVariant::fromValue(home())},
        {"tint", QVariant::fromValue(tint())},
        {"paused", QVariant::fromValue(paused())},
        {"switching", QVariant::fromValue(switching())},
        {"pageEnabled", QVariant::fromValue(pageEnabled())},
        {"caption", QVariant::fromValue(caption())},
        {"statusTitle", QVariant::fromValue(statusTitle())},
        {"stopLabel", QVariant::fromValue(stopLabel())},
        {"stopHelp", QVariant::fromValue(stopHelp())},
        {"note", QVariant::fromValue(note())},
        {"notices", QVariant::fromValue(notices())},
        {"guideOn", QVariant::fromValue(guideOn())},
        {"guide", QVariant::fromValue(guide())},
        {"activeScenes", QVariant::fromValue(activeScenes())},
        {"listedScenes", QVariant::fromValue(listedScenes())},
        {"listCap", QVariant::fromValue(listCap())},
        {"previewScenes", QVariant::fromValue(previewScenes())},
        {"readOnly", QVariant::fromValue(readOnly())},
        {"stripSwitch", QVariant::fromValue(stripSwitch())},
        {"swipeFingers", QVariant::fromValue(swipeFingers())},
        {"stripKeys", QVariant::fromValue(stripKeys())},
        {"keepTiled", QVariant::fromValue(keepTiled())},
        {"selectedKind", QVariant::fromValue(selectedKind())},
        {"stackedCount", QVariant::fromValue(stackedCount())},
        {"dontTile", QVariant::fromValue(dontTile())},
        {"focusRows", QVariant::fromValue(focusRows())},
        {"undoEnabled", QVariant::fromValue(undoEnabled())},
        {"undoHelp", QVariant::fromValue(undoHelp())},
        {"moreTitles", QVariant::fromValue(moreTitles())},
        {"moreEnabled", QVariant::fromValue(moreEnabled())},
    };
    for (const auto &[name, value] : values) {
        const QString key = QString::fromLatin1(name);
        if (!view_->contains(key) || view_->value(key) != value) view_->insert(key, value);
    }
}

QObject *PanelModel::view() const { return view_; }

void PanelModel::setMemoryProblem(std::optional<QString> text) {
    if (text == memoryProblem_) return;
    memoryProblem_ = std::move(text);
    emit changed();
}

void PanelModel::setLayoutPaused(std::optional<QString> text) {
    if (text == layoutPaused_) return;
    layoutPaused_ = std::move(text);
    emit changed();
}

void PanelModel::setFrontmost(std::optional<RunningApp> app) {
    frontmost_ = std::move(app);
    emit changed();
}

// --- What is on ---

std::optional<DeskScene> PanelModel::currentScene() const {
    if (!c_.switcher || !c_.library) return std::nullopt;
    const auto id = c_.switcher->current();
    if (!id) return std::nullopt;
    for (const DeskScene &s : c_.library->scenes())
        if (s.id == *id) return s;
    return std::nullopt;
}

std::optional<PanelModel::Mode> PanelModel::activeMode() const {
    if (currentScene()) return Mode::scene;
    if (c_.strip && c_.strip->isOn()) return Mode::strip;
    if (c_.tiler && c_.tiler->isOn()) return Mode::autoTile;
    return std::nullopt;
}

std::optional<PanelModel::FocusKind> PanelModel::focusMode() const {
    if (activeMode()) return std::nullopt;
    if (c_.modes && c_.modes->clean()) return *c_.modes->clean() ? FocusKind::cleanSpace : FocusKind::focusMode;
    if (c_.dimmer && c_.dimmer->isOn()) return FocusKind::noPeek;
    return std::nullopt;
}

QColor PanelModel::tint() const {
    if (const auto scene = currentScene()) return colourFromHex(scene->colour);
    if (focusMode()) return colourFromHex(focusViolet);
    switch (activeMode().value_or(Mode::scene)) {
    case Mode::strip:
        return colourFromHex(stripPink);
    case Mode::autoTile:
        return colourFromHex(tilingGreen);
    case Mode::scene:
        break;
    }
    return colourFromHex(sceneless);
}

bool PanelModel::trusted() const { return c_.accessibility && c_.accessibility->isTrusted(); }

QVariant PanelModel::currentSceneValue() const {
    const auto scene = currentScene();
    return scene ? QVariant(sceneValue(*scene)) : QVariant();
}

QString PanelModel::activeModeText() const {
    switch (activeMode().value_or(Mode(-1))) {
    case Mode::scene:
        return QStringLiteral("scene");
    case Mode::strip:
        return QStringLiteral("strip");
    case Mode::autoTile:
        return QStringLiteral("autoTile");
    }
    return {};
}

QString PanelModel::focusModeText() const {
    switch (focusMode().value_or(FocusKind(-1))) {
    case FocusKind::focusMode:
        return QStringLiteral("focusMode");
    case FocusKind::cleanSpace:
        return QStringLiteral("cleanSpace");
    case FocusKind::noPeek:
        return QStringLiteral("noPeek");
    }
    return {};
}

bool PanelModel::paused() const { return c_.controls && c_.controls->paused(); }
bool PanelModel::switching() const { return c_.switcher && c_.switcher->switching(); }

// --- Pages ---

QString PanelModel::pageText(std::optional<Page> page) {
    if (!page) return {};
    switch (*page) {
    case Page::scenes:
        return QStringLiteral("scenes");
    case Page::strip:
        return QStringLiteral("strip");
    case Page::autoTile:
        return QStringLiteral("autoTile");
    case Page::focus:
        return QStringLiteral("focus");
    }
    return {};
}

QString PanelModel::page() const { return pageText(page_); }

void PanelModel::setPage(const QString &page) {
    for (Page p : {Page::scenes, Page::strip, Page::autoTile, Page::focus})
        if (pageText(p) == page) return setPageValue(p);
    setPageValue(std::nullopt);
}

void PanelModel::setPageValue(std::optional<Page> page) {
    if (page == page_) return;
    page_ = page;
    emit pageChanged();
}

void PanelModel::choosePage() {
    if (focusMode()) return setPageValue(Page::focus);
    switch (activeMode().value_or(Mode(-1))) {
    case Mode::scene:
        return setPageValue(Page::scenes);
    case Mode::strip:
        return setPageValue(Page::strip);
    case Mode::autoTile:
        return setPageValue(Page::autoTile);
    }
    setPageValue(std::nullopt);
}

void PanelModel::refreshOnKey() {
    ++opening_;
    emit openingChanged();
    choosePage();
}

void PanelModel::openNewScene() {
    dismiss();
    f_.openNewScene();
}

void PanelModel::setStrip(bool on) {
    if (on && currentScene()) f_.leave();
    f_.stripDesk(on);
}

void PanelModel::setAutoTile(bool on) {
    if (on && currentScene()) f_.leave();
    f_.autoTile(on);
}

bool PanelModel::pressDigit(int n) {
    if (!pageEnabled() || n < 1 || n > 9) return false;
    const QList<DeskScene> scenes = activeSceneList();
    if (n > scenes.size()) return false;
    switchAndDismiss(scenes[n - 1].id.toString(QUuid::WithoutBraces));
    return true;
}

// --- Now card ---

QString PanelModel::caption() const {
    if (paused()) return tr("Paused");
    return currentScene() ? tr("Now") : tr("Tidewell");
}

QString PanelModel::statusTitle() const {
    if (const auto scene = currentScene()) return scene->name;
    if (const auto mode = activeMode()) return *mode == Mode::strip ? tr("Strip is on") : tr("Auto-tile is on");
    switch (focusMode().value_or(FocusKind(-1))) {
    case FocusKind::focusMode:
        return tr("Focus mode is on");
    case FocusKind::cleanSpace:
        return tr("Clean Space is on");
    case FocusKind::noPeek:
        return tr("No peek is on");
    }
    return tr("Nothing on");
}

QString PanelModel::stopLabel() const {
    if (const auto scene = currentScene()) return QStringLiteral("Leave ") + scene->name;
    if (const auto mode = activeMode())
        return *mode == Mode::strip ? QStringLiteral("Stop the strip") : QStringLiteral("Stop auto-tile");
    switch (focusMode().value_or(FocusKind(-1))) {
    case FocusKind::focusMode:
        return QStringLiteral("Stop Focus mode");
    case FocusKind::cleanSpace:
        return QStringLiteral("Stop Clean Space");
    case FocusKind::noPeek:
        return QStringLiteral("Stop No peek");
    }
    return {};
}

QString PanelModel::stopHelp() const {
    return currentScene() ? tr("Leave the Scene: windows stay where they are")
                          : tr("Turn it off: windows stay where they are");
}

QString PanelModel::note() const {
    const auto scene = currentScene();
    return scene && scene->note ? *scene->note : QString();
}

void PanelModel::stopActive() {
    if (activeMode()) {
        switch (*activeMode()) {
        case Mode::scene:
            f_.leave();
            break;
        case Mode::strip:
            f_.stripDesk(false);
            break;
        case Mode::autoTile:
            f_.autoTile(false);
            break;
        }
    } else if (const auto focus = focusMode()) {
        switch (*focus) {
        case FocusKind::focusMode:
            f_.screenMode(false);
            break;
        case FocusKind::cleanSpace:
            f_.screenMode(true);
            break;
        case FocusKind::noPeek:
            c_.dimmer->setIsOn(false);
            break;
        }
    }
    setPageValue(std::nullopt);
}

void PanelModel::togglePause() {
    if (c_.controls) c_.controls->setPaused(!c_.controls->paused());
}

// --- Notices ---

QVariantList PanelModel::notices() const {
    enum Tone { success, information, warning, error, neutral };
    const QString triangle = QStringLiteral("exclamationmark.triangle.fill");
    QVariantList list;
    if (c_.settings && !c_.settings->boolValue(QStringLiteral("arranged")).value_or(false)) {
        QVariantMap row = notice(QStringLiteral("setup"), tr("Tidewell moves nothing until setup is finished"),
                                 QStringLiteral("sparkles"), information);
        row["actionTitle"] = tr("Finish Setting Up…");
        list << row;
    }
    if (c_.controls && !c_.controls->rivals().isEmpty())
        list << notice(QStringLiteral("rivals"),
                       tr("%1 is also arranging windows").arg(listLocale().createSeparatedList(c_.controls->rivals())),
                       triangle, warning);
    if (c_.controls && !c_.controls->taken().isEmpty()) {
        // A key the desk refused never reaches Tidewell: say so here, not only in the log.
        QStringList keys;
        bool byDesk = true;
        for (ShortcutAction action : allShortcutActions()) {
            const auto key = c_.controls->taken().contains(action) ? shortcutFor(action) : std::nullopt;
            if (!key) continue;
            keys << label(*key);
            byDesk = byDesk && c_.controls->deskUse(*key);
        }
        const QString named = listLocale().createSeparatedList(keys);
        const QString text = keys.size() == 1 ? (byDesk ? tr("%1 is taken by the window manager; pick another key.")
                                                        : tr("%1 is taken by another app; pick another key."))
                                                    .arg(named)
                                              : (byDesk ? tr("%1 are taken by the window manager; pick other keys.")
                                                        : tr("%1 are taken by other apps; pick other keys."))
                                                    .arg(named);
        QVariantMap row = notice(QStringLiteral("keys"), text, QStringLiteral("keyboard"), warning);
        row["actionTitle"] = tr("Open Shortcuts…");
        if (!keys.isEmpty()) list << row;
    }
    if (c_.controls && !c_.controls->missing().isEmpty()) {
        // No key of this keyboard's layout sits where the shortcut's key would.
        QStringList keys;
        for (ShortcutAction action : allShortcutActions())
            if (const auto key = c_.controls->missing().contains(action) ? shortcutFor(action) : std::nullopt)
                keys << label(*key);
        const QString named = listLocale().createSeparatedList(keys);
        const QString text = keys.size() == 1 ? tr("%1 is not on this keyboard; pick another key.").arg(named)
                                              : tr("%1 are not on this keyboard; pick other keys.").arg(named);
        QVariantMap row = notice(QStringLiteral("missingKeys"), text, QStringLiteral("keyboard"), warning);
        row["actionTitle"] = tr("Open Shortcuts…");
        if (!keys.isEmpty()) list << row;
    }
    if (c_.library && c_.library->problem())
        list << notice(QStringLiteral("library"), *c_.library->problem(), triangle, error);
    if (c_.settings && !c_.settings->saveProblem().isEmpty())
        list << notice(QStringLiteral("settings"), c_.settings->saveProblem(), triangle, error);
    if (c_.switcher && c_.switcher->arrangementProblem() && currentScene()) {
        QVariantMap row =
            notice(QStringLiteral("arrangement"), *c_.switcher->arrangementProblem(), triangle, error, pageEnabled());
        row["title"] = tr("Window arrangement failed");
        row["actionTitle"] = tr("Retry");
        row["closable"] = true;
        list << row;
    }
    if (c_.switcher && c_.switcher->problem())
        list << notice(QStringLiteral("switch"), *c_.switcher->problem(), triangle, error);
    if (memoryProblem_) list << notice(QStringLiteral("memory"), *memoryProblem_, triangle, error);
    if (layoutPaused_)
        list << notice(QStringLiteral("paused"), *layoutPaused_, QStringLiteral("pause.circle.fill"), neutral);
    if (c_.updater && c_.updater->availableVersion()) {
        QVariantMap row = notice(QStringLiteral("update"),
                                 tr("Tidewell %1 is ready to install.").arg(*c_.updater->availableVersion()),
                                 QStringLiteral("arrow.down.circle"), information);
        row["title"] = tr("Update available");
        row["actionTitle"] = tr("Review update");
        row["closable"] = true;
        row["appIcon"] = true;
        row["accent"] = true;
        list << row;
    }
    return list;
}

void PanelModel::noticeAction(const QString &kind) {
    if (kind == QLatin1String("setup")) {
        dismiss();
        f_.showWelcome();
    } else if (kind == QLatin1String("arrangement")) {
        if (!pageEnabled()) return;
        if (const auto scene = currentScene()) f_.restore(*scene);
    } else if (kind == QLatin1String("update")) {
        dismiss();
        if (f_.reviewUpdate) f_.reviewUpdate();
    } else if (kind == QLatin1String("keys")) {
        dismiss();
        f_.openShortcuts();
    }
}

void PanelModel::noticeDismiss(const QString &kind) {
    if (kind == QLatin1String("arrangement") && c_.switcher && pageEnabled())
        c_.switcher->clearArrangementProblem();
    else if (kind == QLatin1String("update") && c_.updater)
        c_.updater->clearAvailableVersion();
}

// --- Getting-started card ---

bool PanelModel::guideOn() const { return c_.settings && c_.settings->boolValue(guideOnKey).value_or(false); }

void PanelModel::setGuideOn(bool on) {
    if (c_.settings) c_.settings->set(guideOnKey, on);
}

QString PanelModel::keyLabel(ShortcutAction action) const {
    const auto shortcut = shortcutFor(action);
    return shortcut ? label(*shortcut) : QString();
}

std::pair<QString, QString> PanelModel::guideStepText(GuideStep step) const {
    switch (step) {
    case GuideStep::secondScene:
        return {tr("Make a second Scene"),
                tr("Switching needs somewhere to go. Open the apps for another task, place them and save them.")};
    case GuideStep::switchScene: {
        const QString key = keyLabel(ShortcutAction::scene1);
        return {tr("Switch Scenes"), key.isEmpty() ? tr("Open Scenes below and choose one.")
                                                   : tr("Press %1, or open Scenes below and choose one.").arg(key)};
    }
    case GuideStep::remember:
        return {tr("Move a window, then switch away"),
                tr("Scenes keep your changes when you leave. Come back and the window is where you put it.")};
    case GuideStep::undo: {
        const QString key = keyLabel(ShortcutAction::undo);
        return {tr("Undo a switch"),
                key.isEmpty() ? tr("Choose Undo in this panel right after a switch and every window goes back.")
                              : tr("Press %1 right after a switch and every window goes back.").arg(key)};
    }
    case GuideStep::monitor:
        return {tr("Plug in a monitor"),
                tr("Your windows go back to where they were on it. No monitor to hand? Skip this one.")};
    }
    return {};
}

QVariantMap PanelModel::guide() const {
    const QSet<GuideStep> done =
        decodeGuideSteps(c_.settings ? c_.settings->text(guideDoneKey).value_or(QString()) : QString());
    QVariantList dots;
    for (GuideStep s :
         {GuideStep::secondScene, GuideStep::switchScene, GuideStep::remember, GuideStep::undo, GuideStep::monitor})
        dots << done.contains(s);
    const auto next = nextGuideStep(done);
    QVariantMap map{{"dots", dots},
                    {"doneLabel", tr("%1 of %2 done").arg(done.size()).arg(5)},
                    {"allDone", !next},
                    {"header", next ? tr("Getting started") : tr("All done")}};
    if (next) {
        const auto [title, detail] = guideStepText(*next);
        map["step"] = rawValue(*next);
        map["title"] = title;
        map["detail"] = detail;
    } else {
        map["step"] = QString();
        map["detail"] = tr("You know your way around now. Everything else is in Settings.");
    }
    return map;
}

void PanelModel::markStep(GuideStep step) {
    if (c_.settings) markGuideStep(*c_.settings, step);
}

void PanelModel::guideSkip() {
    if (!c_.settings) return;
    if (const auto next = nextGuideStep(decodeGuideSteps(c_.settings->text(guideDoneKey).value_or(QString()))))
        markStep(*next);
}

void PanelModel::guideSceneCount() {
    if (activeSceneList().size() > 1) markStep(GuideStep::secondScene);
}

// --- Scenes ---

QList<DeskScene> PanelModel::activeSceneList() const {
    return c_.library ? c_.library->activeScenes() : QList<DeskScene>{};
}

std::optional<Shortcut> PanelModel::shortcutFor(ShortcutAction action) const {
    if (!c_.controls) return std::nullopt;
    return c_.controls->shortcuts().shortcut(action);
}

std::optional<QString> PanelModel::sceneShortcut(const DeskScene &scene) const {
    const QList<DeskScene> active = activeSceneList();
    for (int i = 0; i < active.size() && i < 9; ++i)
        if (active[i].id == scene.id) {
            const auto shortcut = shortcutFor(sceneAction(i));
            return shortcut ? std::optional<QString>(label(*shortcut)) : std::nullopt;
        }
    return std::nullopt;
}

QVariantMap PanelModel::sceneValue(const DeskScene &scene) const {
    return {{"id", scene.id.toString(QUuid::WithoutBraces)},
            {"name", scene.name},
            {"icon", scene.icon},
            {"colour", scene.colour},
            {"summary", sceneSummary(scene)},
            {"shortcut", sceneShortcut(scene).value_or(QString())},
            {"scene", toJson(scene).toVariantMap()}};
}

QVariantList PanelModel::activeScenes() const {
    QVariantList list;
    for (const DeskScene &s : activeSceneList())
        list << sceneValue(s);
    return list;
}

QVariantList PanelModel::listedScenes() const {
    const auto current = currentScene();
    QVariantList list;
    for (const DeskScene &s : activeSceneList())
        if (!current || s.id != current->id) list << sceneValue(s);
    return list;
}

QList<DeskScene> PanelModel::previewSceneList() const {
    QList<DeskScene> kept;
    for (const DeskScene &s : activeSceneList())
        if (!s.layouts.isEmpty()) kept << s;
    if (kept.size() >= 2) return kept.mid(0, 2);
    QList<DeskScene> offered = DeskScene::templates().mid(0, 2);
    for (DeskScene &s : offered)
        s.name = DeskScene::offeredName(s.name);
    return offered;
}

QVariantList PanelModel::previewScenes() const {
    QVariantList list;
    for (const DeskScene &s : previewSceneList())
        list << sceneValue(s);
    return list;
}

bool PanelModel::readOnly() const { return c_.library && c_.library->readOnly(); }

void PanelModel::switchAndDismiss(const QString &id) {
    if (!c_.library) return;
    const QUuid uuid(id);
    for (const DeskScene &s : c_.library->scenes())
        if (s.id == uuid) {
            dismiss();
            f_.switchTo(s);
            return;
        }
}

void PanelModel::leave() { f_.leave(); }

void PanelModel::rearrange() {
    if (const auto scene = currentScene()) f_.restore(*scene);
}

// --- Strip page ---

bool PanelModel::stripSwitch() const { return c_.strip && c_.strip->isOn() && !currentScene(); }
int PanelModel::swipeFingers() const { return c_.strip ? c_.strip->swipeFingers() : 0; }

void PanelModel::setSwipeFingers(int fingers) {
    if (c_.strip) c_.strip->setSwipeFingers(fingers);
}

QVariantList PanelModel::stripKeys() const {
    QVariantList list;
    for (const KeyRow &row : stripKeyRows)
        if (const auto shortcut = shortcutFor(row.action))
            list << QVariantMap{{"title", QCoreApplication::translate("PanelModel", row.title)},
                                {"symbol", QString::fromLatin1(row.symbol)},
                                {"key", label(*shortcut)}};
    return list;
}

// --- Auto-tile page ---

QString PanelModel::tileKindTitle(TileKind kind) {
    switch (kind) {
    case TileKind::grid:
        return tr("Grid");
    case TileKind::columns:
        return tr("Columns");
    case TileKind::rows:
        return tr("Rows");
    case TileKind::mainSide:
        return tr("Main + side");
    case TileKind::mainTop:
        return tr("Main on top");
    case TileKind::threeColumns:
        return tr("Three columns");
    case TileKind::fourColumns:
        return tr("Four columns");
    case TileKind::centreFocus:
        return tr("Centre focus");
    }
    return {};
}

QString PanelModel::kindTitle(const QString &kind) const {
    const auto parsed = tileKindFromText(kind);
    return parsed ? tileKindTitle(*parsed) : QString();
}

bool PanelModel::keepTiled() const { return c_.tiler && c_.tiler->isOn() && !currentScene(); }

QString PanelModel::selectedKind() const {
    if (!c_.tiler || !c_.tiler->isOn() || !panelTileKinds.contains(c_.tiler->kind())) return {};
    return tileKindText(c_.tiler->kind());
}

int PanelModel::stackedCount() const { return c_.tiler ? c_.tiler->stackedCount() : 0; }

void PanelModel::lineUpDesk(const QString &kind) {
    const auto parsed = tileKindFromText(kind);
    if (!parsed) return;
    if (currentScene()) f_.leave();
    f_.tidy(*parsed);
}

QVariant PanelModel::dontTile() const {
    // Not for this program, whatever id the desk gives its windows.
    if (!frontmost_ || !frontmost_->bundleID || frontmost_->bundleID->isEmpty() ||
        *frontmost_->bundleID == ownBundleID ||
        frontmost_->pid == (c_.switcher ? c_.switcher->ownPid : Pid(QCoreApplication::applicationPid())))
        return {};
    const QString bundleID = *frontmost_->bundleID;
    const QString name = frontmost_->localizedName.value_or(bundleID);
    bool on = false;
    if (c_.tiler) {
        const auto rule = c_.tiler->rules().constFind(bundleID);
        on = rule != c_.tiler->rules().constEnd() && rule->kind == AppRule::Action::Kind::exclude;
    }
    return QVariantMap{{"bundleID", bundleID}, {"title", tr("Don't tile %1").arg(name)}, {"on", on}};
}

void PanelModel::setDontTile(bool on) {
    if (!c_.tiler || !frontmost_ || !frontmost_->bundleID) return;
    c_.tiler->setRule(on ? std::optional(AppRule::Action::excludeRule()) : std::nullopt, *frontmost_->bundleID);
}

// --- Focus page ---

QVariantList PanelModel::focusRows() const {
    const std::optional<bool> clean = c_.modes ? c_.modes->clean() : std::nullopt;
    const bool on[] = {clean == false, clean == true, c_.dimmer && c_.dimmer->isOn()};
    QVariantList list;
    for (int i = 0; i < 3; ++i) {
        const FocusRow &row = focusRowTable[i];
        // Without a compositor No peek shows nothing: the row says why.
        const QString cannot = i == 2 && c_.dimmer ? c_.dimmer->explanation() : QString();
        QString explanation = on[i] ? tr("On. Click to put the window back.")
                                    : QCoreApplication::translate("PanelModel", row.explanation);
        if (!cannot.isEmpty()) explanation = cannot;
        list << QVariantMap{{"title", QCoreApplication::translate("PanelModel", row.title)},
                            {"symbol", QString::fromLatin1(row.symbol)},
                            {"explanation", explanation},
                            {"key", keyLabel(row.action)},
                            {"on", on[i]}};
    }
    return list;
}

void PanelModel::pressFocusRow(int row) {
    if (row == 2) {
        if (c_.dimmer) c_.dimmer->setIsOn(!c_.dimmer->isOn());
        return;
    }
    if (row != 0 && row != 1) return;
    const bool clean = row == 1;
    const bool wasOn = c_.modes && c_.modes->clean() == clean;
    if (!wasOn) dismiss();
    f_.screenMode(clean);
}

// --- Footer and Accessibility card ---

bool PanelModel::undoEnabled() const { return c_.switcher && c_.switcher->canUndo() && !c_.switcher->switching(); }

QString PanelModel::undoHelp() const {
    const QString key = keyLabel(ShortcutAction::undo);
    return key.isEmpty() ? tr("Undo Layout") : tr("Undo Layout (%1)").arg(key);
}

void PanelModel::undo() {
    if (undoEnabled()) f_.undo();
}

void PanelModel::openSettings() {
    dismiss();
    f_.openSettings();
}

QStringList PanelModel::moreTitles() const {
    QStringList titles;
    for (const auto &entry : f_.moreEntries())
        titles << entry.title;
    return titles;
}

QVariantList PanelModel::moreEnabled() const {
    QVariantList enabled;
    for (const auto &entry : f_.moreEntries())
        enabled << entry.enabled;
    return enabled;
}

void PanelModel::moreAction(int index) {
    const auto entries = f_.moreEntries();
    if (index >= 0 && index < entries.size() && entries[index].enabled && entries[index].action) {
        dismiss();
        entries[index].action();
    } else if (index == entries.size()) {
        quit();
    }
}

void PanelModel::allowAccess() {
    if (c_.accessibility) c_.accessibility->check();
}

void PanelModel::openAccessibilitySettings() { f_.openAccessibilitySettings(); }

void PanelModel::startSetup() {
    dismiss();
    f_.showWelcome();
}

void PanelModel::quit() { f_.quit(); }

} // namespace tw
