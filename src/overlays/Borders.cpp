#include "overlays/Borders.h"

#include "engine/DiagnosticsLog.h"
#include "ui/design/Colour.h"

#include <QPainterPath>

namespace tw {

namespace {
const QString styleKey = QStringLiteral("borderStyle");
const QString colourKey = QStringLiteral("borderColour");
const QString widthKey = QStringLiteral("borderWidth");
const QString radiusKey = QStringLiteral("borderRadius");
const QString defaultColour = QStringLiteral("#0A84FF");

QRegion roundedRegion(const QRectF &rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return QRegion(path.toFillPolygon().toPolygon());
}

// Only the rounded ring the line is drawn in, so the window shows through
// even where nothing composites the panel.
QRegion ring(const QSizeF &size, double pad, double width, double radius) {
    const QRectF outer(QPointF(0, 0), size);
    const QRectF line = outer.adjusted(pad - width, pad - width, width - pad, width - pad);
    const QRectF inner = outer.adjusted(pad, pad, -pad, -pad);
    // A pixel of slack outside for the line's soft edge.
    return roundedRegion(line.adjusted(-1, -1, 1, 1), radius + width + 1) - roundedRegion(inner, radius);
}
} // namespace

const QUrl Borders::view(QStringLiteral("qrc:/tidewell/overlays/BorderView.qml"));

std::optional<Borders::Style> Borders::styleFromName(const QString &name) {
    for (Style s : {Style::off, Style::active, Style::all, Style::glow})
        if (nameOf(s) == name) return s;
    return std::nullopt;
}

QString Borders::nameOf(Style style) {
    switch (style) {
    case Style::off:
        return QStringLiteral("off");
    case Style::active:
        return QStringLiteral("active");
    case Style::all:
        return QStringLiteral("all");
    case Style::glow:
        return QStringLiteral("glow");
    }
    return QStringLiteral("off");
}

Borders::Borders(const Platform &platform, DiagnosticsLog *log, QObject *parent)
    : QObject(parent), p_(platform), log_(log) {
    colour_ = defaultColour;
    if (!p_.settings) return;
    style_ = styleFromName(p_.settings->text(styleKey).value_or(QString())).value_or(Style::off);
    colour_ = p_.settings->text(colourKey).value_or(defaultColour);
    width_ = p_.settings->doubleValue(widthKey).value_or(3.0);
    radius_ = p_.settings->doubleValue(radiusKey).value_or(10.0);
}

void Borders::setStyle(Style style) {
    const bool changed = style_ != style;
    style_ = style;
    if (changed) emit styleChanged();
    if (p_.settings) p_.settings->set(styleKey, nameOf(style));
    apply();
}

void Borders::setColour(const QString &colour) {
    const bool changed = colour_ != colour;
    colour_ = colour;
    if (changed) emit colourChanged();
    if (p_.settings) p_.settings->set(colourKey, colour);
    apply();
}

void Borders::setWidth(double width) {
    const bool changed = width_ != width;
    width_ = width;
    if (changed) emit widthChanged();
    if (p_.settings) p_.settings->set(widthKey, width);
    apply();
}

void Borders::setRadius(double radius) {
    const bool changed = radius_ != radius;
    radius_ = radius;
    if (changed) emit radiusChanged();
    if (p_.settings) p_.settings->set(radiusKey, radius);
    apply();
}

QString Borders::explanation() const {
    if (style_ != Style::glow || !p_.panels || p_.panels->compositing()) return {};
    return tr("The glow needs a compositing manager, and none is running on this desk, so the focused window "
              "gets a plain border instead. Start one (picom or xcompmgr, for example) to see the glow.");
}

void Borders::setEngine(WindowEngine *engine) {
    engine_ = engine;
    follower_.follow(engine, *p_.clock, this, [this] { apply(); });
}

void Borders::apply() {
    const bool noScreen = !p_.displays || p_.displays->screens().isEmpty();
    if (style_ == Style::off || !engine_ || noScreen || !p_.panels) {
        for (const auto &panel : panels_)
            panel->orderOut();
        panels_.clear();
        return;
    }
    const std::optional<AXWindow> focused = engine_->focusedWindow();
    QList<AXWindow> framed;
    if (style_ == Style::all) {
        for (const AXWindow &w : engine_->windows())
            if (!w.minimized && !w.appHidden && w.windowID != 0) framed << w;
    } else if (focused) {
        framed << *focused;
    }
    while (panels_.size() < size_t(framed.size()))
        panels_.push_back(
            p_.panels->createPanel(PanelOptions{.clickThrough = true, .allDesktops = true, .activates = false}));
    while (panels_.size() > size_t(framed.size())) {
        panels_.back()->orderOut();
        panels_.pop_back();
    }

    const bool compositing = p_.panels->compositing();
    const bool glow = style_ == Style::glow && compositing;
    if (style_ == Style::glow && !compositing && !toldNoCompositor_ && log_)
        log_->logDiagnostic(QStringLiteral("Border glow drawn plain: no compositing manager draws translucent panels"));
    toldNoCompositor_ = style_ == Style::glow && !compositing;

    const double pad = glow ? 4 * width_ : width_;
    const QColor colour = colourFromHex(colour_);
    for (qsizetype i = 0; i < framed.size(); ++i) {
        const AXWindow &w = framed[i];
        Panel &panel = *panels_[size_t(i)];
        const QRectF frame = w.frame.adjusted(-pad, -pad, pad, pad);
        panel.setFrame(frame);
        const bool active = focused && focused->id() == w.id();
        panel.setContent(view, {{QStringLiteral("colour"), colour},
                                {QStringLiteral("lineWidth"), width_},
                                {QStringLiteral("radius"), radius_},
                                {QStringLiteral("glow"), glow},
                                {QStringLiteral("pad"), pad},
                                {QStringLiteral("active"), active}});
        // A glow fades out over the whole panel; a plain line needs only its ring.
        panel.setMask(glow ? QRegion() : ring(frame.size(), pad, width_, radius_));
        panel.orderAbove(w.windowID);
    }
}

} // namespace tw
