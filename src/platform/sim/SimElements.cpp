// The window-element side of the simulated desk: attribute reads and writes,
// actions, observers, and the faults switched on for them.

#include "SimDesk.h"

#include "SimServices.h"
#include "SimTokens.h"

#include <QSet>

#include <cmath>

namespace tw::sim {

struct ObserverState {
    Pid pid = 0;
    AXCallback callback;
    QSet<QPair<quint64, QString>> registrations; // (element token, notification)
};

namespace {

class SimObserver : public AXObserver {
public:
    SimObserver(SimDesk &desk, std::shared_ptr<ObserverState> state) : desk_(desk), state_(std::move(state)) {}

    AXError addNotification(const AXElement &element, const QString &name) override {
        if (desk_.elements()->pidOf(element) != state_->pid) return AXError::illegalArgument;
        state_->registrations.insert({element.token(), name});
        return AXError::success;
    }
    AXError removeNotification(const AXElement &element, const QString &name) override {
        return state_->registrations.remove({element.token(), name}) ? AXError::success : AXError::illegalArgument;
    }

private:
    SimDesk &desk_;
    std::shared_ptr<ObserverState> state_;
};

enum class CallKind { read, write, settable, action };

const QString focusedApplication = QStringLiteral("AXFocusedApplication");
const QString mainWindow = QStringLiteral("AXMainWindow");
const QString hiddenAttribute = QStringLiteral("AXHidden");

double constrainSide(double value, double min, double max, double step, double base) {
    double v = qMax(min, qMin(max, value));
    if (step > 0) {
        const double cells = std::floor((v - base) / step + 1e-9);
        v = base + qMax(0.0, cells) * step;
        while (v < min)
            v += step;
    }
    return v;
}

} // namespace

Pid SimDesk::ownerOf(const AXElement &element) const {
    const quint64 t = element.token();
    if (token::isApp(t)) return token::pidOf(t);
    if (const Window *w = findWindow(element)) return w->pid;
    return 0;
}

Millis SimDesk::messagingTimeout(Pid pid) const {
    double seconds = timeouts_.value(token::app(pid), 0);
    if (seconds <= 0) seconds = timeouts_.value(token::systemWide, 0);
    if (seconds <= 0) seconds = 6.0;
    return Millis(qRound64(seconds * 1000));
}

// What an element names, counting the call against its application.
SimDesk::Target SimDesk::resolve(const AXElement &element, bool read) {
    Target t;
    const quint64 tok = element.token();
    if (token::isApp(tok)) {
        t.pid = token::pidOf(tok);
        if (auto it = apps_.find(t.pid); it != apps_.end()) t.app = &it->second;
    } else if (token::isWindow(tok)) {
        if (auto it = windows_.find(tok); it != windows_.end()) {
            t.window = &it->second;
            t.pid = t.window->pid;
            t.app = &apps_.at(t.pid);
        }
    }
    if (t.pid) {
        ++records_.calls[t.pid];
        if (read) ++records_.reads[t.pid];
    }
    return t;
}

// The error a call answers when a fault is switched on for it; the time the
// call takes passes on the clock first.
std::optional<AXError> SimDesk::callFails(const Target &target, const AXElement &element, const QString &attribute,
                                          bool read) {
    if (target.app && target.app->hung && !target.app->terminated) {
        const Millis took = messagingTimeout(target.pid);
        records_.stalls << Records::Stall{target.pid, took, clock_.turns()};
        clock_.elapse(took);
        return AXError::cannotComplete;
    }
    if (!read || readFailures_.isEmpty()) return std::nullopt;
    auto it = readFailures_.constFind({element.token(), attribute});
    if (it == readFailures_.constEnd()) it = readFailures_.constFind({element.token(), QString()});
    if (it == readFailures_.constEnd()) return std::nullopt;
    clock_.elapse(it->takes);
    return it->error;
}

AXResult SimDesk::copyAttribute(const AXElement &element, const QString &attribute) {
    const Target target = resolve(element, true);
    const Pid pid = target.pid;
    if (auto error = callFails(target, element, attribute, true)) return {*error, {}};
    const quint64 t = element.token();

    if (t == token::systemWide) {
        if (attribute != focusedApplication) return {AXError::attributeUnsupported, {}};
        if (!frontmost_) return {AXError::noValue, {}};
        return {AXError::success, appElement(*frontmost_)};
    }

    if (token::isApp(t)) {
        const App *a = target.app;
        if (!a || a->terminated) return {AXError::invalidElement, {}};
        if (attribute == ax::windows) {
            QList<AXElement> list;
            for (const ServerItem &item : zOrder_) {
                if (!token::isWindow(item.token)) continue;
                const Window &w = windows_.at(item.token);
                if (w.pid == pid && w.inAXWindows) list << w.element;
            }
            return {AXError::success, list};
        }
        if (attribute == ax::focusedWindow || attribute == mainWindow) {
            if (a->focusedWindow.isNull()) return {AXError::noValue, {}};
            return {AXError::success, a->focusedWindow};
        }
        if (attribute == ax::frontmost) return {AXError::success, frontmost_ == pid};
        if (attribute == ax::enhancedUserInterface) {
            if (!a->enhancedUI) return {AXError::attributeUnsupported, {}};
            return {AXError::success, *a->enhancedUI};
        }
        if (attribute == hiddenAttribute) return {AXError::success, a->hidden};
        if (attribute == ax::title) {
            if (a->name.isEmpty()) return {AXError::noValue, {}};
            return {AXError::success, a->name};
        }
        if (attribute == ax::role) return {AXError::success, QStringLiteral("AXApplication")};
        return {AXError::attributeUnsupported, {}};
    }

    const Window *w = target.window;
    if (!w || w->closed) return {AXError::invalidElement, {}};
    const App &a = *target.app;
    if (attribute == ax::title) return {AXError::success, w->title};
    if (attribute == ax::position) return {AXError::success, w->frame.topLeft()};
    if (attribute == ax::size) return {AXError::success, w->frame.size()};
    if (attribute == ax::subrole) {
        if (w->subrole.isEmpty()) return {AXError::noValue, {}};
        return {AXError::success, w->subrole};
    }
    if (attribute == ax::role) return {AXError::success, QStringLiteral("AXWindow")};
    if (attribute == ax::minimized) return {AXError::success, w->minimized};
    if (attribute == ax::fullScreen) return {AXError::success, w->fullScreen};
    if (attribute == ax::identifier) {
        if (w->identifier.isEmpty()) return {AXError::noValue, {}};
        return {AXError::success, w->identifier};
    }
    if (attribute == ax::main) return {AXError::success, a.focusedWindow == element};
    if (attribute == ax::focused) return {AXError::success, a.focusedWindow == element && frontmost_ == w->pid};
    if (attribute == ax::resizeIncrement) {
        if (w->sizeStep.width() <= 1 && w->sizeStep.height() <= 1) return {AXError::noValue, {}};
        return {AXError::success, w->sizeStep};
    }
    if (attribute == ax::resizeBase) {
        if (w->sizeStep.width() <= 1 && w->sizeStep.height() <= 1) return {AXError::noValue, {}};
        return {AXError::success, w->sizeBase};
    }
    return {AXError::attributeUnsupported, {}};
}

AXError SimDesk::setAttribute(const AXElement &element, const QString &attribute, const AXValue &value) {
    const Target target = resolve(element, false);
    const Pid pid = target.pid;
    const qsizetype recordAt = records_.writes.size();
    records_.writes << Records::Write{element, pid, attribute, value, AXError::success, clock_.monotonicNow()};
    auto result = [&](AXError error) {
        records_.writes[recordAt].result = error;
        return error;
    };

    if (auto error = callFails(target, element, attribute, false)) return result(*error);
    if (auto it = writeFailures_.constFind({element.token(), attribute}); it != writeFailures_.constEnd())
        return result(*it);
    const bool *flag = std::get_if<bool>(&value);

    if (token::isApp(element.token())) {
        App *a = liveApp(pid);
        if (!a) return result(AXError::invalidElement);
        if (attribute == ax::frontmost) {
            if (!flag) return result(AXError::illegalArgument);
            if (a->frontmost == FrontmostBehaviour::writeFails) return result(AXError::cannotComplete);
            if (*flag && a->frontmost == FrontmostBehaviour::comesForward) activateApp(pid);
            return result(AXError::success);
        }
        if (attribute == ax::enhancedUserInterface) {
            if (!a->enhancedUI) return result(AXError::attributeUnsupported);
            if (!flag) return result(AXError::illegalArgument);
            a->enhancedUI = *flag;
            return result(AXError::success);
        }
        return result(AXError::attributeUnsupported);
    }
    if (element.token() == token::systemWide) return result(AXError::attributeUnsupported);

    Window *w = liveWindow(element);
    if (!w) return result(AXError::invalidElement);
    if (attribute == ax::position) {
        const QPointF *p = std::get_if<QPointF>(&value);
        if (!p) return result(AXError::illegalArgument);
        writePosition(*w, *p);
        return result(AXError::success);
    }
    if (attribute == ax::size) {
        const QSizeF *s = std::get_if<QSizeF>(&value);
        if (!s) return result(AXError::illegalArgument);
        if (w->fixedSize) return result(AXError::attributeUnsupported);
        writeSize(*w, *s);
        return result(AXError::success);
    }
    if (attribute == ax::frame) {
        const QRectF *r = std::get_if<QRectF>(&value);
        if (!r) return result(AXError::illegalArgument);
        if (w->fixedSize) return result(AXError::attributeUnsupported);
        writePosition(*w, r->topLeft());
        writeSize(*w, r->size());
        return result(AXError::success);
    }
    if (attribute == ax::minimized) {
        if (!flag) return result(AXError::illegalArgument);
        setMinimized(element, *flag);
        return result(AXError::success);
    }
    if (attribute == ax::fullScreen) {
        if (!flag) return result(AXError::illegalArgument);
        setFullScreen(element, *flag);
        return result(AXError::success);
    }
    if (attribute == ax::main || attribute == ax::focused) {
        if (!flag) return result(AXError::illegalArgument);
        if (*flag) {
            bringToFront(element.token());
            setFocused(app(pid), element);
        }
        return result(AXError::success);
    }
    return result(AXError::attributeUnsupported);
}

std::variant<bool, AXError> SimDesk::isSettable(const AXElement &element, const QString &attribute) {
    const Target target = resolve(element, false);
    if (auto error = callFails(target, element, attribute, false)) return *error;
    if (auto it = settableFailures_.constFind({element.token(), attribute}); it != settableFailures_.constEnd())
        return *it;
    if (token::isApp(element.token())) {
        const App *a = target.app;
        if (!a || a->terminated) return AXError::invalidElement;
        if (attribute == ax::frontmost) return true;
        if (attribute == ax::enhancedUserInterface) return a->enhancedUI.has_value();
        if (attribute == ax::windows || attribute == ax::focusedWindow || attribute == ax::title) return false;
        return AXError::attributeUnsupported;
    }
    const Window *w = target.window;
    if (!w || w->closed) return AXError::invalidElement;
    if (attribute == ax::size || attribute == ax::frame) return !w->fixedSize;
    if (attribute == ax::position || attribute == ax::minimized || attribute == ax::fullScreen ||
        attribute == ax::main || attribute == ax::focused)
        return true;
    if (attribute == ax::title || attribute == ax::subrole || attribute == ax::identifier || attribute == ax::role)
        return false;
    return AXError::attributeUnsupported;
}

AXError SimDesk::performAction(const AXElement &element, const QString &action) {
    const Target target = resolve(element, false);
    const Pid pid = target.pid;
    records_.actions << Records::Action{element, pid, action, clock_.monotonicNow()};
    if (auto error = callFails(target, element, action, false)) return *error;
    if (token::isApp(element.token())) return liveApp(pid) ? AXError::actionUnsupported : AXError::invalidElement;
    Window *w = liveWindow(element);
    if (!w) return AXError::invalidElement;
    if (action != ax::raiseAction) return AXError::actionUnsupported;
    bringToFront(element.token());
    setFocused(app(pid), element);
    return AXError::success;
}

void SimDesk::writePosition(Window &w, const QPointF &position) {
    if (w.ignoresMoves || w.fullScreen) return;
    const quint64 tok = w.element.token();
    auto apply = [this, tok, position] {
        if (Window *x = liveWindow(AXElement(tok)))
            applyFrame(x->element, keptOnScreen(QRectF(position, x->frame.size())));
    };
    if (w.frameDelay > Millis(0))
        clock_.after(w.frameDelay, apply);
    else
        apply();
}

void SimDesk::writeSize(Window &w, const QSizeF &size) {
    if (w.ignoresResizes || w.fullScreen) return;
    const QSizeF s(
        constrainSide(size.width(), w.minSize.width(), w.maxSize.width(), w.sizeStep.width(), w.sizeBase.width()),
        constrainSide(size.height(), w.minSize.height(), w.maxSize.height(), w.sizeStep.height(), w.sizeBase.height()));
    const quint64 tok = w.element.token();
    auto apply = [this, tok, s] {
        if (Window *x = liveWindow(AXElement(tok))) applyFrame(x->element, keptOnScreen(QRectF(x->frame.topLeft(), s)));
    };
    if (w.frameDelay > Millis(0))
        clock_.after(w.frameDelay, apply);
    else
        apply();
}

QRectF SimDesk::keptOnScreen(const QRectF &frame) const {
    if (keptOnScreen_ <= 0 || screens_.isEmpty()) return frame;
    // The screen it overlaps most, else the first.
    const Screen *screen = &screens_.first();
    double most = 0;
    for (const Screen &s : screens_) {
        const QRectF common = s.frame.intersected(frame);
        const double area = common.isEmpty() ? 0 : common.width() * common.height();
        if (area > most) {
            most = area;
            screen = &s;
        }
    }
    const double keep = frame.width() * keptOnScreen_;
    QRectF out = frame;
    if (out.left() > screen->frame.right() - keep)
        out.moveLeft(screen->frame.right() - keep);
    else if (out.right() < screen->frame.left() + keep)
        out.moveRight(screen->frame.left() + keep);
    return out;
}

void SimDesk::applyFrame(const AXElement &element, const QRectF &frame) {
    Window *w = liveWindow(element);
    if (!w) return;
    const QRectF old = w->frame;
    w->frame = frame;
    if (old.topLeft() != frame.topLeft()) notify(w->pid, QStringLiteral("AXWindowMoved"), element);
    if (old.size() != frame.size()) notify(w->pid, QStringLiteral("AXWindowResized"), element);
}

void SimDesk::notify(Pid pid, const QString &name, const AXElement &element) {
    observers_.removeIf([](const std::weak_ptr<ObserverState> &o) { return o.expired(); });
    const quint64 appToken = token::app(pid);
    for (const auto &weak : observers_) {
        auto state = weak.lock();
        if (!state || state->pid != pid) continue;
        if (!state->registrations.contains({appToken, name}) && !state->registrations.contains({element.token(), name}))
            continue;
        clock_.post([weak, name, element] {
            if (auto s = weak.lock(); s && s->callback) s->callback(name, element);
        });
    }
}

void SimDesk::postNotification(Pid pid, const QString &name, const AXElement &element) {
    notify(pid, name, element.isNull() ? appElement(pid) : element);
}

std::unique_ptr<AXObserver> SimDesk::createObserver(Pid pid, AXCallback callback) {
    const App *a = liveApp(pid);
    const bool ok = a && !a->observerFails;
    records_.observers << Records::Observer{pid, ok, clock_.monotonicNow()};
    if (!ok) return nullptr;
    auto state = std::make_shared<ObserverState>();
    state->pid = pid;
    state->callback = std::move(callback);
    observers_ << state;
    return std::make_unique<SimObserver>(*this, state);
}

// ----- SimElements -----

AXElement SimElements::systemWideElement() { return AXElement(token::systemWide); }

WindowNumber SimElements::windowNumber(const AXElement &element) {
    const Window *w = desk_.findWindow(element);
    return w && !w->closed ? w->number : 0;
}

void SimElements::setMessagingTimeout(const AXElement &element, double seconds) {
    desk_.timeouts_.insert(element.token(), seconds);
    desk_.records_.messagingTimeouts << seconds;
}

bool SimElements::isProcessTrusted(bool prompt) {
    if (prompt) ++desk_.records_.trustPrompts;
    return desk_.trusted_;
}

std::optional<QList<WindowServerEntry>> SimWindowServer::windowList(int options, WindowNumber relativeTo) {
    if (!desk_.windowListAvailable_) return std::nullopt;
    return desk_.windowList(options, relativeTo);
}

} // namespace tw::sim
