#pragma once

#include "platform/WindowElements.h"

#include <QList>
#include <QMetaType>
#include <QRectF>
#include <QString>

#include <optional>

namespace tw {

// One listed window: a snapshot taken at the last published listing.
struct AXWindow {
    AXElement element;
    Pid pid = 0;
    std::optional<QString> bundleID;
    WindowNumber windowID = 0; // 0 when the window server gave none
    QString title;
    QRectF frame; // global, top-left origin
    bool resizable = true;
    bool fullScreen = false;
    bool minimized = false;
    bool appHidden = false;

    // The key every subsystem names a window by: the window number, or
    // "<pid>-<element hash>" for a window without one.
    QString id() const {
        if (windowID != 0) return QString::number(windowID);
        return QString::number(pid) + QLatin1Char('-') + QString::number(element.hash());
    }

    friend bool operator==(const AXWindow &, const AXWindow &) = default;
};

} // namespace tw

Q_DECLARE_METATYPE(tw::AXWindow)
