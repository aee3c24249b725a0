#include "platform/QtTray.h"
#include "platform/DeskSpace.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTextDocument>
#include <QThread>

#include <utility>

namespace tw {

namespace {

// Qt's own tray tooltip reads a text that looks like markup as markup: such a
// text goes escaped inside a span, which it and the trays that read Pango
// markup both show as typed. Any other text goes as it is, as trays that take
// plain text want it.
QString shownLabel(const QString &text) {
    return Qt::mightBeRichText(text) ? QStringLiteral("<span>%1</span>").arg(text.toHtmlEscaped()) : text;
}
// The thread asking the watcher, while it asks; main thread only. Never
// deleted while it runs: a quit meanwhile leaves it to the process's end.
QThread *asking = nullptr;
bool answered = false;

void askTheWatcher() {
    if (answered || asking) return;
    // The first icon alone puts Qt's question; it is never shown.
    asking = QThread::create([] { QSystemTrayIcon first; });
    QObject::connect(asking, &QThread::finished, asking, [] {
        answered = true;
        std::exchange(asking, nullptr)->deleteLater();
    });
    asking->start();
}
} // namespace

QtTray::QtTray(QObject *parent, std::chrono::milliseconds patience) : Tray(parent), probe_(new QTimer(this)) {
    probe_->setInterval(400);
    connect(probe_, &QTimer::timeout, this, &QtTray::probe);
    askTheWatcher();
    if (answered) {
        makeIcon();
        return;
    }
    // Connected after the thread's own: the answer is kept by then.
    connect(asking, &QThread::finished, this, &QtTray::makeIcon);
    QTimer::singleShot(patience, this, [this] {
        if (!icon_) emit watcherSilent();
    });
}

QtTray::~QtTray() = default;

void QtTray::makeIcon() {
    if (icon_) return;
    icon_ = std::make_unique<QSystemTrayIcon>();
    connect(icon_.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // The second click of what Qt counts as a double click comes only as
        // DoubleClick: it may follow a click elsewhere, so the owner decides.
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick ||
            reason == QSystemTrayIcon::MiddleClick)
            emit activated();
    });
    icon_->setToolTip(shownLabel(label_));
    retint();
    if (visible_) setVisible(true);
    emit becameReady();
}

bool QtTray::available() const { return icon_ && QSystemTrayIcon::isSystemTrayAvailable(); }

void QtTray::setIcon(const QImage &image) {
    image_ = image;
    retint();
}

void QtTray::retint() {
    if (image_.isNull() || !icon_) return;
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
    label_ = text;
    if (icon_) icon_->setToolTip(shownLabel(label_));
}

QString QtTray::toolTip() const { return icon_ ? icon_->toolTip() : QString(); }

void QtTray::setVisible(bool visible) {
    visible_ = visible;
    if (!icon_) return;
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
    // Qt's screens and grabs take its logical pixels.
    const std::optional<QRect> rect =
        icon_->geometry().isValid() ? std::optional(icon_->geometry()) : std::optional<QRect>();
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
    if (!icon_) return std::nullopt;
    // Qt tells it in its logical pixels.
    const QRect rect = icon_->geometry();
    if (!rect.isValid() || rect.isEmpty()) return std::nullopt;
    return deskspace::toDesk(QRectF(rect)).toAlignedRect();
}

} // namespace tw
