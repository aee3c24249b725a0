#include "FeatureCatalogue.h"

#include "engine/ActivityLog.h"

#include <QtGlobal>

namespace tw {

QVariantMap FeatureCard::toVariant() const {
    return {{QStringLiteral("id"), id},
            {QStringLiteral("title"), title},
            {QStringLiteral("line"), line},
            {QStringLiteral("symbol"), symbol},
            {QStringLiteral("colour"), colour},
            {QStringLiteral("keys"), keys},
            {QStringLiteral("everyday"), everyday},
            {QStringLiteral("page"), pageKey(page)},
            {QStringLiteral("section"), section.value_or(QString())}};
}

const QList<FeatureCard> &allFeatures() {
    static const QList<FeatureCard> features{
        {QStringLiteral("switch"),
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Switch Scenes")),
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "One key opens a Scene's apps, puts their windows back and hides "
                                                      "the rest. Leave it and the windows stay where they are.")),
         QStringLiteral("rectangle.3.group"),
         QStringLiteral("#3B82F6"),
         {QStringLiteral("scene1"), QStringLiteral("leaveScene")},
         true,
         SettingsPage::scenes,
         std::nullopt},
        {QStringLiteral("picker"),
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Hold to pick a Scene")),
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Hold the keys to see every Scene, tap to move along, let go to "
                                                      "switch. A quick tap goes back to the last one.")),
         QStringLiteral("macwindow.on.rectangle"),
         QStringLiteral("#10B981"),
         {QStringLiteral("switcher")},
         true,
         SettingsPage::shortcuts,
         std::nullopt},
        {QStringLiteral("undo"),
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Undo Layout")),
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Every window goes back to where it just was, up to ten steps.")),
         QStringLiteral("arrow.uturn.backward"),
         QStringLiteral("#F59E0B"),
         {QStringLiteral("undo")},
         true,
         SettingsPage::shortcuts,
         std::nullopt},
        {QStringLiteral("monitor"),
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Monitor memory")),
         QStringLiteral(
             QT_TRANSLATE_NOOP("Tidewell", "Unplug a monitor and plug it back: every window returns to where it was.")),
         QStringLiteral("viewfinder"),
         QStringLiteral("#8B5CF6"),
         {},
         true,
         SettingsPage::general,
         std::nullopt},
        {QStringLiteral("strip"),
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Scrolling strip")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Tidewell", "Windows line up as columns that run off the screen. Move along them and nothing shrinks.")),
         QStringLiteral("slider.horizontal.3"),
         QStringLiteral("#EC4899"),
         {QStringLiteral("stripLeft"), QStringLiteral("stripRight"), QStringLiteral("stripWidth")},
         true,
         SettingsPage::advanced,
         QStringLiteral("Strip")},
        {QStringLiteral("cheat"),
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Every shortcut")),
         QStringLiteral(
             QT_TRANSLATE_NOOP("Tidewell", "See all your shortcuts over any app, with the keys you've set.")),
         QStringLiteral("keyboard"),
         QStringLiteral("#64748B"),
         {QStringLiteral("cheatSheet")},
         true,
         SettingsPage::shortcuts,
         std::nullopt},
        {QStringLiteral("tile"),
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Auto-tile")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Tidewell", "Windows arrange themselves as they open and close, in Grid, Columns, Rows or Main + side.")),
         QStringLiteral("rectangle.3.group"),
         QStringLiteral("#3B82F6"),
         {QStringLiteral("bigger"), QStringLiteral("smaller")},
         false,
         SettingsPage::advanced,
         QStringLiteral("Tiling")},
        {QStringLiteral("stack"),
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Stacks")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Tidewell", "On a full screen, new windows wait behind a tile instead of shrinking the rest.")),
         QStringLiteral("macwindow.on.rectangle"),
         QStringLiteral("#F59E0B"),
         {QStringLiteral("cycleStack")},
         false,
         SettingsPage::advanced,
         QStringLiteral("Tiling")},
        {QStringLiteral("hover"),
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Hover bar")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Tidewell", "Rest the pointer on the handle above a tiled window for its stack and quick actions.")),
         QStringLiteral("ellipsis"),
         QStringLiteral("#10B981"),
         {},
         false,
         SettingsPage::advanced,
         QStringLiteral("Tiling")},
        {QStringLiteral("focus"),
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Focus mode")),
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "One window fills the screen. Press again to put it back.")),
         QStringLiteral("viewfinder"),
         QStringLiteral("#8B5CF6"),
         {QStringLiteral("focus")},
         false,
         SettingsPage::shortcuts,
         std::nullopt},
        {QStringLiteral("noPeek"),
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "No peek")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Tidewell", "Every window but the one you point at blurs, so nobody reads over your shoulder.")),
         QStringLiteral("lock.open"),
         QStringLiteral("#64748B"),
         {QStringLiteral("noPeek")},
         false,
         SettingsPage::shortcuts,
         std::nullopt},
        {QStringLiteral("clean"),
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Clean Space")),
         QStringLiteral(
             QT_TRANSLATE_NOOP("Tidewell", "A plain background behind one window, for sharing or presenting.")),
         QStringLiteral("sparkles"),
         QStringLiteral("#14B8A6"),
         {QStringLiteral("cleanSpace")},
         false,
         SettingsPage::shortcuts,
         std::nullopt},
        {QStringLiteral("stash"),
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Stash")),
         QStringLiteral(
             QT_TRANSLATE_NOOP("Tidewell", "Tuck a window at the screen's edge. Point at the sliver to peek at it.")),
         QStringLiteral("arrow.left.arrow.right"),
         QStringLiteral("#EF4444"),
         {QStringLiteral("stash")},
         false,
         SettingsPage::shortcuts,
         std::nullopt},
        {QStringLiteral("windows"),
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Window switcher")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Tidewell", "Hold the keys to see this Scene's windows on a map, and let go to raise one.")),
         QStringLiteral("macwindow.on.rectangle"),
         QStringLiteral("#0EA5E9"),
         {QStringLiteral("windowSwitcher")},
         false,
         SettingsPage::shortcuts,
         std::nullopt},
        {QStringLiteral("display"),
         QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Move between displays")),
         QStringLiteral(
             QT_TRANSLATE_NOOP("Tidewell", "Send a window to the next display. It keeps its place on the new screen.")),
         QStringLiteral("arrow.left.arrow.right"),
         QStringLiteral("#6366F1"),
         {QStringLiteral("nextDisplay"), QStringLiteral("previousDisplay")},
         false,
         SettingsPage::shortcuts,
         std::nullopt},
    };
    return features;
}

const FeatureCard *featureById(const QString &id) {
    for (const FeatureCard &f : allFeatures())
        if (f.id == id) return &f;
    return nullptr;
}

QList<FeatureCard> everydayFeatures() {
    QList<FeatureCard> out;
    for (const FeatureCard &f : allFeatures())
        if (f.everyday) out.append(f);
    return out;
}

QList<FeatureCard> otherFeatures() {
    QList<FeatureCard> out;
    for (const FeatureCard &f : allFeatures())
        if (!f.everyday) out.append(f);
    return out;
}

std::optional<FeatureCard> nextUntriedFeature(const QList<FeatureCard> &features, const Settings &settings) {
    const QSet<QString> used = ActivityLog::load(settings).used;
    for (const FeatureCard &f : features) {
        if (f.keys.isEmpty()) continue;
        if (std::none_of(f.keys.begin(), f.keys.end(), [&](const QString &k) { return used.contains(k); })) return f;
    }
    return std::nullopt;
}

} // namespace tw
