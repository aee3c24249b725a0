/*
 * Keeps the list of Scenes, one selection and the selected Scene's editor in step with the
 * library. Rows and lookups read the library afresh on each call; the page itself holds just view
 * state: the selected id, its editor, the note, the import sentences and a flag for a running
 * import. Changes are handed to the library, and its scenesChanged signal comes back through
 * libraryChanged to refresh rows and editor. The library, Controls and the callbacks may be
 * absent, so they are checked before use.
 */
#include "ScenesPage.h"

#include "SceneEditor.h"
#include "SettingsView.h"

#include "entry/SceneImport.h"
#include "input/Controls.h"
#include "input/ShortcutModel.h"
#include "model/Json.h"
#include "model/SceneLibrary.h"
#include "model/SceneStore.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QLocale>

#include <algorithm>

namespace tw {

namespace {} // namespace

QStringList chooseWithDialog(const FileRequest &request) {
    switch (request.kind) {
    case FileRequest::Kind::openScene: {
        const QString path = QFileDialog::getOpenFileName(
            nullptr, QCoreApplication::translate("Tidewell", "Import Scene"), {},
            QCoreApplication::translate("Tidewell", "Tidewell Scenes (*.tidewell *.json);;All files (*)"));
        return path.isEmpty() ? QStringList() : QStringList{path};
    }
    case FileRequest::Kind::saveScene: {
        const QString path = QFileDialog::getSaveFileName(
            nullptr, QCoreApplication::translate("Tidewell", "Export Scene"), request.suggestedName);
        return path.isEmpty() ? QStringList() : QStringList{path};
    }
    case FileRequest::Kind::openFiles: {
        // Files and folders alike: the dialog's own list, not the native one.
        QFileDialog dialog(nullptr, QCoreApplication::translate("Tidewell", "Add Files or Folders"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::ExistingFiles);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
    }
    case FileRequest::Kind::openPicture: {
        const QString path = QFileDialog::getOpenFileName(
            nullptr, QCoreApplication::translate("Tidewell", "Choose a Picture"), {},
            QCoreApplication::translate("Tidewell", "Pictures (*.png *.jpg *.jpeg *.webp *.gif *.bmp *.svg *.jxl)"));
        return path.isEmpty() ? QStringList() : QStringList{path};
    }
    case FileRequest::Kind::openFolder: {
        const QString path = QFileDialog::getExistingDirectory(
            nullptr, QCoreApplication::translate("Tidewell", "Choose the Project Folder"));
        return path.isEmpty() ? QStringList() : QStringList{path};
    }
    }
    // Each kind returns inside the switch, so this is reached just for a value outside the enum.
    return {};
}

// Works on its own copies in two passes: take the rows out, then put them back as one block in
// their former order. With A B C D, offsets {0, 2} and destination 4, C and A come out, both lay
// before 4, so the block goes in at 4 - 2 = 2 and gives B D A C.
QList<DeskScene> movedScenes(QList<DeskScene> list, QList<int> offsets, int destination) {
    std::sort(offsets.begin(), offsets.end());
    // A row named twice would otherwise be taken twice, the second time removing its neighbour.
    offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
    QList<DeskScene> moved;
    int before = 0;
    // From the highest offset down, so that taking a row out leaves the lower offsets valid;
    // prepend then restores the original order.
    for (auto it = offsets.crbegin(); it != offsets.crend(); ++it) {
        if (*it < 0 || *it >= list.size()) continue;
        moved.prepend(list.takeAt(*it));
        if (*it < destination) ++before;
    }
    // The destination was counted with the moved rows still in place, so those before it are
    // subtracted. The clamp turns a destination outside the list into its start or end.
    const int at = std::clamp(destination - before, 0, int(list.size()));
    for (qsizetype i = 0; i < moved.size(); ++i)
        list.insert(at + i, moved[i]);
    return list;
}

QString droppedTriggersText(const DeskScene &read) {
    QStringList parts;
    // The schedule mode is mentioned just as a suffix to the times; a mode without times adds
    // nothing. A Scene with 540 and waitForPause gives "switch at 09:00 (wait for a pause)".
    if (read.switchAt && !read.switchAt->isEmpty()) {
        QStringList times;
        for (qint64 m : *read.switchAt)
            times << clockText(m);
        QString part =
            QCoreApplication::translate("Tidewell", "switch at %1").arg(QLocale().createSeparatedList(times));
        if (read.scheduleMode == DeskScene::ScheduleMode::waitForPause)
            part += QCoreApplication::translate("Tidewell", " (wait for a pause)");
        else if (read.scheduleMode == DeskScene::ScheduleMode::ask)
            part += QCoreApplication::translate("Tidewell", " (ask first)");
        parts << part;
    }
    if (read.shortcutOnSwitch)
        parts << QCoreApplication::translate("Tidewell", "run “%1” on switching").arg(*read.shortcutOnSwitch);
    if (read.shortcutOnLeave)
        parts << QCoreApplication::translate("Tidewell", "run “%1” on leaving").arg(*read.shortcutOnLeave);
    if (parts.isEmpty()) return {};
    return QCoreApplication::translate(
               "Tidewell",
               "Left out when this Scene was imported, so nothing runs by itself: %1. Set them again here if you "
               "want them.")
        .arg(parts.join(QStringLiteral("; ")));
}

ScenesPage::ScenesPage(SettingsView &view, QObject *parent) : QObject(parent), view_(view) {
    if (SceneLibrary *l = library()) connect(l, &SceneLibrary::scenesChanged, this, &ScenesPage::libraryChanged);
    // A row's subtitle shows its number key, so a changed shortcut must refresh the rows too.
    if (Controls *controls = view_.services().controls)
        connect(controls, &Controls::shortcutsChanged, this, &ScenesPage::rowsChanged);
}

ScenesPage::~ScenesPage() = default;

SceneLibrary *ScenesPage::library() const { return view_.services().library; }

QObject *ScenesPage::editorObject() const { return editor_; }

bool ScenesPage::readOnly() const {
    const SceneLibrary *l = library();
    return !l || l->readOnly();
}

bool ScenesPage::advanced() const { return view_.advanced(); }

bool ScenesPage::canOpenNewScene() const { return bool(view_.services().openNewScene); }

QString ScenesPage::numberKey(qsizetype activeIndex) const {
    const Controls *controls = view_.services().controls;
    // Nine actions are mapped, for indexes 0 to 8. The sum below relies on their enumerators
    // following scene1 without a gap.
    if (!controls || activeIndex < 0 || activeIndex >= 9) return {};
    const auto action = ShortcutAction(int(ShortcutAction::scene1) + int(activeIndex));
    const std::optional<Shortcut> key = controls->shortcuts().shortcut(action);
    return key ? label(*key) : QString();
}

QVariantList ScenesPage::rows() const {
    QVariantList out;
    const SceneLibrary *l = library();
    if (!l) return out;
    const QList<DeskScene> active = l->activeScenes();
    for (const DeskScene &scene : l->scenes()) {
        const bool archived = scene.archived.value_or(false);
        QString subtitle;
        if (archived) {
            subtitle = tr("Archived");
        } else {
            // Number keys count active Scenes alone: with an archived Scene in the second row, the
            // third row gets the key of index 1.
            const auto at =
                std::find_if(active.cbegin(), active.cend(), [&](const DeskScene &s) { return s.id == scene.id; });
            subtitle = numberKey(at - active.cbegin());
        }
        out.append(QVariantMap{{QStringLiteral("id"), scene.id.toString(QUuid::WithoutBraces)},
                               {QStringLiteral("name"), scene.name},
                               {QStringLiteral("subtitle"), subtitle},
                               {QStringLiteral("archived"), archived},
                               {QStringLiteral("scene"), QVariant::fromValue(scene)}});
    }
    return out;
}

std::optional<DeskScene> ScenesPage::selectedScene() const {
    const SceneLibrary *l = library();
    if (!l || !selection_) return std::nullopt;
    for (const DeskScene &s : l->scenes())
        if (s.id == *selection_) return s;
    return std::nullopt;
}

QString ScenesPage::emptyText() const {
    // Asks for the Scene and not for the id, so a selection whose Scene has left the library
    // counts as nothing shown.
    if (selectedScene()) return {};
    const SceneLibrary *l = library();
    return !l || l->scenes().isEmpty() ? tr("No Scenes yet") : tr("Select a Scene");
}

void ScenesPage::setNote(const std::optional<QString> &note) {
    // An absent note and an empty one differ here and in hasNote, though note() gives the same
    // text for both.
    if (note == note_) return;
    note_ = note;
    emit noteChanged();
}

void ScenesPage::shown() {
    setNote(std::nullopt);
    dropped_.clear();
    const SceneLibrary *l = library();
    select(l && !l->scenes().isEmpty() ? std::optional(l->scenes().first().id) : std::nullopt);
}

void ScenesPage::select(const QString &id) {
    // Text that is not a UUID parses to the null id and clears the selection.
    const QUuid uuid(id);
    select(uuid.isNull() ? std::nullopt : std::optional(uuid));
}

void ScenesPage::select(const std::optional<QUuid> &id) {
    // Selecting the same Scene again keeps its editor, and with it any state the editor holds. The
    // second test lets the call through when editor and id disagree on whether something is
    // selected.
    if (id == selection_ && (editor_ != nullptr) == id.has_value()) return;
    selection_ = id;
    SceneEditor *old = editor_;
    // The new editor is in place before the signals go out, since bindings read editor() while
    // they are handled.
    editor_ = id ? new SceneEditor(*this, *id, this) : nullptr;
    emit selectionChanged();
    // emptyText depends on the selection but is announced by rowsChanged, so this signal is needed
    // although the rows stay the same.
    emit rowsChanged();
    // Deleted later and not at once: bindings may still be letting go of the old editor, or the
    // call may have come from one of its own methods.
    if (old) old->deleteLater();
}

void ScenesPage::libraryChanged() {
    emit rowsChanged();
    // The editor's Scene properties share this one signal, so a single emit makes them all be read
    // again.
    if (editor_) emit editor_->changed();
}

void ScenesPage::openNewScene() {
    if (readOnly()) return;
    if (view_.services().openNewScene) view_.services().openNewScene();
}

void ScenesPage::moveScene(int from, int destination) { moveScenes({from}, destination); }

void ScenesPage::moveScenes(const QList<int> &offsets, int destination) {
    SceneLibrary *l = library();
    if (!l || l->readOnly()) return;
    const QList<DeskScene> moved = movedScenes(l->scenes(), offsets, destination);
    // A drop that changes nothing writes nothing: row 1 dropped at 1 or at 2 ends where it began.
    if (moved == l->scenes()) return;
    // The library's problem holds a failure; the list keeps its old order.
    if (l->save(moved)) l->setScenes(moved);
}

QStringList ScenesPage::chooseFiles(const FileRequest &request) const {
    const FileChooser &chooser = view_.services().chooseFiles;
    // A chooser among the services replaces the dialogs entirely; the fallback blocks until its
    // dialog is closed.
    return chooser ? chooser(request) : chooseWithDialog(request);
}

void ScenesPage::importScene() {
    SceneLibrary *l = library();
    // One import at a time: a further request is ignored until the callback below clears the flag.
    if (!l || l->readOnly() || importing_) return;
    const QStringList chosen = chooseFiles({FileRequest::Kind::openScene, {}});
    if (chosen.isEmpty()) return;
    // The same import, and the same words, as a file opened with the program.
    importing_ = true;
    // Passing the page as context ties the callback to its lifetime: if the page is destroyed
    // first, the callback does not run.
    QCoro::connect(importSceneFileAside(l, chosen.first()), this, [this](const ImportOutcome &outcome) {
        importing_ = false;
        imported(outcome);
    });
}

void ScenesPage::imported(const ImportOutcome &outcome) {
    if (!outcome.added) {
        setNote(outcome.joined());
        return;
    }
    // The editor says what the import left out: what went past a Scene's
    // bounds and the triggers that would run by themselves.
    QStringList leftOut{outcome.cut};
    if (outcome.asRead) leftOut << droppedTriggersText(*outcome.asRead);
    // Empty sentences are dropped before joining, so that an import which lost nothing stores no
    // entry.
    leftOut.removeAll(QString());
    // Stored before select, so droppedOnImport already has its answer when the new editor is
    // announced.
    if (!leftOut.isEmpty()) dropped_.insert(outcome.added->id, leftOut.join(u' '));
    select(outcome.added->id);
    setNote(std::nullopt);
}

void ScenesPage::exportScene() {
    const std::optional<DeskScene> scene = selectedScene();
    if (!scene) return;
    const QStringList chosen = chooseFiles({FileRequest::Kind::saveScene, SceneFile::suggestedFileName(scene->name)});
    // Cancelling leaves an earlier note standing; a successful export clears it.
    if (chosen.isEmpty()) return;
    try {
        SceneFile::write(chosen.first(), *scene);
    } catch (const std::exception &e) {
        setNote(tr("The Scene couldn't be exported: ") + QString::fromUtf8(e.what()));
        return;
    }
    setNote(std::nullopt);
}

void ScenesPage::toggleArchived() {
    SceneLibrary *l = library();
    // This is a copy, so the change below takes effect just through update.
    std::optional<DeskScene> scene = selectedScene();
    if (!l || !scene) return;
    // Active is the field's absence: false is never stored.
    if (scene->archived.value_or(false))
        scene->archived.reset();
    else
        scene->archived = true;
    l->update(*scene);
}

void ScenesPage::deleteScene() {
    SceneLibrary *l = library();
    const std::optional<DeskScene> scene = selectedScene();
    if (!l || !scene) return;
    l->remove(scene->id);
    // The list is read again after the removal, so the selection moves to the first remaining
    // Scene, or to none when the list is empty.
    select(l->scenes().isEmpty() ? std::nullopt : std::optional(l->scenes().first().id));
}

} // namespace tw
