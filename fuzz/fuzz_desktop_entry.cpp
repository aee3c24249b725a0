// Feeds arbitrary bytes to the desktop-entry reader and its Exec parser, and
// as a program path through the autostart entry the program writes: that
// entry, read back, must start exactly that program.
#include "platform/XdgLoginItems.h"
#include "platform/x11/DesktopEntries.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    if (const auto entry = tw::x11::parseDesktopEntry(text, QStringLiteral("fuzz"), QStringLiteral("/fuzz.desktop"))) {
        const auto args = tw::x11::execArguments(entry->exec, {QStringLiteral("a b"), QStringLiteral("%f")}, *entry);
        if (args && (args->isEmpty() || args->front().isEmpty())) std::abort();
    }
    // The bytes as an Exec value of their own.
    tw::x11::execArguments(text, {}, tw::x11::DesktopEntry{});

    if (!text.isEmpty()) {
        if (const auto written = tw::XdgLoginItems::desktopEntry(text)) {
            const auto entry =
                tw::x11::parseDesktopEntry(QString::fromUtf8(*written), QStringLiteral("tidewell"), QString());
            if (!entry) std::abort();
            if (tw::x11::execArguments(entry->exec, {}, *entry) != QStringList{text}) std::abort();
        }
    }
    return 0;
}
