/*
 * Keeps windows laid out in tiles: reflow() decides whether a layout is due and which windows join
 * it, then apply() works out the frames area by area and sets them one after another as a
 * coroutine. Settings are mirrored in members, read on construction and stored again by their
 * setters. While applying_ is up no second pass starts; requests made meanwhile are noted and
 * answered by endPass(). order_ holds window ids in tile order, and the stack and main-window
 * commands work by rearranging it before a reflow. Sizes that applications refuse are learned
 * during a pass and shape the next one. start() has to come first, since reflow() does nothing
 * without an engine.
 */
#include "tiling/AutoTiler.h"

#include "engine/ActivityLog.h"
#include "engine/DiagnosticsLog.h"
#include "engine/WindowEngine.h"
#include "model/Capture.h"
#include "model/Json.h"
#include "tiling/SystemHints.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace tw {

namespace key {
// These names address stored values: after a rename, what was saved under the old name is no
// longer found and the setting falls back to its default.
const QString autoTile = QStringLiteral("autoTile");
const QString tileKind = QStringLiteral("tileKind");
const QString snapping = QStringLiteral("snapping");
const QString mainShare = QStringLiteral("mainShare");
const QString overflow = QStringLiteral("overflow");
const QString windowsPerScreen = QStringLiteral("windowsPerScreen");
const QString tileAnyway = QStringLiteral("tileAnyway");
const QString tileGap = QStringLiteral("tileGap");
const QString swapNeedsCommand = QStringLiteral("swapNeedsCommand");
const QString reserveAll = QStringLiteral("reserveAll");
const QString appRules = QStringLiteral("appRules");
const QString displaySettings = QStringLiteral("displaySettings");
const QString minimumSizes = QStringLiteral("minimumSizes");
const QString maximumSizes = QStringLiteral("maximumSizes");
const QString floatedWindows = QStringLiteral("floatedWindows");
const QString tileOrder = QStringLiteral("tileOrder");
} // namespace key

