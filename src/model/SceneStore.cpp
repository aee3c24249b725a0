/*
 * Reads and writes the Scenes as JSON, both as the one library file and as single exported Scenes.
 * A save runs in a fixed order: encode, check the size, look at the file now on disk, put that
 * file's bytes in the backup or under a damaged name, and only then replace it. Encoded Scenes are
 * kept between saves in a cache keyed by id, so unchanged ones are not encoded again. Failures
 * travel as exceptions, and one thrown on the way leaves the library file as it was. Import reads
 * untrusted text, so it gives the Scene a new id, cleans its name and filters its addresses.
 */
#include "model/SceneStore.h"

#include "model/Json.h"
#include "model/SceneName.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QLocale>
#include <QUrl>
#include <QUuid>

namespace tw {

// Not a JsonError, so handlers that treat a JsonError as damage let it pass on to the caller.
NewerVersionError::NewerVersionError(qint64 version)
    : std::runtime_error(QStringLiteral("The file was saved by a newer version (%1).").arg(version).toStdString()),
      version_(version) {}

namespace {
// Turns the reader's problem text into a FileError, so callers here handle one kind of failure.
QByteArray readWhole(const QString &path, qint64 limit) {
    QString problem;
    std::optional<QByteArray> bytes = readRegularFile(path, &problem, limit);
    if (!bytes) throw FileError(problem.toStdString());
    return *std::move(bytes);
}

void writeAll(const QString &path, const QByteArray &bytes, const std::function<bool(const QString &)> &beforeCommit) {
    // Stays empty when no callback was given. Otherwise it refers to this call's own arguments and
    // is valid only until the call returns.
    std::function<bool()> hook;
    if (beforeCommit) hook = [&] { return beforeCommit(path); };
    if (const std::optional<QString> problem = writeFileAtomically(path, bytes, hook))
        throw FileError(problem->toStdString());
}

// The bytes of a file when it is there and reads; nothing otherwise.
std::optional<QByteArray> contentsIfReadable(const QString &path) { return readRegularFile(path, nullptr); }
} // namespace

QString SceneStore::folder() const { return QFileInfo(url_).absolutePath(); }

QString SceneStore::backupPath() const { return QDir(folder()).filePath(QStringLiteral("scenes.backup.json")); }

// Looks at no Scene, so it answers even for a file whose Scenes do not decode.
qint64 SceneStore::probeVersion(const QByteArray &bytes) {
    const QJsonObject root = json::parseObject(bytes);
    return json::integer(json::required(root, QStringLiteral("version")), QStringLiteral("\"version\""));
}

QList<DeskScene> SceneStore::decode(const QByteArray &bytes, QStringList *cut) {
    const QJsonObject root = json::parseObject(bytes);
    const qint64 version =
        json::integer(json::required(root, QStringLiteral("version")), QStringLiteral("\"version\""));
    // Comes before the Scenes are looked at, so a newer format is reported as newer and not as
    // damaged.
    if (version > currentVersion) throw NewerVersionError(version);
    QList<DeskScene> scenes;
    const QJsonArray list = json::array(json::required(root, QStringLiteral("scenes")), QStringLiteral("\"scenes\""));
    scenes.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        try {
            scenes.append(sceneFromJson(list.at(i), cut));
        } catch (const JsonError &e) {
            // One bad Scene fails the whole list. The position counts from 1: a fault at index 0
            // reads "Scene 1: ...".
            throw JsonError(
                QStringLiteral("Scene %1: %2").arg(i + 1).arg(QString::fromStdString(e.what())).toStdString());
        }
    }
    return scenes;
}

QByteArray SceneStore::encode(const QList<DeskScene> &scenes) {
    QJsonArray list;
    for (const DeskScene &scene : scenes)
        list.append(toJson(scene));
    // QJsonObject writes its keys in sorted order, "scenes" before "version". encodeReusing spells
    // out that same order by hand, so a new key here must be added there too, in its sorted place.
    return json::write(QJsonObject{{QStringLiteral("scenes"), list}, {QStringLiteral("version"), currentVersion}});
}

