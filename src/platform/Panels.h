#pragma once

#include "WindowElements.h"

#include <QColor>
#include <QObject>
#include <QRectF>
#include <QUrl>
#include <QVariantMap>

#include <chrono>
#include <memory>
#include <optional>

namespace tw {

// Stacking levels of overlay panels; a higher level stands in front of a lower one.
namespace panellevel {
constexpr int normal = 0;   // among ordinary windows
constexpr int floating = 3; // above ordinary windows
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
    // updates the properties.
    virtual void setContent(const QUrl &qml, const QVariantMap &properties) = 0;
    virtual QUrl contentUrl() const = 0;
    virtual QVariantMap contentProperties() const = 0;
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

protected:
    QRectF frame_;
    int level_ = panellevel::normal;
    double alpha_ = 1.0;
    PanelOrdering ordering_;
    QUrl url_;
    QVariantMap properties_;
};

class Panels : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual std::unique_ptr<Panel> createPanel(const PanelOptions &options = {}) = 0;
    // The desk's accent colour, for overlays that follow it.
    virtual QColor accentColour() = 0;
};

} // namespace tw
