#pragma once

#include "engine/DiagnosticsLog.h"
#include "platform/sim/SimDesk.h"
#include "platform/sim/SimExtras.h"
#include "settings/SettingsView.h"

#include <memory>

namespace tw {

// A simulated desk, its extras (the opener), a diagnostics log, scripted desk
// facts and a settings view over them. Whatever is copied lands in `copied`.
struct SettingsFixture {
    SettingsFixture() : extras(desk.clock()), log(desk.platform()) {}

    SettingsServices services() {
        SettingsServices s;
        s.platform = desk.platform();
        s.log = &log;
        s.opener = &extras;
        s.deskFacts = [this] { return facts; };
        s.copyText = [this](const QString &text) { copied.append(text); };
        s.shortVersion = QStringLiteral("0.1.0");
        s.buildVersion = QStringLiteral("7");
        s.supportAddress = QStringLiteral("help@example.org");
        return s;
    }
    SettingsView &view() {
        if (!view_) view_ = std::make_unique<SettingsView>(services());
        return *view_;
    }
    Settings &settings() { return *desk.platform().settings; }

    sim::SimDesk desk;
    sim::SimExtras extras;
    DiagnosticsLog log;
    DeskFacts facts{.windowManager = true, .compositing = true, .trayHost = true, .edgeTiling = false};
    QStringList copied;
    std::unique_ptr<SettingsView> view_;
};

} // namespace tw
