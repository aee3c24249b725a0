#include "entry/SceneImport.h"

#include "model/Json.h"
#include "model/SceneLibrary.h"
#include "model/SceneStore.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tw {

namespace {

enum class Read { ok, notRegular, tooLarge, failed };

// Opened without blocking and checked on the open descriptor, so a file
// swapped for a pipe between a check and the read is still refused.
Read readRegularFile(const QString &path, QByteArray *bytes) {
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return Read::failed;
    struct stat info {};
    Read result = Read::ok;
    if (::fstat(fd, &info) != 0)
        result = Read::failed;
    else if (!S_ISREG(info.st_mode))
        result = Read::notRegular;
    else if (info.st_size > maxSceneFileBytes)
        result = Read::tooLarge;
    while (result == Read::ok) {
        char chunk[16384];
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0)
            result = Read::failed;
        else if (n == 0)
            break;
        else if (bytes->size() + n > maxSceneFileBytes)
            result = Read::tooLarge;
        else
            bytes->append(chunk, n);
    }
    ::close(fd);
    return result;
}

QString tr(const char *text) { return QCoreApplication::translate("SceneImport", text); }

} // namespace

ImportAlert importSceneFile(SceneLibrary &library, const QString &path) {
    if (library.readOnly())
        return {tr("This Scene can't be added right now."),
                tr("Tidewell couldn't read your Scenes, so it isn't changing them.")};

    const ImportAlert notAScene{tr("That file isn't a Tidewell Scene."), {}};
    QByteArray bytes;
    switch (readRegularFile(path, &bytes)) {
    case Read::ok:
        break;
    case Read::notRegular:
        return {notAScene.message, tr("Only a Scene file can be imported, not a folder or a device.")};
    case Read::tooLarge:
        return {notAScene.message, tr("It is far larger than any Scene file.")};
    case Read::failed:
        return notAScene;
    }

    QStringList names;
    for (const DeskScene &scene : library.scenes())
        names << scene.name;
    DeskScene scene;
    try {
        scene = SceneFile::read(bytes, names);
    } catch (const NewerVersionError &) {
        return {tr("That Scene is from a newer Tidewell."), tr("Update Tidewell to import it.")};
    } catch (const std::exception &) {
        return notAScene;
    }

    if (!library.add(scene))
        return {tr("This Scene couldn't be saved."),
                library.problem().value_or(tr("Check that Tidewell can write its Scenes, then try again."))};
    return {scene.name + tr(" is now one of your Scenes."), {}, true};
}

} // namespace tw
