/*
 * Turns a set of facts about the desk into a list of checks, each with a text on how to put it
 * right, and keeps a copy of that list current while a page shows it. The free functions work on
 * what they are handed and keep no state. setActive() counts the pages holding the list: the first
 * hold fills it and starts a repeating timer, and the last release cancels that timer. gather()
 * builds a new list and leaves the kept one alone, while refresh() stores the new list if it
 * differs.
 */
#include "SetupChecks.h"

#include <QVariantMap>

namespace tw {

// Either sign is enough. A WAYLAND_DISPLAY that is set but empty counts as unset.
bool waylandSession(const QProcessEnvironment &environment) {
    return environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland") ||
           !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
}

// QT_TRANSLATE_NOOP just marks the texts for translation, so title and fix stay in the source
// language here and have to be translated where they are shown.
QList<SetupCheck> setupChecks(const DeskFacts &facts) {
    QList<SetupCheck> checks{
        {QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "A window manager that follows EWMH runs")), facts.windowManager,
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Start openbox, xfwm4, KWin, Mutter or another EWMH window "
                                                      "manager; without one Tidewell can't move any window.")),
         std::nullopt},
        {QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "A compositing manager runs")), facts.compositing,
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Start picom or xcompmgr, or turn on your desktop's "
                                                      "compositing; No peek and the border glow need one.")),
         std::nullopt},
        {QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "A tray holds Tidewell's icon")), facts.trayHost,
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Add a system tray or status area to your panel, or "
                                                      "Tidewell's icon has nowhere to show.")),
         std::nullopt},
        {QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Desktop edge tiling is off")), !facts.edgeTiling,
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Turn off tiling of windows dragged to a screen edge in "
                                                      "your window manager's settings; it moves windows itself.")),
         std::nullopt},
    };
    // This check is added as failed, so in a Wayland session the total goes from 4 to 5 and at
    // least one check is left to change.
    if (facts.wayland)
        checks.prepend({QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "The session is an X11 session")), false,
                        QStringLiteral(QT_TRANSLATE_NOOP(
                            "Tidewell", "Tidewell manages X11 windows; in a Wayland session only programs running "
                                        "through XWayland are seen. Log in to an X11 session to manage every window.")),
                        std::nullopt});
    return checks;
}

int checksToChange(const QList<SetupCheck> &checks) {
    return int(std::count_if(checks.begin(), checks.end(), [](const SetupCheck &c) { return !c.ok; }));
}

SetupChecks::SetupChecks(Clock &clock, std::function<DeskFacts()> gather, QObject *parent)
    : QObject(parent), clock_(clock), gather_(std::move(gather)) {}

// The timer's callback holds this, so it must not run once the object is gone.
SetupChecks::~SetupChecks() { timer_.cancel(); }

// Without a gather function the default facts are used: three checks fail and the edge tiling one
// passes, since its fact is negated.
QList<SetupCheck> SetupChecks::gather() const { return setupChecks(gather_ ? gather_() : DeskFacts{}); }

void SetupChecks::refresh() {
    QList<SetupCheck> fresh = gather();
    // An equal list sends no signal, so views are not rebuilt on each tick.
    if (fresh == checks_) return;
    checks_ = std::move(fresh);
    emit checksChanged();
}

void SetupChecks::setActive(bool on) {
    const bool was = active();
    // A page change that takes the new hold before the old release goes 1, 2, 1 and the timer runs
    // on. The floor of 0 keeps a surplus release from cancelling out the next hold.
    holders_ = std::max(0, holders_ + (on ? 1 : -1));
    if (active() == was) return;
    timer_.cancel();
    if (active()) {
        // Filled here so that the list is current before activeChanged goes out.
        refresh();
        timer_ = clock_.every(refreshInterval, [this] { refresh(); });
    }
    emit activeChanged();
}

// Before the first refresh the list is empty and this is 0.
int SetupChecks::fine() const { return total() - checksToChange(checks_); }

// A check without a settings page gets an empty string under "settings".
QVariantList SetupChecks::checksForView() const {
    QVariantList out;
    for (const SetupCheck &c : checks_)
        out.append(QVariantMap{{QStringLiteral("title"), c.title},
                               {QStringLiteral("ok"), c.ok},
                               {QStringLiteral("fix"), c.fix},
                               {QStringLiteral("settings"), c.settings ? c.settings->toString() : QString()}});
    return out;
}

} // namespace tw
