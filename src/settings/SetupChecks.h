#pragma once

#include <QList>
#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include <functional>
#include <optional>

#include "platform/Clock.h"

namespace tw {

// What the desk says about the things that work against a window manager,
// gathered afresh on every refresh.
struct DeskFacts {
    bool windowManager = false; // an EWMH window manager answers _NET_SUPPORTING_WM_CHECK
    bool compositing = false;   // a compositing manager owns _NET_WM_CM_S<screen>
    bool trayHost = false;      // a system tray or status-notifier host is there for the icon
    bool edgeTiling = false;    // the window manager tiles windows dragged to a screen edge
    bool wayland = false;       // the session is a Wayland one: only XWayland's windows are X11 windows
    bool operator==(const DeskFacts &) const = default;
};

// Whether this environment is a Wayland session's (the X display then is
// XWayland's).
bool waylandSession(const QProcessEnvironment &environment);

// One check: a fact stated as it should be, whether it holds, how to fix it,
// and a settings page that fixes it (none on this desk: no window manager's
// settings are opened on the strength of its name).
struct SetupCheck {
    QString title;
    bool ok = false;
    QString fix;
    std::optional<QUrl> settings;
    bool operator==(const SetupCheck &) const = default;
};

// The checks in the order shown; the session's kind only in a Wayland session.
QList<SetupCheck> setupChecks(const DeskFacts &facts);
int checksToChange(const QList<SetupCheck> &checks);

// The setup page's list: refreshed when made active and every 2 s while active.
class SetupChecks : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList checks READ checksForView NOTIFY checksChanged)
    Q_PROPERTY(int fine READ fine NOTIFY checksChanged)
    Q_PROPERTY(int total READ total NOTIFY checksChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
public:
    SetupChecks(Clock &clock, std::function<DeskFacts()> gather, QObject *parent = nullptr);
    ~SetupChecks() override;

    static constexpr Millis refreshInterval{2000};

    const QList<SetupCheck> &list() const { return checks_; }
    QVariantList checksForView() const;
    int fine() const;
    int total() const { return int(checks_.size()); }
    // Active while at least one page holds it (a page coming in before the
    // last one went holds it too).
    bool active() const { return holders_ > 0; }
    void setActive(bool on);
    Q_INVOKABLE void refresh();
    // Fresh checks without touching the page's list (the sidebar's badge).
    QList<SetupCheck> gather() const;

signals:
    void checksChanged();
    void activeChanged();

private:
    Clock &clock_;
    std::function<DeskFacts()> gather_;
    QList<SetupCheck> checks_;
    TimerHandle timer_;
    int holders_ = 0;
};

} // namespace tw
