#include "overlays/HoverBar.h"

#include <QVariantList>

namespace tw {

namespace {
const QString enabledKey = QStringLiteral("hoverBar");
// What the bar measures when the desk cannot tell (the three-button row).
const QSizeF fallbackSize(232, 40);

bool contains(const QRectF &r, const QPointF &p) {
    return p.x() >= r.left() && p.x() < r.right() && p.y() >= r.top() && p.y() < r.bottom();
}
} // namespace

const QUrl HoverBar::view(QStringLiteral("qrc:/tidewell/overlays/HoverBarView.qml"));

void HoverBarActions::makeMain() {
    bar_->act([b = bar_] { b->tiler_->makeMain(b->window_); });
}

void HoverBarActions::focus() {
    bar_->act([b = bar_] {
        if (b->modes_) b->modes_->toggle(false);
    });
}

void HoverBarActions::toggleFloat() {
    bar_->act([b = bar_] { b->tiler_->setFloating(!b->tiler_->floated().contains(b->window_.id()), b->window_); });
}

void HoverBarActions::pick(int mate) {
    bar_->act([b = bar_, mate] {
        if (mate >= 0 && mate < b->mates_.size()) b->tiler_->bringForward(b->mates_[mate]);
    });
}

HoverBar::HoverBar(const Platform &platform, QObject *parent) : QObject(parent), p_(platform) {
    if (p_.settings) enabled_ = p_.settings->boolValue(enabledKey).value_or(true);
}

HoverBar::~HoverBar() { pending_.cancel(); }

void HoverBar::setEnabled(bool on) {
    const bool changed = enabled_ != on;
    enabled_ = on;
    if (changed) emit enabledChanged();
    if (p_.settings) p_.settings->set(enabledKey, on);
    if (!on) hide();
}

void HoverBar::start(WindowEngine *engine, AutoTiler *tiler, ScreenModes *modes) {
    engine_ = engine;
    tiler_ = tiler;
    modes_ = modes;
    // The desk reports every pointer move, over our own panels too, so one monitor does.
    monitor_.install(p_.input, this, forwardToOwner(this, &HoverBar::pointerMoved));
}

void HoverBar::hide() {
    pending_.cancel();
    if (!panel_) return;
    panel_->orderOut();
    // A button of the bar may be what called; its view goes at the next show.
    retired_ = std::move(panel_);
}

void HoverBar::act(const std::function<void()> &action) {
    if (tiler_) action();
    hide();
}

QRectF HoverBar::zone(const QRectF &window) {
    return QRectF(window.center().x() - zoneWidth / 2, window.top() - zoneAbove, zoneWidth, zoneHeight);
}

void HoverBar::pointerMoved() {
    if (!p_.input) return;
    const QPointF pointer = p_.input->pointerLocation();
    if (panel_) {
        const QRectF keep = panel_->frame().adjusted(-keepMargin, -keepMargin, keepMargin, keepMargin);
        if (!contains(keep, pointer)) hide();
        return;
    }
    pending_.cancel();
    if (enabled_ && tiler_ && tiler_->isOn() && !tiler_->suspended() && p_.input->pressedButtons() == 0)
        pending_ = p_.clock->after(rest, forwardToOwner(this, &HoverBar::showIfNeeded));
}

void HoverBar::showIfNeeded() {
    if (panel_ || !engine_ || !tiler_ || !p_.panels || !p_.input) return;
    const std::optional<AXWindow> window = engine_->focusedWindow();
    if (!window) return;
    const bool floating = tiler_->floated().contains(window->id());
    if (!tiler_->isTileable(*window) && !floating) return;
    if (!p_.displays || p_.displays->screens().isEmpty()) return;
    if (!contains(zone(window->frame), p_.input->pointerLocation())) return;

    window_ = *window;
    mates_ = tiler_->stack(*window);
    QVariantList mates;
    for (const AXWindow &m : std::as_const(mates_))
        mates << QVariantMap{{QStringLiteral("title"), m.title},
                             {QStringLiteral("bundleID"), m.bundleID.value_or(QString())},
                             {QStringLiteral("self"), m.id() == window->id()}};
    retired_.reset();
    panel_ = p_.panels->createPanel(PanelOptions{.clickThrough = false, .allDesktops = true, .activates = false});
    panel_->setLevel(panellevel::floating);
    panel_->setContent(view, {{QStringLiteral("mates"), mates},
                              {QStringLiteral("floating"), floating},
                              {QStringLiteral("accent"), p_.panels->accentColour()},
                              {QStringLiteral("composited"), p_.panels->compositing()},
                              {QStringLiteral("actions"), QVariant::fromValue(static_cast<QObject *>(&actions_))}});
    QSizeF size = panel_->contentSize();
    if (size.isEmpty()) size = fallbackSize;
    const QRectF &f = window->frame;
    panel_->setFrame(QRectF(f.center().x() - size.width() / 2, f.top() + inset, size.width(), size.height()));
    panel_->orderFront();
}

} // namespace tw
