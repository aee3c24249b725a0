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
        const auto again = [this] {
            if (isCovered()) coverDesktop(true);
        };
        connect(p_.displays, &Displays::reconfigured, this, again);
        // The picture is made after the first ask, and again for a new one.
        connect(p_.displays, &Displays::desktopPictureChanged, this, again);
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
