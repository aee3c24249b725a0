#pragma once

#include <QDeadlineTimer>
#include <QHash>
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>

class QFileSystemWatcher;
class QLocalSocket;

namespace tw {

// What a later copy hands to the running one.
struct CopyRequest {
    QStringList items;     // links and absolute file paths, in order
    bool newScene = false; // --new-scene: open the New Scene window
};

// One Tidewell a user: the copy that holds a lock in a private folder serves
// a socket there; a later copy hands its links and files over it and ends.
// The lock is the kernel's (flock) on a file that stays: a holder that is gone
// frees it, whatever the file holds, and the serving copy makes the lock file
// and the socket again when something removes them.
class RunningCopy : public QObject {
    Q_OBJECT
public:
    enum class Outcome { serving, forwarded, failed };

    // `folder` holds the lock and the socket; it is made owner-only.
    explicit RunningCopy(QString folder, QObject *parent = nullptr);
    ~RunningCopy() override;

    // "tidewell/<display>" in the user's runtime folder: one copy manages one
    // X display.
    static QString folderFor(const QByteArray &display);

    // Becomes the running copy, or hands `request` to it. A copy that can do
    // neither keeps trying for `patience`, so it takes over from a copy that
    // is just ending. A non-empty `onlyAtStart` names what this copy was asked
    // that a running copy cannot take: then it hands over nothing and fails
    // with that text.
    Outcome elect(const CopyRequest &request, std::chrono::milliseconds patience = std::chrono::seconds(10),
                  const QString &onlyAtStart = {});

    QString problem() const { return problem_; }
    QString socketPath() const;
    QString lockPath() const;

    // Bounds on what a peer may send.
    static constexpr qsizetype maxItems = 256;
    static constexpr qsizetype maxItemLength = 8192;
    static constexpr quint32 maxMessageBytes = 1024 * 1024;
    // A peer has this long to send its request; at most maxPeers are served at once.
    static constexpr std::chrono::milliseconds peerLife = std::chrono::seconds(3);
    static constexpr int maxPeers = 16;

    // The frame a copy sends: its length, then the request with an id under
    // which a resend is recognised.
    static QByteArray frame(const CopyRequest &request, const QString &id);

signals:
    // A request another copy handed over; emitted from the event loop, never
    // from inside the socket's own signals.
    void received(const tw::CopyRequest &request);

private:
    enum class Sent { done, refused, noAnswer };
    enum class Lock { taken, held, unusable };
    bool makeFolder();
    Lock takeLock();
    bool serve();
    // Listens at the socket path, when nothing else stands there.
    bool listen();
    // Makes the lock file and the socket again when they went (a cleaner of
    // old files); called when the folder changes.
    void keepPlace();
    Sent forward(const QByteArray &framed, bool sendIt);
    void readPeer(QLocalSocket *peer);
    // Whether the request with this id was carried out lately; notes it.
    bool seenBefore(const QString &id);

    QString folder_;
    int lockFd_ = -1;
    QLocalServer server_;
    // The socket file this copy listens at (device, inode), to know it again.
    std::pair<quint64, quint64> socketFile_{0, 0};
    QFileSystemWatcher *watcher_ = nullptr;
    QString problem_;
    int peers_ = 0;
    QHash<QString, QDeadlineTimer> recent_;
};

} // namespace tw
