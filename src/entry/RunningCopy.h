#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>

namespace tw {

// One Tidewell a user: the copy that holds a lock in a private folder serves
// a socket there; a later copy hands its links and files over it and ends.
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

    // Becomes the running copy, or hands `items` to it. A copy that can do
    // neither keeps trying for `patience`, so it takes over from a copy that
    // is just ending.
    Outcome elect(const QStringList &items, std::chrono::milliseconds patience = std::chrono::seconds(10));

    QString problem() const { return problem_; }
    QString socketPath() const;

    // Bounds on what a peer may send.
    static constexpr qsizetype maxItems = 256;
    static constexpr qsizetype maxItemLength = 8192;
    static constexpr quint32 maxMessageBytes = 1024 * 1024;

signals:
    // Items another copy handed over, in its order.
    void received(const QStringList &items);

private:
    bool makeFolder();
    bool serve();
    bool forward(const QStringList &items);
    void readPeer(class QLocalSocket *peer);

    QString folder_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer server_;
    QString problem_;
};

} // namespace tw
