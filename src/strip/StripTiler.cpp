#include "StripTiler.h"

#include "engine/DiagnosticsLog.h"
#include "platform/DeskMarks.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <limits>

namespace tw {

namespace key {
const QString stripCentre = QStringLiteral("stripCentre");
const QString stripPresets = QStringLiteral("stripPresets");
const QString stripSpeed = QStringLiteral("stripSpeed");
const QString stripWheel = QStringLiteral("stripWheel");
const QString stripSwipeFingers = QStringLiteral("stripSwipeFingers");
const QString stripSaved = QStringLiteral("stripSaved");
} // namespace key

namespace {

// At least half of the frame's width on a display.
bool mostlyOn(const QRectF &frame, const QList<Display> &displays) {
    return std::any_of(displays.begin(), displays.end(), [&](const Display &d) {
        const QRectF on = d.visible.intersected(frame);
        return on.width() * 2 >= frame.width() && on.height() > 0;
    });
}

// The stored presets: a JSON array of fractions, each within the presets
// text's 10 to 100 percent; anything else reads as the defaults.
QList<double> presetsFromData(const std::optional<QByteArray> &data) {
    if (!data) return strip::defaultPresets();
    const QJsonDocument doc = QJsonDocument::fromJson(*data);
    if (!doc.isArray()) return strip::defaultPresets();
    QList<double> out;
    for (const QJsonValue &v : doc.array()) {
        if (!v.isDouble()) return strip::defaultPresets();
        if (!out.contains(v.toDouble())) out << v.toDouble();
    }
    if (!validStripPresets(out)) return strip::defaultPresets();
    std::sort(out.begin(), out.end());
    return out;
}

QByteArray presetsData(const QList<double> &presets) {
    QJsonArray array;
    for (double p : presets)
        array << p;
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

} // namespace

StripTiler::StripTiler(const Platform &platform, DiagnosticsLog *log, QObject *parent)
    : QObject(parent), p_(platform), log_(log) {
    ownFocusUntil_ = p_.clock->monotonicNow();
    readSettings();
}

StripTiler::~StripTiler() {
    untuckAll();
    *alive_ = false;
    if (engine_) {
        engine_->onFocusChange = nullptr;
        engine_->onMissionControl = nullptr;
    }
    if (swipeTap_ && p_.input) p_.input->removeGestureTap();
}

void StripTiler::readSettings() {
    const Settings &s = *p_.settings;
    centre_ = s.text(key::stripCentre) == QStringLiteral("always") ? StripCentre::always : StripCentre::onOverflow;
    presets_ = presetsFromData(s.data(key::stripPresets));
    const QString speed = s.text(key::stripSpeed).value_or(QString());
    speed_ = speed == QStringLiteral("fast")      ? StripSpeed::fast
             : speed == QStringLiteral("instant") ? StripSpeed::instant
                                                  : StripSpeed::smooth;
    wheel_ = s.boolValue(key::stripWheel).value_or(false);
    const qint64 fingers = s.intValue(key::stripSwipeFingers).value_or(0);
    swipeFingers_ = int(std::clamp<qint64>(fingers, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void StripTiler::log(const QString &line) {
    if (log_) log_->logDiagnostic(line);
}

// ---------------------------------------------------------------- attach

void StripTiler::attach(WindowEngine *engine, AutoTiler *tiler) {
    engine_ = engine;
    tiler_ = tiler;
    attached_ = true;
    space_ = activeSpace();
    // Before this run parks anything: every mark found is a window an earlier run left out of sight.
    bringBackMarked();
    observeEngine();

    if (p_.workspace)
        connect(p_.workspace, &Workspace::notified, this, [this](WorkspaceEvent event, Pid) {
            if (event != WorkspaceEvent::didActivateApplication) return;
            if (missionControl_) {
                missionControl_ = false;
                log(QStringLiteral("Mission Control closed; strip resumed"));
                sync(true);
            }
            followFocus(0);
        });

    if (engine_) {
        QPointer<StripTiler> self(this);
        engine_->onFocusChange = [self] {
            if (self) self->followFocus(0);
        };
        engine_->onMissionControl = [self](bool open) {
            if (self) self->missionControlChanged(open);
        };
    }

    if (p_.input)
        connect(p_.input, &Input::globalEvent, this, [this](const MouseEvent &event) {
            if (event.kind == MouseEventKind::leftUp) {
                sync(true);
            } else if (event.kind == MouseEventKind::scroll) {
                const QPointF d = event.scrollDelta;
                const double delta = -(std::abs(d.x()) > std::abs(d.y()) ? d.x() : d.y());
                wheelStep((event.modifiers & wheelChord) == wheelChord, delta);
            }
        });

    updateSwipeTap();
}

void StripTiler::observeEngine() {
    if (!engine_) return;
    // One sync per burst of changes: those arriving before it runs join it.
    connect(engine_, &WindowEngine::changeCountChanged, this, [this] {
        if (syncScheduled_) return;
        syncScheduled_ = true;
        p_.clock->post([this, alive = alive_] {
            if (!*alive) return;
            syncScheduled_ = false;
            sync(true);
        });
    });
}

// ---------------------------------------------------------------- on, off, suspended

void StripTiler::setOn(bool on) {
    const bool old = isOn_;
    isOn_ = on;
    if (old != on) emit stripOnChanged();
    isOnChanged();
}

void StripTiler::isOnChanged() {
    if (attached_) updateSwipeTap();
    if (!isOn_) {
        stopTicker();
        releaseHolds();
        swipes_.clear();
        // Whatever comes next (a layout, the tiler, quitting) finds them on screen.
        untuckAll();
        return;
    }
    for (Strip &s : strips_)
        s.placed.clear();
    for (Strips &strips : spaceStrips_)
        for (Strip &s : strips)
            s.placed.clear();
    focusedID_.reset();
    if (engine_)
        if (const auto w = engine_->knownFocusedWindow()) focusedID_ = w->id();
    sync(false);
}

void StripTiler::setSuspended(bool suspended) {
    const bool old = suspended_;
    suspended_ = suspended;
    if (old != suspended) emit suspendedChanged();
    if (suspended) return;
    sync(false);
    // The window brought forward meanwhile comes into view, as a focus change would bring it.
    ownFocusUntil_ = p_.clock->monotonicNow();
    followFocus(0);
}

// ---------------------------------------------------------------- settings

void StripTiler::setCentre(StripCentre centre) {
    const bool changed = centre_ != centre;
    centre_ = centre;
    p_.settings->set(key::stripCentre, rawValue(centre));
    if (changed) emit centreChanged();
}

void StripTiler::setPresets(const QList<double> &presets) {
    QList<double> value = validStripPresets(presets) ? presets : strip::defaultPresets();
    std::sort(value.begin(), value.end());
    value.erase(std::unique(value.begin(), value.end()), value.end());
    const bool changed = presets_ != value;
    presets_ = value;
    p_.settings->set(key::stripPresets, presetsData(value));
    if (changed) emit presetsChanged();
}

void StripTiler::setSpeed(StripSpeed speed) {
    const bool changed = speed_ != speed;
    speed_ = speed;
    p_.settings->set(key::stripSpeed, rawValue(speed));
    if (changed) emit speedChanged();
}

void StripTiler::setWheel(bool on) {
    const bool changed = wheel_ != on;
    wheel_ = on;
    p_.settings->set(key::stripWheel, on);
    if (changed) emit wheelChanged();
}

void StripTiler::setSwipeFingers(int fingers) {
    const bool changed = swipeFingers_ != fingers;
    swipeFingers_ = fingers;
    p_.settings->set(key::stripSwipeFingers, qint64(fingers));
    if (changed) emit swipeFingersChanged();
    updateSwipeTap();
}

// ---------------------------------------------------------------- hand-over and release

void StripTiler::switchScene(SceneKey from, SceneKey to) {
    if (from == to) return;
    sceneStrips_[from] = strips_;
    const auto kept = sceneStrips_.find(to);
    if (kept != sceneStrips_.end()) {
        strips_ = kept->second;
        sceneStrips_.erase(kept);
    } else {
        strips_.clear();
    }
    emit stripsChanged();
}

void StripTiler::releaseWindows() {
    if (!engine_) return;
    untuckAll();
    engine_->refresh();
    const QList<Display> displays = WindowEngine::displays(p_);
    const auto release = [&](Strips &strips) {
        for (auto it = strips.begin(); it != strips.end(); ++it) {
            const auto display =
                std::find_if(displays.begin(), displays.end(), [&](const Display &d) { return d.uuid == it.key(); });
            if (display == displays.end()) continue;
            QList<AXWindow> windows;
            QList<QRectF> frames;
            for (const QString &k : it->windowKeys()) {
                // A window on a desktop not shown now is not listed; if parked, its mark names it.
                std::optional<AXWindow> w = engine_->window(k);
                std::optional<QRectF> frame = w ? std::optional(w->frame) : std::nullopt;
                if (!w && marked_.contains(k)) {
                    w = marked_.value(k);
                    frame = engine_->frame(*w);
                }
                if (!w || !frame) continue;
                windows << *w;
                frames << *frame;
            }
            const QList<QRectF> targets = releaseFrames(frames, display->visible);
            for (qsizetype i = 0; i < windows.size(); ++i) {
                const QRectF &f = frames[i];
                const QRectF &t = targets[i];
                // Exactly: QRectF's own comparison is fuzzy.
                if (f.x() != t.x() || f.y() != t.y() || f.width() != t.width() || f.height() != t.height())
                    engine_->setFrameNow(windows[i], t);
                if (marked_.contains(windows[i].id())) bringBack(windows[i], display->visible);
            }
            it->placed.clear();
        }
    };
    release(strips_);
    for (Strips &strips : spaceStrips_)
        release(strips);
}

void StripTiler::releaseHolds() {
    for (Pid pid : std::as_const(holds_))
        if (engine_) engine_->releaseEnhancedUI(pid);
    holds_.clear();
}

void StripTiler::resync() {
    if (!isOn_) return;
    for (Strip &s : strips_)
        s.placed.clear();
    sync(false);
}

void StripTiler::missionControlChanged(bool open) {
    if (open == missionControl_) return;
    missionControl_ = open;
    if (!open) {
        log(QStringLiteral("Mission Control closed; strip resumed"));
        sync(true);
        return;
    }
    stopTicker();
    landingCheck_.cancel();
    releaseHolds();
    log(QStringLiteral("Mission Control opened; strip paused"));
}

void StripTiler::updateSwipeTap() {
    // Held only while swipes can move the strip: a grab takes every swipe from the desk.
    if (isOn_ && swipeFingers_ > 2) {
        if (swipeTap_) return;
        QPointer<StripTiler> self(this);
        const bool made = p_.input && p_.input->makeGestureTap([self](const GestureEvent &event) {
            return self ? self->handleGesture(event) : false;
        });
        if (!made) {
            log(QStringLiteral("Strip swipe: the event tap couldn't be made"));
            return;
        }
        swipeTap_ = true;
    } else if (swipeTap_) {
        if (p_.input) p_.input->removeGestureTap();
        swipeTap_ = false;
    }
}

// ---------------------------------------------------------------- saved strips and displays

SavedStrips StripTiler::loadSaved() const {
    return decodeSavedStrips(p_.settings->data(key::stripSaved).value_or(QByteArray()));
}

void StripTiler::save() {
    if (!engine_) return;
    SavedStrips all = loadSaved();
    for (auto it = strips_.cbegin(); it != strips_.cend(); ++it) {
        if (!restored_.contains(it.key())) continue;
        SavedStrip saved;
        for (const StripColumn &c : it->columns)
            saved.columns << savedColumn(c, *engine_);
        saved.focus = it->focus;
        all.insert(it.key(), saved);
    }
    // A value that cannot be written leaves the stored one as it was.
    if (const auto data = encodeSavedStrips(all)) p_.settings->set(key::stripSaved, *data);
}

void StripTiler::reconcileDisplays(const QList<Display> &displays) {
    QSet<QString> present;
    for (const Display &d : displays)
        present.insert(d.uuid);
    for (auto it = strips_.begin(); it != strips_.end();) {
        if (present.contains(it.key())) {
            ++it;
            continue;
        }
        unplugged_.insert(it.key(), *it);
        // A glide on a display that went must not resume when it returns.
        swipes_.remove(it.key());
        // Nothing parks a window of a strip that is away: none stays minimised.
        for (const QString &k : it->windowKeys())
            if (tucked_.contains(k))
                if (const auto w = engine_ ? engine_->window(k) : std::nullopt) untuck(*w);
        it = strips_.erase(it);
    }
    for (auto it = unplugged_.begin(); it != unplugged_.end();) {
        if (!present.contains(it.key())) {
            ++it;
            continue;
        }
        Strip back = *it;
        const QString displayKey = it.key();
        it = unplugged_.erase(it);
        back.placed.clear();
        const QStringList keys = back.windowKeys();
        const QSet<QString> home(keys.begin(), keys.end());
        for (Strip &other : strips_) {
            for (StripColumn &c : other.columns)
                c.windows.removeIf([&](const QString &k) { return home.contains(k); });
            other.columns.removeIf([](const StripColumn &c) { return c.windows.isEmpty(); });
            other.focus = std::min(other.focus, std::max(int(other.columns.size()) - 1, 0));
        }
        strips_.insert(displayKey, back);
        startHoming(home);
    }
}

void StripTiler::untuck(const AXWindow &window) {
    const QString key = window.id();
    tucked_.remove(key);
    if (engine_) engine_->setMinimized(window, false);
    // Where the desk shows a window again only by activating it, the focus
    // passes through it and comes back: the strip does not follow that.
    ownFocusUntil_ = std::max(ownFocusUntil_, p_.clock->monotonicNow() + quietAfterRaise);
    // Its mark stays until the desk shows it back.
    bringBack(window, std::nullopt);
    untucking_.insert(key);
    p_.clock->after(homingTime, [this, alive = alive_, key] {
        if (*alive) untucking_.remove(key);
    });
}

void StripTiler::bringBack(const AXWindow &window, std::optional<QRectF> screen) {
    if (!marked_.contains(window.id())) return;
    auto &entry = returning_[window.id()];
    entry.window = window;
    if (screen) entry.screen = screen;
    if (!returnCheckPending_) checkReturns(0);
}

void StripTiler::checkReturns(int pass) {
    constexpr Millis delays[] = {Millis(200), Millis(400), Millis(800), Millis(1600)};
    constexpr int last = int(std::size(delays)) - 1;
    returnCheckPending_ = true;
    p_.clock->after(delays[std::clamp(pass, 0, last)], [this, alive = alive_, pass] {
        if (!*alive) return;
        returnCheckPending_ = false;
        int stayed = 0;
        for (auto it = returning_.begin(); it != returning_.end();) {
            const AXWindow &w = it->window;
            const std::optional<QRectF> frame = engine_ ? engine_->frame(w) : std::nullopt;
            if (!frame) { // closed
                marked_.remove(it.key());
                it = returning_.erase(it);
                continue;
            }
            const bool hidden =
                p_.elements && p_.elements->copyAttribute(w.element, ax::minimized).asBool().value_or(false);
            const bool inside = !it->screen || std::min(frame->right(), it->screen->right()) -
                                                       std::max(frame->left(), it->screen->left()) >=
                                                   frame->width() / 2;
            if (!hidden && inside) {
                if (it->earlier) ++broughtBack_;
                unmark(it.key());
                it = returning_.erase(it);
                continue;
            }
            if (pass == last) {
                ++stayed;
                it = returning_.erase(it);
                continue;
            }
            if (hidden && engine_) engine_->setMinimized(w, false);
            if (!inside && engine_) engine_->setFrameNow(w, releaseFrames({*frame}, *it->screen).first());
            ++it;
        }
        // Said of what really came back, once the last of an earlier run's windows is done.
        if (broughtBack_ > 0 &&
            std::none_of(returning_.cbegin(), returning_.cend(), [](const Return &r) { return r.earlier; })) {
            log(QStringLiteral("Brought back %1 window(s) a strip had left out of sight").arg(broughtBack_));
            broughtBack_ = 0;
        }
        if (stayed > 0)
            log(QStringLiteral("%1 window(s) a strip parked didn't come back; the next start tries again").arg(stayed));
        if (!returning_.isEmpty()) checkReturns(pass + 1);
    });
}

void StripTiler::untuckAll() {
    if (!engine_) {
        tucked_.clear();
        return;
    }
    for (const AXWindow &w : engine_->windows())
        if (tucked_.contains(w.id())) untuck(w);
    // Those on desktops not shown now are not listed; their marks name them.
    for (const QString &key : QSet<QString>(tucked_))
        if (const auto w = marked_.constFind(key); w != marked_.constEnd()) untuck(*w);
    tucked_.clear();
}

void StripTiler::mark(const AXWindow &window) {
    if (marked_.contains(window.id())) return;
    marked_.insert(window.id(), window);
    if (p_.elements) p_.elements->setAttribute(window.element, ax::parkedMark, true);
}

void StripTiler::unmark(const QString &key) {
    const auto it = marked_.constFind(key);
    if (it == marked_.constEnd()) return;
    if (p_.elements) p_.elements->setAttribute(it->element, ax::parkedMark, false);
    marked_.erase(it);
}

void StripTiler::bringBackMarked() {
    if (!p_.elements) return;
    const auto found = p_.elements->copyAttribute(p_.elements->systemWideElement(), ax::parkedMark).asElements();
    if (!found) return;
    const QList<Display> displays = WindowEngine::displays(p_);
    for (const AXElement &element : *found) {
        if (std::any_of(marked_.cbegin(), marked_.cend(), [&](const AXWindow &w) { return w.element == element; }))
            continue;
        p_.elements->setAttribute(element, ax::minimized, false);
        const auto at = p_.elements->copyAttribute(element, ax::position).asPoint();
        const auto size = p_.elements->copyAttribute(element, ax::size).asSize();
        if (!at || !size || displays.isEmpty()) continue;
        const QRectF frame(*at, *size);
        const auto display = displayForFrame(displays, frame);
        const QRectF screen = display ? display->visible : displays.first().visible;
        const QRectF inside = releaseFrames({frame}, screen).first();
        if (inside.topLeft() != frame.topLeft()) p_.elements->setAttribute(element, ax::position, inside.topLeft());
        // Marked as ours again until the desk shows it back.
        AXWindow w;
        w.element = element;
        w.pid = p_.elements->pidOf(element);
        w.windowID = p_.elements->windowNumber(element);
        w.frame = frame;
        marked_.insert(w.id(), w);
        bringBack(w, screen);
        returning_[w.id()].earlier = true;
    }
}

QString StripTiler::activeSpace() const {
    // The desktop of the listing the strip lays out, not the one shown this
    // instant: between a desktop switch and the next listing the windows
    // listed are still the old desktop's.
    if (engine_) return engine_->listedSpace();
    if (!p_.elements) return {};
    return p_.elements->copyAttribute(p_.elements->systemWideElement(), ax::activeSpace).asText().value_or(QString());
}

void StripTiler::followSpace() {
    const QString space = activeSpace();
    if (space == space_) return;
    spaceStrips_.insert(space_, strips_);
    strips_ = spaceStrips_.take(space);
    space_ = space;
    // A glide belongs to the desktop it started on.
    swipes_.clear();
}

bool StripTiler::holdsWindow(const QString &key) const {
    if (!isOn_) return false;
    if (tucked_.contains(key)) return true;
    const auto inAny = [&](const Strips &strips) {
        return std::any_of(strips.cbegin(), strips.cend(), [&](const Strip &s) { return s.holds(key); });
    };
    return inAny(strips_) || inAny(unplugged_) || std::any_of(spaceStrips_.cbegin(), spaceStrips_.cend(), inAny);
}

void StripTiler::startHoming(const QSet<QString> &keys) {
    homing_ += keys;
    p_.clock->after(homingTime, [this, alive = alive_, keys] {
        if (*alive) homing_ -= keys;
    });
}

// ---------------------------------------------------------------- sync

void StripTiler::sync(bool animated) {
    if (!isOn_ || suspended_ || missionControl_) return;
    if (p_.input && (p_.input->pressedButtons() & 1u)) return;
    if (!engine_ || !tiler_) return;
    followSpace();

    const QList<Display> displays = WindowEngine::displays(p_);
    QList<AXWindow> tileable;
    QSet<QString> tileableKeys;
    QSet<QString> listedKeys;
    for (AXWindow w : engine_->windows()) {
        listedKeys.insert(w.id());
        // A window the strip minimised to park it is still the strip's, where
        // the strip put it: the frame of a window being minimised or restored
        // tells nothing (the manager may be showing it fly to the task bar).
        if (tucked_.contains(w.id()) || untucking_.contains(w.id())) {
            w.minimized = false;
            // Its application reads as hidden while its only windows are minimised.
            w.appHidden = false;
            for (const Strip &s : std::as_const(strips_))
                if (const auto placed = s.placed.constFind(w.id()); placed != s.placed.constEnd()) w.frame = *placed;
        }
        if (tiler_->isTileable(w)) {
            tileable << w;
            tileableKeys.insert(w.id());
        }
    }
    // A window on a desktop not shown now is not listed, yet keeps its place in that desktop's strip.
    QSet<QString> kept = listedKeys;
    for (const Strips &strips : std::as_const(spaceStrips_))
        for (const Strip &s : strips)
            for (const QString &k : s.windowKeys())
                kept.insert(k);
    tucked_.intersect(kept);

    std::optional<QString> goneFocus;
    if (focusedID_) {
        const auto w = engine_->window(*focusedID_);
        if (!w || ((w->minimized || w->appHidden) && !tucked_.contains(w->id()))) goneFocus = focusedID_;
    }

    reconcileDisplays(displays);

    // Read for tabs too: a window the strip minimised is out of sight by our
    // doing, at a parked frame its neighbours in parking share, so it is no
    // tab and hosts none.
    WindowsByKey byKey;
    for (const AXWindow &w : tileable)
        if (!byKey.contains(w.id())) byKey.insert(w.id(), w)->minimized |= tucked_.contains(w.id());
    QSet<QString> onScreen;
    for (WindowNumber n : WindowEngine::onScreenOrder(p_))
        onScreen.insert(QString::number(n));

    for (const Display &display : displays) {
        const QString &key = display.uuid;
        const auto settings = tiler_->displaySettings().constFind(key);
        if (settings != tiler_->displaySettings().constEnd() && !settings->tiling) continue;

        const bool hadStrip = strips_.contains(key);
        Strip strip = strips_.value(key);

        QStringList here;
        for (const AXWindow &w : tileable) {
            const auto d = displayForFrame(displays, w.frame);
            if (d && d->uuid == key) here << w.id();
        }

        if (!hadStrip) {
            const bool seen = restored_.contains(key);
            restored_.insert(key);
            if (!seen) {
                const SavedStrips saved = loadSaved();
                const auto entry = saved.constFind(key);
                if (entry != saved.constEnd()) {
                    QList<OfferedWindow> offered;
                    for (const QString &k : std::as_const(here)) {
                        bool held = false;
                        for (const Strip &s : std::as_const(strips_))
                            if (s.holds(k)) {
                                held = true;
                                break;
                            }
                        if (held) continue;
                        const auto w = byKey.constFind(k);
                        if (w != byKey.constEnd())
                            offered << OfferedWindow{k, savedWindow(*w, engine_->identifier(*w))};
                    }
                    const MatchedStrip matched = matchSavedStrip(offered, entry->columns, entry->focus);
                    strip.columns = matched.columns;
                    strip.focus = matched.focus;
                }
            }
        }

        updateTabs(strip, byKey, onScreen);

        QSet<QString> known;
        for (const QString &k : strip.windowKeys())
            known.insert(k);
        for (auto t = strip.tabs.cbegin(); t != strip.tabs.cend(); ++t)
            known.insert(t.key());

        std::optional<QString> successor;
        bool goneHere = false;
        if (goneFocus) {
            successor = focusSuccessor(*goneFocus, strip.columns, tileableKeys);
            goneHere = known.contains(*goneFocus);
        }

        QSet<QString> claimed;
        for (auto o = strips_.cbegin(); o != strips_.cend(); ++o) {
            if (o.key() == key) continue;
            for (const QString &k : windowsOnDisplay(o.key(), *o, displays, tileable, homing_))
                claimed.insert(k);
        }

        for (StripColumn &c : strip.columns)
            c.windows.removeIf([&](const QString &k) { return leavesStrip(k, here, tileable, display, homing_); });
        strip.columns.removeIf([](const StripColumn &c) { return c.windows.isEmpty(); });

        for (auto u = strip.unfull.begin(); u != strip.unfull.end();)
            u = strip.holds(u.key()) ? std::next(u) : strip.unfull.erase(u);
        // X reuses a closed window's id: a new window with it starts unplaced.
        for (auto pl = strip.placed.begin(); pl != strip.placed.end();)
            pl = strip.holds(pl.key()) ? std::next(pl) : strip.placed.erase(pl);

        const double defaultWidth = tiler_->shapeForDisplay(display) == DisplayShape::ultrawide ? 1.0 / 3 : 1.0 / 2;
        int insertAt = std::min(strip.focus + 1, int(strip.columns.size()));

        QStringList fresh;
        for (const QString &k : std::as_const(here))
            if (!known.contains(k) && !claimed.contains(k)) fresh << k;

        for (const QString &k : std::as_const(fresh)) {
            if (const auto host = tabHost(k, strip.windowKeys(), byKey, onScreen)) {
                strip.tabs.insert(k, *host);
                continue;
            }
            StripColumn column;
            column.windows = {k};
            column.width = defaultWidth;
            column.automatic = true;
            strip.columns.insert(insertAt, column);
            strip.focus = insertAt;
            ++insertAt;
        }

        if (fresh.size() >= 2) {
            auto focused = engine_->knownFocusedWindow();
            if (!focused) focused = engine_->focusedWindow();
            if (focused && fresh.contains(focused->id())) {
                for (int i = 0; i < strip.columns.size(); ++i)
                    if (strip.columns[i].windows.contains(focused->id())) {
                        strip.focus = i;
                        break;
                    }
            }
        }

        for (int i = int(strip.columns.size()) - 1; i >= 0; --i) {
            if (strip.columns[i].windows.size() != 1) continue;
            QStringList candidates;
            for (int j = 0; j < strip.columns.size(); ++j)
                if (j != i && strip.columns[j].windows.size() == 1) candidates << strip.columns[j].windows.first();
            const QString single = strip.columns[i].windows.first();
            if (const auto host = tabHost(single, candidates, byKey, onScreen)) {
                strip.tabs.insert(single, *host);
                strip.columns.removeAt(i);
                if (strip.focus >= i) --strip.focus;
            }
        }

        strip.focus = std::clamp(strip.focus, 0, std::max(0, int(strip.columns.size()) - 1));
        strip.columns = autoWidths(strip.columns, defaultWidth);

        if (goneHere && fresh.isEmpty() && successor) {
            for (int i = 0; i < strip.columns.size(); ++i)
                if (strip.columns[i].windows.contains(*successor)) {
                    strip.focus = i;
                    break;
                }
        }

        strips_.insert(key, strip);
        settle(key, display, animated);

        if (goneHere) {
            if (fresh.isEmpty()) {
                focusedID_ = successor;
                if (successor) {
                    raiseFocused(successor);
                    ownFocusUntil_ = p_.clock->monotonicNow() + Millis(300);
                }
            } else {
                focusedID_.reset();
            }
        }
    }
    // A window that left every strip while parked (sent to another desktop,
    // made to float) is shown again inside its display; one back in view loses its mark.
    const QList<AXWindow> &listed = engine_->windows();
    for (const AXWindow &m : QList<AXWindow>(marked_.values())) {
        const QString key = m.id();
        if (returning_.contains(key) || tucked_.contains(key)) continue;
        const auto w = std::find_if(listed.begin(), listed.end(), [&](const AXWindow &l) { return l.id() == key; });
        if (holdsWindow(key)) {
            if (w != listed.end() && !w->minimized && mostlyOn(w->frame, displays)) unmark(key);
            continue;
        }
        const AXWindow window = w != listed.end() ? *w : m;
        const std::optional<QRectF> frame = w != listed.end() ? std::optional(w->frame) : engine_->frame(m);
        if (!frame) {
            marked_.remove(key);
            continue;
        }
        const auto display = displayForFrame(displays, *frame);
        if (!display && displays.isEmpty()) continue;
        const QRectF screen = display ? display->visible : displays.first().visible;
        engine_->setMinimized(window, false);
        const QRectF inside = releaseFrames({*frame}, screen).first();
        if (inside != *frame) engine_->setFrameNow(window, inside);
        bringBack(window, screen);
    }
    emit stripsChanged();
}

void StripTiler::raiseFocused(const std::optional<QString> &key) {
    if (!key || !engine_) return;
    for (const AXWindow &w : engine_->windows()) {
        if (w.id() != *key) continue;
        focusedID_ = key;
        engine_->raise(w.pid, w.element);
        return;
    }
}

} // namespace tw
