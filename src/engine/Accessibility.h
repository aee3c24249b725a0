#pragma once

#include "platform/Clock.h"

#include <QObject>

namespace tw {

class WindowElements;

// Whether the program may drive other applications' windows. Polls once a
// second while permission is missing, so a grant takes effect without restart.
class Accessibility : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isTrusted READ isTrusted NOTIFY isTrustedChanged)
    Q_PROPERTY(bool isPolling READ isPolling NOTIFY isPollingChanged)
public:
    Accessibility(WindowElements &elements, Clock &clock, QObject *parent = nullptr);
    ~Accessibility() override;

    bool isTrusted() const { return trusted_; }
    bool isPolling() const { return timer_.isPending(); }

    // Asks with the system's prompt; starts the poll when still untrusted.
    Q_INVOKABLE void check();

signals:
    void isTrustedChanged();
    void isPollingChanged();

private:
    void setTrusted(bool trusted);
    void startPoll();
    void pollTrust();

    WindowElements &elements_;
    Clock &clock_;
    bool trusted_ = false;
    TimerHandle timer_;
};

} // namespace tw
