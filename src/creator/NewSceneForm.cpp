#include "creator/NewSceneForm.h"

#include "model/DisplayModel.h"
#include "model/SceneLibrary.h"
#include "model/SceneName.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <climits>

namespace tw {

namespace {

// The tabs of the ticked browsers.
QMap<QString, QStringList> tabsOf(const QMap<QString, QStringList> &tabs, const QStringList &picked) {
    QMap<QString, QStringList> kept;
    for (auto it = tabs.cbegin(); it != tabs.cend(); ++it)
        if (picked.contains(it.key())) kept.insert(it.key(), it.value());
    return kept;
}

const DeskScene *matchingTemplate(const std::optional<QString> &name) {
    if (!name) return nullptr;
    for (const DeskScene &t : DeskScene::templates())
        if (t.name == *name) return &t;
    return nullptr;
}

} // namespace

// One tab reading started by a capture. Whoever waits for it (the form, the
// late patch of a saved Scene) is told once, in the order it asked.
struct NewSceneForm::Reading {
    quint64 generation = 0;
    bool delivered = false;
    QList<std::function<void(const TabsRead &)>> waiters;
};

QString deskSummaryText(qsizetype windows, qsizetype apps) {
    // English has no catalogue, so its singular and plural are separate
    // sources; each language then picks its own form by the count.
    const int w = int(std::min<qsizetype>(windows, INT_MAX)), a = int(std::min<qsizetype>(apps, INT_MAX));
    const QString fromApps =
        w == 1 ? QCoreApplication::translate("tw::NewSceneForm", "%n window from %1, exactly where they are now.",
                                             nullptr, w)
               : QCoreApplication::translate("tw::NewSceneForm", "%n windows from %1, exactly where they are now.",
                                             nullptr, w);
    return fromApps.arg(a == 1 ? QCoreApplication::translate("tw::NewSceneForm", "%n app", nullptr, a)
                               : QCoreApplication::translate("tw::NewSceneForm", "%n apps", nullptr, a));
}

QString displayLabel(const Display &display, const QHash<QString, DisplayRole> &roles) {
    const bool main = roles.value(display.uuid, DisplayRole::second) == DisplayRole::main;
    return (main ? QCoreApplication::translate("tw::NewSceneForm", "Main display, %1 × %2")
                 : QCoreApplication::translate("tw::NewSceneForm", "Second display, %1 × %2"))
        .arg(qint64(display.visible.width()))
        .arg(qint64(display.visible.height()));
}

QString conjunctionList(const QStringList &names) {
    if (names.size() <= 1) return names.value(0);
    const QString both = QCoreApplication::translate("tw::NewSceneForm", "%1 and %2");
    if (names.size() == 2) return both.arg(names.at(0), names.at(1));
    return both.arg(names.mid(0, names.size() - 1).join(QStringLiteral(", ")), names.last());
}

NewSceneForm::NewSceneForm(SceneLibrary *library, CreatorDesk *desk, Settings *settings, QObject *parent)
    : QObject(parent), library_(library), host_(desk), settings_(settings) {
    if (library_) connect(library_, &SceneLibrary::scenesChanged, this, &NewSceneForm::changed);
    if (settings_)
        connect(settings_, &Settings::changed, this, [this](const QString &key) {
            if (key == QLatin1String("showAdvanced")) emit changed();
        });
}

NewSceneForm::~NewSceneForm() = default;

void NewSceneForm::setName(const QString &name) {
    if (name_ == name) return;
    name_ = name;
    emit changed();
}

void NewSceneForm::setIcon(const QString &icon) {
    if (icon_ == icon) return;
    icon_ = icon;
    emit changed();
}

void NewSceneForm::setColour(const QString &colour) {
    if (colour_ == colour) return;
    colour_ = colour;
    emit changed();
}

void NewSceneForm::setLayout(DeskScene::LayoutKind kind) {
    if (layout_ == kind) return;
    layout_ = kind;
    emit changed();
}

void NewSceneForm::setLayoutText(const QString &text) {
    if (auto kind = layoutKindFromText(text)) setLayout(*kind);
}

void NewSceneForm::setSwitchOnDisplayText(const QString &key) {
    std::optional<QString> value;
    if (!key.isEmpty()) value = key;
    if (switchOnDisplay_ == value) return;
    switchOnDisplay_ = value;
    emit changed();
}

void NewSceneForm::setDetails(bool on) {
    if (details_ == on) return;
    details_ = on;
    emit changed();
}

bool NewSceneForm::advanced() const { return settings_ && settings_->boolValue("showAdvanced").value_or(false); }

QVariantList NewSceneForm::choicesForView() const { return tilesForView(choices_, picked_); }

QStringList NewSceneForm::previewIcons() const {
    QStringList ids;
    for (const QString &id : picked_.mid(0, 10))
        if (std::any_of(choices_.cbegin(), choices_.cend(), [&](const AppChoice &c) { return c.bundleID == id; }))
            ids.append(id);
    return ids;
}

QString NewSceneForm::tabsWarning() const {
    if (tabsFailed_.isEmpty()) return {};
    return tr("%1's tabs weren't saved. Allow Tidewell in Privacy & Security → Automation, then capture again.")
        .arg(conjunctionList(tabsFailed_));
}

QVariant NewSceneForm::createdSceneVariant() const { return created_ ? QVariant::fromValue(*created_) : QVariant(); }

QString NewSceneForm::savedDetail() const {
    if (!created_) return {};
    qsizetype places = 0;
    for (const auto &list : created_->layouts)
        places += list.size();
    if (places == 0) return created_->name;
    return tr("%1 · Window positions saved: %2").arg(created_->name, QLocale().toString(qint64(places)));
}

QVariant NewSceneForm::deskVariant() const { return desk_ ? QVariant::fromValue(*desk_) : QVariant(); }

QString NewSceneForm::deskSummary() const {
    if (!desk_) return {};
    const qsizetype windows = desk_->layouts.isEmpty() ? 0 : desk_->layouts.first().size();
    return deskSummaryText(windows, desk_->apps.size());
}

QVariantList NewSceneForm::makeTemplateCards() const {
    QVariantList cards;
    for (const DeskScene &t : DeskScene::templates()) {
        DeskScene shown = t;
        QStringList here;
        for (const QString &app : t.apps)
            if (auto choice = installedChoice(app)) here.append(choice->bundleID);
        if (!here.isEmpty()) shown.apps = here;
        shown.name = DeskScene::offeredName(t.name);
        cards.append(QVariantMap{{"title", shown.name}, {"scene", QVariant::fromValue(shown)}});
    }
    return cards;
}

QString NewSceneForm::previewTitle() const {
    const QString trimmed = trimmedSceneName(name_);
    return trimmed.isEmpty() ? QCoreApplication::translate("Tidewell", "New Scene") : trimmed;
}

QStringList NewSceneForm::layoutKinds() const {
    QStringList kinds{rawValue(DeskScene::LayoutKind::savedPositions)};
    if (advanced()) kinds.append(rawValue(DeskScene::LayoutKind::autoTile));
    kinds.append(rawValue(DeskScene::LayoutKind::strip));
    return kinds;
}

QVariantList NewSceneForm::displayRows() const {
    const QList<Display> all = host_->displays();
    const auto roles = displayRoles(all);
    QVariantList rows;
    for (const Display &d : all)
        if (!d.builtIn) rows.append(QVariantMap{{"key", d.uuid}, {"label", displayLabel(d, roles)}});
    return rows;
}

void NewSceneForm::show() {
    if (shown_) return;
    shown_ = true;
    choices_ = runningAppChoices();
    cards_ = makeTemplateCards();
    refreshDeskPreview();
    emit cardsChanged();
    appsEdited();
}

QList<AppChoice> NewSceneForm::runningAppChoices() const {
    QList<AppChoice> running = host_->runningApps();
    sortAppChoices(running);
    return running;
}

void NewSceneForm::refreshDeskPreview() {
    const Capture result = capturePlaces(host_->capturableWindows(), host_->displays());
    if (result.apps.isEmpty()) return;
    DeskScene scene;
    scene.id = QUuid::createUuid();
    scene.icon = icon_;
    scene.colour = QStringLiteral("#D9663A");
    scene.apps = result.apps;
    scene.layouts.insert(result.key, result.places);
    desk_ = scene;
    emit deskChanged();
}

void NewSceneForm::captureDesk() {
    const Capture result = capturePlaces(host_->capturableWindows(), host_->displays());

    // Each reading carries its generation; only the form's latest one is
    // ever taken in, and never by a form that is gone.
    auto reading = std::make_shared<Reading>();
    reading->generation = ++readings_;
    reading_ = reading;
    QPointer<NewSceneForm> self(this);
    reading->waiters.append([self, generation = reading->generation](const TabsRead &read) {
        if (!self || !self->reading_ || self->reading_->generation != generation) return;
        self->capturedTabs_ = read.tabs;
        self->tabsFailed_ = read.failed;
        self->reading_.reset();
        emit self->changed();
    });
    host_->readTabs(result.apps, [reading](TabsRead read) {
        if (reading->delivered) return;
        reading->delivered = true;
        const auto waiters = std::move(reading->waiters);
        for (const auto &waiter : waiters)
            waiter(read);
    });

    host_->hapticTick();
    ++sweeps_;
    emit swept();

    for (const AppChoice &c : runningAppChoices()) {
        const bool listed = std::any_of(choices_.cbegin(), choices_.cend(),
                                        [&](const AppChoice &o) { return o.bundleID == c.bundleID; });
        if (result.apps.contains(c.bundleID) && !listed) choices_.append(c);
    }
    picked_ = result.apps;
    captured_ = result;
    appsEdited();
}

void NewSceneForm::pickTemplate(int index) {
    host_->hapticTick();
    const auto &all = DeskScene::templates();
    if (index >= 0 && index < all.size())
        applyTemplate(all.at(index));
    else
        applyTemplate(std::nullopt);
}

void NewSceneForm::applyTemplate(const std::optional<DeskScene> &templ) {
    template_ = templ ? std::optional<QString>(templ->name) : std::nullopt;
    captured_.reset();
    capturedTabs_.clear();
    tabsFailed_.clear();
    // The capture is discarded, so is its reading: its tabs must not come
    // back into the form or a Scene saved from it.
    reading_.reset();
    if (templ) {
        fillFromTemplate(*templ);
    } else {
        name_.clear();
        icon_ = QStringLiteral("briefcase");
        colour_ = QStringLiteral("#3B82F6");
        picked_.clear();
    }
    details_ = true;
    appsEdited();
}

std::optional<AppChoice> NewSceneForm::installedChoice(const QString &templateApp) const {
    for (const QString &id : templateAppCandidates(templateApp))
        if (auto choice = host_->appKnownAs(id)) return choice;
    return std::nullopt;
}

bool NewSceneForm::isInstalled(const QString &bundleID) const { return installedChoice(bundleID).has_value(); }

void NewSceneForm::fillFromTemplate(const DeskScene &templ) {
    name_ = DeskScene::offeredName(templ.name);
    icon_ = templ.icon;
    colour_ = templ.colour;
    picked_.clear();
    for (const QString &app : templ.apps) {
        const auto choice = installedChoice(app);
        if (!choice) continue;
        const bool listed = std::any_of(choices_.cbegin(), choices_.cend(),
                                        [&](const AppChoice &c) { return c.bundleID == choice->bundleID; });
        if (!listed) choices_.append(*choice);
        if (!picked_.contains(choice->bundleID)) picked_.append(choice->bundleID);
    }
}

void NewSceneForm::appsEdited() {
    emit appsChanged();
    emit changed();
}

void NewSceneForm::toggleApp(const QString &bundleID) {
    togglePicked(picked_, bundleID);
    appsEdited();
}

void NewSceneForm::addAppChoices(const QList<AppChoice> &added) {
    mergeAppChoices(choices_, picked_, added);
    appsEdited();
}

QVariantList NewSceneForm::menuApps() const { return appsForView(host_->menuApps()); }

void NewSceneForm::addApps(const QStringList &bundleIDs) {
    const QList<AppChoice> added = installedChoices(*host_, bundleIDs);
    if (!added.isEmpty()) addAppChoices(added);
}

QList<WindowSlot> NewSceneForm::pickedSlots() const {
    QList<WindowSlot> kept;
    for (const WindowSlot &s : captured_->places)
        if (picked_.contains(s.bundleID)) kept.append(s);
    return kept;
}

DeskScene NewSceneForm::draftScene() const {
    DeskScene scene;
    scene.id = QUuid::createUuid();
    scene.name = trimmedSceneName(name_);
    scene.icon = icon_;
    scene.colour = colour_;
    scene.layout = layout_;
    scene.apps = picked_;
    if (captured_) scene.layouts.insert(captured_->key, pickedSlots());
    return scene;
}

QVariant NewSceneForm::draftVariant() const { return QVariant::fromValue(draftScene()); }

bool NewSceneForm::canCreateScene() const {
    return !trimmedSceneName(name_).isEmpty() && !picked_.isEmpty() && library_ && !library_->readOnly();
}

bool NewSceneForm::templateAppsMissing() const {
    if (!picked_.isEmpty()) return false;
    const DeskScene *templ = matchingTemplate(template_);
    if (!templ) return false;
    return std::none_of(templ->apps.cbegin(), templ->apps.cend(),
                        [this](const QString &id) { return isInstalled(id); });
}

QString NewSceneForm::hint() const {
    if (canCreateScene()) return {};
    if (!library_ || library_->readOnly()) return tr("Scenes are read-only.");
    if (trimmedSceneName(name_).isEmpty()) return tr("Name it to continue");
    if (templateAppsMissing()) return tr("None of its apps are on this computer. Pick your own.");
    return tr("Pick at least one app");
}

std::optional<DeskScene> NewSceneForm::makeNewScene() {
    if (!library_) return std::nullopt;
    DeskScene scene = draftScene();
    scene.switchOnDisplay = switchOnDisplay_;
    if (const DeskScene *templ = matchingTemplate(template_)) scene.hideDesktopIcons = templ->hideDesktopIcons;
    const auto tabs = tabsOf(capturedTabs_, picked_);
    if (!tabs.isEmpty()) scene.tabs = tabs;

    if (!library_->add(scene)) return std::nullopt;

    if (reading_ && !reading_->delivered) {
        // The tabs arrive after the save: they go into the Scene as the
        // library holds it then, if it still does. Holds no form.
        reading_->waiters.append([library = library_, id = scene.id, picked = picked_](const TabsRead &read) {
            const auto kept = tabsOf(read.tabs, picked);
            if (kept.isEmpty() || !library) return;
            for (const DeskScene &s : library->scenes()) {
                if (s.id != id) continue;
                DeskScene copy = s;
                copy.tabs = kept;
                library->update(copy);
                return;
            }
        });
    }
    return scene;
}

void NewSceneForm::saveNewScene(bool andSwitch) {
    const auto scene = makeNewScene();
    if (!scene) {
        const QString message = library_ && library_->problem()
                                    ? *library_->problem()
                                    : QStringLiteral("Check that Tidewell can write its Scenes, then try again.");
        saveProblem_ = message;
        host_->announce(message);
        emit changed();
        return;
    }
    host_->hapticTick();
    host_->announce(tr("Scene saved: %1").arg(scene->name));
    if (andSwitch) {
        const DeskScene made = *scene;
        auto switchTo = this->switchTo;
        dismiss();
        switchTo(made);
        return;
    }
    created_ = scene;
    emit changed();
}

void NewSceneForm::switchToCreated() {
    if (!created_) return;
    const DeskScene made = *created_;
    auto switchTo = this->switchTo;
    dismiss();
    switchTo(made);
}

} // namespace tw
