#pragma once

#include "model/DeskScene.h"
#include "platform/Files.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <stdexcept>

namespace tw {

// A Scenes or export file written by a newer version of the program.
class NewerVersionError : public std::runtime_error {
public:
    explicit NewerVersionError(qint64 version);
    qint64 version() const { return version_; }
    bool operator==(const NewerVersionError &o) const { return version_ == o.version_; }

private:
    qint64 version_;
};

// A file or folder that could not be read or written; what() is a sentence.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The Scenes file ("scenes.json") with its backup ("scenes.backup.json")
// beside it. A file that cannot be read is never copied over the backup and
// never replaced before a copy of it is kept under a name of its own.
class SceneStore {
public:
    static constexpr int currentVersion = 1;

    explicit SceneStore(QString url) : url_(std::move(url)) {}

    QString url() const { return url_; }
    QString folder() const;
    QString backupPath() const;

    // Empty when no file is there. Throws FileError, JsonError or NewerVersionError.
    QList<DeskScene> load() const { return load(url_); }
    QList<DeskScene> load(const QString &path) const;
    // The same, also giving the bytes read (empty when no file is there) and
    // what was cut (decode).
    QList<DeskScene> load(const QString &path, QByteArray *bytes, QStringList *cut = nullptr) const;

    // Rotates a readable Scenes file into the backup and replaces it atomically;
    // gives the bytes written. A list that would not read back (larger than
    // maxFileBytes) is refused before anything changes. `readable`, when given,
    // are bytes known to decode: a file holding them is not decoded again.
    // Throws FileError, JsonError (a number that is not finite) or
    // NewerVersionError.
    QByteArray save(const QList<DeskScene> &scenes, const QByteArray *readable = nullptr) const;

    // What is read, and so what may be written (tests make it small).
    qint64 maxFileBytes = maxReadableFileSize;
    // The saved window places of every Scene together that a change through
    // the library may make the library hold: what the program loads again in
    // well under a second and a few ten MB (tests make it small). A larger
    // file written before still loads, and may shrink.
    static constexpr qsizetype maxLibraryPlaces = 20000;
    qsizetype maxPlaces = maxLibraryPlaces;

    // Keeps a copy of the present Scenes file as "scenes.damaged-<n>.json",
    // unless one with the same bytes is already there; returns its file name.
    // Throws FileError.
    QString keepAside() const;

    // The file's bytes and their decoding; both throw JsonError, decode also NewerVersionError.
    static QByteArray encode(const QList<DeskScene> &scenes);
    // One Scene as encode writes it inside the file.
    static QByteArray encodeScene(const DeskScene &scene);
    // A Scene holding more than SceneBounds allow is cut; `cut` names what went.
    static QList<DeskScene> decode(const QByteArray &bytes, QStringList *cut = nullptr);
    // The "version" member alone; throws JsonError.
    static qint64 probeVersion(const QByteArray &bytes);

    // The bytes of each Scene as the next save writes them, made ahead (on a
    // thread of its own: it touches nothing of this store) and kept, so that
    // save encodes only what changed since.
    using EncodedScenes = QList<QByteArray>;
    static EncodedScenes encodeEach(const QList<DeskScene> &scenes);
    void keepEncoded(const QList<DeskScene> &scenes, const EncodedScenes &bytes);

    // Called with a file's path just before each atomic replacement; false
    // abandons it there, as a crash at that moment would (tests).
    std::function<bool(const QString &path)> beforeCommit;

private:
    void writeAtomically(const QString &path, const QByteArray &bytes) const;
    QString keepAside(const QByteArray &bytes) const;
    QByteArray readAll(const QString &path) const;
    // encode(scenes), reusing the bytes of every Scene unchanged since the last save.
    QByteArray encodeReusing(const QList<DeskScene> &scenes) const;

    QString url_;
    struct Encoded {
        DeskScene scene;
        QByteArray bytes;
    };
    mutable QHash<QUuid, Encoded> encoded_;
};

// The single-Scene export file (".tidewell").
struct SceneFile {
    // An imported name is cut to this many UTF-16 units, between characters.
    static constexpr qsizetype maxNameLength = 100;
    // What an imported name falls back to when nothing showable is left.
    static QString defaultName();

    // Throws JsonError for a number that is not finite.
    static QByteArray data(const DeskScene &scene);
    // Writes data(scene) to `path` atomically. Throws FileError or JsonError.
    static void write(const QString &path, const DeskScene &scene);
    // A Scene ready to add: fresh id, a clean name unlike `names` (ignoring
    // case), and nothing that belonged to the exporting machine. Throws JsonError or
    // NewerVersionError.
    // Cut to SceneBounds; `cut`, when given, names what was left out.
    static DeskScene read(const QByteArray &bytes, const QStringList &names, QStringList *cut = nullptr);
    // The Scene's name made safe as one file name in a folder, with ".tidewell".
    static QString suggestedFileName(const QString &sceneName);
};

} // namespace tw
