/*
 * Puts one click-through panel on each screen when a switch begins and takes them down when it
 * ends; a non-empty panel list is what marks the veil as up. Escape, the cap timer and finish all
 * go through end, but only finish plays the sound. The setting is read once, at construction, and
 * from then on isOn_ decides.
 */
#include "pickers/SwitchFeedback.h"

#include "engine/DiagnosticsLog.h"
#include "engine/HotKeyRegistry.h"
#include "pickers/EscapeKey.h"

#include <QCoreApplication>
#include <QPointer>

namespace tw {

const QUrl SwitchFeedback::view(QStringLiteral("qrc:/tidewell/pickers/VeilView.qml"));

SwitchFeedback::SwitchFeedback(const Platform &platform, HotKeyRegistry &registry, DiagnosticsLog *log, QObject *parent)
    : QObject(parent), p_(platform), registry_(registry), log_(log) {
    isOn_ = p_.settings && p_.settings->boolValue(settingKey).value_or(false);
}

SwitchFeedback::~SwitchFeedback() { end(); }

void SwitchFeedback::setOn(bool on) {
    const bool changed = on != isOn_;
    isOn_ = on;
    if (p_.settings) p_.settings->set(settingKey, on);
    if (changed) emit isOnChanged();
}

void SwitchFeedback::begin() {
    if (!isOn_ || !panels_.empty() || !p_.panels) return;
    const bool composited = p_.panels->compositing();
    if (!composited && !toldNoCompositor_ && log_)
        log_->logDiagnostic(QStringLiteral("Switch veil left out: no compositing manager draws translucent panels"));
    // Reset when compositing returns, so a later loss of it is logged again.
    toldNoCompositor_ = !composited;
    if (!composited) return;
    const QList<Screen> screens = p_.displays ? p_.displays->screens() : QList<Screen>{};
    for (const Screen &screen : screens) {
        auto panel =
            p_.panels->createPanel(PanelOptions{.clickThrough = true, .allDesktops = true, .activates = false});
        panel->setLevel(panellevel::floating);
        panel->setTitle(QCoreApplication::translate("Tidewell", "Opening the Scene"));
        panel->setFrame(screen.frame);
        panel->setContent(view, {});
        // A compositor that blurs frosts the desk; others show the tint alone.
        panel->setBlurBehind(true);
        panel->orderFront();
        panels_.push_back(std::move(panel));
    }
    // The cap timer is not cancelled by the destructor, so its callback needs a pointer that turns
    // null with the object.
    QPointer<SwitchFeedback> self(this);
    EscapeKey::of(registry_).claim(escapeID, [self] {
        if (self) self->end();
    });
    // The cap outlives its own veil: it takes down whatever veil is up then.
    p_.clock->after(cap, [self] {
        if (self) self->end();
    });
}

void SwitchFeedback::end() {
    EscapeKey::of(registry_).release(escapeID);
    for (const auto &panel : panels_)
        panel->orderOut();
    panels_.clear();
}

void SwitchFeedback::finish() {
    if (!isOn_) return;
    // Read before end() empties the list. A veil that Escape or the cap already took down leaves
    // this false, and no sound plays.
    const bool wasUp = !panels_.empty();
    end();
    if (wasUp && p_.feedback) p_.feedback->playSound(readySound);
}

} // namespace tw
