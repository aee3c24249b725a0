#pragma once

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace tw {

class Workspace;

// A drawn stand-in for an installed application that has no icon of its own.
QIcon genericAppIcon(const QString &bundleID);

// Application icons by bundle id. Main thread only; only icons that were
// found are kept, and nothing is ever removed.
class AppIconCache {
public:
    explicit AppIconCache(Workspace *workspace) : workspace_(workspace) {}
    // None when the system knows no application with this id (asked again
    // next time).
    std::optional<QIcon> appIcon(const QString &bundleID);
    bool contains(const QString &bundleID) const { return icons_.contains(bundleID); }

private:
    Workspace *workspace_;
    QHash<QString, QIcon> icons_;
};

// Thumbnail of the first screen's desktop picture, at most 720 pixels on its
// longest side. Decoded off the main thread, stored on it.
class DesktopThumbnailCache : public QObject {
    Q_OBJECT
public:
    static constexpr int maxPixelSize = 720;

    explicit DesktopThumbnailCache(QObject *parent = nullptr);
    ~DesktopThumbnailCache() override;

    // The first screen's desktop picture; none when there is no screen or
    // no picture. Installed by whoever knows the desk.
    std::function<std::optional<QUrl>()> desktopPicture;
    // The user's home folder; pictures in it are never opened, but for
    // those in ownFolder (the program's own cache, where the desk's picture
    // is saved).
    QString homePath;
    QString ownFolder;

    // Returns at once; a new thumbnail arrives later.
    void load();
    // Whether load() was ever called.
    bool asked() const { return asked_; }

    std::optional<QUrl> pictureUrl() const { return pictureUrl_; }
    const QImage &thumbnail() const { return thumbnail_; }
    // Rises each time a thumbnail is stored.
    int generation() const { return generation_; }
    // Decodes started so far.
    int decodesStarted() const { return decodesStarted_; }

    // The decode itself; null when the file cannot be read. Any thread.
    static QImage makeThumbnail(const QString &path);

signals:
    void thumbnailChanged();

private:
    void store(const QUrl &url, const QImage &image);

    std::optional<QUrl> pictureUrl_;
    QImage thumbnail_;
    int generation_ = 0;
    int decodesStarted_ = 0;
    bool asked_ = false;
    std::shared_ptr<DesktopThumbnailCache *> self_;
};

} // namespace tw
