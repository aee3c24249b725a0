#include "ui/design/Caches.h"

#include "platform/Workspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageReader>
#include <QThreadPool>

namespace tw {

std::optional<QIcon> AppIconCache::appIcon(const QString &bundleID) {
    if (const auto it = icons_.constFind(bundleID); it != icons_.constEnd()) return *it;
    if (!workspace_ || workspace_->applicationPath(bundleID).isEmpty()) return std::nullopt;
    const QIcon icon = workspace_->applicationIcon(bundleID);
    icons_.insert(bundleID, icon);
    return icon;
}

DesktopThumbnailCache::DesktopThumbnailCache(QObject *parent)
    : QObject(parent), homePath(QDir::homePath()), self_(std::make_shared<DesktopThumbnailCache *>(this)) {}

DesktopThumbnailCache::~DesktopThumbnailCache() = default;

QImage DesktopThumbnailCache::makeThumbnail(const QString &path) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && qMax(size.width(), size.height()) > maxPixelSize)
        reader.setScaledSize(size.scaled(maxPixelSize, maxPixelSize, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull()) return {};
    if (qMax(image.width(), image.height()) > maxPixelSize)
        image = image.scaled(maxPixelSize, maxPixelSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

void DesktopThumbnailCache::load() {
    if (!desktopPicture) return;
    const std::optional<QUrl> url = desktopPicture();
    if (!url || url->isEmpty()) return;
    if (pictureUrl_ == url) return;
    const QString path = url->isLocalFile() ? url->toLocalFile() : url->path();
    // Pictures in the user's own folders stay unopened (and unremembered).
    const QString home = homePath;
    if (!home.isEmpty() && path.startsWith(home) && !path.startsWith(home + QStringLiteral("/Library/"))) return;
    pictureUrl_ = url;
    ++decodesStarted_;
    std::weak_ptr<DesktopThumbnailCache *> weak = self_;
    const QUrl picture = *url;
    QThreadPool::globalInstance()->start(
        [weak, picture, path] {
            QImage image = makeThumbnail(path);
            if (image.isNull()) return;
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
    ++generation_;
    emit thumbnailChanged();
}

} // namespace tw
