#pragma once

#include "platform/Tray.h"

#include <QColor>
#include <QTimer>

#include <functional>
#include <memory>

class QSystemTrayIcon;

namespace tw {

// The tray through Qt's system tray icon. Needs a QApplication.
class QtTray : public Tray {
    Q_OBJECT
public:
    explicit QtTray(QObject *parent = nullptr);
    ~QtTray() override;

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

private:
    // Reads the background again once the tray has placed and drawn the icon.
    void probe();

    std::unique_ptr<QSystemTrayIcon> icon_;
    QImage image_;
    QTimer *probe_ = nullptr;
    int probes_ = 0;
    std::optional<QColor> behind_;
};

} // namespace tw
