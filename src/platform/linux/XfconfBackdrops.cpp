#include "XfconfBackdrops.h"

#include "platform/Files.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QXmlStreamReader>

namespace tw::linux_desk {

namespace {

const QString xfconfService = QStringLiteral("org.xfce.Xfconf");
const QString xfconfPath = QStringLiteral("/org/xfce/Xfconf");
const QString xfconfInterface = QStringLiteral("org.xfce.Xfconf");
const QString desktopChannel = QStringLiteral("xfce4-desktop");
constexpr qint64 maxChannelBytes = 4 * 1024 * 1024;
constexpr qsizetype maxBackdrops = 1024;
constexpr int xfconfCallMs = 5000;

} // namespace

XfconfBackdrops::XfconfBackdrops(QDBusConnection bus, QString channelFile, QObject *parent)
    : QObject(parent), bus_(std::move(bus)), channelFile_(std::move(channelFile)) {}

bool XfconfBackdrops::isLastImage(const QString &property) {
    // /backdrop/screen0/monitor<output>/workspace<n>/last-image
    const QStringList parts = property.split(QLatin1Char('/'));
    return parts.size() == 6 && parts[0].isEmpty() && parts[1] == QLatin1String("backdrop") &&
           parts[2].startsWith(QLatin1String("screen")) && parts[3].startsWith(QLatin1String("monitor")) &&
           parts[4].startsWith(QLatin1String("workspace")) && parts[5] == QLatin1String("last-image");
}

QHash<QString, QString> XfconfBackdrops::fromChannelFile(const QByteArray &xml) {
    QHash<QString, QString> images;
    QXmlStreamReader reader(xml);
    QStringList path;
    while (!reader.atEnd() && images.size() < maxBackdrops) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && reader.name() == QLatin1String("property")) {
            const QXmlStreamAttributes a = reader.attributes();
            path << a.value(QLatin1String("name")).toString();
            const QString property = QLatin1Char('/') + path.join(QLatin1Char('/'));
            if (a.value(QLatin1String("type")) == QLatin1String("string") && isLastImage(property))
                images.insert(property, a.value(QLatin1String("value")).toString());
        } else if (token == QXmlStreamReader::EndElement && reader.name() == QLatin1String("property")) {
            if (!path.isEmpty()) path.removeLast();
        }
    }
    // A damaged file tells nothing for sure.
    if (reader.hasError()) return {};
    return images;
}

void XfconfBackdrops::start() {
    if (!bus_.isConnected()) return;
    bus_.connect(xfconfService, xfconfPath, xfconfInterface, QStringLiteral("PropertyChanged"), this,
                 SLOT(propertyChanged(QString, QString, QDBusVariant)));
    bus_.connect(xfconfService, xfconfPath, xfconfInterface, QStringLiteral("PropertyRemoved"), this,
                 SLOT(propertyRemoved(QString, QString)));
    QDBusMessage call =
        QDBusMessage::createMethodCall(xfconfService, xfconfPath, xfconfInterface, QStringLiteral("GetAllProperties"));
    call << desktopChannel << QStringLiteral("/backdrop");
    auto *watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, xfconfCallMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<QVariantMap> reply = *w;
        if (reply.isError()) return;
        QHash<QString, QString> images;
        const QVariantMap all = reply.value();
        for (auto it = all.cbegin(); it != all.cend() && images.size() < maxBackdrops; ++it) {
            QVariant v = it.value();
            if (v.userType() == qMetaTypeId<QDBusVariant>()) v = v.value<QDBusVariant>().variant();
            if (isLastImage(it.key()) && v.userType() == QMetaType::QString) images.insert(it.key(), v.toString());
        }
        // Changes told meanwhile are newer than the listing.
        for (auto it = images_.cbegin(); it != images_.cend(); ++it)
            images.insert(it.key(), it.value());
        images_ = images;
        reachable_ = true;
        emit changed();
    });
}

QHash<QString, QString> XfconfBackdrops::images() const {
    if (reachable_) return images_;
    const std::optional<QByteArray> xml = readRegularFile(channelFile_, nullptr, maxChannelBytes);
    return xml ? fromChannelFile(*xml) : QHash<QString, QString>();
}

bool XfconfBackdrops::set(const QHash<QString, QString> &images) {
    if (!reachable_ || !bus_.isConnected()) return false;
    for (auto it = images.cbegin(); it != images.cend(); ++it) {
        if (!isLastImage(it.key())) continue;
        QDBusMessage call =
            QDBusMessage::createMethodCall(xfconfService, xfconfPath, xfconfInterface, QStringLiteral("SetProperty"));
        call << desktopChannel << it.key() << QVariant::fromValue(QDBusVariant(it.value()));
        const QString property = it.key();
        const QString before = images_.value(property);
        // Read back as set at once; a refusal puts back what was there.
        images_.insert(property, it.value());
        auto *watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, xfconfCallMs), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this, property, before](QDBusPendingCallWatcher *w) {
                    w->deleteLater();
                    if (!w->isError()) return;
                    qWarning("xfconf refused the desktop picture %s: %s", qPrintable(property),
                             qPrintable(w->error().message()));
                    images_.insert(property, before);
                    emit changed();
                });
    }
    return true;
}

void XfconfBackdrops::propertyChanged(const QString &channel, const QString &property, const QDBusVariant &value) {
    if (channel != desktopChannel || !isLastImage(property)) return;
    const QVariant v = value.variant();
    if (v.userType() != QMetaType::QString) return;
    if (!images_.contains(property) && images_.size() >= maxBackdrops) return;
    images_.insert(property, v.toString());
    emit changed();
}

void XfconfBackdrops::propertyRemoved(const QString &channel, const QString &property) {
    if (channel != desktopChannel || !images_.remove(property)) return;
    emit changed();
}

} // namespace tw::linux_desk
