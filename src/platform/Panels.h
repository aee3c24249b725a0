#pragma once

#include "WindowElements.h"

#include <QColor>
#include <QObject>
#include <QRectF>
#include <QRegion>
#include <QSizeF>
#include <QUrl>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QQmlEngine;
class QWindow;

namespace tw {

// Stacking levels of overlay panels; a higher level stands in front of a lower one.
namespace panellevel {
constexpr int desktopIcon = -20; // the desktop's icons, just above its picture
constexpr int normal = 0;        // among ordinary windows
constexpr int floating = 3;      // above ordinary windows
constexpr int statusBar = 25;
constexpr int popUpMenu = 101;
constexpr int screenSaver = 1000;
} // namespace panellevel

struct PanelOptions {
    bool clickThrough = true; // clicks and drags pass to the windows below
    bool allDesktops = true;  // shown on every virtual desktop
    bool activates = false;   // a panel never takes the keyboard unless asked
};

// Where a panel stands in the stack, as last asked.
struct PanelOrdering {
    enum class Kind { front, above, below };
    Kind kind = Kind::front;
    WindowNumber relativeTo = 0; // for above and below
    friend bool operator==(const PanelOrdering &, const PanelOrdering &) = default;
};

// A borderless overlay window of the program's own, drawn by QML. Frames are
// global, top-left origin. Made hidden; main thread only.
class Panel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Moves the panel; a positive duration glides there from wherever it
    // is now, replacing any glide still running.
    virtual void setFrame(const QRectF &frame, std::chrono::milliseconds duration = std::chrono::milliseconds(0)) = 0;
    virtual QRectF frame() const = 0;
    virtual void setLevel(int level) = 0;
    virtual int level() const = 0;
    virtual void setAlpha(double alpha) = 0;
    virtual double alpha() const = 0;

    // Shows the panel in front of everything of its level.
    virtual void orderFront() = 0;
    // Shows the panel directly above or below another window of the desk.
    virtual void orderAbove(WindowNumber window) = 0;
    virtual void orderBelow(WindowNumber window) = 0;
    virtual void orderOut() = 0;
    virtual bool isShown() const = 0;
    virtual PanelOrdering ordering() const = 0;

    // The QML file drawn in the panel, its root item filling the panel, with
    // these values for the root's properties. The same url again only
    // updates the properties. A root with a non-empty `shape` (a list of
    // rects, or of maps with x, y, width, height and radius) is drawn only
    // there, whatever the mask says: what a view without a compositor draws.
    virtual void setContent(const QUrl &qml, const QVariantMap &properties) = 0;
    virtual QUrl contentUrl() const = 0;
    virtual QVariantMap contentProperties() const = 0;
    // The size the content asks for (its root's implicit size); empty when
    // the desk cannot tell.
    virtual QSizeF contentSize() const = 0;

    // Only this part of the panel (panel coordinates) is drawn and takes the
    // pointer; an empty region is the whole panel. Needs no compositor.
    virtual void setMask(const QRegion &region) = 0;
    virtual QRegion mask() const = 0;
    // Asks the compositor to blur what lies behind the region (panel
    // coordinates; empty is the whole panel). A compositor that does not
    // blur leaves the panel's own tint alone.
    virtual void setBlurBehind(bool on, const QRegion &region = {}) = 0;
    virtual bool blursBehind() const = 0;
    // The name window lists and tools show for the panel.
    virtual void setTitle(const QString &title) { Q_UNUSED(title); }
    // Whether the panel's window has shown a frame since it was last shown
    // or given content; a desk that draws at once always has. `drawn` tells
    // when it comes.
    virtual bool isDrawn() const { return true; }

signals:
    void drawn();
};

// What every panel keeps as last asked; a desk's panel adds how it shows it.
class BasicPanel : public Panel {
    Q_OBJECT
public:
    using Panel::Panel;

    QRectF frame() const override { return frame_; }
    int level() const override { return level_; }
    double alpha() const override { return alpha_; }
    PanelOrdering ordering() const override { return ordering_; }
    QUrl contentUrl() const override { return url_; }
    QVariantMap contentProperties() const override { return properties_; }
    QSizeF contentSize() const override { return {}; }
    void setMask(const QRegion &region) override { mask_ = region; }
    QRegion mask() const override { return mask_; }
    void setBlurBehind(bool on, const QRegion &region = {}) override {
        blur_ = on;
        blurRegion_ = region;
    }
    bool blursBehind() const override { return blur_; }
    QRegion blurRegion() const { return blurRegion_; }

protected:
    QRectF frame_;
    int level_ = panellevel::normal;
    double alpha_ = 1.0;
    PanelOrdering ordering_;
    QUrl url_;
    QVariantMap properties_;
    QRegion mask_;
    bool blur_ = false;
    QRegion blurRegion_;
};

class Panels : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual std::unique_ptr<Panel> createPanel(const PanelOptions &options = {}) = 0;
    // The desk's accent colour, for overlays that follow it.
    virtual QColor accentColour() = 0;
    // Whether a compositor draws the panels' translucency over the desk;
    // without one a clear pixel shows black.
    virtual bool compositing() { return true; }
    // The colour the desk's tray asks its icons to draw in, when it says one;
    // trayColourChanged tells when that may have changed.
    virtual std::optional<QColor> trayColour() { return std::nullopt; }

    // Run on the QML engine of every panel drawn from now on, before its
    // content loads (the application installs its design system here).
    void setViewSetup(std::function<void(QQmlEngine &)> setup) { viewSetup_ = std::move(setup); }
    const std::function<void(QQmlEngine &)> &viewSetup() const { return viewSetup_; }

signals:
    // A tray came or went, or the tray changed the colour it asks for.
    void trayColourChanged();

private:
    std::function<void(QQmlEngine &)> viewSetup_;
};

} // namespace tw