QByteArray SceneStore::encodeScene(const DeskScene &scene) { return json::write(toJson(scene)); }

// The same bytes as encode(scenes): compact JSON writes each element alone.
QByteArray SceneStore::encodeReusing(const QList<DeskScene> &scenes) const {
    // Built afresh from this list, so the bytes of removed Scenes are dropped instead of piling
    // up.
    QHash<QUuid, Encoded> kept;
    QByteArray bytes = "{\"scenes\":[";
    for (qsizetype i = 0; i < scenes.size(); ++i) {
        const DeskScene &scene = scenes.at(i);
        const auto it = encoded_.constFind(scene.id);
        // The id only finds the entry; the whole Scene must be equal for its bytes to be used. Of
        // two Scenes sharing an id the later one is kept, and the other is encoded again if it
        // differs.
        const QByteArray one = it != encoded_.constEnd() && it->scene == scene ? it->bytes : encodeScene(scene);
        kept.insert(scene.id, Encoded{scene, one});
        if (i > 0) bytes += ',';
        bytes += one;
    }
    // Two Scenes A and B give {"scenes":[A,B],"version":1}, and an empty list gives
    // {"scenes":[],"version":1}.
    bytes += "],\"version\":" + QByteArray::number(currentVersion) + '}';
    // Replaced only once every Scene has encoded; an exception before this leaves the former cache
    // whole.
    encoded_ = std::move(kept);
    return bytes;
}

SceneStore::EncodedScenes SceneStore::encodeEach(const QList<DeskScene> &scenes) {
    EncodedScenes out;
    out.reserve(scenes.size());
    try {
        for (const DeskScene &scene : scenes)
            out.append(encodeScene(scene));
    } catch (const JsonError &) {
        // All or nothing: a partial list would no longer match the Scenes by position. keepEncoded
        // ignores the empty result because its size differs.
        return {}; // the save says why
    }
    return out;
}

// Pairs the two lists by position, so `bytes` must come from encodeEach on this same list in this
// same order; only the sizes are compared.
void SceneStore::keepEncoded(const QList<DeskScene> &scenes, const EncodedScenes &bytes) {
    if (bytes.size() != scenes.size()) return;
    QHash<QUuid, Encoded> kept;
    for (qsizetype i = 0; i < scenes.size(); ++i)
        kept.insert(scenes.at(i).id, Encoded{scenes.at(i), bytes.at(i)});
    encoded_ = std::move(kept);
}

QList<DeskScene> SceneStore::load(const QString &path) const { return load(path, nullptr); }

QByteArray SceneStore::readAll(const QString &path) const { return readWhole(path, maxFileBytes); }

QList<DeskScene> SceneStore::load(const QString &path, QByteArray *bytes, QStringList *cut) const {
    if (!QFileInfo::exists(path)) return {};
    QByteArray read = readAll(path);
    // Handed over before decoding, so the caller has the bytes even when decode throws.
    if (bytes) *bytes = read;
    return decode(read, cut);
}

void SceneStore::writeAtomically(const QString &path, const QByteArray &bytes) const {
    writeAll(path, bytes, beforeCommit);
}

// Takes the first number that is free or already holds these bytes. With other bytes in
// "scenes.damaged-1.json" and no second file, the copy becomes "scenes.damaged-2.json"; asking
// again with the same bytes returns that name and writes nothing. A copy that cannot be read
// counts as different.
QString SceneStore::keepAside(const QByteArray &bytes) const {
    const QDir dir(folder());
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("scenes.damaged-%1.json").arg(n);
        const QString path = dir.filePath(name);
        if (!QFileInfo::exists(path)) {
            writeAtomically(path, bytes);
            return name;
        }
        // Never overwrite an earlier copy; reuse it only when it holds these very bytes.
        if (contentsIfReadable(path) == bytes) return name;
    }
}

QString SceneStore::keepAside() const { return keepAside(readAll(url_)); }

