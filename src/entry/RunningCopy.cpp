#include "entry/RunningCopy.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <QUuid>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tw {

namespace {

// The serving copy's one-byte answers to a frame.
constexpr char ack = '1';
constexpr char refusal = '0';

// How long a request id is remembered: longer than any forwarder retries.
constexpr auto rememberIds = std::chrono::minutes(1);
constexpr qsizetype maxRemembered = 4096;
constexpr qsizetype maxIdLength = 64;

// A file by its device and inode, as lstat sees the path; nothing when no file is there.
std::optional<std::pair<quint64, quint64>> fileAt(const QString &path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
    return std::pair<quint64, quint64>(info.st_dev, info.st_ino);
}

std::pair<quint64, quint64> fileOf(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return {0, 0};
    return {info.st_dev, info.st_ino};
}

// What stands where a socket belongs, in words; empty for nothing or a socket.
QString whatStandsAt(const QString &path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || S_ISSOCK(info.st_mode)) return {};
    if (S_ISDIR(info.st_mode)) return QStringLiteral("a folder");
    if (S_ISLNK(info.st_mode)) return QStringLiteral("a symbolic link");
    if (S_ISREG(info.st_mode)) return QStringLiteral("a file");
    return QStringLiteral("something other than a socket");
}

QString errorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The process that holds the lock, as the lock file says: its first line.
qint64 holderOf(const QString &lockPath) {
    const int fd = ::open(QFile::encodeName(lockPath).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return 0;
    char text[32] = {};
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (n <= 0) return 0;
    bool ok = false;
    const qint64 pid = QByteArray(text, int(n)).split('\n').value(0).toLongLong(&ok);
    return ok && pid > 0 ? pid : 0;
}

QString anotherCopy(qint64 pid) {
    return pid > 0 ? QStringLiteral("Another Tidewell (process %1)").arg(pid) : QStringLiteral("Another Tidewell");
}

// Only a process of this user may hand us anything.
bool peerIsThisUser(const QLocalSocket &peer) {
    ucred cred{};
    socklen_t size = sizeof cred;
    if (::getsockopt(int(peer.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0) return false;
    return cred.uid == ::getuid();
}

std::optional<QStringList> parseItems(const QJsonValue &list) {
    if (!list.isArray()) return std::nullopt;
    const QJsonArray array = list.toArray();
    if (array.size() > RunningCopy::maxItems) return std::nullopt;
    QStringList items;
    for (const QJsonValue &value : array) {
        if (!value.isString() || value.toString().size() > RunningCopy::maxItemLength) return std::nullopt;
        items << value.toString();
    }
    return items;
}

struct Handed {
    QString id; // empty from a copy of an earlier release, which sends a bare list
    CopyRequest request;
};

std::optional<Handed> parseFrame(const QByteArray &body) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError) return std::nullopt;
    if (document.isArray()) {
        const auto items = parseItems(QJsonValue(document.array()));
        if (!items) return std::nullopt;
        return Handed{{}, {*items, false}};
    }
    if (!document.isObject()) return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue id = object.value(QLatin1String("id"));
    const QJsonValue newScene = object.value(QLatin1String("newScene"));
    const auto items = parseItems(object.value(QLatin1String("items")));
    if (!items || !id.isString() || id.toString().isEmpty() || id.toString().size() > maxIdLength ||
        !(newScene.isUndefined() || newScene.isBool()))
        return std::nullopt;
    return Handed{id.toString(), {*items, newScene.toBool()}};
}

} // namespace

QByteArray RunningCopy::frame(const CopyRequest &request, const QString &id) {
    QJsonObject object{{QLatin1String("id"), id}, {QLatin1String("items"), QJsonArray::fromStringList(request.items)}};
    if (request.newScene) object.insert(QLatin1String("newScene"), true);
    const QByteArray body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(quint32(body.size()), out.data());
    return out + body;
}

RunningCopy::RunningCopy(QString folder, QObject *parent) : QObject(parent), folder_(std::move(folder)) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *peer = server_.nextPendingConnection()) {
            if (!peerIsThisUser(*peer)) {
                peer->abort();
                peer->deleteLater();
                continue;
            }
            // Sockets still waiting to be deleted count too: they hold their file until then.
            if (server_.findChildren<QLocalSocket *>(Qt::FindDirectChildrenOnly).size() > maxPeers) {
                peer->abort();
                peer->deleteLater();
                continue;
            }
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] { readPeer(peer); });
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            // A peer gets a few seconds to say what it wants, however it trickles.
            QTimer::singleShot(peerLife, peer, [peer] {
                peer->abort();
                peer->deleteLater();
            });
            readPeer(peer);
        }
    });
}

