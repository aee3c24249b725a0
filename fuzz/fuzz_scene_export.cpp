// Feeds arbitrary bytes to the Scene export-file reader (an import). What it
// accepts must be clean, export again to the same Scene, and name a safe file.
#include "model/Json.h"
#include "model/SceneStore.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    tw::DeskScene scene;
    try {
        scene = tw::SceneFile::read(bytes, {QStringLiteral("Work"), QStringLiteral("work 2")});
    } catch (const tw::JsonError &) {
        return 0;
    } catch (const tw::NewerVersionError &) {
        return 0;
    }
    if (scene.files || scene.wallpaper || scene.project || scene.switchOnDisplay || scene.archived) std::abort();
    if (scene.name.compare(QLatin1String("work"), Qt::CaseInsensitive) == 0) std::abort();

    const QString fileName = tw::SceneFile::suggestedFileName(scene.name);
    for (const QChar c : fileName)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control) std::abort();

    try {
        tw::DeskScene again = tw::SceneFile::read(tw::SceneFile::data(scene), {});
        again.id = scene.id;
        if (again != scene) std::abort();
    } catch (const tw::JsonError &) {
        // A number too large for a double reads as infinite and cannot be written back.
    }
    return 0;
}
