#include "ui/design/Views.h"

#include "ui/design/DesignContext.h"
#include "ui/design/SoftShadow.h"

#include <QDateTime>
#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>

#include <cmath>

namespace tw {

// ---- BeatTicker ----

BeatTicker::BeatTicker(QObject *parent) : QObject(parent) {}

BeatTicker::~BeatTicker() { timer_.cancel(); }

void BeatTicker::setSeconds(double seconds) {
    if (seconds_ == seconds) return;
    seconds_ = seconds;
    emit secondsChanged();
}

void BeatTicker::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    emit activeChanged();
    if (complete_) restart();
}

void BeatTicker::setRestAfter(int beats) {
    if (restAfter_ == beats) return;
    restAfter_ = beats;
    emit restAfterChanged();
}

void BeatTicker::wake() {
    if (complete_) restart();
}

void BeatTicker::componentComplete() {
    complete_ = true;
    restart();
}

void BeatTicker::restart() {
    timer_.cancel();
    sinceWake_ = 0;
    if (!active_) return;
    DesignContext *context = DesignContext::forEngine(qmlEngine(this));
    if (!context || !context->clock() || context->reduceMotion()) return;
    if (!(seconds_ > 0)) return;
    arm(Millis(qint64(std::llround(seconds_ * 1000))));
}

void BeatTicker::arm(Millis interval) {
    DesignContext *context = DesignContext::forEngine(qmlEngine(this));
    timer_ = context->clock()->after(interval, [this, interval] {
        ++beat_;
        ++sinceWake_;
        emit beatChanged();
        // A picture nobody looks at again holds still: a round, then rest.
        if (restAfter_ > 0 && sinceWake_ >= restAfter_) return;
        arm(interval);
    });
}

// ---- LaunchAtLoginState ----

LaunchAtLoginState::LaunchAtLoginState(QObject *parent) : QObject(parent) {}

DesignContext *LaunchAtLoginState::context() const { return DesignContext::forEngine(qmlEngine(this)); }

void LaunchAtLoginState::componentComplete() {
    DesignContext *c = context();
    on_ = c && c->isLaunchAtLoginOn && c->isLaunchAtLoginOn();
    emit changed();
}

void LaunchAtLoginState::setEnabled(bool value) {
    DesignContext *c = context();
    if (c && c->setLaunchAtLogin) problem_ = c->setLaunchAtLogin(value);
    // Whatever was asked, show what the system now reports.
    on_ = c && c->isLaunchAtLoginOn && c->isLaunchAtLoginOn();
    emit changed();
}

// ---- MapBackdrop ----

