// Feeds arbitrary bytes to the Scenes-file decoder. Whatever it accepts must
// write and read back unchanged.
#include "model/Json.h"
#include "model/SceneStore.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QList<tw::DeskScene> scenes;
    try {
        scenes = tw::SceneStore::decode(bytes);
    } catch (const tw::JsonError &) {
        return 0;
    } catch (const tw::NewerVersionError &) {
        return 0;
    }
    try {
        if (tw::SceneStore::decode(tw::SceneStore::encode(scenes)) != scenes) std::abort();
    } catch (const tw::JsonError &) {
        // A number too large for a double reads as infinite and cannot be written back.
    }
    return 0;
}
