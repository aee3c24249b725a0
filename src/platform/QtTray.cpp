#include "platform/QtTray.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTextDocument>

namespace tw {

QtTray::QtTray(QObject *parent) : Tray(parent), icon_(std::make_unique<QSystemTrayIcon>()), probe_(new QTimer(this)) {
    probe_->setInterval(400);
    connect(probe_, &QTimer::timeout, this, &QtTray::probe);
    connect(icon_.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // The second click of what Qt counts as a double click comes only as
        // DoubleClick: it may follow a click elsewhere, so the owner decides.
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick ||
            reason == QSystemTrayIcon::MiddleClick)
            emit activated();
    });
}

QtTray::~QtTray() = default;

bool QtTray::available() const { return QSystemTrayIcon::isSystemTrayAvailable(); }

void QtTray::setIcon(const QImage &image) {
    image_ = image;
    retint();
}

void QtTray::retint() {
    if (image_.isNull()) return;
    // Trays have no template images: the mark takes the tray's colour.
    const QColor colour = foreground ? foreground() : QGuiApplication::palette().color(QPalette::WindowText);
    QImage tinted = image_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&tinted);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(tinted.rect(), colour);
    p.end();
    icon_->setIcon(QIcon(QPixmap::fromImage(tinted)));
}

void QtTray::setLabel(const QString &text) {
    // Qt's own tray tooltip reads a text that looks like markup as markup: such
    // a text goes escaped inside a span, which it and the trays that read
    // Pango markup both show as typed. Any other text goes as it is, as trays
    // that take plain text want it.
    icon_->setToolTip(Qt::mightBeRichText(text) ? QStringLiteral("<span>%1</span>").arg(text.toHtmlEscaped()) : text);
}

QString QtTray::toolTip() const { return icon_->toolTip(); }

void QtTray::setVisible(bool visible) {
    icon_->setVisible(visible);
    if (!visible) return;
    // A tray takes the icon in and paints behind it in its own time.
    probes_ = 0;
    probe_->start();
}

void QtTray::probe() {
    // Some 8 s: long enough for a slow tray, then no more screen reads.
    if (++probes_ >= 20) probe_->stop();
    const std::optional<QColor> behind = backgroundBehind();
    if (!behind) return;
    if (behind != behind_) {
        behind_ = behind;
        retint();
    }
}

std::optional<QColor> QtTray::backgroundBehind() const {
    const std::optional<QRect> rect = iconGeometry();
    if (!rect || rect->width() < 4 || rect->height() < 4 || rect->width() > 256 || rect->height() > 256)
        return std::nullopt;
    QScreen *screen = QGuiApplication::screenAt(rect->center());
    if (!screen) return std::nullopt;
    const QRect local = rect->translated(-screen->geometry().topLeft());
    const QImage shot = screen->grabWindow(0, local.x(), local.y(), local.width(), local.height()).toImage();
    if (shot.width() < 4 || shot.height() < 4) return std::nullopt;
    // The corners, two pixels square each, averaged.
    int r = 0, g = 0, b = 0, n = 0;
    for (const QPoint corner : {QPoint(0, 0), QPoint(shot.width() - 2, 0), QPoint(0, shot.height() - 2),
                                QPoint(shot.width() - 2, shot.height() - 2)})
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx) {
                const QColor c = shot.pixelColor(corner + QPoint(dx, dy));
                r += c.red();
                g += c.green();
                b += c.blue();
                ++n;
            }
    return QColor(r / n, g / n, b / n);
}

std::optional<QRect> QtTray::iconGeometry() const {
    const QRect rect = icon_->geometry();
    if (!rect.isValid() || rect.isEmpty()) return std::nullopt;
    return rect;
}

} // namespace tw
