#include "ui/design/SoftShadow.h"

#include <QCache>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

#include <algorithm>
#include <array>
#include <atomic>
#include <vector>

namespace tw {

namespace {

void boxBlurLine(const quint32 *src, quint32 *dst, int count, int stride, int radius) {
    const int window = 2 * radius + 1;
    std::array<int, 4> sum{};
    auto channel = [](quint32 px, int c) { return int((px >> (8 * c)) & 0xFF); };
    for (int i = -radius; i <= radius; ++i) {
        const quint32 px = src[std::clamp(i, 0, count - 1) * stride];
        for (int c = 0; c < 4; ++c)
            sum[size_t(c)] += channel(px, c);
    }
    for (int i = 0; i < count; ++i) {
        quint32 out = 0;
        for (int c = 0; c < 4; ++c)
            out |= quint32(sum[size_t(c)] / window) << (8 * c);
        dst[i * stride] = out;
        const quint32 leaving = src[std::clamp(i - radius, 0, count - 1) * stride];
        const quint32 entering = src[std::clamp(i + radius + 1, 0, count - 1) * stride];
        for (int c = 0; c < 4; ++c)
            sum[size_t(c)] += channel(entering, c) - channel(leaving, c);
    }
}

// Blurred pictures by size in device pixels, blur, corner and colour; the
// render thread may paint, so the cache is locked.
struct ShadowKey {
    int width, height, blur, radius;
    QRgb colour;
    bool operator==(const ShadowKey &) const = default;
};
size_t qHash(const ShadowKey &k, size_t seed = 0) {
    return qHashMulti(seed, k.width, k.height, k.blur, k.radius, k.colour);
}
constexpr qsizetype shadowCacheBytes = 32 * 1024 * 1024;
QMutex shadowsLock;
QCache<ShadowKey, QImage> &shadowCache() {
    static QCache<ShadowKey, QImage> cache(shadowCacheBytes);
    return cache;
}
std::atomic<int> blurCount{0};
std::atomic<int> paintCount{0};

} // namespace

void blurImage(QImage &image, int radius) {
    if (radius < 1 || image.isNull()) return;
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width(), h = image.height();
    const int pass = std::max(1, radius / 2);
    std::vector<quint32> buffer(size_t(w) * size_t(h));
    auto *bits = reinterpret_cast<quint32 *>(image.bits());
    const int stride = int(image.bytesPerLine() / 4);
    for (int round = 0; round < 3; ++round) {
        for (int y = 0; y < h; ++y)
            boxBlurLine(bits + y * stride, buffer.data() + size_t(y) * size_t(w), w, 1, pass);
        for (int x = 0; x < w; ++x)
            boxBlurLine(buffer.data() + x, bits + x, h, stride, pass);
    }
}

SoftShadow::SoftShadow(QQuickItem *parent) : QQuickPaintedItem(parent) {}

void SoftShadow::setColour(const QColor &c) {
    if (colour_ == c) return;
    colour_ = c;
    emit changed();
    update();
}

void SoftShadow::setBlur(qreal b) {
    if (qFuzzyCompare(blur_, b)) return;
    blur_ = b;
    emit changed();
    update();
}

void SoftShadow::setCornerRadius(qreal r) {
    if (qFuzzyCompare(radius_, r)) return;
    radius_ = r;
    emit changed();
    update();
}

int SoftShadow::blurs() { return blurCount.load(); }

int SoftShadow::paints() { return paintCount.load(); }

void SoftShadow::itemChange(ItemChange change, const ItemChangeData &value) {
    // Shown, it is drawn; hidden, its picture goes.
    if (change == ItemVisibleHasChanged) update();
    QQuickPaintedItem::itemChange(change, value);
}

QSGNode *SoftShadow::updatePaintNode(QSGNode *old, UpdatePaintNodeData *data) {
    // The scene graph updates hidden items too, and a painted item's node
    // makes, clears and paints a picture of the item's size each time: a
    // hidden shadow has none (as an empty item has none).
    if (!isVisible()) {
        delete old;
        return nullptr;
    }
    return QQuickPaintedItem::updatePaintNode(old, data);
}

void SoftShadow::paint(QPainter *painter) {
    ++paintCount;
    if (colour_.alpha() == 0 || width() <= 0 || height() <= 0) return;
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize size(qCeil(width() * dpr), qCeil(height() * dpr));
    const ShadowKey key{size.width(), size.height(), qRound(blur_ * dpr * 64), qRound(radius_ * dpr * 64),
                        colour_.rgba()};
    QImage image;
    {
        const QMutexLocker locked(&shadowsLock);
        if (const QImage *kept = shadowCache().object(key)) image = *kept;
    }
    if (image.isNull()) {
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(dpr, dpr);
            QPainterPath shape;
            const QRectF caster = QRectF(0, 0, width(), height()).adjusted(blur_, blur_, -blur_, -blur_);
            shape.addRoundedRect(caster, radius_, radius_);
            p.fillPath(shape, colour_);
        }
        blurImage(image, int(blur_ * dpr));
        ++blurCount;
        const QMutexLocker locked(&shadowsLock);
        shadowCache().insert(key, new QImage(image), qMax<qsizetype>(1, image.sizeInBytes()));
    }
    painter->drawImage(QRectF(0, 0, width(), height()), image);
}

} // namespace tw
