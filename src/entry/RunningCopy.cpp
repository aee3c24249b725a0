#include "entry/RunningCopy.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QtEndian>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tw {

namespace {

constexpr char ack = '1';

QByteArray frame(const QStringList &items) {
    const QByteArray body = QJsonDocument(QJsonArray::fromStringList(items)).toJson(QJsonDocument::Compact);
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(quint32(body.size()), out.data());
    return out + body;
}

// Only a process of this user may hand us anything.
bool peerIsThisUser(const QLocalSocket &peer) {
    ucred cred{};
    socklen_t size = sizeof cred;
    if (::getsockopt(int(peer.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0) return false;
    return cred.uid == ::getuid();
}

std::optional<QStringList> parseItems(const QByteArray &body) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) return std::nullopt;
    const QJsonArray array = document.array();
    if (array.size() > RunningCopy::maxItems) return std::nullopt;
    QStringList items;
    for (const QJsonValue &value : array) {
        if (!value.isString() || value.toString().size() > RunningCopy::maxItemLength) return std::nullopt;
        items << value.toString();
    }
    return items;
}

} // namespace

RunningCopy::RunningCopy(QString folder, QObject *parent) : QObject(parent), folder_(std::move(folder)) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *peer = server_.nextPendingConnection()) {
            if (!peerIsThisUser(*peer)) {
                peer->abort();
                peer->deleteLater();
                continue;
            }
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] { readPeer(peer); });
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            readPeer(peer);
        }
    });
}

RunningCopy::~RunningCopy() {
    server_.close();
    if (lock_) lock_->unlock();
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

RunningCopy::Outcome RunningCopy::elect(const QStringList &items, std::chrono::milliseconds patience) {
    if (!makeFolder()) return Outcome::failed;
    lock_ = std::make_unique<QLockFile>(folder_ + QStringLiteral("/tidewell.lock"));
    // Only a holder that is gone frees the lock, however long it has run.
    lock_->setStaleLockTime(0);
    const QDeadlineTimer deadline(patience);
    while (true) {
        if (lock_->tryLock(0)) return serve() ? Outcome::serving : Outcome::failed;
        if (forward(items)) return Outcome::forwarded;
        if (deadline.hasExpired()) {
            problem_ = QStringLiteral("Another Tidewell is running but does not answer");
            return Outcome::failed;
        }
        QThread::msleep(50);
    }
}

bool RunningCopy::serve() {
    // The lock is ours, so a socket left here belongs to a copy that is gone.
    QLocalServer::removeServer(socketPath());
    if (!server_.listen(socketPath())) {
        problem_ = QStringLiteral("Cannot listen on %1: %2").arg(socketPath(), server_.errorString());
        return false;
    }
    return true;
}

bool RunningCopy::forward(const QStringList &items) {
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (!socket.waitForConnected(500)) return false;
    socket.write(frame(items));
    if (!socket.waitForBytesWritten(2000)) return false;
    while (socket.bytesAvailable() < 1)
        if (!socket.waitForReadyRead(3000)) return false;
    return socket.read(1) == QByteArray(1, ack);
}

void RunningCopy::readPeer(QLocalSocket *peer) {
    if (peer->bytesAvailable() < 4) return;
    QByteArray head = peer->peek(4);
    const quint32 length = qFromBigEndian<quint32>(head.constData());
    if (length > maxMessageBytes) {
        peer->abort();
        return;
    }
    if (peer->bytesAvailable() < qint64(4 + length)) return;
    peer->read(4);
    const std::optional<QStringList> items = parseItems(peer->read(length));
    if (!items) {
        peer->abort();
        return;
    }
    peer->write(QByteArray(1, ack));
    peer->flush();
    emit received(*items);
}

} // namespace tw