RunningCopy::~RunningCopy() {
    server_.close();
    if (lockFd_ < 0) return;
    // Removed while still held: a copy that opened it meanwhile finds the
    // file it locked no longer at the path and makes a new one.
    if (fileAt(lockPath()) == fileOf(lockFd_)) ::unlink(QFile::encodeName(lockPath()).constData());
    ::close(lockFd_);
}

QString RunningCopy::folderFor(const QByteArray &display) {
    QString name = QString::fromLocal8Bit(display.isEmpty() ? qgetenv("DISPLAY") : display);
    // A display name is a single safe file name: no separators, nothing hidden.
    for (QChar &c : name)
        if (!c.isLetterOrNumber() && c != QLatin1Char(':') && c != QLatin1Char('.') && c != QLatin1Char('-'))
            c = QLatin1Char('_');
    if (name.isEmpty() || name.startsWith(QLatin1Char('.'))) name.prepend(QLatin1Char('_'));
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/tidewell/") +
           name.left(64);
}

QString RunningCopy::socketPath() const { return folder_ + QStringLiteral("/tidewell.socket"); }

QString RunningCopy::lockPath() const { return folder_ + QStringLiteral("/tidewell.lock"); }

bool RunningCopy::makeFolder() {
    QDir().mkpath(folder_);
    struct stat info {};
    const QByteArray native = QFile::encodeName(folder_);
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) {
        problem_ = QStringLiteral("%1 is not a folder of this user's").arg(folder_);
        return false;
    }
    if ((info.st_mode & 0777) != 0700 && ::chmod(native.constData(), 0700) != 0) {
        problem_ = QStringLiteral("%1 cannot be made private").arg(folder_);
        return false;
    }
    return true;
}

RunningCopy::Outcome RunningCopy::elect(const CopyRequest &request, std::chrono::milliseconds patience,
                                        const QString &onlyAtStart) {
    if (!makeFolder()) return Outcome::failed;
    // One id for every attempt: a copy that got an earlier one answers a
    // resend without carrying it out again.
    const QByteArray framed = frame(request, QUuid::createUuid().toString(QUuid::WithoutBraces));
    QString refused = onlyAtStart;
    if (refused.isEmpty() && (request.items.size() > maxItems || framed.size() > qsizetype(4 + maxMessageBytes)))
        refused = QStringLiteral("A running Tidewell takes at most %1 links and files at once").arg(maxItems);
    for (const QString &item : request.items)
        if (refused.isEmpty() && item.size() > maxItemLength)
            refused =
                QStringLiteral("A running Tidewell takes no link or path longer than %1 characters").arg(maxItemLength);
    const QDeadlineTimer deadline(patience);
    while (true) {
        switch (takeLock()) {
        case Lock::taken:
            return serve() ? Outcome::serving : Outcome::failed;
        case Lock::unusable:
            return Outcome::failed;
        case Lock::held:
            break;
        }
        // What is not a socket the running copy cannot listen at either.
        if (const QString blocker = whatStandsAt(socketPath()); !blocker.isEmpty()) {
            problem_ = QStringLiteral("%1 runs, but %2 stands at its socket %3, so it cannot be reached; remove it")
                           .arg(anotherCopy(holderOf(lockPath())), blocker, socketPath());
            return Outcome::failed;
        }
        switch (forward(framed, refused.isEmpty())) {
        case Sent::done:
            return Outcome::forwarded;
        case Sent::refused:
            if (problem_.isEmpty()) problem_ = refused;
            return Outcome::failed;
        case Sent::noAnswer:
            break;
        }
        if (deadline.hasExpired()) {
            const QString who = anotherCopy(holderOf(lockPath()));
            problem_ = fileAt(socketPath())
                           ? QStringLiteral("%1 is running but did not answer in time; it may still carry out the "
                                            "request later")
                                 .arg(who)
                           : QStringLiteral("%1 holds the lock %2 but does not listen at %3")
                                 .arg(who, lockPath(), socketPath());
            return Outcome::failed;
        }
        QThread::msleep(50);
    }
}

