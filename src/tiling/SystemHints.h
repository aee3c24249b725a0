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
