#pragma once

#include "platform/Platform.h"

#include <QObject>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include <functional>
#include <memory>
#include <optional>

namespace tw {

class Panel;

// Where the hint stands: its frame, where its arrow's tip is (from the
// panel's left edge), and whether it hangs below the icon (arrow up) or, for
// a tray at the bottom of the screen, stands above it (arrow down).
struct HintPlacement {
    QRectF frame;
    double tipX = 0;
    bool below = true;
    friend bool operator==(const HintPlacement &, const HintPlacement &) = default;
};

// The bubble under the tray icon that says where the program lives. One at
// a time; it goes by itself 7 s after it showed, and never takes the
// keyboard or the pointer. Main thread only.
class MenuBarHint : public QObject {
    Q_OBJECT
public:
    // tipInset: the arrow's tip is at least this far inside the bubble.
    static constexpr double width = 270, height = 74, margin = 8, gap = 2, tipInset = 3;
    static constexpr auto lifetime = std::chrono::seconds(7);

    explicit MenuBarHint(const Platform &platform, QObject *parent = nullptr);
    ~MenuBarHint() override;

    // The tray icon's rectangle, when the tray tells it.
    std::function<std::optional<QRect>()> iconGeometry = [] { return std::optional<QRect>(); };
    // Whether the desk shows the icon in a tray now; without one there is
    // nothing to point at, and no hint.
    std::function<bool()> trayShown = [] { return true; };

    // Where the hint is not to stand when it can slide aside (the buttons of
    // a window beside it), read at each showing.
    std::function<std::optional<QRectF>()> keepClear = [] { return std::optional<QRectF>(); };

    // The hint under the icon (else under the pointer, where the panel drops
    // without an icon), kept inside the visible area; off `clear` as far as
    // its arrow can still reach the icon.
    static HintPlacement placement(const QRectF &anchor, const QRectF &visible,
                                   const std::optional<QRectF> &clear = std::nullopt);
    // Where a showing now would stand, before it slides off anything; none
    // without a screen or an anchor.
    std::optional<HintPlacement> planned() const;

    // Shows the hint unless one shows; no screen or no tray, no hint.
    void show();
    bool showing() const { return panel_ != nullptr; }
    Panel *panel() const { return panel_.get(); }

private:
    std::optional<HintPlacement> plan(const std::optional<QRectF> &clear) const;
    void hide();

    Platform platform_;
    std::unique_ptr<Panel> panel_;
    quint64 generation_ = 0;
};

} // namespace tw
