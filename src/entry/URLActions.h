#pragma once

#include "entry/TidewellAction.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace tw {

// Where links and opened files arrive, from the command line or from another
// copy. Links wait until a handler is set, files until a file handler is.
class URLActions : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    using Handler = std::function<void(const TidewellAction &)>;
    using FileHandler = std::function<void(const QString &path)>;

    // Runs every waiting action, in arrival order, then keeps the handler.
    void setHandle(Handler handle);
    bool hasHandle() const { return bool(handle_); }
    // Stores the file handler; waiting files stay until takePendingFiles().
    void setOpenFile(FileHandler openFile) { openFile_ = std::move(openFile); }
    QStringList takePendingFiles();

    // A link's text: a beep when it is no action, else run or queued.
    void receiveUrl(const QString &text);
    // A file's absolute path: opened or queued.
    void receiveFile(const QString &path);
    // Items as the command line gives them, in order: links by their scheme,
    // file:// URLs and paths as files (relative to `folder`).
    void receive(const QStringList &items, const QString &folder);
    // The same items made ready to hand to another copy: paths absolute.
    static QStringList absoluteItems(const QStringList &items, const QString &folder);

    const QList<TidewellAction> &pending() const { return pending_; }
    const QStringList &pendingFiles() const { return pendingFiles_; }

    std::function<void()> beep;

private:
    QList<TidewellAction> pending_;
    Handler handle_;
    QStringList pendingFiles_;
    FileHandler openFile_;
};

} // namespace tw
