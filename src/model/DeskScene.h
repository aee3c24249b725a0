#pragma once

#include "model/DisplayModel.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

namespace tw {

// The saved place of one window.
struct WindowSlot {
    QString bundleID;
    // n-th window of that application at capture, 0 for the first.
    qint64 index = 0;
    QString displayUUID;
    // Fractions of the display's visible rectangle, from its top-left corner.
    QRectF unitFrame;
    std::optional<DisplayRole> role;
    std::optional<quint32> windowID;

    // Exact: QRectF's own == is fuzzy.
    bool operator==(const WindowSlot &o) const {
        return bundleID == o.bundleID && index == o.index && displayUUID == o.displayUUID &&
               unitFrame.x() == o.unitFrame.x() && unitFrame.y() == o.unitFrame.y() &&
               unitFrame.width() == o.unitFrame.width() && unitFrame.height() == o.unitFrame.height() &&
               role == o.role && windowID == o.windowID;
    }
};

// A code project a Scene opens.
struct DevProject {
    QString path;
    std::optional<QString> editor;
    std::optional<QString> terminal;
    std::optional<qint64> port;
    std::optional<bool> startServer;
    std::optional<QString> envProfile;

    bool operator==(const DevProject &) const = default;
};

// One Scene. A plain value; two with the same id are versions of one Scene.
struct DeskScene {
    enum class LayoutKind { savedPositions, autoTile, strip };
    enum class Appearance { light, dark };
    enum class ScheduleMode { switchNow, waitForPause, ask };
    using Display = tw::Display;

    QUuid id;
    QString name;
    QString icon;
    QString colour;
    QStringList apps;
    LayoutKind layout = LayoutKind::savedPositions;
    // Display-set key -> slots.
    QMap<QString, QList<WindowSlot>> layouts;
    std::optional<QString> switchOnDisplay;
    std::optional<QStringList> files;
    std::optional<QMap<QString, QStringList>> tabs;
    std::optional<QString> wallpaper;
    std::optional<QString> note;
    std::optional<QList<qint64>> switchAt;
    std::optional<QString> shortcutOnSwitch;
    std::optional<QString> shortcutOnLeave;
    std::optional<bool> asleep;
    std::optional<QString> outputDevice;
    std::optional<QString> inputDevice;
    std::optional<Appearance> appearance;
    std::optional<bool> hideDesktopIcons;
    std::optional<bool> dimBehind;
    std::optional<bool> onlySceneApps;
    std::optional<QStringList> links;
    std::optional<bool> archived;
    std::optional<DevProject> project;
    std::optional<QString> playlist;
    std::optional<ScheduleMode> scheduleMode;

    bool operator==(const DeskScene &) const = default;

    // The nine starter Scenes; built once per run (ids fixed within a run).
    // A template's name in the user's language, as a Scene made from it is named.
    static QString offeredName(const QString &templateName);
    static const QList<DeskScene> &templates();
};

// One line about a Scene: its layout kind, its number of apps, and whether it sleeps.
QString sceneSummary(const DeskScene &scene);

QString rawValue(DeskScene::LayoutKind kind);
std::optional<DeskScene::LayoutKind> layoutKindFromText(const QString &text);
const QList<DeskScene::LayoutKind> &allLayoutKinds();
QString rawValue(DeskScene::Appearance appearance);
std::optional<DeskScene::Appearance> appearanceFromText(const QString &text);
QString rawValue(DeskScene::ScheduleMode mode);
std::optional<DeskScene::ScheduleMode> scheduleModeFromText(const QString &text);
inline size_t qHash(DeskScene::LayoutKind k, size_t seed = 0) noexcept { return ::qHash(static_cast<int>(k), seed); }
inline size_t qHash(DeskScene::Appearance a, size_t seed = 0) noexcept { return ::qHash(static_cast<int>(a), seed); }
inline size_t qHash(DeskScene::ScheduleMode m, size_t seed = 0) noexcept { return ::qHash(static_cast<int>(m), seed); }

// What one Scene may hold; a stored or imported Scene holding more is cut to
// it when read, the first ones kept.
struct SceneBounds {
    static constexpr qsizetype displaySets = 64;
    static constexpr qsizetype slotsPerDisplaySet = 1000;
    static constexpr qsizetype noteLength = 20000; // UTF-16 units
    static constexpr qsizetype links = 100;
    static constexpr qsizetype files = 100;
    static constexpr qsizetype browsers = 20;
    static constexpr qsizetype tabsPerBrowser = 500;
};

// JSON (members are the field names; absent optionals are left out). Readers
// throw JsonError; writers throw it for a number that is not finite.
// sceneFromJson cuts to SceneBounds and, given `cut`, adds a phrase for each
// kind of thing it left out ("links past 100").
QJsonObject toJson(const WindowSlot &slot);
WindowSlot slotFromJson(const QJsonValue &value);
QJsonObject toJson(const DevProject &project);
DevProject projectFromJson(const QJsonValue &value);
QJsonObject toJson(const DeskScene &scene);
DeskScene sceneFromJson(const QJsonValue &value, QStringList *cut = nullptr);

} // namespace tw
