/*
 * Starts an X11 engine rig and builds on it the objects a Scene switch needs, each handed raw
 * pointers to ones built before it. Taking them down therefore runs from the switcher back to the
 * engine, so no pointer outlives its target. start must have succeeded before addScene, which
 * writes through the library pointer.
 */
#pragma once

#include "X11EngineRig.h"
#include "model/DisplayModel.h"
#include "model/SceneLibrary.h"
#include "strip/StripTiler.h"
#include "switching/SceneSwitcher.h"
#include "switching/StripTilerStrip.h"
#include "tiling/AutoTiler.h"

// The switcher on an X11 desk: the engine, a tiler, the strip and a Scene
// library of its own.
struct X11SwitchRig : X11EngineRig {
    std::unique_ptr<tw::AutoTiler> tiler;
    std::unique_ptr<tw::StripTiler> stripTiler;
    std::unique_ptr<tw::StripTilerStrip> strip;
    std::unique_ptr<tw::SceneLibrary> library;
    std::unique_ptr<tw::SceneSwitcher> switcher;

    // Left to plain member destruction, the strip would not be turned off before its tiler and
    // engine go.
    ~X11SwitchRig() { stop(); }

    bool start(const QByteArray &display) {
        if (!X11EngineRig::start(display)) return false;
        tiler = std::make_unique<tw::AutoTiler>(platform, log.get());
        tiler->start(engine.get());
        library = std::make_unique<tw::SceneLibrary>(folder.path());
        stripTiler = std::make_unique<tw::StripTiler>(platform, log.get());
        stripTiler->attach(engine.get(), tiler.get());
        strip = std::make_unique<tw::StripTilerStrip>(stripTiler.get());
        switcher = std::make_unique<tw::SceneSwitcher>(platform, engine.get(), tiler.get(), log.get(), library.get());
        switcher->setStrip(strip.get());
        return true;
    }
    void stop() {
        switcher.reset();
        // Turned off while the engine and tiler it was attached to still exist. The check covers a
        // start that failed before the strip was built.
        if (stripTiler) stripTiler->setOn(false);
        strip.reset();
        stripTiler.reset();
        tiler.reset();
        library.reset();
        X11EngineRig::stop();
    }

    // A saved-positions Scene kept in the library, with these places on the
    // desk's displays as they are now.
    tw::DeskScene addScene(const QString &name, const QStringList &apps, const QList<tw::WindowSlot> &places) {
        tw::DeskScene s;
        s.id = QUuid::createUuid();
        s.name = name;
        s.apps = apps;
        s.layouts.insert(tw::displaySetKey(tw::WindowEngine::displays(platform)), places);
        library->add(s);
        return s;
    }
    // first() needs a non-empty list, so at least one display must be connected.
    QString mainDisplay() const { return tw::WindowEngine::displays(platform).first().uuid; }
};
