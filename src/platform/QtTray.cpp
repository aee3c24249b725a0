#include "platform/QtTray.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QSystemTrayIcon>

namespace tw {

QtTray::QtTray(QObject *parent) : Tray(parent), icon_(std::make_unique<QSystemTrayIcon>()) {
    connect(icon_.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // The first click of a double click has already triggered: the second
        // would close what it opened.
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::MiddleClick) emit activated();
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

void QtTray::setLabel(const QString &text) { icon_->setToolTip(text); }

void QtTray::setVisible(bool visible) { icon_->setVisible(visible); }

std::optional<QRect> QtTray::iconGeometry() const {
    const QRect rect = icon_->geometry();
    if (!rect.isValid() || rect.isEmpty()) return std::nullopt;
    return rect;
}

} // namespace tw