namespace {

// One JSON value of any kind (null included) from stored data.
std::optional<QJsonValue> parseValue(const QByteArray &data) {
    // Blank data and a stored null differ: blank gives no value at all, while the text null gives
    // a JSON null, which is what setReserveAll() writes for no reserve.
    if (data.trimmed().isEmpty()) return std::nullopt;
    QJsonParseError error;
    // The brackets turn any single value into an array document. Data such as 1,2 parses this way
    // too, but as two items, and the size test turns it down.
    const QJsonDocument doc = QJsonDocument::fromJson("[" + data + "]", &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1) return std::nullopt;
    return doc.array().at(0);
}

QByteArray compact(const QJsonValue &value) {
    // A document holds only arrays and objects: write the value inside a list and strip the brackets.
    QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // For a null the text is [null], six characters; four taken from index 1 leave null.
    return text.mid(1, text.size() - 2);
}

bool isNumber(const QVariant &v) {
    // The stored type decides, so text that reads like a number does not count, and neither does a
    // boolean.
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// Stored integers come back as doubles after a trip through a file; a whole one still counts.
std::optional<qint64> asInteger(const QVariant &v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return v.toLongLong();
    case QMetaType::Double: {
        const double d = v.toDouble();
        // 9.0e15 lies just under 2^53, up to which a double holds whole numbers exactly, so the
        // cast loses nothing. 1234.0 gives 1234, while 1234.5 gives nothing.
        if (std::isfinite(d) && d == std::trunc(d) && std::abs(d) < 9.0e15) return qint64(d);
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

double clampShare(double share) {
    // NaN would come through std::clamp unchanged, because comparisons with it are false, so
    // anything not finite becomes the default first.
    if (!std::isfinite(share)) return AutoTiler::defaultMainShare;
    return std::clamp(share, AutoTiler::minMainShare, AutoTiler::maxMainShare);
}

double clampGap(double gap) {
    // An infinite gap gives the default as well, not the maximum.
    if (!std::isfinite(gap)) return AutoTiler::defaultGap;
    return std::clamp(gap, 0.0, AutoTiler::maxGap);
}

// A maximum window width that cannot make a sensible window is no maximum at all,
// and a tiny one is raised to something a window can still be.
DisplaySettings saneSettings(DisplaySettings s) {
    if (s.maxWindowWidth) {
        const double w = *s.maxWindowWidth;
        if (!std::isfinite(w) || w <= 0)
            s.maxWindowWidth.reset();
        else
            s.maxWindowWidth = std::max(w, AutoTiler::minMaxWindowWidth);
    }
    return s;
}

double overlap(const QRectF &a, const QRectF &b) {
    const double w = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
    const double h = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    // Both sides have to be positive: rectangles apart in both directions give two negative
    // numbers, whose product would look like a shared surface.
    return w > 0 && h > 0 ? w * h : 0.0;
}

DisplayShape detectedShape(const QRectF &r) {
    // Written as a negation so that a NaN height ends here along with zero and negative ones,
    // before the division.
    if (!(r.height() > 0)) return DisplayShape::standard;
    const double ratio = r.width() / r.height();
    // 1080 by 1920 gives 0.56 and is vertical, 2560 by 1440 gives 1.78 and is standard, 3440 by
    // 1440 gives 2.39 and is ultrawide. The limits themselves count as standard.
    if (ratio < 0.9) return DisplayShape::vertical;
    if (ratio > 2.1) return DisplayShape::ultrawide;
    return DisplayShape::standard;
}

// An infinite side passes the comparisons with zero, so the sum is tested too: it is not finite as
// soon as one side is not.
bool hasArea(const QRectF &r) { return r.width() > 0 && r.height() > 0 && std::isfinite(r.width() + r.height()); }

bool isWindowNumber(const QString &key, WindowNumber &out) {
    if (key.isEmpty()) return false;
    // toUInt() alone would also take a plus sign or spaces around the number, so the characters
    // are checked first. Digits too large for the type still fail through ok.
    for (QChar c : key)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    bool ok = false;
    out = key.toUInt(&ok, 10);
    return ok;
}

// The frame a window that sizes in steps is asked for in place of target: the
// size its steps allow there, centred in it. target itself for other windows.
QRectF fittedInSteps(WindowElements &elements, WindowEngine &engine, const AXWindow &w, const QSizeF &step,
                     const QRectF &target) {
    // Windows without steps, and those of an application the engine leaves alone, get their target
    // back before any attribute is read from them.
    if ((step.width() == 0 && step.height() == 0) || engine.leftAlone(w.pid)) return target;
    const std::optional<QSizeF> base = elements.copyAttribute(w.element, ax::resizeBase).asSize();
    if (!base) return target;
    // Whole pixels, as the window manager counts them.
    auto taken = [](double asked, double from, double step) {
        // Steps count from the base size, not from zero. Asked 1000 with base 4 and step 10, 99
        // whole steps fit, which gives 994. A size below the base is only rounded, as no step
        // applies there.
        const double whole = std::round(asked);
        if (step <= 1 || whole < from) return whole;
        return from + std::floor((whole - from) / step) * step;
    };
    const QSizeF size(taken(target.width(), base->width(), step.width()),
                      taken(target.height(), base->height(), step.height()));
    // With 1000 asked and 994 taken dw is 6, and the window starts 3 further right. Rounding can
    // make a side slightly larger than the target; the max below then keeps the offset at 0
    // instead of shifting the window outwards.
    const double dw = target.width() - size.width(), dh = target.height() - size.height();
    if (dw < 2 && dh < 2) return target; // it fills its tile
    return {target.x() + std::floor(std::max(dw, 0.0) / 2), target.y() + std::floor(std::max(dh, 0.0) / 2),
            size.width(), size.height()};
}

} // namespace

// ---------------------------------------------------------------- creation

AutoTiler::AutoTiler(const Platform &platform, DiagnosticsLog *log, QObject *parent)
    : QObject(parent), p_(platform), log_(log) {
    // The members are assigned directly here, so no change signal goes out and no layout is asked
    // for.
    readSettings();
}

// Lowered before anything is cancelled: posted callbacks and waiting coroutines hold their own
// copy of this pointer and look at it before they touch a member of an object that may be gone.
AutoTiler::~AutoTiler() {
    *alive_ = false;
    stageManagerWatch_.cancel();
    // A pass still waiting on the engine resumes at the next loop turn and ends.
    stopping_.cancel();
    passEnd_.cancel();
}

// Each setting falls back by itself when it is absent or unreadable, so one damaged entry does not
// cost the others.
void AutoTiler::readSettings() {
    const Settings &s = *p_.settings;
    order_ = s.textList(key::tileOrder).value_or(QStringList{});
    isOn_ = s.boolValue(key::autoTile).value_or(false);
    kind_ = tileKindFromText(s.text(key::tileKind).value_or(QString())).value_or(TileKind::grid);
    snapping_ = s.boolValue(key::snapping).value_or(false);
    mainShare_ = clampShare(s.doubleValue(key::mainShare).value_or(defaultMainShare));
    overflow_ = overflowFromText(s.text(key::overflow).value_or(QString())).value_or(Overflow::stack);
    // Clamped while still 64 bits wide, so a huge stored number becomes the maximum and does not
    // wrap in the conversion to int. 0 sets no limit beyond the one slotCount() has for the
    // layout.
    windowsPerScreen_ = int(std::clamp<qint64>(s.intValue(key::windowsPerScreen).value_or(0), 0, maxWindowsPerScreen));
    const QStringList anyway = s.textList(key::tileAnyway).value_or(QStringList{});
    tileAnyway_ = QSet<QString>(anyway.begin(), anyway.end());
    gap_ = clampGap(s.doubleValue(key::tileGap).value_or(defaultGap));
    swapNeedsCommand_ = s.boolValue(key::swapNeedsCommand).value_or(false);

    reserveAll_.reset();
    if (const auto data = s.data(key::reserveAll)) {
        // A stored null means no reserve, and data that cannot be read ends the same way.
        if (const auto value = parseValue(*data); value && !value->isNull()) {
            try {
                reserveAll_ = reserveFromJson(*value);
            } catch (const JsonError &) {
            }
        }
    }

    rules_.clear();
    if (const auto data = s.data(key::appRules)) {
        try {
            // Filled aside and taken over at the end: one unreadable rule throws, and then none
            // apply rather than the part read so far. If an application occurs twice, the later
            // rule replaces the earlier one.
            Rules rules;
            const auto value = parseValue(*data);
            if (!value) throw JsonError("unreadable");
            for (const QJsonValue &item : json::array(*value, QStringLiteral("The rules"))) {
                const AppRule rule = appRuleFromJson(item);
                rules.insert(rule.bundleID, rule.action);
            }
            rules_ = rules;
        } catch (const JsonError &) {
        }
    }

    displaySettings_.clear();
    if (const auto data = s.data(key::displaySettings)) {
        try {
            // All or nothing, as for the rules. Widths pass through saneSettings() here as well as
            // in setSettingsForDisplay(), so stored values keep to the same limits as chosen ones.
            QMap<QString, DisplaySettings> map;
            const auto value = parseValue(*data);
            if (!value) throw JsonError("unreadable");
            const QJsonObject o = json::object(*value, QStringLiteral("The display settings"));
            for (auto it = o.begin(); it != o.end(); ++it)
                map.insert(it.key(), saneSettings(displaySettingsFromJson(it.value())));
            displaySettings_ = map;
        } catch (const JsonError &) {
        }
    }

    // A value that is not a list of numbers discards the whole dictionary. A list of numbers with
    // the wrong length gets past this test and is skipped alone in sizesFromDefaults().
    auto sizes = [&s](const QString &k) {
        const QVariantMap dict = s.dictionary(k).value_or(QVariantMap{});
        for (const QVariant &v : dict) {
            if (v.typeId() != QMetaType::QVariantList) return Sizes{};
            for (const QVariant &n : v.toList())
                if (!isNumber(n)) return Sizes{};
        }
        return sizesFromDefaults(dict);
    };
    minimumSizes_ = sizes(key::minimumSizes);
    maximumSizes_ = sizes(key::maximumSizes);
}

AutoTiler::Sizes AutoTiler::sizesFromDefaults(const QVariantMap &dictionary) {
    Sizes out;
    for (auto it = dictionary.begin(); it != dictionary.end(); ++it) {
        // Takes what it can: an entry that is not exactly two numbers, width then height as
        // saveSizes() writes them, is left out and the rest are kept.
        if (it->typeId() != QMetaType::QVariantList) continue;
        const QVariantList list = it->toList();
        if (list.size() != 2 || !isNumber(list[0]) || !isNumber(list[1])) continue;
        out.insert(it.key(), QSizeF(list[0].toDouble(), list[1].toDouble()));
    }
    return out;
}

void AutoTiler::start(WindowEngine *engine) {
    // A second call must do nothing, or the signals would be connected twice and each event
    // answered twice.
    if (started_) return;
    started_ = true;
    engine_ = engine;

    // Maps window ids to process ids. A single value that is not a whole number discards the lot.
    QHash<QString, qint64> stored;
    for (const auto &[k, v] : p_.settings->dictionary(key::floatedWindows).value_or(QVariantMap{}).asKeyValueRange()) {
        const auto pid = asInteger(v);
        if (!pid) {
            stored.clear();
            break;
        }
        stored.insert(k, *pid);
    }
    QSet<QString> restored;
    if (engine_) {
        // The listing has to be current before the stored ids are compared with it.
        engine_->refresh();
        for (const AXWindow &w : engine_->windows()) {
            const auto it = stored.constFind(w.id());
            // Id and process must both match, so a window of another process that now carries a
            // stored id does not come up floating.
            if (it != stored.constEnd() && *it == w.pid) restored.insert(w.id());
        }
    }
    setFloated(restored);

    // Connected after the refresh above, so changes which that refresh reports at once do not
    // schedule a layout of their own.
    followEngine();
    if (p_.displays)
        connect(p_.displays, &Displays::reconfigured, this, [this] {
            ++screensChanged_;
            emit screensChangedChanged();
        });

    stageManagerWasOn_ = stageManagerOn(*p_.settings);
    // The setting is polled, so a switch of Stage Manager can take about two seconds to show in
    // the layout. The returned watch has to be cancelled in the destructor.
    stageManagerWatch_ = p_.clock->every(Millis(2000), [this, alive = alive_] {
        if (*alive) checkStageManager();
    });

    // The stored setting turns tiling on without its reaction, and an unforced
    // reflow takes only known windows and the frontmost application's: the
    // first layout after start takes every tileable window.
    if (isOn_)
        p_.clock->post([this, alive = alive_] {
            if (*alive && !laidOut_) reflow(true);
        });

    if (p_.input) {
        // mouseHandler_ is looked up at each event, so a handler set after start() is used too,
        // and without one the events are dropped.
        monitor_ = connect(p_.input, &Input::globalEvent, this, [this](const MouseEvent &event) {
            if (event.kind != MouseEventKind::leftDown && event.kind != MouseEventKind::leftUp &&
                event.kind != MouseEventKind::leftDragged)
                return;
            if (mouseHandler_)
                mouseHandler_(event.kind, event.modifiers & modifier::shift, event.modifiers & modifier::command,
                              event.onFrame);
        });
    }
}

void AutoTiler::followEngine() {
    if (!engine_) return;
    connect(engine_, &WindowEngine::changeCountChanged, this, [this] {
        // Noted at once and not in the posted reflow: by the time that runs another application
        // may be in front, and this one's new window would not be let in.
        noteFront();
        // Changes until the posted reflow runs collapse into that one.
        if (followScheduled_) return;
        followScheduled_ = true;
        p_.clock->post([this, alive = alive_] {
            if (!*alive) return;
            // Lowered before the reflow, so a change reported while it runs schedules another one
            // and is not lost.
            followScheduled_ = false;
            reflow(false);
        });
    });
    if (p_.workspace)
        connect(p_.workspace, &Workspace::notified, this, [this](WorkspaceEvent event, Pid pid) {
            // An application that comes forward had its turn at the front, even
            // when another follows before the engine tells of the change: a
            // window that never takes the focus is its application's front only
            // for the moment it maps, before the engine has listed it. A new
            // application comes forward with its first window, though in a
            // burst the window manager may hand the focus on before that is seen.
            if ((event == WorkspaceEvent::didActivateApplication || event == WorkspaceEvent::didLaunchApplication) &&
                pid > 0)
                frontSince_.insert(pid);
            else if (event == WorkspaceEvent::didTerminateApplication)
                frontSince_.remove(pid);
        });
}

// frontSince_ gathers the applications that were in front since their windows were last listed. An
// unforced reflow() lets their new windows join, and drops a process from the set once the engine
// lists a window of it.
void AutoTiler::noteFront() {
    if (!p_.workspace) return;
    if (const std::optional<Pid> front = p_.workspace->frontmostApplication()) frontSince_.insert(*front);
}

// Both directions need a forced reflow: when Stage Manager comes on, reflow() sets the pause, and
// when it goes off, reflow() lifts the pause and lays everything out again.
void AutoTiler::checkStageManager() {
    const bool now = stageManagerOn(*p_.settings);
    if (now == stageManagerWasOn_) return;
    reflow(true);
    stageManagerWasOn_ = now;
}

// ---------------------------------------------------------------- settings

void AutoTiler::setIsOn(bool on) {
    // Setting the present value again still stores it and asks for a layout, and calls onTurnedOn
    // if it is on; the signal, the log entry and the turning-off steps depend on a real change.
    const bool old = isOn_;
    isOn_ = on;
    p_.settings->set(key::autoTile, on);
    if (old != on) {
        emit isOnChanged();
        if (log_) log_->logDiagnostic(on ? QStringLiteral("Auto-tile on") : QStringLiteral("Auto-tile off"));
    }
    if (on) {
        if (onTurnedOn) onTurnedOn();
    } else if (old) {
        // A running pass holds its own copy of the token and ends at its next check. The fresh
        // token put in place right away serves later passes without bringing the cancelled one
        // back to life.
        passEnd_.cancel();
        passEnd_ = CancelToken();
        if (onTurnedOff) onTurnedOff();
    }
    // With tiling off this request leads to arrangeFixed(), so windows with a fixed rule are put
    // in their slots even then.
    reflow(true);
}

void AutoTiler::setKind(TileKind kind) {
    // The layout is asked for even when the kind is the same, so picking the present one again
    // puts moved windows back in their tiles.
    const bool changed = kind_ != kind;
    kind_ = kind;
    p_.settings->set(key::tileKind, tileKindText(kind));
    if (changed) emit kindChanged();
    reflow(true);
}

void AutoTiler::setSnapping(bool on) {
    // No layout is asked for, as the layout pass does not depend on snapping.
    const bool changed = snapping_ != on;
    snapping_ = on;
    p_.settings->set(key::snapping, on);
    if (changed) emit snappingChanged();
}

void AutoTiler::setMainShare(double share) {
    // Clamped before the comparison: a request beyond a limit already reached counts as no change
    // and emits nothing.
    share = clampShare(share);
    const bool changed = mainShare_ != share;
    mainShare_ = share;
    p_.settings->set(key::mainShare, share);
    if (changed) emit mainShareChanged();
    reflow(true);
}

void AutoTiler::setOverflow(Overflow overflow) {
    const bool changed = overflow_ != overflow;
    overflow_ = overflow;
    p_.settings->set(key::overflow, overflowText(overflow));
    if (changed) emit overflowChanged();
    reflow(true);
}

void AutoTiler::setWindowsPerScreen(int count) {
    count = std::clamp(count, 0, maxWindowsPerScreen);
    const bool changed = windowsPerScreen_ != count;
    windowsPerScreen_ = count;
    p_.settings->set(key::windowsPerScreen, qint64(count));
    if (changed) emit windowsPerScreenChanged();
    reflow(true);
}

void AutoTiler::setGap(double gap) {
    gap = clampGap(gap);
    const bool changed = gap_ != gap;
    gap_ = gap;
    p_.settings->set(key::tileGap, gap);
    if (changed) emit gapChanged();
    reflow(true);
}

void AutoTiler::setSwapNeedsCommand(bool on) {
    const bool changed = swapNeedsCommand_ != on;
    swapNeedsCommand_ = on;
    p_.settings->set(key::swapNeedsCommand, on);
    if (changed) emit swapNeedsCommandChanged();
}

void AutoTiler::setReserveAll(const std::optional<Reserve> &reserve) {
    const bool changed = reserveAll_ != reserve;
    reserveAll_ = reserve;
    // No reserve is stored as a JSON null. If the reserve cannot be written as JSON, the key is
    // removed, while the member keeps the value for as long as the object lives.
    try {
        p_.settings->set(key::reserveAll,
                         compact(reserve ? QJsonValue(toJson(*reserve)) : QJsonValue(QJsonValue::Null)));
    } catch (const JsonError &) {
        p_.settings->remove(key::reserveAll);
    }
    if (changed) emit reserveAllChanged();
    reflow(true);
}

void AutoTiler::setHeld(bool held) {
    // The hold stops new layouts, not a pass already under way. What was asked for while held is
    // not remembered; the forced reflow on release makes up for it.
    const bool changed = held_ != held;
    held_ = held;
    if (changed) emit heldChanged();
    if (!held) reflow(true);
}

void AutoTiler::setOnlyApps(const std::optional<QSet<QString>> &apps) {
    // Neither stored nor laid out: isTileable() applies the new limit at the next layout. No set
    // means no limit, while an empty set keeps all windows out of tiling.
    const bool changed = onlyApps_ != apps;
    onlyApps_ = apps;
    if (changed) emit onlyAppsChanged();
}

void AutoTiler::setRules(const Rules &rules) {
    // Replaces the rules in memory alone. setRule() is the way that also stores them and lays the
    // windows out.
    const bool changed = rules_ != rules;
    rules_ = rules;
    if (changed) emit rulesChanged();
}

QList<AppRule> AutoTiler::rulesList() const {
    QList<AppRule> list;
    for (auto it = rules_.begin(); it != rules_.end(); ++it)
        list << AppRule{it.key(), it.value()};
    return list;
}

void AutoTiler::setSuspended(bool suspended) {
    const bool changed = suspended_ != suspended;
    suspended_ = suspended;
    if (changed) emit suspendedChanged();
    reflow(true);
    // reflow() reaches its own setPaused() only when tiling is on and nothing holds it up. Held,
    // dragging or in the middle of a pass it returns earlier, so the reason is set here as well.
    if (suspended) setPaused(pausedByApp);
}

void AutoTiler::setPaused(const std::optional<QString> &reason) {
    if (paused_ == reason) return;
    paused_ = reason;
    emit pausedChanged();
}

void AutoTiler::setFloated(const QSet<QString> &floated) {
    if (floated == floated_) return;
    floated_ = floated;
    // Ids are stored with their process, which start() compares, and those the engine does not
    // list are left out.
    QVariantMap stored;
    if (engine_)
        for (const AXWindow &w : engine_->windows())
            if (floated_.contains(w.id())) stored.insert(w.id(), qint64(w.pid));
    p_.settings->set(key::floatedWindows, stored);
}

void AutoTiler::setOrder(const QStringList &order) {
    // Each layout ends up here, so an unchanged order is not written to the store again.
    if (order == order_) return;
    order_ = order;
    p_.settings->set(key::tileOrder, order_);
}

QStringList AutoTiler::tiledInOrder() const {
    QStringList out;
    // order_ also keeps the places of windows that are not tiled at present, such as minimized
    // ones; the commands need the tiled ones alone, in the same order.
    for (const QString &k : order_)
        if (tiled_.contains(k)) out << k;
    return out;
}

void AutoTiler::saveRules() {
    QList<AppRule> list = rulesList();
    // Sorted by application, so the same rules give the same text whatever order the container
    // hands them out in.
    std::stable_sort(list.begin(), list.end(),
                     [](const AppRule &a, const AppRule &b) { return a.bundleID < b.bundleID; });
    try {
        QJsonArray array;
        for (const AppRule &r : list)
            array.append(toJson(r));
        p_.settings->set(key::appRules, compact(array));
    } catch (const JsonError &) {
        p_.settings->remove(key::appRules);
    }
}

void AutoTiler::saveDisplaySettings() {
    try {
        QJsonObject o;
        for (auto it = displaySettings_.begin(); it != displaySettings_.end(); ++it)
            o.insert(it.key(), toJson(*it));
        p_.settings->set(key::displaySettings, compact(o));
    } catch (const JsonError &) {
        p_.settings->remove(key::displaySettings);
    }
}

void AutoTiler::saveTileAnyway() { p_.settings->set(key::tileAnyway, tileAnywayList()); }

void AutoTiler::saveSizes() {
    auto dictionary = [](const Sizes &sizes) {
        QVariantMap out;
        for (auto it = sizes.begin(); it != sizes.end(); ++it)
            out.insert(it.key(), QVariantList{it->width(), it->height()});
        return out;
    };
    p_.settings->set(key::minimumSizes, dictionary(minimumSizes_));
    p_.settings->set(key::maximumSizes, dictionary(maximumSizes_));
}

void AutoTiler::recordNewWindows(int count) { ActivityLog::record(*p_.settings, *p_.clock, 0, count); }

void AutoTiler::beep() {
    if (p_.feedback) p_.feedback->beep();
}

void AutoTiler::clearDragStart() {
    dragStart_.clear();
    if (!dragReflowPending_) return;
    // On the next turn: a drop that re-lays out itself right after this
    // covers it, and it is not laid out twice.
    p_.clock->post([this, alive = alive_] {
        // The flag is read and cleared last. If another drag has begun by now, the test stops
        // before it and the request stays for the end of that drag; if a forced reflow ran in
        // between, the flag is already down and nothing happens.
        if (*alive && !dragInProgress() && std::exchange(dragReflowPending_, false)) reflow(true);
    });
}

// ---------------------------------------------------------------- reflow

bool AutoTiler::isTileable(const AXWindow &w) const {
    if (floated_.contains(w.id())) return false;
    if (w.minimized || w.appHidden) return false;
    // A rule of any kind keeps the application out of tiling, fixed ones too: those windows are
    // placed by placeFixedRuleWindows() instead.
    if (w.bundleID && rules_.contains(*w.bundleID)) return false;
    // While a limit is set, a window without a bundle id cannot be matched to it and stays out.
    if (onlyApps_ && (!w.bundleID || !onlyApps_->contains(*w.bundleID))) return false;
    if (!w.resizable) return false;
    if (w.fullScreen) return false;
    // Tile-anyway lifts this one ban. A window floated by hand or an application with a rule has
    // already been turned away above.
    if (w.bundleID && !tileAnyway_.contains(*w.bundleID) && defaultFloatingApps().contains(*w.bundleID)) return false;
    return true;
}

void AutoTiler::reflow(bool force) {
    // A forced reflow lays out even if the tiled windows are the same and lets in each tileable
    // window. An unforced one answers engine changes: it is choosier about new windows and stops
    // when the set has not changed. A request that comes during a pass is noted, with the
    // application in front at this moment.
    if (applying_) {
        noteFront();
        if (force) {
            reflowPending_ = true;
            dragReflowPending_ = false; // the pass's end asks again
        } else {
            unforcedPending_ = true;
        }
        return;
    }
    if (held_) return;
    if (dragInProgress()) {
        // A layout picked or a Scene tidied while the button is down is laid
        // out when the drag ends; engine changes are seen again by then.
        if (force) dragReflowPending_ = true;
        return;
    }
    // This request covers the one a drag had put off, so clearDragStart() does not repeat it.
    if (force) dragReflowPending_ = false;
    if (!engine_) return;
    if (!isOn_) {
        arrangeFixed(force);
        return;
    }

    std::optional<QString> reason;
    if (suspended_)
        reason = pausedByApp;
    else if (stageManagerOn(*p_.settings))
        reason = pausedByStageManager;
    // Setting an empty reason is what lifts an earlier pause, so this runs on the way to a normal
    // layout too.
    setPaused(reason);
    if (paused_) return;

    const std::optional<Pid> front = p_.workspace ? p_.workspace->frontmostApplication() : std::nullopt;
    const QList<AXWindow> windows = engine_->windows();
    const QSet<QString> oldOrder(order_.begin(), order_.end());

    QList<AXWindow> candidates;
    QStringList ids;
    QSet<QString> listed;
    QList<AXWindow> fixedWindows;
    for (const AXWindow &w : windows) {
        const QString id = w.id();
        listed.insert(id);
        if (w.bundleID) {
            // Collected before the tileable test, which turns away every window with a rule;
            // apply() places these after the tiles.
            const auto rule = rules_.constFind(*w.bundleID);
            if (rule != rules_.constEnd() && rule->isFixed()) fixedWindows << w;
        }
        if (!isTileable(w)) continue;
        // Without force a window joins if it already has a place in the order, was tiled earlier
        // and is back, belongs to the application in front, or to one that was in front since.
        // Others stay where they are until a forced layout.
        if (!force && !oldOrder.contains(id) && !away_.contains(id) && !(front && w.pid == *front) &&
            !frontSince_.contains(w.pid))
            continue;
        candidates << w;
        ids << id;
    }
    // An application whose window the engine has yet to list keeps its turn
    // for that window: a layout of other windows may run in between.
    for (const AXWindow &w : windows)
        frontSince_.remove(w.pid);

    // A floated window that the engine no longer lists is forgotten here, in the store as well.
    setFloated(floated_ & listed);

    const QSet<QString> idSet(ids.begin(), ids.end());
    // Comes after the upkeep of frontSince_ and floated_, which is due even when no layout
    // follows. As the sets hold ids and not frames, a window that merely moved is not put back by
    // an unforced reflow.
    if (!force && idSet == tiled_) return;
    tiled_ = idSet;

    QStringList newIDs;
    for (const QString &id : ids)
        if (!oldOrder.contains(id) && !newIDs.contains(id)) newIDs << id;
    if (!newIDs.isEmpty()) recordNewWindows(int(newIDs.size()));

    // Windows still listed that had a place but are not tiled now, such as minimized ones. With A
    // away, B and C in the order, B tiled and all three listed, the result is A and C. On their
    // return they join without being in front.
    away_ = ((away_ | oldOrder) - idSet) & listed;
    // A window floated on purpose is not waiting to come back.
    away_ -= floated_;

    const QSet<WindowNumber> live = WindowEngine::allWindowIDs(p_);
    QStringList newOrder;
    for (const QString &k : order_) {
        WindowNumber n = 0;
        // A window not tiled now keeps its place while its number is still in use, so a minimized
        // one returns to its old tile. A key that is not a plain number stays only as long as it
        // is tiled.
        if (idSet.contains(k) || (isWindowNumber(k, n) && live.contains(n))) newOrder << k;
    }
    // New windows go last, so those already laid out keep their order and a newcomer takes the
    // next slot or joins the overflow.
    newOrder << newIDs;
    setOrder(newOrder);

    // Has to be up before the call: apply() returns at its first wait with the pass still going.
    // endPass() or passCut() lowers it again.
    applying_ = true;
    laidOut_ = true;
    apply(candidates, engine_, fixedWindows);
}

void AutoTiler::arrangeFixed(bool force) {
    // With tiling off, windows with a fixed rule are still put in their slots, under the same two
    // pauses as tiling.
    if (suspended_) return;
    if (stageManagerOn(*p_.settings)) return;
    QList<AXWindow> fixed;
    for (const AXWindow &w : engine_->windows()) {
        if (w.minimized || w.appHidden || !w.bundleID) continue;
        const auto rule = rules_.constFind(*w.bundleID);
        if (rule != rules_.constEnd() && rule->isFixed()) fixed << w;
    }
    QList<AXWindow> toPlace;
    QSet<QString> keys;
    for (const AXWindow &w : fixed) {
        // Without force only windows not seen in the last run are placed, so one the user has
        // moved since stays where it was put.
        if (force || !heldInSpot_.contains(w.id())) toPlace << w;
        keys.insert(w.id());
    }
    // Replaced, not added to: a window that is minimized or closed drops out and is placed again
    // when it returns.
    heldInSpot_ = keys;
    if (toPlace.isEmpty()) return;
    applying_ = true;
    applyFixed(toPlace, engine_);
}

// ---------------------------------------------------------------- layout pass

QCoro::Task<bool> AutoTiler::setFrame(QPointer<WindowEngine> engine, const AXWindow &window, QRectF target) {
    // A target without area is turned down here, so the engine is never asked by this class to
    // squeeze a window to nothing.
    if (!engine || !hasArea(target)) co_return false;
    co_return co_await engine->setFrame(window, target, passEnd_);
}

QCoro::Task<> AutoTiler::apply(QList<AXWindow> candidates, QPointer<WindowEngine> engine,
                               QList<AXWindow> fixedWindows) {
    // Both are copied for use after the waits: by then the object may be gone, or setIsOn() may
    // have put a new token in passEnd_ that says nothing about this pass.
    const auto alive = alive_;
    const CancelToken pass = passEnd_;
    const QList<Display> areaList = areas();
    bool learned = false;

    QHash<QString, qsizetype> byKey;
    // Filled from the back, so if two candidates share an id the first one stands.
    for (qsizetype i = candidates.size() - 1; i >= 0; --i)
        byKey.insert(candidates[i].id(), i);
    // A window's area is judged once, on its listing-time frame.
    QHash<QString, QString> bestArea;
    for (const AXWindow &w : candidates)
        if (const auto a = areaForRect(areaList, w.frame)) bestArea.insert(w.id(), a->uuid);

    for (const Display &area : areaList) {
        if (passCut(engine, &pass)) co_return;
        const DisplaySettings settings = settingsForDisplay(baseDisplayKey(area.uuid));
        if (!settings.tiling) continue;

        QList<AXWindow> windows;
        QSet<QString> taken;
        // Walking order_ and not the candidates is what gives each window its slot: the first one
        // found for an area gets the first frame. The taken set guards against an id that occurs
        // twice in the order.
        for (const QString &k : std::as_const(order_)) {
            const auto it = byKey.constFind(k);
            if (it == byKey.constEnd() || taken.contains(k)) continue;
            taken.insert(k);
            if (bestArea.value(k) == area.uuid) windows << candidates[*it];
        }
        if (windows.isEmpty()) continue;

        const TileKind kind = kindForArea(area);
        auto minimumOf = [this](const AXWindow &w) -> std::optional<QSizeF> {
            if (!w.bundleID) return std::nullopt;
            const auto it = minimumSizes_.constFind(*w.bundleID);
            if (it == minimumSizes_.constEnd()) return std::nullopt;
            return *it;
        };

        QList<int> kept;
        for (int i = 0; i < windows.size(); ++i)
            kept << i;
        int slotTotal = 0;
        QList<QRectF> frames;
        // Lays out the windows still kept, drops the first that does not fit its slot and tries
        // again, as fewer windows can mean larger slots or a waiting window moving up. If the
        // second of three fails, kept goes from 0, 1, 2 to 0, 2. One window leaves per round, so
        // the loop ends at the latest with none.
        for (;;) {
            slotTotal = std::min(slotCount(kind), int(kept.size()));
            MinimumSizes mins;
            for (int k = 0; k < slotTotal; ++k)
                mins << minimumOf(windows[kept[k]]);
            frames = tileFrames(slotTotal, kind, mins, area.visible, gap_, mainShare_);
            if (settings.maxWindowWidth)
                for (QRectF &f : frames)
                    if (f.width() > *settings.maxWindowWidth) {
                        // The slot is narrowed about its centre. setX() moves the left edge and
                        // leaves the right one, so the width has to be set after it. A slot 1600
                        // wide at 0 with a maximum of 1200 has its middle at 800 and ends up at
                        // 200, 1200 wide.
                        const double mid = f.center().x();
                        f.setX(mid - *settings.maxWindowWidth / 2);
                        f.setWidth(*settings.maxWindowWidth);
                    }
            if (slotTotal == 0) break;
            // Only windows that have a slot of their own are checked against their learned
            // minimum, with one pixel of slack. Those waiting behind the last slot are not.
            int failed = -1;
            for (int k = 0; k < slotTotal && failed < 0; ++k) {
                // A slot squeezed to nothing fits no window, whatever it has learned.
                if (!hasArea(frames[k]))
                    failed = k;
                else if (const auto m = mins[k];
                         m && (m->width() > frames[k].width() + 1 || m->height() > frames[k].height() + 1))
                    failed = k;
            }
            if (failed < 0) break;
            kept.removeAt(failed);
        }

        // An entry stays empty for a window dropped above or whose frame came out without area;
        // such a window is centred below instead of tiled.
        QList<std::optional<QRectF>> targets(windows.size());
        for (int j = 0; j < kept.size(); ++j) {
            // Windows past the last slot share it, each one deeper. With 4 slots and 6 windows, j
            // of 3, 4 and 5 all give slot 3, at depths 0, 1 and 2.
            const int s = std::min(j, slotTotal - 1);
            const int depth = std::max(0, j - (slotTotal - 1));
            QRectF t;
            if (depth == 0) {
                t = frames[s];
            } else {
                QRectF base = frames[s];
                double k = depth * 24.0;
                // The overflow goes to the middle two thirds of the area: 1200 by 900 gives a base
                // of 800 by 600 at 200, 150. The first window there has no tile to clear, so its
                // offset starts at 0, one depth less than in a stack.
                if (overflow_ == Overflow::centre) {
                    const QRectF &a = area.visible;
                    base = QRectF(a.x() + a.width() / 6, a.y() + a.height() / 6, a.width() - a.width() / 3,
                                  a.height() - a.height() / 3);
                    k = (depth - 1) * 24.0;
                }
                // The offset stops at a third of the shorter side, so deep stacks stay usable. On
                // a 900 by 600 base depth 8 gives 192, and from depth 9 on it stays at 200. The
                // bottom right corner does not move.
                k = std::min({base.width() / 3, base.height() / 3, k});
                t = QRectF(base.x() + k, base.y() + k, base.width() - k, base.height() - k);
            }
            if (hasArea(t)) targets[kept[j]] = t;
        }

        for (int i = 0; i < windows.size(); ++i) {
            // The previous turn may have waited. alive comes first, because passCut() touches
            // members and must not be called on an object that is gone.
            if (!*alive || passCut(engine, &pass)) co_return;
            const AXWindow &w = windows[i];
            const QString id = w.id();
            // Gone since the listing (a burst of closings): asked nothing, as
            // the reflow its closing asked for runs after this pass.
            if (!engine->frame(w)) continue;
            if (!targets[i]) {
                // A window without a slot is centred once. floating_ remembers that, so later
                // passes leave it where the user puts it, until it gets a tile again and the mark
                // is taken off.
                if (floating_.contains(id)) continue;
                floating_.insert(id);
                const auto current = engine->frame(w);
                if (!current) continue;
                const QPointF mid = area.visible.center();
                const QRectF centred(mid.x() - current->width() / 2, mid.y() - current->height() / 2, current->width(),
                                     current->height());
                co_await setFrame(engine, w, centred);
                if (!*alive || passCut(engine, &pass)) co_return;
                engine->raiseWithinApp(w);
                continue;
            }
            floating_.remove(id);
            QRectF target = *targets[i];
            if (w.bundleID) {
                if (const auto max = maximumSizes_.constFind(*w.bundleID); max != maximumSizes_.constEnd()) {
                    // An application known to refuse larger sizes is asked for no more than its
                    // maximum, centred in the tile; 0 means nothing is known for that side. Edges
                    // round outwards to whole pixels: in a tile 1000 wide at 0, a maximum of 801
                    // gives edges at 99 and 901.
                    const double width = std::min(max->width() > 0 ? max->width() : target.width(), target.width());
                    const double height =
                        std::min(max->height() > 0 ? max->height() : target.height(), target.height());
                    const QPointF c = target.center();
                    const double x = std::floor(c.x() - width / 2), y = std::floor(c.y() - height / 2);
                    const double right = std::ceil(c.x() + width / 2), bottom = std::ceil(c.y() + height / 2);
                    target = QRectF(x, y, right - x, bottom - y);
                }
            }
            // Asked at once for what its steps allow, a terminal is placed by
            // one request: no move to centre it after the check.
            if (p_.elements) target = fittedInSteps(*p_.elements, *engine, w, resizeIncrement(*engine, w), target);
            bool ok = co_await setFrame(engine, w, target);
            if (!*alive || passCut(engine, &pass)) co_return;
            std::optional<QRectF> centred = centredInSteps(*engine, w, target);
            // One more try, for a window that is still there and ended neither on the target nor
            // within a step of it.
            if (!ok && !centred && engine->frame(w)) {
                ok = co_await setFrame(engine, w, target);
                if (!*alive || passCut(engine, &pass)) co_return;
                centred = centredInSteps(*engine, w, target);
            }
            if (centred) {
                // Up to one step short is the window's own rounding, not a refusal.
                // Its size is kept, so a move centres it without a second paced setting.
                engine->move(w, centred->topLeft());
                continue;
            }
            // Learning waits until the second try has failed too, and needs a bundle id, as sizes
            // are kept per application.
            if (!ok && w.bundleID) learnFrom(w, target, learned);
        }
    }

    // Part of the same pass, so applying_ stays up until these are placed and no reflow starts
    // between the tiles and them.
    co_await placeFixedRuleWindows(fixedWindows, engine);
    if (!*alive || passCut(engine, &pass)) co_return;
    endPass(learned);
}

QSizeF AutoTiler::resizeIncrement(WindowEngine &engine, const AXWindow &w) {
    const auto step = engine.resizeIncrement(w);
    // A side of 0 stands for free sizing, which is what the callers test for; an unknown or
    // non-finite step gives 0 on both sides.
    if (!step || !std::isfinite(step->width()) || !std::isfinite(step->height())) return {};
    // Steps of one pixel or less size freely; a step beyond a screen is no step.
    auto side = [](double v) { return v > 1 && v <= 4096 ? v : 0.0; };
    return {side(step->width()), side(step->height())};
}

std::optional<QRectF> AutoTiler::centredInSteps(WindowEngine &engine, const AXWindow &w, const QRectF &target) const {
    const QSizeF step = resizeIncrement(engine, w);
    if (step.width() == 0 && step.height() == 0) return std::nullopt;
    const auto actual = engine.frame(w);
    if (!actual) return std::nullopt;
    const double dw = target.width() - actual->width(), dh = target.height() - actual->height();
    // Up to 2 pixels too large or less than a step too small counts as rounding. With step 18, a
    // target 1000 wide and a window of 990, dw is 10 and the window moves 5 to the right. No
    // result does not mean a refusal: it also stands for no steps, a window gone, or one that
    // fills its tile.
    auto withinAStep = [](double shortBy, double step) { return shortBy >= -2 && shortBy < std::max(step, 2.0); };
    if (!withinAStep(dw, step.width()) || !withinAStep(dh, step.height())) return std::nullopt;
    if (dw < 2 && dh < 2) return std::nullopt; // it fills its tile
    return QRectF(target.x() + std::floor(std::max(dw, 0.0) / 2), target.y() + std::floor(std::max(dh, 0.0) / 2),
                  actual->width(), actual->height());
}

void AutoTiler::learnFrom(const AXWindow &w, const QRectF &target, bool &learned) {
    const auto actual = engine_ ? engine_->frame(w) : std::nullopt;
    if (!actual) return;
    // Not at the corner asked for, it took none of the frame yet (a busy
    // window manager acts later): its size says nothing of what it refuses.
    if (std::abs(actual->x() - target.x()) > 2 || std::abs(actual->y() - target.y()) > 2) return;
    // Read without a test: the caller has to make sure the window has a bundle id.
    const QString &bundle = *w.bundleID;
    // Less than one resize step off is the window's rounding: nothing to learn on that side.
    const QSizeF step = resizeIncrement(*engine_, w);
    // A difference counts when it is beyond the tolerance and at least a whole step. With step 18
    // a window 12 pixels too wide teaches nothing; without steps the tolerance alone decides.
    auto off = [](double by, double tolerance, double step) { return by > tolerance && by >= step; };
    // Larger than asked means the window would not shrink further: asked for 500 and found at 640,
    // it has a minimum width of 640.
    const bool wider = off(actual->width() - target.width(), 2, step.width()),
               taller = off(actual->height() - target.height(), 2, step.height());
    // Only a size not known before asks for another pass: the same refusal
    // again would lay the same frames out forever.
    const auto remember = [&](Sizes &sizes, auto change) {
        const auto known = sizes.constFind(bundle);
        // A size not known yet starts at 0 by 0, where 0 means nothing learned for that side. A
        // change to one side keeps what is known of the other.
        QSizeF m = known != sizes.constEnd() ? *known : QSizeF(0, 0);
        change(m);
        if (known != sizes.constEnd() && *known == m) return;
        sizes.insert(bundle, m);
        learned = true;
    };
    if (wider || taller)
        remember(minimumSizes_, [&](QSizeF &m) {
            // A minimum only grows here, so windows of one application with different limits
            // settle on the largest and do not take turns asking for new passes.
            if (wider) m.setWidth(std::max(m.width(), actual->width()));
            if (taller) m.setHeight(std::max(m.height(), actual->height()));
        });
    // Falling short needs more than 16 pixels to count as a maximum, while 2 pixels over the
    // target already count towards a minimum.
    const bool narrower = off(target.width() - actual->width(), 16, step.width()),
               shorter = off(target.height() - actual->height(), 16, step.height());
    if (narrower || shorter)
        remember(maximumSizes_, [&](QSizeF &m) {
            // Unlike a minimum, a maximum is replaced by the latest size found, whether larger or
            // smaller.
            if (narrower) m.setWidth(actual->width());
            if (shorter) m.setHeight(actual->height());
        });
}

bool AutoTiler::passCut(const QPointer<WindowEngine> &engine, const CancelToken *pass) {
    // True tells the caller to return at once: the pass has been wound up here, and calling
    // endPass() again would run waiting requests twice. A cancelled token still lets those run; a
    // stop or a vanished engine drops the forced one.
    if (engine && !stopping_.isCancelled()) {
        if (!pass || !pass->isCancelled()) return false;
        endPass(false); // turned off: what waited for the pass runs now
        return true;
    }
    applying_ = false;
    reflowPending_ = false;
    return true;
}

void AutoTiler::stop() {
    // Held before the pass is cut, so a reflow asked for while it winds down cannot start another.
    setHeld(true);
    stopping_.cancel();
    passEnd_.cancel();
}

void AutoTiler::endPass(bool learned) {
    // Lowered before the reflows below, which would otherwise only note themselves as pending
    // again.
    applying_ = false;
    // A forced reflow covers an unforced one; a window that closed during the
    // pass is only seen by the unforced one, so it is never dropped.
    const bool unforced = std::exchange(unforcedPending_, false);
    if (learned) {
        saveSizes();
        // The new sizes are stored and then laid out at once, since this pass still used frames
        // that a window had refused.
        reflow(true);
    }
    if (reflowPending_) {
        // Cleared before the call. If the reflow for learned sizes has already started a pass,
        // this one finds applying_ up and sets the flag again, to be answered when that pass ends.
        reflowPending_ = false;
        reflow(true);
    } else if (unforced && !learned) {
        reflow(false);
    }
}

QCoro::Task<> AutoTiler::placeFixedRuleWindows(QList<AXWindow> windows, QPointer<WindowEngine> engine) {
    const auto alive = alive_;
    for (const AXWindow &w : windows) {
        if (!*alive || !engine || stopping_.isCancelled()) co_return;
        if (!w.bundleID) continue;
        // Looked up again for each window, as the rule may have been changed or removed while an
        // earlier window was waited for.
        const auto rule = rules_.constFind(*w.bundleID);
        if (rule == rules_.constEnd() || !rule->isFixed()) continue;
        // Asked afresh for each window: each placement waits for its window, and
        // a display unplugged meanwhile must not receive the windows still to come.
        const QList<Display> displays = WindowEngine::displays(p_);
        if (displays.isEmpty()) continue;
        const WindowSlot slot = *rule->slot;
        const auto match = std::find_if(displays.begin(), displays.end(),
                                        [&slot](const Display &d) { return d.uuid == slot.displayUUID; });
        // If the slot's display is not connected, the window goes to the same relative place on
        // the first display.
        const QRectF v = match != displays.end() ? match->visible : displays.first().visible;
        co_await setFrame(engine, w, placeUnitFrame(slot.unitFrame, v));
    }
}

QCoro::Task<> AutoTiler::applyFixed(QList<AXWindow> windows, QPointer<WindowEngine> engine) {
    const auto alive = alive_;
    co_await placeFixedRuleWindows(windows, engine);
    // Called without a token, so turning tiling off does not cut this pass: fixed windows have
    // their places with tiling off too. A stop or a vanished engine still does.
    if (!*alive || passCut(engine)) co_return;
    endPass(false);
}

// ---------------------------------------------------------------- displays and areas

DisplaySettings AutoTiler::settingsForDisplay(const QString &displayKey) const {
    return displaySettings_.value(displayKey, DisplaySettings{});
}

void AutoTiler::setSettingsForDisplay(const DisplaySettings &settings, const QString &displayKey) {
    // Compared after the clean-up: settings that come out equal to the defaults are removed from
    // the map and not stored, which settingsForDisplay() answers the same way.
    const DisplaySettings sane = saneSettings(settings);
    if (sane == DisplaySettings{})
        displaySettings_.remove(displayKey);
    else
        displaySettings_.insert(displayKey, sane);
    emit displaySettingsChanged();
    saveDisplaySettings();
    reflow(true);
}

DisplayShape AutoTiler::shapeForDisplay(const Display &display) const {
    return settingsForDisplay(display.uuid).shape.value_or(detectedShape(display.visible));
}

QList<Display> AutoTiler::areas() const {
    QList<Display> out;
    for (const Display &d : WindowEngine::displays(p_)) {
        DisplaySettings s = settingsForDisplay(d.uuid);
        // A display's own reserve wins over the common one. The change is made to a copy, so the
        // common reserve is not written into the display's settings.
        if (!s.reserved) s.reserved = reserveAll_;
        out << splitVirtualScreens(d, s, gap_);
    }
    return out;
}

std::optional<Display> AutoTiler::areaForRect(const QList<Display> &areas, const QRectF &rect) {
    if (areas.isEmpty()) return std::nullopt;
    // Starting with the first area means that a rectangle touching none still gets one, and that
    // on equal overlap the earlier one wins. No result comes only from an empty list.
    qsizetype best = 0;
    double bestSurface = overlap(areas.first().visible, rect);
    for (qsizetype i = 1; i < areas.size(); ++i) {
        const double s = overlap(areas[i].visible, rect);
        if (s > bestSurface) {
            best = i;
            bestSurface = s;
        }
    }
    return areas[best];
}

DisplayShape AutoTiler::shapeForArea(const Display &area) const {
    // Without a chosen shape the area itself is measured, not its display: half of a 3440 by 1440
    // screen is 1720 by 1440, ratio 1.19, and counts as standard.
    return settingsForDisplay(baseDisplayKey(area.uuid)).shape.value_or(detectedShape(area.visible));
}

TileKind AutoTiler::kindForArea(const Display &area) const {
    // A kind set for the display itself is used as it is; the adjustments to the shape below apply
    // to the general kind alone.
    if (const auto own = settingsForDisplay(baseDisplayKey(area.uuid)).kind) return *own;
    const DisplayShape shape = shapeForArea(area);
    if (shape == DisplayShape::standard) {
        // The general kind is translated for this area and not changed, so an ultrawide area
        // beside it still gets its three or four columns.
        switch (kind_) {
        case TileKind::threeColumns:
        case TileKind::fourColumns:
            return TileKind::columns;
        case TileKind::centreFocus:
            return TileKind::mainSide;
        default:
            return kind_;
        }
    }
    if (shape == DisplayShape::vertical) {
        // On an upright area columns become rows and a main window at the side goes to the top;
        // kinds without a sideways split stay as they are.
        switch (kind_) {
        case TileKind::columns:
        case TileKind::threeColumns:
        case TileKind::fourColumns:
            return TileKind::rows;
        case TileKind::mainSide:
        case TileKind::centreFocus:
            return TileKind::mainTop;
        default:
            return kind_;
        }
    }
    if (kind_ == TileKind::columns) {
        const double h = area.visible.height();
        // 5120 by 1440 gives 3.56 and four columns, 3440 by 1440 gives 2.39 and three. For a
        // height of 1 or less the width stands in for the ratio, which avoids a division by zero.
        const double ratio = h <= 1 ? area.visible.width() : area.visible.width() / h;
        return ratio > 3 ? TileKind::fourColumns : TileKind::threeColumns;
    }
    return kind_;
}

int AutoTiler::slotCount(TileKind kind) const {
    // The user's count can lower the limit of a kind but not raise it: three columns stay at 3
    // with a setting of 5, and 0 leaves the limit alone. The result is at least 1, which
    // stackStart() relies on to stay at 0 or above.
    const int cap = kind == TileKind::threeColumns ? 3 : kind == TileKind::fourColumns ? 4 : 6;
    return windowsPerScreen_ >= 1 ? std::min(cap, windowsPerScreen_) : cap;
}

// ---------------------------------------------------------------- rules, floating, tile-anyway

void AutoTiler::setRule(const std::optional<AppRule::Action> &action, const QString &bundleID) {
    // No action removes the rule. Either way the result is stored and laid out by force, as the
    // application's windows may now leave the tiles or join them.
    if (action)
        rules_.insert(bundleID, *action);
    else
        rules_.remove(bundleID);
    emit rulesChanged();
    saveRules();
    reflow(true);
}

void AutoTiler::setFloating(bool floatIt, const AXWindow &window) {
    // Changed in a copy, because setFloated() compares with the member and would store nothing if
    // that had been altered already.
    QSet<QString> floated = floated_;
    if (floatIt)
        floated.insert(window.id());
    else
        floated.remove(window.id());
    setFloated(floated);
    reflow(true);
    if (floatIt) raiseWindow(window);
}

void AutoTiler::setTileAnyway(bool on, const QString &bundleID) {
    const bool changed = on != tileAnyway_.contains(bundleID);
    if (on)
        tileAnyway_.insert(bundleID);
    else
        tileAnyway_.remove(bundleID);
    if (changed) emit tileAnywayChanged();
    saveTileAnyway();
    reflow(true);
}

void AutoTiler::keepInSpot(const QString &bundleID) {
    if (!engine_) return;
    std::optional<AXWindow> window = engine_->focusedWindow();
    // The focused window is used if it belongs to the application, otherwise the first one the
    // engine lists for it.
    if (!window || window->bundleID != bundleID) {
        window.reset();
        for (const AXWindow &w : engine_->windows())
            if (w.bundleID == bundleID) {
                window = w;
                break;
            }
    }
    if (!window) return;
    // Whole displays and not split areas: placeFixedRuleWindows() looks the slot's uuid up among
    // the displays and measures against their visible frame.
    const auto display = areaForRect(WindowEngine::displays(p_), window->frame);
    if (!display) return;
    WindowSlot slot;
    slot.bundleID = bundleID;
    slot.index = 0;
    slot.displayUUID = display->uuid;
    slot.unitFrame = unitFrame(window->frame, display->visible);
    setRule(AppRule::Action::fixedIn(slot), bundleID);
}

void AutoTiler::forgetSizes() {
    // With nothing known, the next pass asks windows for their full tiles again and learns afresh
    // what they refuse.
    minimumSizes_.clear();
    maximumSizes_.clear();
    p_.settings->remove(key::minimumSizes);
    p_.settings->remove(key::maximumSizes);
    reflow(true);
}

// ---------------------------------------------------------------- commands

void AutoTiler::raiseWindow(const AXWindow &window) {
    if (engine_) engine_->raise(window.pid, window.element);
}

std::optional<AXWindow> AutoTiler::commandTarget() const {
    if (!engine_) return std::nullopt;
    // The focused window comes first, tiled or not. The tiled one used in its absence is the first
    // in the engine's listing, not in tile order.
    if (auto focused = engine_->focusedWindow()) return focused;
    for (const AXWindow &w : engine_->windows())
        if (tiled_.contains(w.id())) return w;
    return std::nullopt;
}

QList<AXWindow> AutoTiler::windowsInArea(const Display &area, const QList<Display> &areaList) const {
    QList<AXWindow> out;
    if (!engine_) return out;
    // Since this follows the tile order, a position in the result is the slot number apply() would
    // give, as long as no window was dropped for its size. Windows are matched by their present
    // frame, so one dragged to another area counts there.
    for (const QString &k : tiledInOrder()) {
        const auto w = engine_->window(k);
        if (!w) continue;
        const auto a = areaForRect(areaList, w->frame);
        if (a && a->uuid == area.uuid) out << *w;
    }
    return out;
}

int AutoTiler::stackStart(const Display &area) const {
    // In stack mode the window in the last slot is part of the stack, otherwise the overflow
    // begins after the slots. With 4 slots the stack starts at index 3 or 4.
    const int slotTotal = slotCount(kindForArea(area));
    return overflow_ == Overflow::stack ? slotTotal - 1 : slotTotal;
}

void AutoTiler::rotateStackInOrder(const QStringList &stackKeys, const QStringList &rotated) {
    const QSet<QString> members(stackKeys.begin(), stackKeys.end());
    QStringList order = order_;
    // Only the places held by members are rewritten, so other windows keep theirs. Order A X B C
    // with members A B C rotated to B C A becomes B X C A.
    qsizetype next = 0;
    for (QString &k : order)
        if (members.contains(k) && next < rotated.size()) k = rotated[next++];
    setOrder(order);
}

void AutoTiler::resizeMain(int step) {
    // Step 0 brings back the default share; other steps count from the present one.
    double share = step == 0 ? defaultMainShare : mainShare_ + 0.05 * step;
    // Steps of 0.05 drift in binary; keep the shares the user can reach exact.
    share = std::round(share * 1e9) / 1e9;
    if (share < minMainShare) share = minMainShare;
    if (share >= maxMainShare) share = maxMainShare;

    auto refuse = [this] { beep(); };
    // At a limit the clamped share equals the present one, so a further step in that direction
    // beeps and changes nothing.
    if (!isOn_ || paused_ || share == mainShare_ || !engine_) return refuse();
    const auto target = commandTarget();
    if (!target) return refuse();
    const auto area = areaForRect(areas(), target->frame);
    if (!area) return refuse();
    const TileKind kind = kindForArea(*area);
    // The share matters only to layouts with a main window, so in other kinds the command is
    // refused, although the setting is common to all areas.
    if (kind != TileKind::mainSide && kind != TileKind::mainTop && kind != TileKind::centreFocus) return refuse();
    setMainShare(share);
}

void AutoTiler::cycleStack() {
    if (!isOn_ || paused_ || !engine_) return;
    const auto target = commandTarget();
    if (!target) return;
    const QList<Display> areaList = areas();
    const auto area = areaForRect(areaList, target->frame);
    if (!area) return;
    const QList<AXWindow> windows = windowsInArea(*area, areaList);
    const int start = stackStart(*area);
    // Fewer than two members leave nothing to turn. This also covers an area with fewer windows
    // than slots, where the difference is negative.
    if (windows.size() - start < 2) return beep();
    QStringList keys;
    for (qsizetype i = start; i < windows.size(); ++i)
        keys << windows[i].id();
    // The first goes to the back: B C D becomes C D B. C now has the stack's first place and is
    // raised below.
    const QStringList rotated = keys.mid(1) + keys.mid(0, 1);
    rotateStackInOrder(keys, rotated);
    reflow(true);
    if (engine_)
        if (const auto lead = engine_->window(rotated.first())) raiseWindow(*lead);
}

QCoro::Task<> AutoTiler::moveToDisplay(int step) {
    const auto alive = alive_;
    QPointer<WindowEngine> engine = engine_;
    if (!engine) co_return;
    const auto window = engine->focusedWindow();
    if (!window) co_return;
    if (window->bundleID) {
        const auto rule = rules_.constFind(*window->bundleID);
        // Fixed and excluded applications stay on their display; windows with a floating rule or
        // with none may be moved.
        if (rule != rules_.constEnd() && rule->kind != AppRule::Action::Kind::floating) co_return;
    }
    const QList<Display> areaList = areas();
    // Taken among the areas, so on a split display a step can lead to another part of the same
    // screen.
    const auto current = areaForRect(areaList, window->frame);
    if (!current) co_return;
    const auto target = neighbourDisplay(current->uuid, step, areaList);
    if (!target) co_return;

    const QRectF u = unitFrame(window->frame, current->visible);
    // The size is cut to the whole area at most, then the position is pulled in so that the window
    // fits. At x 0.8 with a width of 0.5 it starts at 0.5 on the new area.
    const double w = std::min(u.width(), 1.0), h = std::min(u.height(), 1.0);
    const double x = std::min(std::max(u.x(), 0.0), 1 - w), y = std::min(std::max(u.y(), 0.0), 1 - h);
    const QRectF &t = target->visible;
    co_await setFrame(engine, *window,
                      QRectF(t.x() + x * t.width(), t.y() + y * t.height(), w * t.width(), h * t.height()));
    if (!*alive || !engine) co_return;
    // The layout assigns windows to areas by the frames the engine lists, so these have to be read
    // anew or the window could be tiled back where it came from.
    engine->refresh();
    reflow(true);
}

QList<AXWindow> AutoTiler::stack(const AXWindow &window) const {
    if (!isOn_ || !engine_) return {};
    const QList<Display> areaList = areas();
    const auto area = areaForRect(areaList, window.frame);
    if (!area || !tiled_.contains(window.id())) return {};
    const QList<AXWindow> windows = windowsInArea(*area, areaList);
    const int start = stackStart(*area);
    if (windows.size() - start < 2) return {};
    const QList<AXWindow> members = windows.mid(start);
    // A window tiled in a slot before the stack is in the same area but not a member, and gets an
    // empty list.
    for (const AXWindow &w : members)
        if (w.id() == window.id()) return members;
    return {};
}

int AutoTiler::stackedCount() const {
    if (!isOn_ || !engine_) return 0;
    // One pass over the tiled windows: each area holds at most one stack,
    // of the windows past its slots.
    const QList<Display> areaList = areas();
    QHash<QString, int> inArea;
    for (const QString &k : tiledInOrder()) {
        const auto w = engine_->window(k);
        if (!w) continue;
        if (const auto a = areaForRect(areaList, w->frame)) ++inArea[a->uuid];
    }
    int total = 0;
    for (const Display &area : areaList) {
        // The member on top is not counted. In stack mode with 6 slots the stack starts at 5, so 8
        // windows make 3 members and add 2. An area with free slots gives 0 or less and adds
        // nothing.
        const int members = inArea.value(area.uuid) - stackStart(area);
        if (members >= 2) total += members - 1;
    }
    return total;
}

void AutoTiler::bringForward(const AXWindow &window) {
    QStringList keys;
    for (const AXWindow &w : stack(window))
        keys << w.id();
    const qsizetype at = keys.indexOf(window.id());
    // Turned until the window is first, keeping the order around the ring: for C in A B C D the
    // result is C D A B. At 0 it leads already, and at -1 it is in no stack; both are just raised.
    if (at > 0) {
        rotateStackInOrder(keys, keys.mid(at) + keys.mid(0, at));
        reflow(true);
    }
    raiseWindow(window);
}

void AutoTiler::makeMain(const AXWindow &window) {
    if (!tiled_.contains(window.id()) || !engine_) return;
    const QList<Display> areaList = areas();
    const auto area = areaForRect(areaList, window.frame);
    if (!area) return;
    const QList<AXWindow> windows = windowsInArea(*area, areaList);
    if (windows.isEmpty() || windows.first().id() == window.id()) return;
    // The two windows swap places and the ones between stay put, so no other tile changes hands.
    // Both positions are looked up in the full order, which also holds windows of other areas.
    const qsizetype i = order_.indexOf(windows.first().id()), j = order_.indexOf(window.id());
    if (i < 0 || j < 0) return;
    QStringList order = order_;
    order.swapItemsAt(i, j);
    setOrder(order);
    reflow(true);
}

} // namespace tw
