#pragma once

#include <QUuid>

#include <optional>

namespace tw {

// What the switcher asks of the scrolling strip. The application hands the
// switcher one of these wrapped round its strip tiler; without one every strip
// step is skipped.
class SceneStrip {
public:
    virtual ~SceneStrip() = default;

    virtual bool isOn() const = 0;
    // Runs the strip's reaction on every call, also when the value is unchanged.
    virtual void setOn(bool on) = 0;
    // Puts the strip's windows back on their displays; the strips are kept.
    virtual void releaseWindows() = 0;
    // Keeps the present strips under `from` and takes up those kept under `to`
    // (nullopt: the desk without a Scene).
    virtual void switchScene(std::optional<QUuid> from, std::optional<QUuid> to) = 0;
};

} // namespace tw
