#include "ui/design/SornMark.h"

#include <QPainter>

#include <algorithm>

namespace tw {

SornMarkGeometry sornMarkGeometry(bool flat, const QRectF &rect) {
    SornMarkGeometry g;
    const double w = rect.width(), h = rect.height();
    const double inset = 0.13 * h;
    const double split = rect.left() + 0.52 * w;
    g.gap = std::max(1.0, 0.07 * w);
    g.cornerRadius = 0.09 * w;
    g.flat = flat;
    g.leftPanel = QRectF(QPointF(rect.left(), rect.top() + inset), QPointF(split, rect.bottom() - inset));
    const double inner = split + g.gap;
    if (flat) {
        g.rightPanel = QRectF(QPointF(inner, rect.top() + inset), QPointF(rect.right(), rect.bottom() - inset));
    } else {
        g.rightPage = {QPointF(inner, rect.top() + inset), QPointF(rect.right(), rect.top()),
                       QPointF(rect.right(), rect.bottom()), QPointF(inner, rect.bottom() - inset)};
    }
    return g;
}

QPainterPath sornMarkPath(bool flat, const QRectF &rect) {
    const SornMarkGeometry g = sornMarkGeometry(flat, rect);
    QPainterPath path;
    path.addRoundedRect(g.leftPanel, g.cornerRadius, g.cornerRadius);
    if (flat) {
        path.addRoundedRect(g.rightPanel, g.cornerRadius, g.cornerRadius);
    } else {
        path.moveTo(g.rightPage[0]);
        for (int i = 1; i < 4; ++i)
            path.lineTo(g.rightPage[size_t(i)]);
        path.closeSubpath();
    }
    return path;
}

bool drawSornMark(QPainter &painter, bool flat, const QRectF &rect) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(sornMarkPath(flat, rect.adjusted(1, 1, -1, -1)), Qt::black);
    painter.restore();
    return true;
}

QImage menuBarMarkImage(bool flat, qreal devicePixelRatio) {
    QImage image(QSize(qCeil(18 * devicePixelRatio), qCeil(16 * devicePixelRatio)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawSornMark(painter, flat, QRectF(0, 0, 18, 16));
    return image;
}

QImage appMarkImage(int size) {
    QImage image(QSize(size, size), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient tile(0, 0, 0, size);
    tile.setColorAt(0, QColor(0xE0, 0x7A, 0x4F));
    tile.setColorAt(1, QColor(0x97, 0x42, 0x26));
    const qreal radius = 0.225 * size;
    painter.setPen(Qt::NoPen);
    painter.setBrush(tile);
    painter.drawRoundedRect(QRectF(0, 0, size, size), radius, radius);
    const qreal margin = 0.2 * size;
    painter.fillPath(sornMarkPath(false, QRectF(margin, margin, size - 2 * margin, size - 2 * margin)), Qt::white);
    return image;
}

SornMarkItem::SornMarkItem(QQuickItem *parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void SornMarkItem::paint(QPainter *painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(sornMarkPath(flat_, QRectF(0, 0, width(), height())), colour_);
}

void SornMarkItem::setFlat(bool flat) {
    if (flat_ == flat) return;
    flat_ = flat;
    emit flatChanged();
    update();
}

void SornMarkItem::setColour(const QColor &colour) {
    if (colour_ == colour) return;
    colour_ = colour;
    emit colourChanged();
    update();
}

} // namespace tw
