#pragma once

#include "model/DeskScene.h"

#include <QByteArray>
#include <QCoroTask>
#include <QPointer>
#include <QString>

#include <optional>

namespace tw {

class SceneLibrary;

// What an import tells the user: the alert's message and informative text
// (the Scenes page joins them into its note line).
struct ImportOutcome {
    QString message;
    QString informative;
    std::optional<DeskScene> added;
    // The Scene as its file had it, with what was left out of `added`.
    std::optional<DeskScene> asRead;
    // What of the file went because it held more than a Scene keeps, as a
    // sentence (also in `informative`); empty when nothing did.
    QString cut;

    QString joined() const { return informative.isEmpty() ? message : message + QLatin1Char(' ') + informative; }
};

// A Scene from another machine keeps its applications, windows, extras and
// playlist, but nothing that would run by itself before the user has looked
// at it: its switch times, its schedule mode and the Shortcuts it runs on
// switching and leaving. Says whether anything was dropped.
DeskScene withoutUnattendedTriggers(DeskScene scene, bool *dropped = nullptr);

// Scene files larger than this are not Scene files.
inline constexpr qint64 maxSceneFileBytes = qint64(4) << 20;
// What one imported Scene may add to the Scenes file, as that file writes it:
// the input's size alone says little (it may be indented, or escape less).
inline constexpr qint64 maxImportedSceneBytes = qint64(4) << 20;

// Reads a ".tidewell" file, opened with the program or chosen on the Scenes
// page, and adds its Scene to the library. Only a regular file up to
// maxSceneFileBytes is read; a pipe or a device is never waited on.
ImportOutcome importSceneBytes(SceneLibrary &library, const QByteArray &bytes);
ImportOutcome importSceneFile(SceneLibrary &library, const QString &path);
// The same, with the file read, decoded and measured on a thread of its own,
// so that the desk keeps answering; only the add runs on the caller's thread.
QCoro::Task<ImportOutcome> importSceneFileAside(QPointer<SceneLibrary> library, QString path);

} // namespace tw
