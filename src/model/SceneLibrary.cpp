#include "model/SceneLibrary.h"

#include "model/Json.h"
#include "platform/Files.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QLockFile>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <memory>

namespace tw {

namespace {
qsizetype placesIn(const QList<DeskScene> &scenes) {
    qsizetype places = 0;
    for (const DeskScene &scene : scenes)
        for (const QList<WindowSlot> &set : scene.layouts)
            places += set.size();
    return places;
}

// How long a change waits for another copy's read-merge-write to end: far
// longer than one takes, short enough that the user is told.
constexpr int lockWaitMs = 3000;
// Changes to the folder come in bursts (a write, the backup, the lock).
constexpr int settleMs = 50;
} // namespace

SceneLibrary::SceneLibrary(const QString &folder, QObject *parent, Loading loading)
    : QObject(parent), store_(QDir(folder).filePath(QStringLiteral("scenes.json"))) {
    if (loading == Loading::inBackground)
        loadInBackground();
    else
        apply(read(store_));
}

SceneLibrary::~SceneLibrary() {
    // A quit during the load waits for its end: it only reads.
    if (loader_) loader_->wait();
}

QList<DeskScene> SceneLibrary::merge(const QList<DeskScene> &base, const QList<DeskScene> &ours,
                                     const QList<DeskScene> &theirs) {
    QHash<QUuid, const DeskScene *> inBase;
    QHash<QUuid, const DeskScene *> inTheirs;
    for (const DeskScene &s : base)
        if (!inBase.contains(s.id)) inBase.insert(s.id, &s);
    for (const DeskScene &s : theirs)
        if (!inTheirs.contains(s.id)) inTheirs.insert(s.id, &s);
    QSet<QUuid> inOurs;
    QList<DeskScene> out;
    out.reserve(std::max(ours.size(), theirs.size()));
    for (const DeskScene &s : ours) {
        inOurs.insert(s.id);
        const DeskScene *b = inBase.value(s.id);
        const DeskScene *t = inTheirs.value(s.id);
        if (!b) {
            out.append(s); // added here
            continue;
        }
        const bool changedHere = !(s == *b);
        if (!t) {
            if (changedHere) out.append(s); // deleted there; kept only when changed here since
            continue;
        }
        out.append(changedHere ? s : *t);
    }
    for (const DeskScene &t : theirs)
        if (!inOurs.contains(t.id) && !inBase.contains(t.id)) out.append(t); // added there
    return out;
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

SceneLibrary::Loaded SceneLibrary::read(const SceneStore &store) {
    Loaded out;
    const auto unreadable = [&out](const std::exception &e) {
        out.readOnly = true;
        out.problem = tr("Scenes file couldn't be read: ") + QString::fromStdString(e.what());
    };
    try {
        QByteArray bytes;
        QStringList cut;
        out.base = store.load(store.url(), &bytes, &cut);
        out.known = bytes;
        out.knownReads = true;
        out.scenes = out.base;
        // Made here, off the loop: the first change then encodes only what it changed.
        out.encoded = SceneStore::encodeEach(out.scenes);
        out.watch = true;
        // The file keeps all of it until the next change here rotates it into the backup.
        if (!cut.isEmpty())
            out.problem = tr("Some Scenes held more than a Scene keeps, so Tidewell left out %1.")
                              .arg(QLocale().createSeparatedList(cut));
        return out;
    } catch (const NewerVersionError &) {
        out.readOnly = true;
        out.problem = tr("Scenes were saved by a newer Tidewell. Update Tidewell to use them.");
        return out;
    } catch (const FileError &e) {
        // The bytes could not be had, so they cannot be kept aside either:
        // nothing is written. The backup is shown, if it reads, so nothing seems lost.
        unreadable(e);
        try {
            out.scenes = store.load(store.backupPath());
        } catch (const std::exception &) {
        }
        return out;
    } catch (const JsonError &damage) {
        // The backup first: if it cannot be read either, nothing will be written,
        // so nothing needs keeping aside.
        const bool haveBackup = QFileInfo::exists(store.backupPath());
        QList<DeskScene> fromBackup;
        if (haveBackup) {
            try {
                fromBackup = store.load(store.backupPath());
            } catch (const std::exception &) {
                unreadable(damage);
                return out;
            }
        }
        QString keptAs;
        try {
            keptAs = store.keepAside();
        } catch (const FileError &) {
            // Without a copy aside, the damaged file must not be replaced:
            // the backup is shown read-only, as for a file that cannot be read.
            unreadable(damage);
            out.scenes = fromBackup;
            return out;
        }
        out.scenes = fromBackup;
        // The damaged bytes are what this copy knows the file to hold.
        out.known = readRegularFile(store.url(), nullptr, store.maxFileBytes).value_or(QByteArray());
        out.knownReads = false;
        out.base = fromBackup;
        out.watch = true;
        out.problem =
            haveBackup
                ? tr("Scenes file was damaged, so the backup was loaded. The damaged file was kept as “%1”.")
                      .arg(keptAs)
                : tr("Scenes file was damaged and there was no backup. The damaged file was kept as “%1”.").arg(keptAs);
        return out;
    }
}

void SceneLibrary::apply(Loaded loaded) {
    loading_ = false;
    readOnly_ = loaded.readOnly;
    known_ = std::move(loaded.known);
    knownReads_ = loaded.knownReads;
    base_ = std::move(loaded.base);
    store_.keepEncoded(loaded.scenes, loaded.encoded);
    setScenes(loaded.scenes);
    if (loaded.watch) watch();
    setProblem(loaded.problem);
    emit loadedChanged();
}

void SceneLibrary::loadInBackground() {
    loading_ = true;
    auto result = std::make_shared<Loaded>();
    // Only reads and decodes (and keeps a damaged file aside): what the
    // library holds changes here, on its own thread, once it is done.
    loader_ = QThread::create([store = store_, result] { *result = read(store); });
    connect(loader_, &QThread::finished, this, [this, result] {
        loader_->deleteLater();
        loader_ = nullptr;
        apply(std::move(*result));
    });
    loader_->start();
}

std::optional<QList<DeskScene>> SceneLibrary::commit(const QList<DeskScene> &next) {
    const auto failed = [this](const QString &why) {
        setProblem(tr("Scenes couldn't be saved: ") + why);
        return std::nullopt;
    };
    // A library past the bound on window places only shrinks: what it
    // holds may have been written before the bound.
    if (const qsizetype places = placesIn(next); places > store_.maxPlaces && places > placesIn(scenes_))
        return failed(tr("they would hold %1 saved window places, more than the %2 Tidewell keeps, so nothing was "
                         "changed. Remove some Scenes or saved window places first.")
                          .arg(QLocale().toString(places), QLocale().toString(store_.maxPlaces)));
    QDir().mkpath(store_.folder()); // for the lock; a folder that cannot be made is reported by the save
    QLockFile lock(store_.url() + QStringLiteral(".lock"));
    // Tried often: QLockFile's own wait backs off to seconds between tries, and
    // a busy other copy would take the lock every time in between.
    QDeadlineTimer deadline(lockWaitMs);
    while (!lock.tryLock(0) && lock.error() == QLockFile::LockFailedError && !deadline.hasExpired())
        QThread::msleep(2);
    // A lock that cannot be made at all (a folder that cannot be written) is
    // left to the save, which fails there with the reason.
    if (lock.error() == QLockFile::LockFailedError)
        return failed(tr("another running Tidewell is saving them. Try again."));
    // What another copy saved since this one last read the file is merged in;
    // a file that does not decode is left to the save, which says why.
    QList<DeskScene> merged = next;
    // Bytes known to decode, so the save need not decode the file again.
    QByteArray readable;
    if (knownReads_) readable = known_;
    if (const std::optional<QByteArray> current = readRegularFile(store_.url(), nullptr, store_.maxFileBytes);
        current && *current != known_) {
        try {
            merged = merge(base_, next, SceneStore::decode(*current));
            readable = *current;
        } catch (const std::exception &) {
        }
    }
    try {
        known_ = store_.save(merged, readable.isNull() ? nullptr : &readable);
    } catch (const std::exception &e) {
        return failed(QString::fromStdString(e.what()));
    }
    knownReads_ = true;
    base_ = merged;
    setProblem(std::nullopt);
    watch();
    return merged;
}

bool SceneLibrary::save(const QList<DeskScene> &scenes) {
    // Before the load ends there is no base to merge with: the file would lose what it holds.
    if (loading_) return false;
    const std::optional<QList<DeskScene>> merged = commit(scenes);
    if (!merged) return false;
    // The caller sets its own list next; the other copy's Scenes follow.
    if (*merged != scenes)
        QMetaObject::invokeMethod(
            this,
            [this, list = *merged, written = known_] {
                if (known_ == written) setScenes(list);
            },
            Qt::QueuedConnection);
    return true;
}

bool SceneLibrary::add(const DeskScene &scene) {
    if (readOnly_ || loading_) return false;
    QList<DeskScene> next = scenes_;
    next.append(scene);
    const std::optional<QList<DeskScene>> merged = commit(next);
    if (!merged) return false;
    setScenes(*merged);
    return true;
}

bool SceneLibrary::update(const DeskScene &scene) {
    if (readOnly_ || loading_) return false;
    const auto it =
        std::find_if(scenes_.cbegin(), scenes_.cend(), [&](const DeskScene &s) { return s.id == scene.id; });
    if (it == scenes_.cend()) return false;
    const DeskScene old = *it;
    QList<DeskScene> next = scenes_;
    next[it - scenes_.cbegin()] = scene;
    const std::optional<QList<DeskScene>> merged = commit(next);
    if (!merged) return false;
    setScenes(*merged);
    onUpdate(old, scene);
    return true;
}

void SceneLibrary::remove(const QUuid &id) {
    if (readOnly_ || loading_) return;
    QList<DeskScene> next = scenes_;
    next.removeIf([&](const DeskScene &s) { return s.id == id; });
    if (const std::optional<QList<DeskScene>> merged = commit(next)) setScenes(*merged);
}

void SceneLibrary::watch() {
    if (!watcher_) {
        watcher_ = new QFileSystemWatcher(this);
        auto *settle = new QTimer(this);
        settle->setSingleShot(true);
        settle->setInterval(settleMs);
        connect(settle, &QTimer::timeout, this, &SceneLibrary::fileChanged);
        // The file is replaced by a rename, so its folder is watched as well.
        connect(watcher_, &QFileSystemWatcher::fileChanged, settle, qOverload<>(&QTimer::start));
        connect(watcher_, &QFileSystemWatcher::directoryChanged, settle, qOverload<>(&QTimer::start));
    }
    const QString folder = store_.folder();
    if (!watcher_->directories().contains(folder) && QFileInfo::exists(folder)) watcher_->addPath(folder);
    if (!watcher_->files().contains(store_.url()) && QFileInfo::exists(store_.url())) watcher_->addPath(store_.url());
}

void SceneLibrary::fileChanged() {
    watch();
    const std::optional<QByteArray> bytes = readRegularFile(store_.url(), nullptr, store_.maxFileBytes);
    if (!bytes || *bytes == known_) return;
    QList<DeskScene> theirs;
    try {
        theirs = SceneStore::decode(*bytes);
    } catch (const std::exception &) {
        return; // damaged or newer: the next change here says so
    }
    const QList<DeskScene> view = merge(base_, scenes_, theirs);
    known_ = *bytes;
    knownReads_ = true;
    base_ = theirs;
    setScenes(view);
}

} // namespace tw
