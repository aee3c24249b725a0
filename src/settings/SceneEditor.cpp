#include "SceneEditor.h"

#include "ScenesPage.h"
#include "SettingsView.h"

#include "creator/EditApps.h"
#include "engine/WindowEngine.h"
#include "extras/DeskExtras.h"
#include "extras/ExtrasTables.h"
#include "model/SceneLibrary.h"
#include "model/SceneName.h"
#include "switching/DeskCapture.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QUrl>

namespace tw {

namespace {

QVariantMap menuOption(const QString &title, const QString &value) {
    return {{QStringLiteral("title"), title}, {QStringLiteral("value"), value}};
}

// Empty text stands for none.
std::optional<QString> unlessEmpty(const QString &text) { return text.isEmpty() ? std::nullopt : std::optional(text); }

// On is true; off is the field's absence, never false.
std::optional<bool> trueOrAbsent(bool on) { return on ? std::optional(true) : std::nullopt; }

} // namespace

QVariantList displayChoices(const QList<Display> &displays, const std::optional<QString> &stored) {
    QVariantList out{menuOption(QCoreApplication::translate("Tidewell", "Never"), QString())};
    bool found = false;
    for (qsizetype i = 0; i < displays.size(); ++i) {
        const Display &d = displays[i];
        out.append(menuOption(QCoreApplication::translate("Tidewell", "Display %1, %2 × %3")
                                  .arg(i + 1)
                                  .arg(qint64(d.visible.width()))
                                  .arg(qint64(d.visible.height())),
                              d.uuid));
        found = found || (stored && d.uuid == *stored);
    }
    if (stored && !found)
        out.append(menuOption(QCoreApplication::translate("Tidewell", "A display not connected now"), *stored));
    return out;
}

QVariantList deviceOptions(const QList<SoundDevice> &devices, const std::optional<QString> &stored) {
    QVariantList out{menuOption(QCoreApplication::translate("Tidewell", "Unchanged"), QString())};
    bool found = false;
    for (const SoundDevice &d : devices) {
        out.append(menuOption(d.name, d.uid));
        found = found || (stored && d.uid == *stored);
    }
    if (stored && !found)
        out.append(menuOption(QCoreApplication::translate("Tidewell", "A device not connected now"), *stored));
    return out;
}

QVariantList devToolOptions(const QList<QPair<QString, QString>> &tools, const std::optional<QString> &stored) {
    QVariantList out{menuOption(QCoreApplication::translate("Tidewell", "None"), QString())};
    bool found = false;
    for (const auto &[bundleID, name] : tools) {
        out.append(menuOption(name, bundleID));
        found = found || (stored && bundleID == *stored);
    }
    if (stored && !found)
        out.append(
            menuOption(devToolName(*stored) + QCoreApplication::translate("Tidewell", " (not installed)"), *stored));
    return out;
}

QString tabCountText(const DeskScene &scene) {
    qsizetype total = 0;
    if (scene.tabs)
        for (const QStringList &list : *scene.tabs)
            total += list.size();
    if (total == 0) return QCoreApplication::translate("Tidewell", "None saved");
    return QString::number(total) + (total == 1 ? QCoreApplication::translate("Tidewell", " tab")
                                                : QCoreApplication::translate("Tidewell", " tabs"));
}

QString clockText(qint64 minutes) { return QString::asprintf("%02d:%02d", int(minutes / 60), int(minutes % 60)); }

std::optional<qint64> minutesFromClockText(const QString &text) {
    static const QRegularExpression time(QStringLiteral("^\\s*(\\d{1,2}):(\\d{2})\\s*$"));
    const QRegularExpressionMatch m = time.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const int hours = m.captured(1).toInt();
    const int minutes = m.captured(2).toInt();
    if (hours > 23 || minutes > 59) return std::nullopt;
    return hours * 60 + minutes;
}

QString trimmedSpacesAndTabs(const QString &text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (start < end && blank(text[start]))
        ++start;
    while (end > start && blank(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

bool isPinnableLink(const QString &text) {
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.scheme().isEmpty() && isAcceptedLinkScheme(url.scheme().toLower());
}

QString displayNameOfPath(const QString &path) {
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? path : name;
}

// SceneEditor

SceneEditor::SceneEditor(ScenesPage &page, QUuid id, QObject *parent) : QObject(parent), page_(page), id_(id) {}

SceneEditor::~SceneEditor() = default;

std::optional<DeskScene> SceneEditor::scene() const {
    const SceneLibrary *library = page_.library();
    if (!library) return std::nullopt;
    for (const DeskScene &s : library->scenes())
        if (s.id == id_) return s;
    return std::nullopt;
}

bool SceneEditor::edit(const std::function<void(DeskScene &)> &change) {
    SceneLibrary *library = page_.library();
    std::optional<DeskScene> s = scene();
    if (!library || !s) return false;
    change(*s);
    // A refusal is not reported: the controls show the stored value again.
    const bool stored = library->update(*s);
    if (!stored) emit changed();
    return stored;
}

bool SceneEditor::editProject(const std::function<void(DevProject &)> &change) {
    return edit([&](DeskScene &s) {
        if (!s.project) return;
        change(*s.project);
    });
}

QVariant SceneEditor::sceneVariant() const {
    const std::optional<DeskScene> s = scene();
    return s ? QVariant::fromValue(*s) : QVariant();
}

QString SceneEditor::name() const {
    const auto s = scene();
    return s ? s->name : QString();
}
QString SceneEditor::icon() const {
    const auto s = scene();
    return s ? s->icon : QString();
}
QString SceneEditor::colour() const {
    const auto s = scene();
    return s ? s->colour : QString();
}
QString SceneEditor::summary() const {
    const auto s = scene();
    return s ? sceneSummary(*s) : QString();
}

QString SceneEditor::layout() const {
    const auto s = scene();
    return rawValue(s ? s->layout : DeskScene::LayoutKind::savedPositions);
}

QStringList SceneEditor::layoutKinds() const {
    const auto s = scene();
    QStringList kinds{rawValue(DeskScene::LayoutKind::savedPositions)};
    if (page_.advanced() || (s && s->layout == DeskScene::LayoutKind::autoTile))
        kinds << rawValue(DeskScene::LayoutKind::autoTile);
    kinds << rawValue(DeskScene::LayoutKind::strip);
    return kinds;
}

bool SceneEditor::onlySceneApps() const {
    const auto s = scene();
    return s && s->onlySceneApps.value_or(false);
}

QVariantList SceneEditor::displayOptions() const {
    const auto s = scene();
    return displayChoices(WindowEngine::displays(page_.view().services().platform),
                          s ? s->switchOnDisplay : std::nullopt);
}

QString SceneEditor::switchOnDisplay() const {
    const auto s = scene();
    return s ? s->switchOnDisplay.value_or(QString()) : QString();
}

QStringList SceneEditor::appIcons() const {
    const auto s = scene();
    return s ? s->apps.mid(0, 8) : QStringList();
}

QString SceneEditor::appsLabel() const {
    const auto s = scene();
    if (!s) return {};
    QStringList names;
    for (const QString &id : s->apps)
        names << appName(page_.view().services().platform.workspace, id);
    return QLocale().createSeparatedList(names);
}

bool SceneEditor::canEditApps() const { return page_.view().services().creatorDesk != nullptr; }

QVariantList SceneEditor::files() const {
    QVariantList out;
    const auto s = scene();
    if (s && s->files)
        for (const QString &path : *s->files)
            out.append(QVariantMap{{QStringLiteral("path"), path}, {QStringLiteral("title"), displayNameOfPath(path)}});
    return out;
}

QVariantList SceneEditor::links() const {
    QVariantList out;
    const auto s = scene();
    if (s && s->links)
        for (const QString &link : *s->links)
            out.append(QVariantMap{
                {QStringLiteral("link"), link},
                {QStringLiteral("title"), link.startsWith(QLatin1String("message:")) ? tr("Mail message") : link}});
    return out;
}

QString SceneEditor::tabCount() const {
    const auto s = scene();
    return s ? tabCountText(*s) : QString();
}

QString SceneEditor::wallpaperName() const {
    const auto s = scene();
    return s && s->wallpaper ? displayNameOfPath(*s->wallpaper) : tr("Unchanged");
}

bool SceneEditor::hasWallpaper() const {
    const auto s = scene();
    return s && s->wallpaper;
}

bool SceneEditor::canPinMail() const { return bool(page_.view().services().selectedMailLink); }

QString SceneEditor::importNote() const { return page_.droppedOnImport(id_); }

QString SceneEditor::sceneNote() const {
    const auto s = scene();
    return s ? s->note.value_or(QString()) : QString();
}

QVariantList SceneEditor::switchTimes() const {
    QVariantList out;
    const auto s = scene();
    if (!s || !s->switchAt) return out;
    for (qsizetype i = 0; i < s->switchAt->size(); ++i) {
        const QString time = clockText(s->switchAt->at(i));
        out.append(QVariantMap{{QStringLiteral("index"), int(i)},
                               {QStringLiteral("time"), time},
                               {QStringLiteral("title"), tr("Switch at ") + time}});
    }
    return out;
}

bool SceneEditor::hasSwitchTimes() const {
    const auto s = scene();
    return s && s->switchAt;
}

QString SceneEditor::scheduleMode() const {
    const auto s = scene();
    return rawValue(s ? s->scheduleMode.value_or(DeskScene::ScheduleMode::switchNow)
                      : DeskScene::ScheduleMode::switchNow);
}

QString SceneEditor::playlist() const {
    const auto s = scene();
    return s ? s->playlist.value_or(QString()) : QString();
}
QString SceneEditor::shortcutOnSwitch() const {
    const auto s = scene();
    return s ? s->shortcutOnSwitch.value_or(QString()) : QString();
}
QString SceneEditor::shortcutOnLeave() const {
    const auto s = scene();
    return s ? s->shortcutOnLeave.value_or(QString()) : QString();
}

QVariantList SceneEditor::outputOptions() const {
    SoundDevices *sound = page_.view().services().sound;
    const auto s = scene();
    return deviceOptions(sound ? sound->devices(false) : QList<SoundDevice>(), s ? s->outputDevice : std::nullopt);
}
QString SceneEditor::outputDevice() const {
    const auto s = scene();
    return s ? s->outputDevice.value_or(QString()) : QString();
}
QVariantList SceneEditor::inputOptions() const {
    SoundDevices *sound = page_.view().services().sound;
    const auto s = scene();
    return deviceOptions(sound ? sound->devices(true) : QList<SoundDevice>(), s ? s->inputDevice : std::nullopt);
}
QString SceneEditor::inputDevice() const {
    const auto s = scene();
    return s ? s->inputDevice.value_or(QString()) : QString();
}
QString SceneEditor::appearance() const {
    const auto s = scene();
    return s && s->appearance ? rawValue(*s->appearance) : QString();
}
bool SceneEditor::hideDesktopIcons() const {
    const auto s = scene();
    return s && s->hideDesktopIcons.value_or(false);
}
bool SceneEditor::dimBehind() const {
    const auto s = scene();
    return s && s->dimBehind.value_or(false);
}

bool SceneEditor::hasProject() const {
    const auto s = scene();
    return s && s->project;
}
QString SceneEditor::projectName() const {
    const auto s = scene();
    return s && s->project ? displayNameOfPath(s->project->path) : tr("None");
}

QList<QPair<QString, QString>> SceneEditor::installed(bool editors) const {
    QList<QPair<QString, QString>> out;
    Opener *opener = page_.view().services().opener;
    if (!opener) return out;
    Workspace *workspace = page_.view().services().platform.workspace;
    for (const DevTool &tool : editors ? editorApps() : terminalApps())
        if (installedDevTool(tool.bundleID, workspace, *opener)) out.append({tool.bundleID, tool.name});
    return out;
}

QVariantList SceneEditor::editorOptions() const {
    const auto s = scene();
    return devToolOptions(installed(true), s && s->project ? s->project->editor : std::nullopt);
}
QString SceneEditor::projectEditor() const {
    const auto s = scene();
    return s && s->project ? s->project->editor.value_or(QString()) : QString();
}
QVariantList SceneEditor::terminalOptions() const {
    const auto s = scene();
    return devToolOptions(installed(false), s && s->project ? s->project->terminal : std::nullopt);
}
QString SceneEditor::projectTerminal() const {
    const auto s = scene();
    return s && s->project ? s->project->terminal.value_or(QString()) : QString();
}
QString SceneEditor::port() const {
    const auto s = scene();
    return s && s->project && s->project->port ? QString::number(*s->project->port) : QString();
}
bool SceneEditor::startServer() const {
    const auto s = scene();
    return s && s->project && s->project->startServer.value_or(false);
}
QString SceneEditor::envProfile() const {
    const auto s = scene();
    return s && s->project ? s->project->envProfile.value_or(QString()) : QString();
}

bool SceneEditor::archived() const {
    const auto s = scene();
    return s && s->archived.value_or(false);
}

// Header

void SceneEditor::setName(const QString &text) {
    const QString name = trimmedSceneName(text);
    if (name.isEmpty()) return;
    edit([&](DeskScene &s) { s.name = name; });
}

void SceneEditor::setIcon(const QString &icon) {
    edit([&](DeskScene &s) { s.icon = icon; });
}

void SceneEditor::setColour(const QString &colour) {
    edit([&](DeskScene &s) { s.colour = colour; });
}

void SceneEditor::captureCurrentDesk() {
    const SettingsServices &services = page_.view().services();
    SceneLibrary *library = page_.library();
    const std::optional<DeskScene> s = scene();
    if (!library || !s) return;
    const std::optional<DeskScene> captured =
        services.engine ? recaptureLayout(*s, services.platform, *services.engine) : std::nullopt;
    if (!captured) {
        page_.setNote(tr("No windows on screen to capture. Open the Scene's apps first."));
        return;
    }
    if (!library->update(*captured)) {
        const QString problem = library->problemText();
        page_.setNote(problem.isEmpty() ? tr("Scenes are read-only.") : problem);
        return;
    }
    if (services.platform.feedback) services.platform.feedback->hapticTick();
    page_.setNote(std::nullopt);
    if (!services.extras) return;
    // The reading outlives this editor: it stores into the library's copy of
    // the Scene and may write the page's note while another Scene is shown.
    QPointer<ScenesPage> page(&page_);
    QCoro::connect(services.extras->captureTabs(captured->id, captured->apps, library), &page_,
                   [page](const QStringList &failed) {
                       if (!page || failed.isEmpty()) return;
                       page->setNote(tr("%1's tabs weren't saved. Allow Tidewell in Privacy & Security → "
                                        "Automation, then capture again.")
                                         .arg(QLocale().createSeparatedList(failed)));
                   });
}

// Layout

void SceneEditor::setLayout(const QString &kind) {
    const std::optional<DeskScene::LayoutKind> k = layoutKindFromText(kind);
    if (!k) return;
    edit([&](DeskScene &s) { s.layout = *k; });
}

void SceneEditor::setOnlySceneApps(bool on) {
    edit([&](DeskScene &s) { s.onlySceneApps = trueOrAbsent(on); });
}

void SceneEditor::setSwitchOnDisplay(const QString &key) {
    edit([&](DeskScene &s) { s.switchOnDisplay = unlessEmpty(key); });
}

void SceneEditor::editApps() {
    const SettingsServices &services = page_.view().services();
    const std::optional<DeskScene> s = scene();
    if (!s || !services.creatorDesk || appsSheet_) return;
    auto *sheet = new EditAppsSheet(*s, page_.library(), services.creatorDesk, this);
    // The sheet is this editor's child, so it never outlives it.
    sheet->dismiss = [this] { closeAppsSheet(); };
    appsSheet_ = sheet;
    emit appsSheetChanged();
}

void SceneEditor::closeAppsSheet() {
    if (!appsSheet_) return;
    appsSheet_->deleteLater();
    appsSheet_ = nullptr;
    emit appsSheetChanged();
}

// Opens with the Scene

void SceneEditor::addFiles() {
    const QStringList chosen = page_.chooseFiles({FileRequest::Kind::openFiles, {}});
    if (chosen.isEmpty()) return;
    edit([&](DeskScene &s) {
        QStringList files = s.files.value_or(QStringList());
        for (const QString &path : chosen)
            if (!files.contains(path)) files.append(path);
        s.files = files;
    });
}

void SceneEditor::removeFile(const QString &path) {
    // The last file removed leaves an empty list.
    edit([&](DeskScene &s) {
        if (s.files) s.files->removeAll(path);
    });
}

void SceneEditor::appendLink(const QString &link) {
    edit([&](DeskScene &s) {
        QStringList links = s.links.value_or(QStringList());
        if (!links.contains(link)) links.append(link);
        s.links = links;
    });
}

bool SceneEditor::pinLink(const QString &text) {
    const QString link = trimmedSpacesAndTabs(text);
    if (link.isEmpty()) return false;
    if (!isPinnableLink(link)) {
        page_.setNote(tr("Only web, Mail (message:) and Notes (applenotes:) links can be pinned."));
        return true;
    }
    const auto s = scene();
    if (s && !s->links.value_or(QStringList()).contains(link)) appendLink(link);
    page_.setNote(std::nullopt);
    return true;
}

void SceneEditor::removeLink(const QString &link) {
    // The last link removed takes the field with it.
    edit([&](DeskScene &s) {
        if (!s.links) return;
        s.links->removeAll(link);
        if (s.links->isEmpty()) s.links.reset();
    });
}

void SceneEditor::pinSelectedMessage() {
    const SettingsServices &services = page_.view().services();
    if (!services.selectedMailLink) return;
    QPointer<ScenesPage> page(&page_);
    const QUuid id = id_;
    QCoro::connect(services.selectedMailLink(), &page_, [page, id](const std::optional<QString> &link) {
        if (!page) return;
        SceneLibrary *library = page->library();
        // The Scene again as stored now: edits made while waiting survive.
        std::optional<DeskScene> s;
        if (library)
            for (const DeskScene &each : library->scenes())
                if (each.id == id) s = each;
        if (!link || link->isEmpty() || !s) {
            page->setNote(tr("No message is selected in Mail, or Tidewell isn't allowed to control Mail (Privacy & "
                             "Security → Automation)."));
            return;
        }
        QStringList links = s->links.value_or(QStringList());
        if (!links.contains(*link)) {
            links.append(*link);
            s->links = links;
            library->update(*s);
        }
        page->setNote(std::nullopt);
    });
}

void SceneEditor::chooseWallpaper() {
    const QStringList chosen = page_.chooseFiles({FileRequest::Kind::openPicture, {}});
    if (chosen.isEmpty()) return;
    edit([&](DeskScene &s) { s.wallpaper = chosen.first(); });
}

void SceneEditor::clearWallpaper() {
    edit([](DeskScene &s) { s.wallpaper.reset(); });
}

// When switching here

void SceneEditor::setNote(const QString &text) {
    edit([&](DeskScene &s) { s.note = unlessEmpty(text); });
}

void SceneEditor::addTime() {
    edit([](DeskScene &s) {
        QList<qint64> times = s.switchAt.value_or(QList<qint64>());
        times.append(9 * 60);
        s.switchAt = times;
    });
}

void SceneEditor::setTime(int index, const QString &text) {
    const std::optional<qint64> minutes = minutesFromClockText(text);
    const auto s = scene();
    if (!minutes || !s || !s->switchAt || index < 0 || index >= s->switchAt->size()) {
        emit changed();
        return;
    }
    edit([&](DeskScene &scene) { (*scene.switchAt)[index] = *minutes; });
}

void SceneEditor::removeTime(int index) {
    edit([&](DeskScene &s) {
        if (!s.switchAt || index < 0 || index >= s.switchAt->size()) return;
        s.switchAt->removeAt(index);
        // The schedule mode stays for when a time comes back.
        if (s.switchAt->isEmpty()) s.switchAt.reset();
    });
}

void SceneEditor::setScheduleMode(const QString &mode) {
    const std::optional<DeskScene::ScheduleMode> m = scheduleModeFromText(mode);
    if (!m) return;
    edit([&](DeskScene &s) { s.scheduleMode = *m == DeskScene::ScheduleMode::switchNow ? std::nullopt : m; });
}

void SceneEditor::setPlaylist(const QString &text) {
    edit([&](DeskScene &s) { s.playlist = unlessEmpty(text); });
}
void SceneEditor::setShortcutOnSwitch(const QString &text) {
    edit([&](DeskScene &s) { s.shortcutOnSwitch = unlessEmpty(text); });
}
void SceneEditor::setShortcutOnLeave(const QString &text) {
    edit([&](DeskScene &s) { s.shortcutOnLeave = unlessEmpty(text); });
}

// System

void SceneEditor::setOutputDevice(const QString &uid) {
    edit([&](DeskScene &s) { s.outputDevice = unlessEmpty(uid); });
}
void SceneEditor::setInputDevice(const QString &uid) {
    edit([&](DeskScene &s) { s.inputDevice = unlessEmpty(uid); });
}
void SceneEditor::setAppearance(const QString &appearance) {
    edit([&](DeskScene &s) { s.appearance = appearanceFromText(appearance); });
}
void SceneEditor::setHideDesktopIcons(bool on) {
    edit([&](DeskScene &s) { s.hideDesktopIcons = trueOrAbsent(on); });
}
void SceneEditor::setDimBehind(bool on) {
    edit([&](DeskScene &s) { s.dimBehind = trueOrAbsent(on); });
}

// Code project

void SceneEditor::chooseFolder() {
    const QStringList chosen = page_.chooseFiles({FileRequest::Kind::openFolder, {}});
    if (chosen.isEmpty()) return;
    edit([&](DeskScene &s) {
        if (s.project)
            s.project->path = chosen.first();
        else {
            DevProject project;
            project.path = chosen.first();
            s.project = project;
        }
    });
}

void SceneEditor::clearFolder() {
    edit([](DeskScene &s) { s.project.reset(); });
}

void SceneEditor::setProjectEditor(const QString &bundleID) {
    editProject([&](DevProject &p) { p.editor = unlessEmpty(bundleID); });
}
void SceneEditor::setProjectTerminal(const QString &bundleID) {
    editProject([&](DevProject &p) { p.terminal = unlessEmpty(bundleID); });
}

void SceneEditor::setPort(const QString &text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        editProject([](DevProject &p) { p.port.reset(); });
        return;
    }
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    bool ok = false;
    const qint64 number = locale.toLongLong(trimmed, &ok);
    // Not a number: the field keeps what is stored.
    if (!ok) {
        emit changed();
        return;
    }
    editProject([&](DevProject &p) { p.port = devServerURL(number) ? std::optional(number) : std::nullopt; });
}

void SceneEditor::setStartServer(bool on) {
    editProject([&](DevProject &p) { p.startServer = trueOrAbsent(on); });
}

void SceneEditor::setEnvProfile(const QString &text) {
    editProject([&](DevProject &p) { p.envProfile = unlessEmpty(trimmedSpacesAndTabs(text)); });
}

} // namespace tw
