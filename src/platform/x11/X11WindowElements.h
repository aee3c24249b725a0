#pragma once

#include "X11Connection.h"
#include "X11Properties.h"
#include "platform/WindowElements.h"

#include <QList>
#include <QStringList>

#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

namespace tw::x11 {

class Observer;

// Window elements over EWMH. A window element is the client window's id;
// application elements and the system-wide element are tokens above the
// 32-bit id range. Reads and writes go to the X server, never to the
// application, so nothing here waits on an application.
class WindowElements : public QObject, public tw::WindowElements {
    Q_OBJECT
public:
    explicit WindowElements(Connection &connection, QObject *parent = nullptr);
    ~WindowElements() override;

    AXElement applicationElement(Pid pid) override;
    AXElement systemWideElement() override;
    Pid pidOf(const AXElement &element) override;
    AXResult copyAttribute(const AXElement &element, const QString &attribute) override;
    AXError setAttribute(const AXElement &element, const QString &attribute, const AXValue &value) override;
    std::variant<bool, AXError> isSettable(const AXElement &element, const QString &attribute) override;
    bool framesInOneWrite() override { return conn_.movesAndResizesAtOnce(); }
    AXError performAction(const AXElement &element, const QString &action) override;
    WindowNumber windowNumber(const AXElement &element) override;
    void setMessagingTimeout(const AXElement &element, double seconds) override;
    bool isProcessTrusted(bool prompt) override;
    std::unique_ptr<AXObserver> createObserver(Pid pid, AXCallback callback) override;

    static AXElement windowElement(xcb_window_t w) { return AXElement(w); }

private:
    friend class Observer;
    enum class Kind { none, window, application, systemWide };
    static Kind kindOf(const AXElement &e);
    xcb_window_t topWindowOf(Pid pid, bool visibleOnly);
    bool isFixedSize(xcb_window_t w);
    void notify(Pid pid, const QString &name, xcb_window_t w);
    // The clients of one pid, in the connection's order.
    const std::vector<xcb_window_t> &clientsOf(Pid pid);
    // Un-minimises the window, the focus staying where it is.
    void show(xcb_window_t w);
    void showByActivating(xcb_window_t w);

    Connection &conn_;
    QList<Observer *> observers_;
    // Clients by pid, made again when the connection's list changes: each
    // application's window list costs its own windows, not every client.
    std::unordered_map<Pid, std::vector<xcb_window_t>> byPid_;
    std::optional<quint64> byPidVersion_;
    // Windows asked to come back from minimised, checked after showCheck.
    std::set<xcb_window_t> showing_;
    // Long enough that a manager slow under load is not taken for one that ignores the request.
    static constexpr int showCheck = 1000; // ms
    // The manager ignored a request to show a window: it is activated instead.
    bool showsByActivating_ = false;
};

} // namespace tw::x11
