/*
 * Sorts incoming items into links and files and hands each to its handler, or queues it while
 * there is none. A link is parsed on arrival, so one that is no action beeps at once and is never
 * queued. Each queue keeps its own arrival order, but the order between links and files is lost.
 */
#include "entry/URLActions.h"

#include <QDir>
#include <QUrl>

namespace tw {

namespace {

// A link is anything with a scheme of its own but file:, which names a file.
bool isLink(const QString &item) {
    // A one-letter scheme is taken for a drive: C:/a.tidewell parses as a URL with the scheme "c"
    // but has to count as a path.
    const QUrl url(item);
    return url.isValid() && url.scheme().size() > 1 && !url.isLocalFile();
}

QString filePath(const QString &item, const QString &folder) {
    const QUrl url(item);
    if (url.isValid() && url.isLocalFile()) return QDir::cleanPath(url.toLocalFile());
    // An item that is already absolute ignores the folder. With the folder /work/a, ../b.tidewell
    // becomes /work/b.tidewell.
    return QDir::cleanPath(QDir(folder).absoluteFilePath(item));
}

} // namespace

void URLActions::setHandle(Handler handle) {
    handle_ = std::move(handle);
    if (!handle_) return;
    // The queue is emptied before the loop, so a handler that calls back into this object neither
    // changes the list being walked nor runs an action twice.
    const QList<TidewellAction> waiting = std::exchange(pending_, {});
    for (const TidewellAction &action : waiting)
        handle_(action);
}

QStringList URLActions::takePendingFiles() { return std::exchange(pendingFiles_, {}); }

void URLActions::receiveUrl(const QString &text) {
    const std::optional<TidewellAction> action = TidewellAction::fromText(text);
    if (!action) {
        if (beep) beep();
        return;
    }
    if (handle_)
        handle_(*action);
    else
        pending_.append(*action);
}

void URLActions::receiveFile(const QString &path) {
    if (openFile_)
        openFile_(path);
    else
        pendingFiles_.append(path);
}

void URLActions::receive(const QStringList &items, const QString &folder) {
    for (const QString &item : items) {
        // An empty item would otherwise resolve to the folder itself and be opened as a file.
        if (item.isEmpty()) continue;
        if (isLink(item))
            receiveUrl(item);
        else
            receiveFile(filePath(item, folder));
    }
}

QStringList URLActions::absoluteItems(const QStringList &items, const QString &folder) {
    QStringList out;
    for (const QString &item : items) {
        if (item.isEmpty()) continue;
        out << (isLink(item) ? item : filePath(item, folder));
    }
    return out;
}

} // namespace tw
