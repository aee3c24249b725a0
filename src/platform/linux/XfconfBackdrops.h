#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QHash>
#include <QObject>

namespace tw::linux_desk {

// Xfce's desktop pictures: the xfce4-desktop channel's
// /backdrop/screen0/monitor<output>/workspace<n>/last-image properties. Kept
// as a copy that the xfconf service fills and keeps up to date over the bus,
// so reading costs nothing; before it answers (or where it never does) the
// channel's file answers. Writes go to the service.
class XfconfBackdrops : public QObject {
    Q_OBJECT
public:
    // channelFile: the channel's XML file, read (capped, without blocking)
    // until the service answers.
    XfconfBackdrops(QDBusConnection bus, QString channelFile, QObject *parent = nullptr);

    // Asks the service for the channel's backdrops and follows its changes.
    void start();
    // Whether the service answered: only then can a picture be set.
    bool reachable() const { return reachable_; }
    // Last-image properties and their pictures.
    QHash<QString, QString> images() const;
    // Hands the pictures to the service; false when it is not reachable.
    bool set(const QHash<QString, QString> &images);

    // The last-image properties of an XML channel file's bytes.
    static QHash<QString, QString> fromChannelFile(const QByteArray &xml);
    static bool isLastImage(const QString &property);

signals:
    void changed();

private slots:
    void propertyChanged(const QString &channel, const QString &property, const QDBusVariant &value);
    void propertyRemoved(const QString &channel, const QString &property);

private:
    QDBusConnection bus_;
    QString channelFile_;
    bool reachable_ = false;
    QHash<QString, QString> images_;
};

} // namespace tw::linux_desk
