/*
 * Turns the bytes of a Scene file into a Scene in the library, in two stages. The first decodes
 * the bytes, strips what would run by itself and measures the result; it needs no library, only
 * the names already taken, and ends in a PreparedImport holding either a refusal or a Scene to
 * add. The second adds that Scene and words the outcome. The entry points differ in where the
 * bytes come from and on which thread the first stage runs. The library is asked whether it is
 * read-only before the first stage and again before the add.
 */
#include "entry/SceneImport.h"

#include "model/SceneLibrary.h"
#include "model/SceneStore.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QFuture>
#include <QLocale>
#include <QPromise>

#include <thread>

namespace tw {

namespace {} // namespace

DeskScene withoutUnattendedTriggers(DeskScene scene, bool *dropped) {
    // Read before the resets below: afterwards nothing would tell whether a trigger had been set.
    const bool any = scene.switchAt.has_value() || scene.scheduleMode.has_value() ||
                     scene.shortcutOnSwitch.has_value() || scene.shortcutOnLeave.has_value();
    scene.switchAt.reset();
    scene.scheduleMode.reset();
    scene.shortcutOnSwitch.reset();
    scene.shortcutOnLeave.reset();
    if (dropped) *dropped = any;
    return scene;
}

namespace {
// Also the answer of importSceneFileAside when the library is gone, so a caller sees one outcome
// for both cases.
ImportOutcome readOnlyOutcome() {
    return {QCoreApplication::translate("Tidewell", "This Scene can't be added right now."),
            QCoreApplication::translate("Tidewell", "Tidewell couldn't read your Scenes, so it isn't changing them."),
            std::nullopt,
            std::nullopt,
            {}};
}

// An import up to the add: safe on any thread.
struct PreparedImport {
    // When this is set the Scene must not be added: finishImport returns it before looking at the
    // other fields.
    std::optional<ImportOutcome> refused;
    DeskScene scene;
    DeskScene asRead;
    QStringList cut;
    bool dropped = false;
};

// Exceptions from decoding and from encoding end here as refusals. On the worker thread this
// matters most, since an exception that left the thread's function would end the program.
PreparedImport prepareImport(const QByteArray &bytes, const QStringList &names) {
    PreparedImport out;
    try {
        out.scene = SceneFile::read(bytes, names, &out.cut);
    } catch (const NewerVersionError &) {
        out.refused = ImportOutcome{QCoreApplication::translate("Tidewell", "That Scene is from a newer Tidewell."),
                                    QCoreApplication::translate("Tidewell", "Update Tidewell to import it."),
                                    std::nullopt,
                                    std::nullopt,
                                    {}};
        return out;
    } catch (const std::exception &) {
        out.refused = ImportOutcome{QCoreApplication::translate("Tidewell", "That file isn't a Tidewell Scene."),
                                    {},
                                    std::nullopt,
                                    std::nullopt,
                                    {}};
        return out;
    }
    // The copy has to come before the next line, which moves the Scene out and puts it back
    // without its triggers.
    out.asRead = out.scene;
    out.scene = withoutUnattendedTriggers(std::move(out.scene), &out.dropped);
    qint64 size = 0;
    try {
        // Measured after the triggers are gone, so the size is that of the Scene that would be
        // added. Encoding has its own try because it can fail on a Scene that decoded well.
        size = SceneStore::encodeScene(out.scene).size();
    } catch (const std::exception &) {
        out.refused = ImportOutcome{QCoreApplication::translate("Tidewell", "That file isn't a Tidewell Scene."),
                                    {},
                                    std::nullopt,
                                    std::nullopt,
                                    {}};
        return out;
    }
    // A Scene of exactly 4,194,304 bytes passes and one byte more is refused. The refused Scene
    // stays in `out`, but `refused` keeps it from being added.
    if (size > maxImportedSceneBytes) {
        const QLocale locale;
        out.refused = ImportOutcome{
            QCoreApplication::translate("Tidewell", "That Scene is too large to add."),
            QCoreApplication::translate("Tidewell", "It would take %1 in your Scenes; one Scene may take at most %2.")
                .arg(locale.formattedDataSize(size, 1, QLocale::DataSizeTraditionalFormat),
                     locale.formattedDataSize(maxImportedSceneBytes, 0, QLocale::DataSizeTraditionalFormat)),
            std::nullopt,
            std::nullopt,
            {}};
    }
    return out;
}

// Runs on the library's thread. A refusal from the first stage goes out unchanged, ahead of any
// question to the library.
ImportOutcome finishImport(SceneLibrary &library, PreparedImport prepared) {
    if (prepared.refused) return *std::move(prepared.refused);
    // Not a repeat of the callers' check: in importSceneFileAside the event loop runs between the
    // two, and the library may have become read-only meanwhile.
    if (library.readOnly()) return readOnlyOutcome();
    const DeskScene &scene = prepared.scene;
    // On failure `added` stays empty while `asRead` is still given, so a caller must judge success
    // by `added`.
    if (!library.add(scene)) {
        const QString problem = library.problemText();
        return {QCoreApplication::translate("Tidewell", "This Scene couldn't be saved."),
                problem.isEmpty() ? QCoreApplication::translate(
                                        "Tidewell", "Check that Tidewell can write its Scenes, then try again.")
                                  : problem,
                std::nullopt,
                prepared.asRead,
                {}};
    }
    ImportOutcome out{scene.name + QCoreApplication::translate("Tidewell", " is now one of your Scenes."),
                      {},
                      scene,
                      prepared.asRead,
                      {}};
    // Holds up to two sentences, the cut first. With neither, the informative text is empty and
    // joined() gives the message alone.
    QStringList notes;
    if (!prepared.cut.isEmpty()) {
        out.cut = QCoreApplication::translate("Tidewell", "It held more than a Scene keeps, so Tidewell left out %1.")
                      .arg(QLocale().createSeparatedList(prepared.cut));
        notes << out.cut;
    }
    if (prepared.dropped)
        notes << QCoreApplication::translate(
            "Tidewell", "Its switch times and the Shortcuts it ran on switching and leaving were left out; "
                        "set them again in the Scene editor if you want them.");
    out.informative = notes.join(u' ');
    return out;
}

// Copies the names out, so the worker thread can use them without touching the library.
QStringList sceneNames(const SceneLibrary &library) {
    QStringList names;
    for (const DeskScene &s : library.scenes())
        names << s.name;
    return names;
}

// The reader's own problem text becomes the informative part of the refusal, so the user learns
// why the file was not read.
PreparedImport prepareFile(const QString &path, const QStringList &names) {
    QString problem;
    const std::optional<QByteArray> bytes = readRegularFile(path, &problem, maxSceneFileBytes);
    if (!bytes) {
        PreparedImport out;
        out.refused = ImportOutcome{QCoreApplication::translate("Tidewell", "That file isn't a Tidewell Scene."),
                                    problem,
                                    std::nullopt,
                                    std::nullopt,
                                    {}};
        return out;
    }
    return prepareImport(*bytes, names);
}
} // namespace

ImportOutcome importSceneBytes(SceneLibrary &library, const QByteArray &bytes) {
    if (library.readOnly()) return readOnlyOutcome();
    // The names are gathered here, on the calling thread, before decoding starts.
    return finishImport(library, prepareImport(bytes, sceneNames(library)));
}

ImportOutcome importSceneFile(SceneLibrary &library, const QString &path) {
    if (library.readOnly()) return readOnlyOutcome();
    return finishImport(library, prepareFile(path, sceneNames(library)));
}

QCoro::Task<ImportOutcome> importSceneFileAside(QPointer<SceneLibrary> library, QString path) {
    if (!library || library->readOnly()) co_return readOnlyOutcome();
    QPromise<PreparedImport> promise;
    // Taken before the promise moves into the thread, as the moved-from promise could no longer
    // give it.
    QFuture<PreparedImport> future = promise.future();
    // Detached: it holds only its own copies, and its work is bounded by the file's cap.
    std::thread([promise = std::move(promise), path, names = sceneNames(*library)]() mutable {
        // The result has to be added before finish(), which completes the future and lets the
        // coroutine waiting below go on.
        promise.start();
        promise.addResult(prepareFile(path, names));
        promise.finish();
    }).detach();
    PreparedImport prepared = co_await future;
    // The library may have been destroyed during the wait; the QPointer is null then, and nothing
    // is added.
    if (!library) co_return readOnlyOutcome();
    co_return finishImport(*library, std::move(prepared));
}

} // namespace tw
