#pragma once

#include <QImage>
#include <QObject>
#include <QRect>
#include <QString>

#include <optional>

namespace tw {

// The application's icon in the desk's tray (the menu-bar extra's Linux
// form): StatusNotifierItem where a watcher runs, the XEmbed tray otherwise.
class Tray : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Whether the desk has a tray to show the icon in now.
    virtual bool available() const = 0;
    // Black on transparent, like a template image; the tray form tints it.
    virtual void setIcon(const QImage &image) = 0;
    // Tooltip and accessible name.
    virtual void setLabel(const QString &text) = 0;
    virtual void setVisible(bool visible) = 0;
    // The icon's rectangle in global coordinates (desk pixels), when the tray tells it.
    virtual std::optional<QRect> iconGeometry() const = 0;

signals:
    // The user clicked the icon (or activated it from the keyboard); each
    // click of a double click.
    void activated();
};

} // namespace tw
