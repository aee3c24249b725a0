#pragma once

#include "model/DeskScene.h"
#include "model/SceneStore.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QThread>
#include <QUuid>

#include <functional>
#include <optional>

namespace tw {

// The one owner of the user's Scenes while the program runs. Every change is
// written to disk before it takes effect in memory. Another running copy may
// share the file (two sessions of one user): each change is read, merged and
// written under a lock beside the file, and what the other copy writes is
// taken in as it lands.
class SceneLibrary : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<tw::DeskScene> scenes READ scenes NOTIFY scenesChanged)
    Q_PROPERTY(QString problem READ problemText NOTIFY problemChanged)
    Q_PROPERTY(bool readOnly READ readOnly CONSTANT)

public:
    // The program loads in the background, so its loop answers keys meanwhile.
    enum class Loading { now, inBackground };

    // The Scenes file is "scenes.json" in `folder` (the application's own
    // folder); it is loaded at once, or on a thread of its own: until that
    // ends the library is empty and refuses every change.
    explicit SceneLibrary(const QString &folder, QObject *parent = nullptr, Loading loading = Loading::now);
    ~SceneLibrary() override;

    bool loading() const { return loading_; }

    const QList<DeskScene> &scenes() const { return scenes_; }
    // For a caller that saved a list itself with save(); no notice when equal.
    void setScenes(const QList<DeskScene> &scenes);
    // The Scenes not archived, in order.
    QList<DeskScene> activeScenes() const;

    // The last load or save problem.
    std::optional<QString> problem() const { return problem_; }
    QString problemText() const { return problem_.value_or(QString()); }
    bool readOnly() const { return readOnly_; }
    const SceneStore &store() const { return store_; }
    SceneStore &store() { return store_; }

    bool add(const DeskScene &scene);
    // Replaces the first Scene of the same id; false when there is none.
    bool update(const DeskScene &scene);
    void remove(const QUuid &id);
    // Writes the list, merged with what another copy saved meanwhile; does not
    // look at readOnly. When the merge brought in another copy's Scenes, scenes
    // becomes the merged list once the caller has set its own.
    bool save(const QList<DeskScene> &scenes);

    // Merges a change made here (base -> ours) with the file as another copy left
    // it (base -> theirs), by Scene id: a Scene deleted on either side and not
    // changed on the other stays deleted, one changed on one side takes that
    // change, one changed on both takes ours (the later save). In our order, with
    // theirs' new Scenes after.
    static QList<DeskScene> merge(const QList<DeskScene> &base, const QList<DeskScene> &ours,
                                  const QList<DeskScene> &theirs);

    // Called with the old and the new Scene after each successful update.
    std::function<void(const DeskScene &, const DeskScene &)> onUpdate = [](const DeskScene &, const DeskScene &) {};

signals:
    void scenesChanged();
    void problemChanged();
    // The load ended (scenes, problem and readOnly are what it found).
    void loadedChanged();

private:
    // What a load finds, made without touching the library.
    struct Loaded {
        QList<DeskScene> scenes;           // shown
        QList<DeskScene> base;             // the merge's base
        SceneStore::EncodedScenes encoded; // scenes as the next save writes them
        QByteArray known;
        bool knownReads = false;
        bool watch = false;
        bool readOnly = false;
        std::optional<QString> problem;
    };
    static Loaded read(const SceneStore &store);
    void apply(Loaded loaded);
    void loadInBackground();
    void setProblem(const std::optional<QString> &problem);
    // Writes `next` merged with the file; the merged list, or nothing on failure.
    std::optional<QList<DeskScene>> commit(const QList<DeskScene> &next);
    void watch();
    void fileChanged();

    SceneStore store_;
    QList<DeskScene> scenes_;
    // The file as this copy last read or wrote it: the merge's common base.
    QByteArray known_;
    // Whether known_ decodes (not so for a damaged file kept aside).
    bool knownReads_ = false;
    QList<DeskScene> base_;
    QFileSystemWatcher *watcher_ = nullptr;
    std::optional<QString> problem_;
    bool readOnly_ = false;
    bool loading_ = false;
    QThread *loader_ = nullptr;
};

} // namespace tw
