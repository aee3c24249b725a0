#include "entry/RunningCopy.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QUuid>
#include <QtEndian>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tw {

namespace {

// The serving copy's one-byte answers to a frame.
constexpr char ack = '1';
constexpr char refusal = '0';

// How long a request id is remembered: longer than any forwarder retries.
constexpr auto rememberIds = std::chrono::minutes(1);
constexpr qsizetype maxRemembered = 4096;
constexpr qsizetype maxIdLength = 64;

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

RunningCopy::Outcome RunningCopy::elect(const CopyRequest &request, std::chrono::milliseconds patience,
                                        const QString &onlyAtStart) {
    if (!makeFolder()) return Outcome::failed;
    lock_ = std::make_unique<QLockFile>(folder_ + QStringLiteral("/tidewell.lock"));
    // Only a holder that is gone frees the lock, however long it has run.
    lock_->setStaleLockTime(0);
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
        if (lock_->tryLock(0)) return serve() ? Outcome::serving : Outcome::failed;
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
            problem_ = QStringLiteral("Another Tidewell is running but did not answer in time; it may still carry "
                                      "out the request later");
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
