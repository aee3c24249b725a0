// Feeds arbitrary bytes to the settings-file decoder. Whatever it accepts,
// entries it cannot read included, must write and read back to the same file.
#include "platform/SettingsFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<tw::SettingsFile> file = tw::SettingsFile::decode(bytes, nullptr);
    if (!file) return 0;
    // Compared as bytes: a NaN setting is never equal to itself.
    const QByteArray once = file->encode();
    const std::optional<tw::SettingsFile> again = tw::SettingsFile::decode(once, nullptr);
    if (!again || again->version != file->version || again->values.keys() != file->values.keys() ||
        again->undecoded != file->undecoded || again->encode() != once)
        std::abort();
    return 0;
}
