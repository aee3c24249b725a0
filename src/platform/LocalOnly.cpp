#include "platform/LocalOnly.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>

namespace tw {

namespace {

// A reply that fails without going anywhere.
class RefusedReply : public QNetworkReply {
public:
    RefusedReply(QNetworkAccessManager::Operation operation, const QNetworkRequest &request, QObject *parent)
        : QNetworkReply(parent) {
        setRequest(request);
        setUrl(request.url());
        setOperation(operation);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        setError(ContentAccessDenied, QStringLiteral("Views read only local files"));
        setFinished(true);
        // Its reader connects once this returns.
        QMetaObject::invokeMethod(
            this,
            [this] {
                emit errorOccurred(ContentAccessDenied);
                emit finished();
            },
            Qt::QueuedConnection);
    }
    void abort() override {}
    qint64 bytesAvailable() const override { return 0; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
};

class LocalOnlyAccess : public QNetworkAccessManager {
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request, QIODevice *data) override {
        const QUrl url = request.url();
        if (url.isLocalFile() || url.scheme() == QLatin1String("qrc"))
            return QNetworkAccessManager::createRequest(operation, request, data);
        return new RefusedReply(operation, request, this);
    }
};

class LocalOnlyFactory : public QQmlNetworkAccessManagerFactory {
public:
    // Called on the engine's loader threads: makes a new manager each time, keeps nothing.
    QNetworkAccessManager *create(QObject *parent) override { return new LocalOnlyAccess(parent); }
};

} // namespace

void keepLocal(QQmlEngine &engine) {
    static LocalOnlyFactory factory;
    if (engine.networkAccessManagerFactory() != &factory) engine.setNetworkAccessManagerFactory(&factory);
}

} // namespace tw
