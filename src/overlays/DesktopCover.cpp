#include "overlays/DesktopCover.h"

namespace tw {

const QUrl DesktopCover::view(QStringLiteral("qrc:/tidewell/overlays/CoverView.qml"));

DesktopCover::DesktopCover(const Platform &platform, QObject *parent) : QObject(parent), p_(platform) {}

void DesktopCover::coverDesktop(bool on) {
    for (const auto &panel : panels_)
        panel->orderOut();
    panels_.clear();
    if (!on || !p_.displays || !p_.panels) return;
    if (!watching_) {
        watching_ = true;
        connect(p_.displays, &Displays::reconfigured, this, [this] {
            if (isCovered()) coverDesktop(true);
        });
    }
    for (const Screen &screen : p_.displays->screens()) {
        // Not click-through: the icons under it must not be reachable.
        auto panel =
            p_.panels->createPanel(PanelOptions{.clickThrough = false, .allDesktops = true, .activates = false});
        panel->setLevel(panellevel::desktopIcon + 1);
        panel->setFrame(screen.frame);
        panel->setContent(view, {{QStringLiteral("picture"), p_.displays->desktopPicture(screen)}});
        panel->orderFront();
        panels_.push_back(std::move(panel));
    }
}

} // namespace tw
