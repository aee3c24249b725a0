/*
 * Keeps pictures that are slow to get: application icons by bundle id, and one thumbnail of the
 * desktop picture. An icon is fetched at the first request, with a drawn one in its place when the
 * system's is null. The thumbnail goes through three steps: load() decides on the calling thread
 * whether to decode, a pool thread runs makeThumbnail, and store() takes the result back on the
 * application's thread.
 */
#include "ui/design/Caches.h"

#include "platform/Workspace.h"
#include "ui/design/Colour.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>
#include <QThreadPool>

#include <cmath>

namespace tw {

QIcon genericAppIcon(const QString &bundleID) {
    const QString name = bundleID.section(QLatin1Char('.'), -1);
    // Two letters tell apart applications that share the first ("mail", "music").
    QString letters = name.left(2);
    // The guard matters for an empty last part, where there is no first letter to write to.
    // "com.apple.mail" gives "Ma".
    if (!letters.isEmpty()) letters[0] = letters[0].toUpper();
    // One of twelve colours that look unlike each other, by a hash that stays
    // the same from run to run.
    static const char *const colours[] = {"#0F766E", "#B45309", "#15803D", "#B91C1C", "#7E22CE", "#1D4ED8",
                                          "#BE185D", "#4338CA", "#475569", "#0E7490", "#4D7C0F", "#9A3412"};
    // FNV-1a over the UTF-8 bytes, wrapping at 32 bits. qHash would not do, as its seed can differ
    // between runs. The quint8 cast keeps bytes above 127 from being sign-extended where char is
    // signed.
    quint32 hash = 2166136261u;
    for (const char c : bundleID.toUtf8())
        hash = (hash ^ quint8(c)) * 16777619u;
    const QColor base(QLatin1String(colours[hash % 12]));
    QImage image(128, 128, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // White letters need 4.5:1 on the lightest part of the fill.
    const QColor top = withContrast(base.lighter(112), Qt::white, 4.6);
    QLinearGradient fill(0, 0, 0, 128);
    fill.setColorAt(0, top);
    // The lower end has four fifths of the top's value, 200 becoming 160, so white letters stand
    // out there even more than at the top.
    fill.setColorAt(1, QColor::fromHsv(top.hsvHue(), std::min(255, top.hsvSaturation() + 30), top.value() * 4 / 5));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(8, 8, 112, 112), 26, 26);
    QFont font;
    font.setPixelSize(54);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(8, 8, 112, 112), Qt::AlignCenter, letters);
    p.end();
    return QIcon(QPixmap::fromImage(image));
}

std::optional<QIcon> AppIconCache::appIcon(const QString &bundleID) {
    if (const auto it = icons_.constFind(bundleID); it != icons_.constEnd()) return *it;
    if (!workspace_ || workspace_->applicationPath(bundleID).isEmpty()) return std::nullopt;
    QIcon icon = workspace_->applicationIcon(bundleID);
    // Every installed application has an icon, if only the generic one.
    if (icon.isNull()) icon = genericAppIcon(bundleID);
    // A generic icon is kept as well, so from here on the workspace is not asked about this id
    // again.
    icons_.insert(bundleID, icon);
    return icon;
}

DesktopThumbnailCache::DesktopThumbnailCache(QObject *parent)
    : QObject(parent), homePath(QDir::homePath()),
      ownFolder(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)),
      self_(std::make_shared<DesktopThumbnailCache *>(this)) {}

DesktopThumbnailCache::~DesktopThumbnailCache() = default;

QImage DesktopThumbnailCache::makeThumbnail(const QString &path) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // The size is asked for before decoding, so a large picture can be shrunk as it is read: 5760
    // by 3240 becomes 720 by 405. Smaller pictures are not enlarged.
    if (size.isValid() && qMax(size.width(), size.height()) > maxPixelSize)
        reader.setScaledSize(size.scaled(maxPixelSize, maxPixelSize, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull()) return {};
    // Catches pictures whose size the reader could not tell beforehand.
    if (qMax(image.width(), image.height()) > maxPixelSize)
        image = image.scaled(maxPixelSize, maxPixelSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

void DesktopThumbnailCache::load() {
    asked_ = true;
    if (!desktopPicture) return;
    const std::optional<QUrl> url = desktopPicture();
    if (!url || url->isEmpty()) return;
    if (pictureUrl_ == url) return;
    const QString path = QDir::cleanPath(url->isLocalFile() ? url->toLocalFile() : url->path());
    // Pictures in the user's own folders stay unopened (and unremembered).
    const auto under = [&path](const QString &folder) {
        // The added slash makes this match whole folder names: "/Users/me" does not cover
        // "/Users/mentor/a.png".
        return !folder.isEmpty() && path.startsWith(QDir::cleanPath(folder) + QLatin1Char('/'));
    };
    if (under(homePath) && !under(ownFolder)) return;
    // Set before the decode starts, so another load() for the same picture starts no second one,
    // and store() can tell a late result from the current one.
    pictureUrl_ = url;
    ++decodesStarted_;
    // The task may outlive this object. Destroying the cache drops the only lasting strong
    // reference, after which lock() gives null and the result is discarded.
    std::weak_ptr<DesktopThumbnailCache *> weak = self_;
    const QUrl picture = *url;
    QThreadPool::globalInstance()->start(
        [weak, picture, path] {
            QImage image = makeThumbnail(path);
            if (image.isNull()) return;
            // Posted to the application object, so lock() and store() run on its thread. The cache
            // must be destroyed on that thread too, or it could vanish between the two.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [weak, picture, image = std::move(image)] {
                    if (const auto self = weak.lock()) (*self)->store(picture, image);
                },
                Qt::QueuedConnection);
        },
        QThread::LowPriority);
}

void DesktopThumbnailCache::store(const QUrl &url, const QImage &image) {
    // A slower decode of an older picture must not replace the newer one.
    if (pictureUrl_ != url) return;
    thumbnail_ = image;
    // Raised before the signal, so receivers already read the new number.
    ++generation_;
    emit thumbnailChanged();
}

} // namespace tw
