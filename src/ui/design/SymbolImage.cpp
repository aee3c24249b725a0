#include "ui/design/SymbolImage.h"

#include "ui/design/Symbols.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSvgRenderer>

namespace tw {

SymbolImage::SymbolImage(QQuickItem *parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    setImplicitSize(pointSize_ * 1.2, pointSize_ * 1.2);
}

SymbolImage::~SymbolImage() = default;

bool SymbolImage::found() const { return svg_ || !bitmap_.isNull(); }

void SymbolImage::setName(const QString &name) {
    if (name_ == name) return;
    name_ = name;
    svg_.reset();
    bitmap_ = QImage();
    const QString path = symbolOrFallback(name);
    if (path.endsWith(QLatin1String(".svg"))) {
        auto renderer = std::make_unique<QSvgRenderer>(path);
        if (renderer->isValid()) svg_ = std::move(renderer);
    } else if (!path.isEmpty()) {
        bitmap_.load(path);
    }
    emit nameChanged();
    update();
}

void SymbolImage::setColour(const QColor &colour) {
    if (colour_ == colour) return;
    colour_ = colour;
    emit colourChanged();
    update();
}

void SymbolImage::setPointSize(qreal size) {
    if (qFuzzyCompare(pointSize_, size)) return;
    pointSize_ = size;
    setImplicitSize(size * 1.2, size * 1.2);
    emit pointSizeChanged();
}

void SymbolImage::paint(QPainter *painter) {
    if (!found() || width() <= 0 || height() <= 0) return;
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize pixels(qCeil(width() * dpr), qCeil(height() * dpr));
    QImage layer(pixels, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QSizeF natural = svg_ ? QSizeF(svg_->defaultSize()) : QSizeF(bitmap_.size());
        QSizeF fitted = natural.scaled(QSizeF(pixels), Qt::KeepAspectRatio);
        const QRectF target(QPointF((pixels.width() - fitted.width()) / 2, (pixels.height() - fitted.height()) / 2),
                            fitted);
        if (svg_) {
            svg_->render(&p, target);
            // Tint: keep the drawing's alpha, take the colour.
            p.setCompositionMode(QPainter::CompositionMode_SourceIn);
            p.fillRect(layer.rect(), colour_);
        } else {
            p.drawImage(target, bitmap_);
        }
    }
    painter->drawImage(QRectF(0, 0, width(), height()), layer);
}

} // namespace tw
