#include "platform/sim/SamplePicture.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace tw::sim {

QString writeSamplePicture(const QString &folder, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    const double w = size.width(), h = size.height();
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(0x1F, 0x3B, 0x73));
    sky.setColorAt(0.6, QColor(0xE8, 0x8D, 0x67));
    sky.setColorAt(1, QColor(0xF6, 0xD1, 0x86));
    p.fillRect(image.rect(), sky);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2E, 0x4A, 0x3A));
    p.drawEllipse(QPointF(w * 0.278, h * 1.278), w * 0.625, h * 0.467);
    p.end();
    const QString path = folder + QStringLiteral("/desktop.png");
    image.save(path);
    return path;
}

} // namespace tw::sim