RunningCopy::Lock RunningCopy::takeLock() {
    const QByteArray path = QFile::encodeName(lockPath());
    // A copy ending removes its lock file: what was opened is locked only
    // while it is still the file at the path.
    for (int attempt = 0; attempt < 8; ++attempt) {
        // Not handed to the programs this copy starts: they would keep it locked.
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
        struct stat info {};
        if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            const int error = fd < 0 ? errno : EINVAL;
            if (fd >= 0) ::close(fd);
            problem_ = QStringLiteral("Cannot use %1 as Tidewell's lock: %2").arg(lockPath(), errorText(error));
            return Lock::unusable;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK || error == EINTR) return Lock::held;
            problem_ = QStringLiteral("Cannot use %1 as Tidewell's lock: %2").arg(lockPath(), errorText(error));
            return Lock::unusable;
        }
        if (fileAt(lockPath()) != fileOf(fd)) {
            ::close(fd);
            continue;
        }
        // Who holds it, for the words of a later copy (and in the form a
        // copy of an earlier release reads); the lock itself is the kernel's.
        const QByteArray holder =
            QByteArray::number(qint64(::getpid())) + "\n\n" + QSysInfo::machineHostName().toUtf8() + '\n';
        if (::ftruncate(fd, 0) == 0) [[maybe_unused]]
            const ssize_t n = ::write(fd, holder.constData(), size_t(holder.size()));
        if (lockFd_ >= 0) ::close(lockFd_);
        lockFd_ = fd;
        return Lock::taken;
    }
    return Lock::held;
}

bool RunningCopy::serve() {
    if (!listen()) return false;
    watcher_ = new QFileSystemWatcher(this);
    watcher_->addPath(folder_);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &RunningCopy::keepPlace);
    return true;
}

bool RunningCopy::listen() {
    const QString path = socketPath();
    if (const QString blocker = whatStandsAt(path); !blocker.isEmpty()) {
        problem_ = QStringLiteral("Cannot listen on %1: %2 stands there, not a socket; remove it, then start "
                                  "Tidewell again")
                       .arg(path, blocker);
        return false;
    }
    // The lock is ours, so a socket left here belongs to a copy that is gone.
    if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT) {
        problem_ = QStringLiteral("Cannot remove the old socket %1: %2").arg(path, errorText(errno));
        return false;
    }
    if (!server_.listen(path)) {
        problem_ = QStringLiteral("Cannot listen on %1: %2").arg(path, server_.errorString());
        return false;
    }
    socketFile_ = fileAt(path).value_or(std::pair<quint64, quint64>(0, 0));
    return true;
}

void RunningCopy::keepPlace() {
    // The folder may have gone with all it held.
    if (!QFileInfo::exists(folder_) && !makeFolder()) return;
    if (!watcher_->directories().contains(folder_)) watcher_->addPath(folder_);
    if (fileAt(lockPath()) != fileOf(lockFd_)) takeLock();
    if (server_.isListening() && fileAt(socketPath()) == socketFile_) return;
    // Something else standing there is not this copy's to remove; a later
    // copy says what it is.
    if (!whatStandsAt(socketPath()).isEmpty()) return;
    server_.close();
    listen();
}

RunningCopy::Sent RunningCopy::forward(const QByteArray &framed, bool sendIt) {
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (!socket.waitForConnected(500)) return Sent::noAnswer;
    // A copy answers: what it cannot take is refused here, not sent.
    if (!sendIt) return Sent::refused;
    socket.write(framed);
    if (!socket.waitForBytesWritten(2000)) return Sent::noAnswer;
    while (socket.bytesAvailable() < 1)
        if (!socket.waitForReadyRead(3000)) return Sent::noAnswer;
    const QByteArray reply = socket.read(1);
    if (reply == QByteArray(1, ack)) return Sent::done;
    if (reply == QByteArray(1, refusal)) {
        problem_ = QStringLiteral("The running Tidewell refused the request");
        return Sent::refused;
    }
    return Sent::noAnswer;
}

bool RunningCopy::seenBefore(const QString &id) {
    for (auto it = recent_.begin(); it != recent_.end();)
        it = it->hasExpired() ? recent_.erase(it) : std::next(it);
    if (recent_.contains(id)) return true;
    if (recent_.size() >= maxRemembered) recent_.erase(recent_.begin());
    recent_.insert(id, QDeadlineTimer(rememberIds));
    return false;
}

void RunningCopy::readPeer(QLocalSocket *peer) {
    const auto refuse = [peer] {
        peer->write(QByteArray(1, refusal));
        peer->disconnectFromServer();
    };
    // One write may carry several frames: each is read and answered.
    while (peer->state() == QLocalSocket::ConnectedState && peer->bytesAvailable() >= 4) {
        const QByteArray head = peer->peek(4);
        const quint32 length = qFromBigEndian<quint32>(head.constData());
        if (length > maxMessageBytes) return refuse();
        if (peer->bytesAvailable() < qint64(4 + length)) return;
        peer->read(4);
        const std::optional<Handed> handed = parseFrame(peer->read(length));
        if (!handed) return refuse();
        peer->write(QByteArray(1, ack));
        peer->flush();
        if (!handed->id.isEmpty() && seenBefore(handed->id)) continue;
        // Handed on from the loop: a receiver may show windows, and the peer
        // may be gone by the time it returns.
        QMetaObject::invokeMethod(
            this, [this, request = handed->request] { emit received(request); }, Qt::QueuedConnection);
    }
}

} // namespace tw
