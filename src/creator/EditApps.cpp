#include "creator/EditApps.h"

#include "model/SceneLibrary.h"

#include <algorithm>

namespace tw {

DeskScene applyAppsEdit(DeskScene scene, const QStringList &picked) {
    scene.apps = picked;
    for (auto it = scene.layouts.begin(); it != scene.layouts.end(); ++it)
        it->removeIf([&](const WindowSlot &s) { return !picked.contains(s.bundleID); });
    if (scene.tabs) {
        for (auto it = scene.tabs->begin(); it != scene.tabs->end();)
            it = picked.contains(it.key()) ? std::next(it) : scene.tabs->erase(it);
    }
    return scene;
}

EditAppsSheet::EditAppsSheet(DeskScene scene, SceneLibrary *library, CreatorDesk *desk, QObject *parent)
    : QObject(parent), scene_(std::move(scene)), library_(library), host_(desk) {}

QString EditAppsSheet::title() const { return tr("Apps in %1").arg(scene_.name); }

QVariantList EditAppsSheet::choicesForView() const { return tilesForView(choices_, picked_); }

void EditAppsSheet::show() {
    choices_.clear();
    for (const QString &id : scene_.apps)
        if (auto choice = host_->installedApp(id))
            if (std::none_of(choices_.cbegin(), choices_.cend(),
                             [&](const AppChoice &c) { return c.bundleID == choice->bundleID; }))
                choices_.append(*choice);
    QList<AppChoice> running = host_->runningApps();
    sortAppChoices(running);
    const QList<AppChoice> installed = choices_;
    for (const AppChoice &c : running)
        if (std::none_of(installed.cbegin(), installed.cend(),
                         [&](const AppChoice &o) { return o.bundleID == c.bundleID; }))
            choices_.append(c);
    picked_ = scene_.apps;
    emit changed();
}

void EditAppsSheet::toggleApp(const QString &bundleID) {
    host_->hapticTick();
    togglePicked(picked_, bundleID);
    emit changed();
}

QVariantList EditAppsSheet::menuApps() const { return appsForView(host_->menuApps()); }

void EditAppsSheet::addApps(const QStringList &bundleIDs) {
    const QList<AppChoice> added = installedChoices(*host_, bundleIDs);
    if (!added.isEmpty()) addAppChoices(added);
}

void EditAppsSheet::addAppChoices(const QList<AppChoice> &added) {
    mergeAppChoices(choices_, picked_, added);
    emit changed();
}

std::optional<DeskScene> EditAppsSheet::saveEditedApps() const {
    if (!library_) return std::nullopt;
    for (const DeskScene &s : library_->scenes())
        if (s.id == scene_.id) return applyAppsEdit(s, picked_);
    return std::nullopt;
}

void EditAppsSheet::save() {
    if (!canSave()) return;
    if (auto edited = saveEditedApps()) library_->update(*edited);
    dismiss();
}

} // namespace tw
