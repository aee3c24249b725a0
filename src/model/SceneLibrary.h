#pragma once

#include "model/DeskScene.h"
#include "model/SceneStore.h"

#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

namespace tw {

// The one owner of the user's Scenes while the program runs. Every change is
// written to disk before it takes effect in memory.
class SceneLibrary : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<tw::DeskScene> scenes READ scenes NOTIFY scenesChanged)
    Q_PROPERTY(QString problem READ problemText NOTIFY problemChanged)
    Q_PROPERTY(bool readOnly READ readOnly CONSTANT)

public:
    // The Scenes file is "scenes.json" in `folder` (the application's own
    // folder); it is loaded at once.
    explicit SceneLibrary(const QString &folder, QObject *parent = nullptr);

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
    // Writes the list; does not look at readOnly and does not change scenes.
    bool save(const QList<DeskScene> &scenes);

    // Called with the old and the new Scene after each successful update.
    std::function<void(const DeskScene &, const DeskScene &)> onUpdate = [](const DeskScene &, const DeskScene &) {};

signals:
    void scenesChanged();
    void problemChanged();

private:
    void load();
    void setProblem(const std::optional<QString> &problem);

    SceneStore store_;
    QList<DeskScene> scenes_;
    std::optional<QString> problem_;
    bool readOnly_ = false;
};

} // namespace tw
