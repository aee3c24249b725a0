#include "platform/QtTray.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QSystemTrayIcon>

namespace tw {

QtTray::QtTray(QObject *parent) : Tray(parent), icon_(std::make_unique<QSystemTrayIcon>()) {
    connect(icon_.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick ||
            reason == QSystemTrayIcon::MiddleClick)
            emit activated();
    });
}

QtTray::~QtTray() = default;

bool QtTray::available() const { return QSystemTrayIcon::isSystemTrayAvailable(); }

void QtTray::setIcon(const QImage &image) {
    // Trays have no template images: the mark takes the desk's text colour.
    QImage tinted = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&tinted);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(tinted.rect(), QGuiApplication::palette().color(QPalette::WindowText));
    p.end();
    icon_->setIcon(QIcon(QPixmap::fromImage(tinted)));
}

void QtTray::setLabel(const QString &text) { icon_->setToolTip(text); }

void QtTray::setVisible(bool visible) { icon_->setVisible(visible); }

std::optional<QRect> QtTray::iconGeometry() const {
    const QRect rect = icon_->geometry();
    if (!rect.isValid() || rect.isEmpty()) return std::nullopt;
    return rect;
}

} // namespace tw
