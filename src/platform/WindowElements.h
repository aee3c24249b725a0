#pragma once

#include "Geometry.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace tw {

using Pid = qint32;
using WindowNumber = quint32;

// Outcome of a call on a window element. The numbers of the well-known kinds
// are kept so logs read the same on every desk.
enum class AXError : int {
    success = 0,
    failure = -25200,
    illegalArgument = -25201,
    invalidElement = -25202,
    cannotComplete = -25204,
    attributeUnsupported = -25205,
    actionUnsupported = -25206,
    notificationUnsupported = -25207,
    notImplemented = -25208,
    noValue = -25212,
    apiDisabled = -25211,
};

// An opaque handle to one element (application, window, or the system-wide
// element). Two handles are equal when they name the same element; hash() is
// stable for the element's life.
class AXElement {
public:
    AXElement() = default;
    explicit AXElement(quint64 token) : token_(token) {}
    bool isNull() const { return token_ == 0; }
    quint64 hash() const { return token_; }
    quint64 token() const { return token_; }
    friend bool operator==(const AXElement &, const AXElement &) = default;

private:
    quint64 token_ = 0;
};

// One attribute value; monostate stands for "no value".
using AXValue =
    std::variant<std::monostate, bool, double, QString, QPointF, QSizeF, QRectF, AXElement, QList<AXElement>>;

struct AXResult {
    AXError error = AXError::noValue;
    AXValue value;

    bool ok() const { return error == AXError::success; }
    std::optional<bool> asBool() const;
    std::optional<QString> asText() const;
    std::optional<QPointF> asPoint() const;
    std::optional<QSizeF> asSize() const;
    std::optional<AXElement> asElement() const;
    std::optional<QList<AXElement>> asElements() const;
};

// Attribute, action and notification names are the well-known texts
// ("AXWindows", "AXPosition", "AXRaise", "AXWindowMoved", ...).
namespace ax {
inline const QString windows = QStringLiteral("AXWindows");
inline const QString title = QStringLiteral("AXTitle");
inline const QString position = QStringLiteral("AXPosition");
inline const QString size = QStringLiteral("AXSize");
inline const QString subrole = QStringLiteral("AXSubrole");
inline const QString role = QStringLiteral("AXRole");
inline const QString minimized = QStringLiteral("AXMinimized");
inline const QString fullScreen = QStringLiteral("AXFullScreen");
inline const QString identifier = QStringLiteral("AXIdentifier");
inline const QString main = QStringLiteral("AXMain");
inline const QString focused = QStringLiteral("AXFocused");
inline const QString focusedWindow = QStringLiteral("AXFocusedWindow");
inline const QString frontmost = QStringLiteral("AXFrontmost");
inline const QString enhancedUserInterface = QStringLiteral("AXEnhancedUserInterface");
inline const QString standardWindow = QStringLiteral("AXStandardWindow");
inline const QString raiseAction = QStringLiteral("AXRaise");
// A window's resize steps in pixels (terminals: one character cell); noValue
// when it has none.
inline const QString resizeIncrement = QStringLiteral("AXResizeIncrement");
// The frame size those steps count from (the base size, else the minimum,
// plus the frame's extents), a QSizeF; noValue where the desk does not know it.
inline const QString resizeBase = QStringLiteral("AXResizeBase");
// Position and size together (a QRectF, write only), in one request, so the
// window manager never sees the window at one without the other.
// attributeUnsupported where the desk has no such request.
inline const QString frame = QStringLiteral("AXFrame");
} // namespace ax

// One observer of an application's notifications. Destroying it stops delivery.
class AXObserver {
public:
    virtual ~AXObserver() = default;
    virtual AXError addNotification(const AXElement &element, const QString &name) = 0;
    virtual AXError removeNotification(const AXElement &element, const QString &name) = 0;
};

// Receives (notification name, element it concerns) on the main loop.
using AXCallback = std::function<void(const QString &name, const AXElement &element)>;

// Reading and writing other applications' windows.
class WindowElements {
public:
    virtual ~WindowElements() = default;

    virtual AXElement applicationElement(Pid pid) = 0;
    virtual AXElement systemWideElement() = 0;
    // The pid owning an element; 0 when unknown.
    virtual Pid pidOf(const AXElement &element) = 0;

    virtual AXResult copyAttribute(const AXElement &element, const QString &attribute) = 0;
    virtual AXError setAttribute(const AXElement &element, const QString &attribute, const AXValue &value) = 0;
    // Whether the attribute can be written; an error when the query fails.
    virtual std::variant<bool, AXError> isSettable(const AXElement &element, const QString &attribute) = 0;
    // Whether one write of "AXFrame" places a window as a size, a position
    // and a size again would (the window manager takes both in one request).
    virtual bool framesInOneWrite() { return false; }
    virtual AXError performAction(const AXElement &element, const QString &action) = 0;
    // The window server's number of a window element; 0 when none.
    virtual WindowNumber windowNumber(const AXElement &element) = 0;
    // How long a call to another application may wait for its answer.
    virtual void setMessagingTimeout(const AXElement &element, double seconds) = 0;

    // Trust to drive other applications; with prompt, the system asks the user.
    virtual bool isProcessTrusted(bool prompt) = 0;

    // nullptr when the observer cannot be made.
    virtual std::unique_ptr<AXObserver> createObserver(Pid pid, AXCallback callback) = 0;
};

} // namespace tw
