#pragma once

#include "platform/LoginItems.h"

#include <QByteArray>
#include <QString>

namespace tw {

// Launch at login as an XDG autostart desktop entry.
class XdgLoginItems : public LoginItems {
public:
    // `folder` is the user's autostart folder; `executable` the program to start.
    XdgLoginItems(QString folder, QString executable, QString fileName = QStringLiteral("tidewell.desktop"));

    std::optional<QString> setEnabled(bool enabled) override;
    bool isEnabled() const override;

    QString entryPath() const;

    // $XDG_CONFIG_HOME/autostart when that is an absolute path, else ~/.config/autostart.
    static QString defaultFolder();
    // The Exec value starting exactly `executable`, with no shell involved: the
    // path quoted and escaped as desktop entries require. None for a path that
    // cannot be written in one line.
    static std::optional<QString> execValue(const QString &executable);
    static std::optional<QByteArray> desktopEntry(const QString &executable);

private:
    QString folder_;
    QString executable_;
    QString fileName_;
};

} // namespace tw
