#pragma once

#include "creator/AppChoices.h"
#include "creator/CreatorDesk.h"
#include "model/DeskScene.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

namespace tw {

class SceneLibrary;

// The apps edit applied to a Scene: the ticked applications in launch order;
// window places and tabs of applications no longer ticked dropped (display
// sets and the tabs entry stay, even empty); everything else as it is.
DeskScene applyAppsEdit(DeskScene scene, const QStringList &picked);

// The sheet that edits an existing Scene's applications. Save applies the
// edit to the Scene as the library holds it at that moment, so window places,
// tabs and extras stored while the sheet was open are kept.
class EditAppsSheet : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString colour READ colour CONSTANT)
    Q_PROPERTY(QVariantList choices READ choicesForView NOTIFY changed)
    Q_PROPERTY(QStringList picked READ picked NOTIFY changed)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)

public:
    EditAppsSheet(DeskScene scene, SceneLibrary *library, CreatorDesk *desk, QObject *parent = nullptr);

    // Closes the sheet.
    std::function<void()> dismiss = [] {};

    QString title() const;
    QString colour() const { return scene_.colour; }
    const QList<AppChoice> &choices() const { return choices_; }
    QVariantList choicesForView() const;
    const QStringList &picked() const { return picked_; }
    bool canSave() const { return !picked_.isEmpty(); }

    // Fills the tiles: the Scene's installed applications in launch order,
    // then the running ones not among them, by name.
    Q_INVOKABLE void show();
    Q_INVOKABLE void toggleApp(const QString &bundleID);
    Q_INVOKABLE QVariantList menuApps() const;
    Q_INVOKABLE void addApps(const QStringList &bundleIDs);
    void addAppChoices(const QList<AppChoice> &added);
    // The Scene with the edit, from the library's copy; none when the Scene
    // is gone from the library.
    std::optional<DeskScene> saveEditedApps() const;
    // Stores the edit (nothing when the Scene is gone) and closes the sheet.
    Q_INVOKABLE void save();
    Q_INVOKABLE void cancel() { dismiss(); }

signals:
    void changed();

private:
    DeskScene scene_;
    QPointer<SceneLibrary> library_;
    CreatorDesk *host_;
    QList<AppChoice> choices_;
    QStringList picked_;
};

} // namespace tw