MapBackdrop::MapBackdrop(QQuickItem *parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void MapBackdrop::componentComplete() {
    QQuickPaintedItem::componentComplete();
    context_ = DesignContext::forEngine(qmlEngine(this));
    if (context_) connect(context_, &DesignContext::desktopThumbnailChanged, this, [this] { update(); });
}

void MapBackdrop::setColour(const QColor &c) {
    if (colour_ == c) return;
    colour_ = c;
    emit changed();
    update();
}

void MapBackdrop::setCornerRadius(qreal r) {
    if (qFuzzyCompare(radius_, r)) return;
    radius_ = r;
    emit changed();
    update();
}

void MapBackdrop::paint(QPainter *painter) {
    const QRectF bounds(0, 0, width(), height());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath shape;
    shape.addRoundedRect(bounds, radius_, radius_);
    painter->setClipPath(shape);
    auto tinted = [this](double alpha) {
        QColor c = colour_;
        c.setAlphaF(float(alpha));
        return c;
    };
    const QImage thumbnail = context_ ? context_->desktop().thumbnail() : QImage();
    if (!thumbnail.isNull()) {
        // Fill, centred, overflow cut off.
        const QSizeF filled = QSizeF(thumbnail.size()).scaled(bounds.size(), Qt::KeepAspectRatioByExpanding);
        const QRectF target(QPointF((bounds.width() - filled.width()) / 2, (bounds.height() - filled.height()) / 2),
                            filled);
        painter->drawImage(target, thumbnail);
        painter->fillRect(bounds, tinted(0.16));
    } else {
        painter->fillRect(bounds, QColor::fromRgbF(0.5f, 0.5f, 0.5f));
        QLinearGradient gradient(bounds.topLeft(), bounds.bottomRight());
        gradient.setColorAt(0, tinted(0.5));
        gradient.setColorAt(1, tinted(0.22));
        painter->fillRect(bounds, gradient);
    }
    // Menu-bar strip.
    painter->fillRect(QRectF(0, 0, width(), 0.05 * height()), QColor::fromRgbF(1, 1, 1, 0.22f));
}

// ---- AuraGlow ----

AuraGlow::AuraGlow(QQuickItem *parent) : QQuickPaintedItem(parent) {}

void AuraGlow::setColour(const QColor &c) {
    if (colour_ == c) return;
    colour_ = c;
    emit changed();
    update();
}

void AuraGlow::setTime(double t) {
    if (time_ == t) return;
    time_ = t;
    emit changed();
    update();
}

std::array<AuraGlow::Circle, 3> AuraGlow::circles(double t, double w, double h) {
    return {{
        {0.34, 0.9 * w, {(0.30 + 0.12 * std::sin(t / 5)) * w, (0.25 + 0.10 * std::cos(t / 7)) * h}},
        {0.20, 0.7 * w, {(0.80 + 0.10 * std::cos(t / 6)) * w, (0.55 + 0.14 * std::sin(t / 4.5)) * h}},
        {0.14, 0.6 * w, {(0.35 + 0.10 * std::sin(t / 8)) * w, (0.95 + 0.08 * std::cos(t / 5.5)) * h}},
    }};
}

void AuraGlow::paint(QPainter *painter) {
    if (width() <= 0 || height() <= 0) return;
    // Drawn small and scaled up: the blur makes the lost detail invisible.
    const double scale = 0.25;
    const int blur = int(46 * scale);
    QImage layer(QSize(qCeil(width() * scale), qCeil(height() * scale)), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        for (const Circle &c : circles(time_, width(), height())) {
            QColor fill = colour_;
            fill.setAlphaF(float(c.opacity));
            p.setPen(Qt::NoPen);
            p.setBrush(fill);
            p.drawEllipse(c.centre, c.diameter / 2, c.diameter / 2);
        }
    }
    blurImage(layer, blur);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(QRectF(0, 0, width(), height()), layer);
}

// ---- GradientRim ----

GradientRim::GradientRim(QQuickItem *parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void GradientRim::setTopColour(const QColor &c) {
    if (top_ == c) return;
    top_ = c;
    emit changed();
    update();
}

void GradientRim::setBottomColour(const QColor &c) {
    if (bottom_ == c) return;
    bottom_ = c;
    emit changed();
    update();
}

void GradientRim::setCornerRadius(qreal r) {
    if (qFuzzyCompare(radius_, r)) return;
    radius_ = r;
    emit changed();
    update();
}

void GradientRim::setLineWidth(qreal w) {
    if (qFuzzyCompare(lineWidth_, w)) return;
    lineWidth_ = w;
    emit changed();
    update();
}

void GradientRim::paint(QPainter *painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, top_);
    gradient.setColorAt(1, bottom_);
    const qreal half = lineWidth_ / 2;
    painter->setPen(QPen(QBrush(gradient), lineWidth_));
    painter->setBrush(Qt::NoBrush);
    const qreal r = std::max(0.0, radius_ - half);
    painter->drawRoundedRect(QRectF(0, 0, width(), height()).adjusted(half, half, -half, -half), r, r);
}

double referenceSeconds(const QDateTime &now) {
    static const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    return double(reference.msecsTo(now)) / 1000.0;
}

} // namespace tw
