#pragma once

namespace tw {

class Settings;

// What the system's window manager says about itself, read from its read-only
// domain "com.apple.WindowManager". A desk that has no such domain (Linux) has
// neither feature, so both read off there.

// "GloballyEnabled": the system groups windows itself, and tiling pauses.
bool stageManagerOn(const Settings &settings);

// "EnableTilingByEdgeDrag": the system tiles windows dragged to a display's
// edges, so our snapping leaves those edges alone. Off when the domain or the
// key is missing.
bool systemEdgeTiling(const Settings &settings);

} // namespace tw

#include <QString>

#include <optional>

namespace tw {

// What the Linux desktop's own window manager says about tiling windows
// dragged to a screen edge, gathered from its configuration.
struct DesktopTilingConfig {
    QString windowManager;              // its _NET_WM_NAME ("GNOME Shell", "KWin", "Xfwm4", ...)
    std::optional<QString> mutterValue; // `gsettings get org.gnome.mutter edge-tiling`, when it answered
    QString kwinrc;                     // the text of kwinrc, empty when there is none
    QString xfwm4Xml;                   // the text of xfwm4's xfconf channel file, empty when there is none
};

// Whether that window manager tiles windows dragged to an edge: its own
// setting, its own default when the setting is absent, off for any other
// window manager or an unreadable setting.
bool desktopEdgeTiling(const DesktopTilingConfig &config);

// Reads the configuration of the window manager named, from the user's
// configuration folder (and gsettings for Mutter). Files over 1 MiB are not read.
DesktopTilingConfig readDesktopTilingConfig(const QString &windowManager, const QString &configHome);

// Writes what the desktop says into the settings' read-only system domain,
// where systemEdgeTiling() reads it.
void storeDesktopEdgeTiling(Settings &settings, bool on);

} // namespace tw
