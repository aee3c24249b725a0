#include "overlays/Dimmer.h"

#include "engine/DiagnosticsLog.h"

namespace tw {

namespace {
const QString levelKey = QStringLiteral("dimLevel");
} // namespace

const QUrl Dimmer::view(QStringLiteral("qrc:/tidewell/overlays/DimView.qml"));

Dimmer::Dimmer(const Platform &platform, DiagnosticsLog *log, QObject *parent)
    : QObject(parent), p_(platform), log_(log) {
    if (p_.settings) level_ = p_.settings->doubleValue(levelKey).value_or(defaultLevel);
}

Dimmer::~Dimmer() { pending_.cancel(); }

void Dimmer::setIsOn(bool on) {
    const bool changed = isOn_ != on;
    isOn_ = on;
    if (changed) emit isOnChanged();
    updateMonitor();
    refresh();
}

void Dimmer::setLevel(double level) {
    const bool changed = level_ != level;
    level_ = level;
    if (changed) emit levelChanged();
    if (p_.settings) p_.settings->set(levelKey, level);
    for (const auto &panel : panels_) {
        QVariantMap properties = panel->contentProperties();
        properties[QStringLiteral("tint")] = level_ * 0.6;
        panel->setContent(view, properties);
    }
}

QString Dimmer::explanation() const {
    if (!p_.panels || p_.panels->compositing()) return {};
    return tr("No peek needs a compositing manager, and none is running on this desk, so the screen is left "
              "as it is. Start one (picom or xcompmgr, for example) to use it.");
}

void Dimmer::setEngine(WindowEngine *engine) {
    engine_ = engine;
    // The change came with a fresh listing: asking for the focused window
    // again would list every window once more.
    follower_.follow(engine, *p_.clock, this, [this] { refresh(false); });
}

void Dimmer::updateMonitor() {
    if (isOn_) {
        monitor_.install(p_.input, this, forwardToOwner(this, &Dimmer::trackPointer));
        return;
    }
    monitor_.remove();
    hovered_.reset();
}

void Dimmer::trackPointer() {
    pending_.cancel();
    pending_ = p_.clock->after(rest, forwardToOwner(this, &Dimmer::lookUpPointer));
}

void Dimmer::lookUpPointer() {
    if (!engine_ || !p_.displays || p_.displays->screens().isEmpty() || !p_.input) return;
    const std::optional<WindowNumber> under = windowUnderPoint(p_, p_.input->pointerLocation());
    bool listed = false;
    if (under)
        for (const AXWindow &w : engine_->windows())
            if (w.windowID == *under) listed = true;
    if (listed) {
        if (hovered_ != under) {
            hovered_ = under;
            refresh();
        }
    } else if (hovered_) {
        hovered_.reset();
        refresh();
    }
}

void Dimmer::hideAll() {
    for (const auto &panel : panels_)
        panel->orderOut();
}

QVariantMap Dimmer::content(const QRectF &hole) const {
    return {{QStringLiteral("tint"), level_ * 0.6},
            {QStringLiteral("hole"), hole},
            {QStringLiteral("holeRadius"), holeRadius}};
}

std::unique_ptr<Panel> Dimmer::makePanel(const Screen &screen) {
    auto panel = p_.panels->createPanel(PanelOptions{.clickThrough = true, .allDesktops = true, .activates = false});
    panel->setLevel(panellevel::floating);
    panel->setFrame(screen.frame);
    panel->setContent(view, content({}));
    return panel;
}

void Dimmer::refresh(bool relist) {
    // The target first: asking for the focused window refreshes the listing even while off.
    std::optional<WindowNumber> target = hovered_;
    if (!target && engine_)
        if (const auto focused = relist ? engine_->focusedWindow() : engine_->knownFocusedWindow())
            target = focused->windowID;
    if (!isOn_ || !engine_ || !p_.panels) {
        hideAll();
        return;
    }
    std::optional<AXWindow> window;
    if (target && *target != 0)
        for (const AXWindow &w : engine_->windows())
            if (w.windowID == *target) {
                window = w;
                break;
            }
    const QList<Screen> screens = p_.displays ? p_.displays->screens() : QList<Screen>{};
    if (!window || screens.isEmpty()) {
        hideAll();
        return;
    }
    if (!p_.panels->compositing()) {
        // Without a compositor a translucent shade would paint the desk black.
        hideAll();
        if (!toldNoCompositor_ && log_)
            log_->logDiagnostic(QStringLiteral("No peek is off: no compositing manager draws translucent panels"));
        toldNoCompositor_ = true;
        return;
    }
    toldNoCompositor_ = false;
    const QRectF hole = engine_->frame(*window).value_or(window->frame);

    if (panels_.size() != size_t(screens.size())) {
        hideAll();
        panels_.clear();
        for (const Screen &screen : screens)
            panels_.push_back(makePanel(screen));
    }
    for (qsizetype i = 0; i < screens.size(); ++i) {
        Panel &panel = *panels_[size_t(i)];
        const QRectF frame = screens[i].frame;
        panel.setFrame(frame);
        QRectF local = hole.translated(-frame.topLeft());
        if (!local.intersects(QRectF(QPointF(0, 0), frame.size()))) local = QRectF();
        panel.setContent(view, content(local));
        // Blur all but the hole where the compositor blurs at all.
        QRegion blur(QRect(QPoint(0, 0), frame.size().toSize()));
        if (!local.isEmpty()) blur -= QRegion(local.toAlignedRect());
        panel.setBlurBehind(true, blur);
        panel.orderFront();
    }
}

} // namespace tw