QByteArray SceneStore::save(const QList<DeskScene> &scenes, const QByteArray *knownReadable) const {
    if (!QDir().mkpath(folder()))
        throw FileError(QStringLiteral("The folder “%1” couldn't be made.").arg(folder()).toStdString());

    // Encode first, so a failure here leaves every file as it was; so does a
    // list that could not be read back.
    const QByteArray bytes = encodeReusing(scenes);
    // The same limit readAll applies, so a file written here can be loaded again. Exactly the
    // limit is still accepted.
    if (bytes.size() > maxFileBytes) {
        const QLocale locale;
        throw FileError(QCoreApplication::translate("Tidewell",
                                                    "they would take %1, more than the %2 Tidewell can read back, so "
                                                    "nothing was changed. Remove some Scenes or saved window places "
                                                    "first.")
                            .arg(locale.formattedDataSize(bytes.size(), 1, QLocale::DataSizeTraditionalFormat),
                                 locale.formattedDataSize(maxFileBytes, 0, QLocale::DataSizeTraditionalFormat))
                            .toStdString());
    }

    if (QFileInfo::exists(url_)) {
        // What cannot be read cannot be kept aside, so it is not replaced either.
        const QByteArray current = readAll(url_);
        // Bytes equal to knownReadable skip the decode. The file itself is read every time, so a
        // change made by another program is still noticed and checked.
        bool readable = true;
        if (!knownReadable || current != *knownReadable) {
            try {
                decode(current); // a newer file throws NewerVersionError and is left alone
            } catch (const JsonError &) {
                readable = false;
            }
        }
        if (readable) {
            // A missing or unreadable backup compares as different and is written. Equal bytes are
            // left alone, which spares a write.
            if (contentsIfReadable(backupPath()) != current) writeAtomically(backupPath(), current);
        } else {
            // A damaged file never reaches the backup; it is kept under a name of its own.
            keepAside(current);
        }
    }
    // Last on purpose: if the program stops before this, the library file still holds its former
    // content. With A on disk, saving B leaves A in the backup and B here.
    writeAtomically(url_, bytes);
    // These bytes can be passed as knownReadable to the next save.
    return bytes;
}

// ---- Export file ----------------------------------------------------------

namespace {
// Shown as it is everywhere, so nothing in it may hide or reorder text: no
// control characters, no bidirectional controls, no line breaks.
bool hiddenInAName(char32_t code) {
    // Other format characters pass, such as the zero-width joiner that holds some emoji together.
    const QChar::Category category = QChar::category(code);
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
}

// Works in UTF-16 units but judges whole characters: a surrogate pair is kept or dropped together,
// and a lone surrogate is dropped.
QString cleanImportedName(const QString &raw) {
    QString name;
    const qsizetype n = raw.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = raw[i];
        if (c.isHighSurrogate() && i + 1 < n && raw[i + 1].isLowSurrogate()) {
            if (!hiddenInAName(QChar::surrogateToUcs4(c, raw[i + 1]))) name.append(raw.mid(i, 2));
            ++i;
        } else if (!c.isSurrogate() && !hiddenInAName(c.unicode())) {
            name.append(c);
        }
        // Bounds the work on a huge name: the loop ends once more than 400 units are collected.
        if (name.size() > 4 * SceneFile::maxNameLength) break; // enough to trim and cut from
    }
    name = name.trimmed();
    if (name.size() > SceneFile::maxNameLength) {
        qsizetype cut = SceneFile::maxNameLength;
        // If unit 100 is the first half of a pair, the cut moves to 99 so the pair is not split.
        // The second trim removes a space the cut may have left at the end.
        if (name[cut - 1].isHighSurrogate()) --cut;
        name = name.left(cut).trimmed();
    }
    // Dots alone read as a folder, not a name.
    if (!showsSomething(name) || name.count(QLatin1Char('.')) == name.size()) return SceneFile::defaultName();
    return name;
}
} // namespace

QString SceneFile::defaultName() { return QCoreApplication::translate("Tidewell", "New Scene"); }

QByteArray SceneFile::data(const DeskScene &scene) {
    return json::write(
        QJsonObject{{QStringLiteral("scene"), toJson(scene)}, {QStringLiteral("version"), SceneStore::currentVersion}});
}

// Passes no callback, so a store's beforeCommit does not apply to exports.
void SceneFile::write(const QString &path, const DeskScene &scene) { writeAll(path, data(scene), {}); }

