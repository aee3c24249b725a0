#include "onboarding/MenuBarHint.h"

#include "platform/Clock.h"
#include "platform/Displays.h"
#include "platform/Input.h"
#include "platform/Panels.h"

#include <QCoreApplication>
#include <QPointer>
#include <QUrl>

#include <algorithm>

namespace tw {

MenuBarHint::MenuBarHint(const Platform &platform, QObject *parent) : QObject(parent), platform_(platform) {}

MenuBarHint::~MenuBarHint() = default;

HintPlacement MenuBarHint::placement(const QRectF &anchor, const QRectF &visible, const std::optional<QRectF> &clear) {
    const double centre = anchor.center().x();
    double x = centre - width / 2;
    x = std::max(x, visible.left() + margin);
    // On a screen too narrow for both margins the right one wins.
    x = std::min(x, visible.right() - width - margin);
    // An icon nearer the edge than the margin: the bubble goes past the
    // margin rather than its arrow missing the icon.
    x = std::clamp(x, centre - (width - tipInset), centre - tipInset);
    double y = anchor.bottom() + gap;
    bool below = true;
    // A tray at the bottom of the screen: the bubble stands above the icon.
    if (y + height > visible.bottom() && anchor.top() - gap - height >= visible.top()) {
        y = anchor.top() - gap - height;
        below = false;
    }
    if (clear && QRectF(x, y, width, height).intersects(*clear)) {
        // Beside it, margin or not, while the arrow stays on the icon and
        // the bubble on the screen; else as little over it as can be.
        const double lo = std::max(centre - (width - tipInset), visible.left());
        const double hi = std::max(lo, std::min(centre - tipInset, visible.right() - width));
        const auto over = [&](double at) { return QRectF(at, y, width, height).intersected(*clear).width(); };
        for (const double at : {std::clamp(clear->left() - width, lo, hi), std::clamp(clear->right(), lo, hi)})
            if (over(at) < over(x)) x = at;
    }
    return {QRectF(x, y, width, height), centre - x, below};
}

std::optional<HintPlacement> MenuBarHint::planned() const { return plan(std::nullopt); }

std::optional<HintPlacement> MenuBarHint::plan(const std::optional<QRectF> &clear) const {
    if (!platform_.displays) return std::nullopt;
    const QList<Screen> screens = platform_.displays->screens();
    if (screens.isEmpty()) return std::nullopt;
    QRectF anchor;
    if (const auto icon = iconGeometry())
        anchor = QRectF(*icon);
    else if (platform_.input)
        anchor = QRectF(platform_.input->pointerLocation(), QSizeF(1, 1));
    else
        return std::nullopt;
    // The screen that holds the icon, else the primary one.
    QRectF visible = screens.first().visibleFrame;
    for (const Screen &s : screens)
        if (s.frame.contains(anchor.center())) visible = s.visibleFrame;
    return placement(anchor, visible, clear);
}

void MenuBarHint::show() {
    if (panel_ || !platform_.panels || !trayShown()) return;
    const std::optional<HintPlacement> planned = plan(keepClear());
    if (!planned) return;
    const HintPlacement at = *planned;
    panel_ = platform_.panels->createPanel({.clickThrough = true, .allDesktops = true, .activates = false});
    panel_->setLevel(panellevel::statusBar);
    panel_->setTitle(QCoreApplication::translate("MenuBarHint", "Tidewell lives here"));
    panel_->setFrame(at.frame);
    panel_->setContent(QUrl(QStringLiteral("qrc:/tidewell/onboarding/MenuBarHint.qml")),
                       {{QStringLiteral("tipX"), at.tipX},
                        {QStringLiteral("below"), at.below},
                        {QStringLiteral("composited"), platform_.panels->compositing()}});
    panel_->orderFront();
    const quint64 generation = ++generation_;
    platform_.clock->after(lifetime, [self = QPointer<MenuBarHint>(this), generation] {
        if (self && self->generation_ == generation) self->hide();
    });
}

void MenuBarHint::hide() {
    if (!panel_) return;
    panel_->orderOut();
    panel_.reset();
}

} // namespace tw
