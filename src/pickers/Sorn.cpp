/*
 * Maps a Scene's saved window places to tiles for each screen, shows them in click-through panels
 * and fades them out again. Each presentation has its own SornState: the views watch it for the
 * fade, and late timers compare it to tell whether a newer presentation has taken over. kept_ is a
 * pool that grows when a presentation needs more panels, and panels_ shares its first entries. Two
 * timers bound the lifetimes: one closes a presentation that was not closed in time, the other
 * empties the pool.
 */
#include "pickers/Sorn.h"

#include "engine/DiagnosticsLog.h"
#include "engine/WindowEngine.h"
#include "model/Capture.h"
#include "ui/design/Spring.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVariantList>

#include <algorithm>

namespace tw {

const QUrl Sorn::view(QStringLiteral("qrc:/tidewell/pickers/SornView.qml"));

// Scales each unit rectangle to the desk and insets it. On a desk at (0, 40) of 1920 by 1040, the
// unit (0.5, 0, 0.5, 1) becomes (960, 40, 960, 1040) and then (964, 44, 952, 1032). The units are
// gathered first because uncoveredPoint takes the whole list along with the tile's index.
QList<SornTile> sornTiles(const QList<MapTile> &tiles, const QRectF &desk) {
    QList<QRectF> units;
    for (const MapTile &t : tiles)
        units.append(t.unit);
    QList<SornTile> out;
    for (qsizetype i = 0; i < tiles.size(); ++i) {
        const QRectF &u = tiles[i].unit;
        const QRectF place(desk.x() + desk.width() * u.x(), desk.y() + desk.height() * u.y(), desk.width() * u.width(),
                           desk.height() * u.height());
        out.append({tiles[i].id, tiles[i].bundleID, place.adjusted(4, 4, -4, -4), uncoveredPoint(i, units)});
    }
    return out;
}

Sorn::Sorn(const Platform &platform, DiagnosticsLog *log, QObject *parent) : QObject(parent), p_(platform), log_(log) {}

// A fade under way is not cancelled: its callbacks own their panels and state, so they still take
// the panels down without this object.
Sorn::~Sorn() {
    safety_.cancel();
    release_.cancel();
}

bool Sorn::showsSorn(const Settings *settings) { return !settings || settings->boolValue(settingKey).value_or(true); }

bool Sorn::plays() const { return showsSorn(p_.settings) && !(p_.feedback && p_.feedback->reduceMotion()); }

void Sorn::present(const DeskScene &scene, bool keepPace) {
    if (!plays() || !p_.panels || !p_.clock) return;
    // The pool is about to be used again, so a release left from the last presentation must not
    // empty it.
    release_.cancel();
    const Millis now = p_.clock->continuousNow();
    // last_ is when the previous presentation came, not when it ended. With starts at 0, 20 and 45
    // s the second and third are quick, as each gap is under 30 s; a gap of exactly 30 s gives the
    // full form.
    if (!keepPace) quick_ = last_ && now - *last_ < quickWithin;
    const bool composited = p_.panels->compositing();
    if (!composited && !toldNoCompositor_ && log_)
        log_->logDiagnostic(QStringLiteral("Scene switch picture drawn plain: no compositing manager draws "
                                           "translucent panels"));
    // Cleared once compositing is back, so the message is logged once for each stretch without it.
    toldNoCompositor_ = !composited;
    // A fresh state also tells the pending callbacks of an older fade that the panels are no
    // longer theirs to hide.
    auto state = std::make_shared<SornState>();
    state_ = state;

    // Only saved windows fly: a Scene laid out by the strip or one without
    // places for these displays has no tiles, only its title.
    const QList<Display> displays = WindowEngine::displays(p_);
    const bool saved =
        scene.layout != DeskScene::LayoutKind::strip && !slotsForCurrentDisplays(scene.layouts, displays).isEmpty();
    const QList<Screen> screens = p_.displays ? p_.displays->screens() : QList<Screen>{};
    QList<QList<MapTile>> tiles;
    qsizetype titled = 0;
    for (const Screen &screen : screens) {
        QList<MapTile> own;
        if (saved && !screen.uuid.isEmpty())
            for (const Display &d : displays)
                if (d.uuid == screen.uuid) {
                    own = sceneTiles(scene, displays, d);
                    break;
                }
        tiles.append(own);
        // Ends as the first screen with the most tiles: counts of 2, 3 and 3 give index 1. When no
        // screen has tiles the title stays with the first.
        if (own.size() > tiles[titled].size()) titled = tiles.size() - 1;
    }

    // The tiles' flight and the title card's rise.
    static const Spring flight{0.42, 0.8};
    static const Spring card{0.34, 0.82};
    std::vector<std::shared_ptr<Panel>> collected;
    for (qsizetype i = 0; i < screens.size(); ++i) {
        const bool isTitled = i == titled && !quick_;
        // In the full form the titled screen gets a panel even without tiles; in the quick form a
        // screen without tiles gets none.
        if (tiles[i].isEmpty() && !isTitled) continue;
        const Screen &screen = screens[i];
        // The panel covers the whole screen, so the desk is made relative to it: a screen at
        // (1920, 0) whose visible frame starts at (1920, 32) has its desk at (0, 32).
        const QRectF desk(screen.visibleFrame.topLeft() - screen.frame.topLeft(), screen.visibleFrame.size());
        QVariantList list;
        for (const SornTile &t : sornTiles(tiles[i], desk))
            list << QVariantMap{{QStringLiteral("id"), t.id},
                                {QStringLiteral("bundleID"), t.bundleID},
                                {QStringLiteral("place"), t.place},
                                {QStringLiteral("iconSpot"), t.iconSpot}};
        // A kept panel only takes the new values: no window and no view is
        // made for a switch once one was.
        if (collected.size() == kept_.size()) {
            std::shared_ptr<Panel> made =
                p_.panels->createPanel(PanelOptions{.clickThrough = true, .allDesktops = true, .activates = false});
            made->setLevel(panellevel::statusBar);
            made->setTitle(QCoreApplication::translate("Tidewell", "Scene switch"));
            kept_.push_back(std::move(made));
        }
        // Counts the panels used so far rather than the screens, because skipped screens take none
        // from the pool.
        const std::shared_ptr<Panel> panel = kept_[collected.size()];
        panel->setFrame(screen.frame);
        panel->setContent(view, {{QStringLiteral("name"), scene.name},
                                 {QStringLiteral("icon"), scene.icon},
                                 {QStringLiteral("colour"), scene.colour},
                                 {QStringLiteral("tiles"), list},
                                 {QStringLiteral("screen"), screen.frame.size()},
                                 {QStringLiteral("titled"), isTitled},
                                 {QStringLiteral("quick"), quick_},
                                 {QStringLiteral("composited"), composited},
                                 {QStringLiteral("flightSpring"), flight.qtSpring()},
                                 {QStringLiteral("flightDamping"), flight.qtDamping()},
                                 {QStringLiteral("cardSpring"), card.qtSpring()},
                                 {QStringLiteral("cardDamping"), card.qtDamping()},
                                 {QStringLiteral("state"), QVariant::fromValue(static_cast<QObject *>(state.get()))}});
        panel->orderFront();
        collected.push_back(panel);
    }
    // Panels beyond those used now may still be up from a presentation that needed more; they are
    // hidden but stay in the pool.
    for (size_t i = collected.size(); i < kept_.size(); ++i)
        kept_[i]->orderOut();
    panels_ = std::move(collected);
    last_ = now;

    // The earlier timer would otherwise close this presentation before its own 2.5 s are over.
    safety_.cancel();
    safety_ = p_.clock->after(safety, [self = QPointer<Sorn>(this)] {
        if (self) self->close();
    });
}

void Sorn::close() {
    safety_.cancel();
    if (!state_ || panels_.empty() || !p_.clock) return;
    // Copies are taken because the members may belong to a newer presentation by the time the hold
    // or the fade is over.
    const bool quick = quick_;
    const std::shared_ptr<SornState> state = state_;
    const std::vector<std::shared_ptr<Panel>> panels = panels_;
    const Millis fade{quick ? 140 : 220};
    // A full picture up for 250 ms is held for another 350 ms; after 700 ms the result is -100 and
    // the fade starts at once.
    const Millis hold = Millis(quick ? 200 : 600) - (p_.clock->continuousNow() - last_.value_or(Millis(0)));
    QPointer<Sorn> self(this);
    Clock *clock = p_.clock;
    auto fadeOut = [self, clock, state, panels, fade] {
        state->setLeaving(true);
        // The extra 20 ms let the fade end before the panels go, 240 ms after its start in the
        // full form.
        clock->after(fade + Millis(20), [self, clock, state, panels] {
            // A newer presentation made meanwhile shows in these panels.
            if (self && self->state_ != state) return;
            for (const auto &panel : panels)
                panel->orderOut();
            if (!self) return;
            self->panels_.clear();
            self->state_.reset();
            // The minute counts from the moment the panels are hidden, and the next present
            // cancels it.
            self->release_ = clock->after(keptFor, [self] {
                if (self) self->kept_.clear();
            });
        });
    };
    if (hold > Millis(0))
        clock->after(hold, fadeOut);
    else
        fadeOut();
}

QCoro::Task<> Sorn::untilDrawn(Millis within) {
    QList<QPointer<Panel>> waiting;
    for (const auto &panel : panels_)
        if (panel->isShown() && !panel->isDrawn()) waiting.append(panel.get());
    if (waiting.isEmpty() || !p_.clock) co_return;
    // Serves as a wake-up rather than an abort: cancelling it ends the sleep below early. The
    // handlers hold copies that share its state.
    CancelToken done;
    std::vector<QMetaObject::Connection> connections;
    for (const QPointer<Panel> &panel : std::as_const(waiting))
        connections.push_back(connect(panel, &Panel::drawn, panel, [waiting, done]() mutable {
            // A panel destroyed meanwhile counts as drawn, so it cannot hold up the wait.
            if (std::all_of(waiting.cbegin(), waiting.cend(),
                            [](const QPointer<Panel> &p) { return !p || p->isDrawn(); }))
                done.cancel();
        }));
    // Only what lives in this frame is used after the wait: the Sorn may be gone.
    co_await p_.clock->sleep(within, done);
    // The panels stay in the pool after the wait, so handlers left connected would pile up with
    // each switch.
    for (const QMetaObject::Connection &connection : connections)
        disconnect(connection);
}

} // namespace tw
