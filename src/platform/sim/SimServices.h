#pragma once

// The service objects a SimDesk hands out. Each is a thin face over the desk,
// which holds all the state.

#include "platform/sim/SimDesk.h"

namespace tw::sim {

class SimElements : public WindowElements {
public:
    explicit SimElements(SimDesk &desk) : desk_(desk) {}
    AXElement applicationElement(Pid pid) override { return desk_.appElement(pid); }
    AXElement systemWideElement() override;
    Pid pidOf(const AXElement &element) override { return desk_.ownerOf(element); }
    AXResult copyAttribute(const AXElement &element, const QString &attribute) override {
        return desk_.copyAttribute(element, attribute);
    }
    AXError setAttribute(const AXElement &element, const QString &attribute, const AXValue &value) override {
        return desk_.setAttribute(element, attribute, value);
    }
    std::variant<bool, AXError> isSettable(const AXElement &element, const QString &attribute) override {
        return desk_.isSettable(element, attribute);
    }
    bool framesInOneWrite() override { return desk_.framesInOneWrite(); }
    AXError performAction(const AXElement &element, const QString &action) override {
        return desk_.performAction(element, action);
    }
    WindowNumber windowNumber(const AXElement &element) override;
    void setMessagingTimeout(const AXElement &element, double seconds) override;
    bool isProcessTrusted(bool prompt) override;
    std::unique_ptr<AXObserver> createObserver(Pid pid, AXCallback callback) override {
        return desk_.createObserver(pid, std::move(callback));
    }

private:
    SimDesk &desk_;
};

class SimWindowServer : public WindowServer {
public:
    explicit SimWindowServer(SimDesk &desk) : desk_(desk) {}
    std::optional<QList<WindowServerEntry>> windowList(int options, WindowNumber relativeTo) override;

private:
    SimDesk &desk_;
};

class SimWorkspace : public Workspace {
public:
    explicit SimWorkspace(SimDesk &desk) : desk_(desk) {}
    QList<RunningApp> runningApplications() override;
    std::optional<RunningApp> application(Pid pid) override;
    std::optional<Pid> frontmostApplication() override { return desk_.frontmost(); }
    bool activate(Pid pid) override;
    bool hide(Pid pid) override;
    bool unhide(Pid pid) override;
    bool terminate(Pid pid) override;
    bool launch(const QString &bundleID, const QStringList &arguments) override;
    bool launchInBackground(const QString &bundleID, const QStringList &arguments = {}) override;
    bool openUrl(const QUrl &url) override;
    QString applicationPath(const QString &bundleID) override;
    QIcon applicationIcon(const QString &bundleID) override;
    QList<InstalledApp> installedApplications() override;
    bool fileExists(const QString &path) override { return desk_.files_.contains(path); }

private:
    bool start(const QString &bundleID, const QStringList &arguments, bool background);
    SimDesk &desk_;
};

class SimDisplays : public Displays {
public:
    explicit SimDisplays(SimDesk &desk) : desk_(desk) {}
    QList<Screen> screens() override { return desk_.screens_; }
    QUrl desktopPicture(const Screen &screen) override { return desk_.pictures_.value(screen.displayId); }

private:
    SimDesk &desk_;
};

class SimHotKeys : public HotKeys {
public:
    explicit SimHotKeys(SimDesk &desk) : desk_(desk) {}
    bool registerKey(quint32 id, quint32 keyCode, quint32 modifiers) override;
    void unregisterKey(quint32 id) override;

private:
    SimDesk &desk_;
};

class SimInput : public Input {
public:
    explicit SimInput(SimDesk &desk) : desk_(desk) {}
    QPointF pointerLocation() override { return desk_.pointer_; }
    quint32 pressedButtons() override { return desk_.buttons_; }
    quint32 modifierFlags() override { return desk_.modifierFlags_; }
    void warpPointer(const QPointF &to) override;
    double idleSeconds() override;
    bool makeGestureTap(GestureHandler handler) override;
    void removeGestureTap() override;
    void enableGestureTap() override;

private:
    SimDesk &desk_;
};

class SimFrameTicker : public FrameTicker {
public:
    explicit SimFrameTicker(SimDesk &desk) : desk_(desk) {}
    double mediaTime() override { return desk_.mediaTime(); }
    bool start(std::function<void()> onFrame) override;
    void stop() override;
    bool isRunning() const override { return bool(desk_.onFrame_); }

private:
    SimDesk &desk_;
};

class SimFeedback : public Feedback {
public:
    explicit SimFeedback(SimDesk &desk) : desk_(desk) {}
    void beep() override { ++desk_.records_.beeps; }
    void playSound(const QString &name) override { desk_.records_.sounds << name; }
    void hapticTick() override { ++desk_.records_.haptics; }
    void announce(const QString &text) override { desk_.records_.announcements << text; }
    bool reduceMotion() override { return desk_.reduceMotion_; }
    bool increaseContrast() override { return desk_.increaseContrast_; }
    Appearance appearance() override { return desk_.appearance_; }

private:
    SimDesk &desk_;
};

} // namespace tw::sim