DeskScene SceneFile::read(const QByteArray &bytes, const QStringList &names, QStringList *cut) {
    const QJsonObject root = json::parseObject(bytes);
    const qint64 version =
        json::integer(json::required(root, QStringLiteral("version")), QStringLiteral("\"version\""));
    // A newer file is named as such even when its Scene no longer reads here.
    if (version > SceneStore::currentVersion) throw NewerVersionError(version);
    DeskScene scene = sceneFromJson(json::required(root, QStringLiteral("scene")), cut);

    // A fresh id keeps the import from being taken for a Scene already in the library, even when
    // the same file is imported twice.
    scene.id = QUuid::createUuid();

    QSet<QString> taken;
    for (const QString &name : names)
        taken.insert(name.toLower());
    const QString base = cleanImportedName(scene.name);
    QString candidate = base;
    // With "Work" and "work 2" taken, an imported "Work" tries "Work 2" and ends as "Work 3".
    for (qint64 n = 2; taken.contains(candidate.toLower()); ++n)
        candidate = base + QLatin1Char(' ') + QString::number(n);
    scene.name = candidate;

    // Whatever is not reset or filtered from here on comes through as the file has it, so a new
    // field tied to one machine needs its own line here.
    scene.switchOnDisplay.reset();
    scene.outputDevice.reset();
    scene.inputDevice.reset();
    scene.files.reset();
    scene.wallpaper.reset();
    scene.project.reset();
    scene.asleep.reset();
    scene.archived.reset();

    if (scene.links) {
        static const QStringList allowed{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("message"),
                                         QStringLiteral("applenotes"), QStringLiteral("mailto")};
        QStringList kept;
        for (const QString &link : *scene.links) {
            const QUrl url(link, QUrl::StrictMode);
            if (url.isValid() && !url.scheme().isEmpty() && allowed.contains(url.scheme().toLower())) kept.append(link);
        }
        scene.links = kept;
    }
    if (scene.tabs) {
        for (auto it = scene.tabs->begin(); it != scene.tabs->end(); ++it) {
            QStringList kept;
            for (const QString &address : it.value())
                if (address.startsWith(QLatin1String("https://")) || address.startsWith(QLatin1String("http://")))
                    kept.append(address);
            // The entry itself remains even when none of its addresses do.
            it.value() = kept;
        }
    }
    return scene;
}

QString SceneFile::suggestedFileName(const QString &sceneName) {
    // One name in the chosen folder: no separators, no control characters, no
    // bidirectional controls that would show the name other than it is, and
    // at most 255 bytes (a file system's limit), cut between characters.
    static const QString extension = QStringLiteral(".tidewell");
    constexpr qsizetype maxBytes = 255;
    // The extension takes 9 bytes, which leaves 246 for the name.
    const qsizetype room = maxBytes - extension.toUtf8().size();
    QString name;
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < sceneName.size(); ++i) {
        const QChar c = sceneName[i];
        char32_t code = c.unicode();
        qsizetype units = 1;
        if (c.isHighSurrogate() && i + 1 < sceneName.size() && sceneName[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, sceneName[i + 1]);
            units = 2;
        } else if (c.isSurrogate()) {
            continue; // half a character cannot be written
        }
        const QString character = sceneName.mid(i, units);
        // Steps over the second half of a pair. It stands before the checks below, so a skipped
        // character is passed over whole as well.
        i += units - 1;
        const QChar::Category category = QChar::category(code);
        const bool bidiControl = (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
        if (code == U'/' || code == U'\\' || category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph || bidiControl)
            continue;
        const qsizetype size = character.toUtf8().size();
        // Measured in UTF-8: 82 characters of 3 bytes fill the 246 exactly, and an 83rd ends the
        // name.
        if (bytes + size > room) break;
        bytes += size;
        name.append(character);
    }
    // Trimming is only for this test; a name with something in it keeps its outer spaces. An empty
    // one becomes "Scene.tidewell".
    if (name.trimmed().isEmpty()) name = QStringLiteral("Scene");
    return name + extension;
}

} // namespace tw
