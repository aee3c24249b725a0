#include "tiling/AppRule.h"

#include "model/Json.h"

namespace tw {

QJsonObject toJson(const AppRule::Action &action) {
    switch (action.kind) {
    case AppRule::Action::Kind::fixed:
        return {{"fixed", QJsonObject{{"_0", toJson(action.slot.value_or(WindowSlot{}))}}}};
    case AppRule::Action::Kind::floating:
        return {{"float", QJsonObject{}}};
    case AppRule::Action::Kind::exclude:
        return {{"exclude", QJsonObject{}}};
    }
    return {};
}

AppRule::Action appRuleActionFromJson(const QJsonValue &value) {
    const QJsonObject o = json::object(value, QStringLiteral("A rule's action"));
    int known = 0;
    for (const char *key : {"fixed", "float", "exclude"})
        if (o.contains(QLatin1String(key))) ++known;
    if (known != 1) throw JsonError("Invalid number of keys found, expected one.");
    if (o.contains(QLatin1String("float"))) {
        json::object(o.value(QLatin1String("float")), QStringLiteral("A float rule"));
        return AppRule::Action::floatRule();
    }
    if (o.contains(QLatin1String("exclude"))) {
        json::object(o.value(QLatin1String("exclude")), QStringLiteral("An exclude rule"));
        return AppRule::Action::excludeRule();
    }
    const QJsonObject fixed = json::object(o.value(QLatin1String("fixed")), QStringLiteral("A fixed rule"));
    return AppRule::Action::fixedIn(slotFromJson(json::required(fixed, QStringLiteral("_0"))));
}

QJsonObject toJson(const AppRule &rule) { return {{"bundleID", rule.bundleID}, {"action", toJson(rule.action)}}; }

AppRule appRuleFromJson(const QJsonValue &value) {
    const QJsonObject o = json::object(value, QStringLiteral("A rule"));
    AppRule rule;
    rule.bundleID = json::text(json::required(o, QStringLiteral("bundleID")), QStringLiteral("A rule's bundleID"));
    rule.action = appRuleActionFromJson(json::required(o, QStringLiteral("action")));
    return rule;
}

const QSet<QString> &defaultFloatingApps() {
    static const QSet<QString> apps{
        "com.apple.calculator",
        "com.apple.systempreferences",
        "com.apple.ActivityMonitor",
        "com.apple.archiveutility",
        "com.apple.ScreenSharing",
        "com.apple.Stickies",
        "com.apple.clock",
        "com.apple.DigitalColorMeter",
        "com.apple.installer",
        "com.apple.MigrateAssistant",
        "com.apple.PhotoBooth",
        "com.apple.ProblemReporter",
        "com.apple.QuickTimePlayerX",
        "com.apple.screenshot.launcher",
        "com.apple.ScreenContinuity",
        "com.apple.Magnifier",
        "com.apple.DeskCam",
        "com.apple.CaptiveNetworkAssistant",
        "com.apple.iphonesimulator",
        // The same kinds of application on Linux, by desktop-entry id and by
        // WM_CLASS class (the form an application without an entry is known by).
        // Calculators:
        "org.gnome.Calculator",
        "gnome-calculator",
        "Gnome-calculator",
        "org.kde.kcalc",
        "kcalc",
        "galculator",
        "Galculator",
        "XCalc",
        "xcalc",
        "mate-calc",
        "Mate-calc",
        "qalculate-gtk",
        "Qalculate-gtk",
        "io.github.Qalculate",
        // Settings panels:
        "org.gnome.Settings",
        "gnome-control-center",
        "Gnome-control-center",
        "systemsettings",
        "org.kde.systemsettings",
        "xfce-settings-manager",
        "xfce4-settings-manager",
        "Xfce4-settings-manager",
        "mate-control-center",
        "Mate-control-center",
        "cinnamon-settings",
        // System monitors:
        "org.gnome.SystemMonitor",
        "gnome-system-monitor",
        "Gnome-system-monitor",
        "org.kde.plasma-systemmonitor",
        "org.kde.ksysguard",
        "xfce4-taskmanager",
        "Xfce4-taskmanager",
        // Sticky notes, clocks, colour pickers, magnifiers:
        "xpad",
        "Xpad",
        "org.kde.knotes",
        "knotes",
        "org.gnome.clocks",
        "XClock",
        "xclock",
        "gpick",
        "Gpick",
        "org.kde.kcolorchooser",
        "kcolorchooser",
        "org.kde.kmag",
        "kmag",
        // Cameras, problem reporters, screenshot tools:
        "org.gnome.Cheese",
        "cheese",
        "Cheese",
        "org.gnome.Snapshot",
        "apport-gtk",
        "Apport-gtk",
        "org.gnome.Screenshot",
        "gnome-screenshot",
        "Gnome-screenshot",
        "org.kde.spectacle",
        "spectacle",
        "xfce4-screenshooter",
        "Xfce4-screenshooter",
        "org.flameshot.Flameshot",
        "flameshot",
    };
    return apps;
}

} // namespace tw
