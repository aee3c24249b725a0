#pragma once

#include "model/DeskScene.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUuid>
#include <QVariantList>

#include <functional>
#include <optional>

namespace tw {

class SceneEditor;
struct ImportOutcome;
class SceneLibrary;
class SettingsView;

// What a file dialog is asked for. The answer is the chosen paths; empty
// when the dialog was cancelled.
struct FileRequest {
    enum class Kind {
        openScene,   // one file of any type
        saveScene,   // one place to write, `suggestedName` offered
        openFiles,   // files and folders, several
        openPicture, // one image
        openFolder,  // one folder
    };
    Kind kind = Kind::openScene;
    QString suggestedName;
};
using FileChooser = std::function<QStringList(const FileRequest &)>;
// The desktop's own dialogs (QFileDialog); needs a QApplication.
QStringList chooseWithDialog(const FileRequest &request);

// `list` with the rows at `offsets` moved to `destination`, a position
// counted before the move (as a list view's drop gives it).
QList<DeskScene> movedScenes(QList<DeskScene> list, QList<int> offsets, int destination);

// The Scenes page: the list of every Scene with its selection, the page's
// note line, new, import, export, archive and delete, and the editor of the
// selected Scene. Its view state starts afresh each time the page is shown.
class ScenesPage : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(QString selection READ selectionText NOTIFY selectionChanged)
    Q_PROPERTY(QObject *editor READ editorObject NOTIFY selectionChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY rowsChanged)
    Q_PROPERTY(QString note READ note NOTIFY noteChanged)
    Q_PROPERTY(bool readOnly READ readOnly CONSTANT)
    Q_PROPERTY(bool advanced READ advanced NOTIFY advancedChanged)
    Q_PROPERTY(bool canOpenNewScene READ canOpenNewScene CONSTANT)
public:
    ScenesPage(SettingsView &view, QObject *parent);
    ~ScenesPage() override;

    SettingsView &view() const { return view_; }
    SceneLibrary *library() const;

    // {id, name, subtitle, archived, scene} per Scene, in library order.
    QVariantList rows() const;
    // The number key of the i-th active Scene ("" for the tenth on, or no key).
    QString numberKey(qsizetype activeIndex) const;
    std::optional<QUuid> selection() const { return selection_; }
    QString selectionText() const { return selection_ ? selection_->toString(QUuid::WithoutBraces) : QString(); }
    SceneEditor *editor() const { return editor_; }
    QObject *editorObject() const;
    // What the editor area says when no Scene is shown; empty while one is.
    QString emptyText() const;
    QString note() const { return note_.value_or(QString()); }
    bool hasNote() const { return note_.has_value(); }
    void setNote(const std::optional<QString> &note);
    bool readOnly() const;
    bool advanced() const;
    bool canOpenNewScene() const;

    // The page came on screen: fresh view state, the first Scene selected.
    Q_INVOKABLE void shown();
    Q_INVOKABLE void select(const QString &id);
    void select(const std::optional<QUuid> &id);
    Q_INVOKABLE void openNewScene();
    Q_INVOKABLE void moveScene(int from, int destination);
    void moveScenes(const QList<int> &offsets, int destination);
    // The file is read and decoded aside; the Scene is added when that ends.
    Q_INVOKABLE void importScene();
    bool importing() const { return importing_; }
    Q_INVOKABLE void exportScene();
    Q_INVOKABLE void toggleArchived();
    Q_INVOKABLE void deleteScene();

    // What an import left out of this Scene (past its bounds, the unattended
    // triggers), as sentences; empty when nothing (or not imported while the
    // page is shown).
    QString droppedOnImport(const QUuid &id) const { return dropped_.value(id); }

    QStringList chooseFiles(const FileRequest &request) const;

signals:
    void rowsChanged();
    void selectionChanged();
    void noteChanged();
    void advancedChanged();

private:
    std::optional<DeskScene> selectedScene() const;
    void libraryChanged();
    void imported(const ImportOutcome &outcome);

    SettingsView &view_;
    std::optional<QUuid> selection_;
    std::optional<QString> note_;
    QHash<QUuid, QString> dropped_;
    SceneEditor *editor_ = nullptr;
    bool importing_ = false;
};

// "Left out on import: ..." for what withoutUnattendedTriggers took from
// `read`; empty when it took nothing.
QString droppedTriggersText(const DeskScene &read);

} // namespace tw
