#pragma once

#include "platform/Tray.h"

#include <QColor>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

class QSystemTrayIcon;

namespace tw {

// The tray through Qt's system tray icon. Needs a QApplication.
//
// Qt asks the desk's StatusNotifierItem watcher on the session bus, once a
// process and synchronously (up to 25 s), whether it takes icons, when the
// first icon is made; a watcher that hangs would hang the caller. So the first
// icon is made on a thread of its own, which only asks, and this one once the
// answer is kept; meanwhile what is set here waits.
class QtTray : public Tray {
    Q_OBJECT
public:
    // `patience`: how long the watcher may take before watcherSilent.
    explicit QtTray(QObject *parent = nullptr, std::chrono::milliseconds patience = std::chrono::seconds(2));
    ~QtTray() override;

    // Whether the icon is made (Qt has had the watcher's answer, or given up).
    bool ready() const { return icon_ != nullptr; }

    bool available() const override;
    void setIcon(const QImage &image) override;
    void setLabel(const QString &text) override;
    void setVisible(bool visible) override;
    std::optional<QRect> iconGeometry() const override;
    // The text the icon's tooltip is given.
    QString toolTip() const;

    // The colour the mark is drawn in; the palette's text colour without one.
    std::function<QColor()> foreground;
    // Draws the mark again, for a changed foreground.
    void retint();
    // The tray's colour behind the icon, read from the screen at the icon's
    // corners (the mark leaves them clear); none before the tray shows it.
    std::optional<QColor> backgroundBehind() const;

signals:
    void becameReady();
    // The desk's tray watcher did not answer within the patience; the icon
    // comes once Qt gives up on it, in the older (XEmbed) tray.
    void watcherSilent();

private:
    void makeIcon();
    // Reads the background again once the tray has placed and drawn the icon.
    void probe();

    std::unique_ptr<QSystemTrayIcon> icon_;
    QImage image_;
    QString label_;
    bool visible_ = false;
    QTimer *probe_ = nullptr;
    int probes_ = 0;
    std::optional<QColor> behind_;
};

} // namespace tw
