#include "overlays/Overlays.h"

#include <QQmlEngine>

namespace tw {

Overlays::Overlays(const Platform &p, DiagnosticsLog *log)
    : platform(p), design(p), cover(p), dimmer(p, log), stash(p), modes(p), borders(p, log), mouseFocus(p),
      hoverBar(p) {
    if (platform.panels)
        platform.panels->setViewSetup(
            [context = &design](QQmlEngine &engine) { DesignContext::install(engine, context); });
}

Overlays::~Overlays() {
    if (platform.panels) platform.panels->setViewSetup({});
}

void Overlays::start(WindowEngine *engine, AutoTiler *tiler) {
    modes.setEngine(engine);
    modes.setTiler(tiler);
    stash.setEngine(engine);
    dimmer.setEngine(engine);
    borders.setEngine(engine);
    mouseFocus.setEngine(engine);
    mouseFocus.start();
    hoverBar.start(engine, tiler, &modes);
    borders.apply();
}

void Overlays::quit() {
    modes.end();
    stash.releaseAll();
}

} // namespace tw
