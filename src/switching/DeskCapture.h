#pragma once

#include "model/Capture.h"
#include "model/DeskScene.h"
#include "platform/Platform.h"

#include <QList>
#include <QString>

#include <optional>

namespace tw {

class WindowEngine;

// The windows a capture takes from the engine's list, in its order: shown
// (not minimised, their application not hidden), resizable, with a bundle id,
// and not this program's own (its setup window, say). Reading the list does
// not refresh it.
QList<CapturedWindow> capturableWindows(const WindowEngine &engine, Pid ownPid);

// An application's name for display: its installed file's name, else the id.
QString appName(Workspace *workspace, const QString &bundleID);

// A new saved-positions Scene of the windows on screen now (no refresh
// first); none when no window can be captured. The caller names it.
std::optional<DeskScene> captureDeskScene(const Platform &platform, const WindowEngine &engine, const QString &colour);

// The Scene with its applications and its slots for the displays connected
// now replaced by what is on screen (listed afresh); the other display sets'
// slots and every other field stay. None when no window can be captured.
std::optional<DeskScene> recaptureLayout(DeskScene scene, const Platform &platform, WindowEngine &engine);

} // namespace tw
