#include "model/SceneLibrary.h"

#include "model/Json.h"

#include <QDir>
#include <QFileInfo>

namespace tw {

SceneLibrary::SceneLibrary(const QString &folder, QObject *parent)
    : QObject(parent), store_(QDir(folder).filePath(QStringLiteral("scenes.json"))) {
    load();
}

void SceneLibrary::setScenes(const QList<DeskScene> &scenes) {
    if (scenes == scenes_) return;
    scenes_ = scenes;
    emit scenesChanged();
}

void SceneLibrary::setProblem(const std::optional<QString> &problem) {
    if (problem == problem_) return;
    problem_ = problem;
    emit problemChanged();
}

QList<DeskScene> SceneLibrary::activeScenes() const {
    QList<DeskScene> active;
    for (const DeskScene &scene : scenes_)
        if (!scene.archived.value_or(false)) active.append(scene);
    return active;
}

void SceneLibrary::load() {
    const auto unreadable = [this](const std::exception &e) {
        readOnly_ = true;
        setProblem(tr("Scenes file couldn't be read: ") + QString::fromStdString(e.what()));
    };
    try {
        setScenes(store_.load());
        return;
    } catch (const NewerVersionError &) {
        readOnly_ = true;
        setProblem(tr("Scenes were saved by a newer Tidewell. Update Tidewell to use them."));
        return;
    } catch (const FileError &e) {
        // The bytes could not be had, so they cannot be kept aside either:
        // nothing is written. The backup is shown, if it reads, so nothing seems lost.
        unreadable(e);
        try {
            setScenes(store_.load(store_.backupPath()));
        } catch (const std::exception &) {
        }
        return;
    } catch (const JsonError &damage) {
        // The backup first: if it cannot be read either, nothing will be written,
        // so nothing needs keeping aside.
        const bool haveBackup = QFileInfo::exists(store_.backupPath());
        QList<DeskScene> fromBackup;
        if (haveBackup) {
            try {
                fromBackup = store_.load(store_.backupPath());
            } catch (const std::exception &) {
                unreadable(damage);
                return;
            }
        }
        QString keptAs;
        try {
            keptAs = store_.keepAside();
        } catch (const FileError &) {
            // Without a copy aside, the damaged file must not be replaced:
            // the backup is shown read-only, as for a file that cannot be read.
            unreadable(damage);
            setScenes(fromBackup);
            return;
        }
        setScenes(fromBackup);
        setProblem(haveBackup
                       ? tr("Scenes file was damaged, so the backup was loaded. The damaged file was kept as “%1”.")
                             .arg(keptAs)
                       : tr("Scenes file was damaged and there was no backup. The damaged file was kept as “%1”.")
                             .arg(keptAs));
    }
}

bool SceneLibrary::save(const QList<DeskScene> &scenes) {
    try {
        store_.save(scenes);
    } catch (const std::exception &e) {
        setProblem(tr("Scenes couldn't be saved: ") + QString::fromStdString(e.what()));
        return false;
    }
    setProblem(std::nullopt);
    return true;
}

bool SceneLibrary::add(const DeskScene &scene) {
    if (readOnly_) return false;
    QList<DeskScene> next = scenes_;
    next.append(scene);
    if (!save(next)) return false;
    setScenes(next);
    return true;
}

bool SceneLibrary::update(const DeskScene &scene) {
    if (readOnly_) return false;
    const auto it =
        std::find_if(scenes_.cbegin(), scenes_.cend(), [&](const DeskScene &s) { return s.id == scene.id; });
    if (it == scenes_.cend()) return false;
    const DeskScene old = *it;
    QList<DeskScene> next = scenes_;
    next[it - scenes_.cbegin()] = scene;
    if (!save(next)) return false;
    setScenes(next);
    onUpdate(old, scene);
    return true;
}

void SceneLibrary::remove(const QUuid &id) {
    if (readOnly_) return;
    QList<DeskScene> next = scenes_;
    next.removeIf([&](const DeskScene &s) { return s.id == id; });
    if (save(next)) setScenes(next);
}

} // namespace tw
