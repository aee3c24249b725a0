#pragma once

#include "model/DeskScene.h"
#include "platform/ExtrasServices.h"

#include <QObject>
#include <QPointer>
#include <QUuid>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <optional>

namespace tw {

class ScenesPage;
class SceneLibrary;

// {title, value} options of a pop-up row; a value of "" stands for none.
QVariantList displayChoices(const QList<Display> &displays, const std::optional<QString> &stored);
QVariantList deviceOptions(const QList<SoundDevice> &devices, const std::optional<QString> &stored);
// `tools` already narrowed to the installed ones.
QVariantList devToolOptions(const QList<QPair<QString, QString>> &tools, const std::optional<QString> &stored);
// "None saved", "1 tab", "3 tabs".
QString tabCountText(const DeskScene &scene);
// "09:00" for 540.
QString clockText(qint64 minutes);
// Minutes after midnight of "H:MM" or "HH:MM"; none for anything else.
std::optional<qint64> minutesFromClockText(const QString &text);
// Spaces and tabs off both ends; line breaks stay.
QString trimmedSpacesAndTabs(const QString &text);
// A link's scheme is one of those a Scene opens (compared in lower case).
bool isPinnableLink(const QString &text);
// The title a path gets in the file manager: its last component.
QString displayNameOfPath(const QString &path);

// The editor of one Scene on the Scenes page. It shows the Scene as the
// library stores it and writes each change at once, one field at a time,
// through SceneLibrary::update; absent and false stay distinct.
class SceneEditor : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool valid READ valid NOTIFY changed)
    Q_PROPERTY(QVariant scene READ sceneVariant NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString icon READ icon NOTIFY changed)
    Q_PROPERTY(QString colour READ colour NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    // Layout card
    Q_PROPERTY(QString layout READ layout NOTIFY changed)
    Q_PROPERTY(QStringList layoutKinds READ layoutKinds NOTIFY changed)
    Q_PROPERTY(bool onlySceneApps READ onlySceneApps NOTIFY changed)
    Q_PROPERTY(QVariantList displayOptions READ displayOptions NOTIFY changed)
    Q_PROPERTY(QString switchOnDisplay READ switchOnDisplay NOTIFY changed)
    Q_PROPERTY(QStringList appIcons READ appIcons NOTIFY changed)
    Q_PROPERTY(QString appsLabel READ appsLabel NOTIFY changed)
    Q_PROPERTY(bool canEditApps READ canEditApps CONSTANT)
    // Opens with the Scene
    Q_PROPERTY(QVariantList files READ files NOTIFY changed)
    Q_PROPERTY(QVariantList links READ links NOTIFY changed)
    Q_PROPERTY(QString tabCount READ tabCount NOTIFY changed)
    Q_PROPERTY(QString wallpaperName READ wallpaperName NOTIFY changed)
    Q_PROPERTY(bool hasWallpaper READ hasWallpaper NOTIFY changed)
    Q_PROPERTY(bool canPinMail READ canPinMail CONSTANT)
    // When switching here
    Q_PROPERTY(QString importNote READ importNote NOTIFY changed)
    Q_PROPERTY(QString note READ sceneNote NOTIFY changed)
    Q_PROPERTY(QVariantList switchTimes READ switchTimes NOTIFY changed)
    Q_PROPERTY(bool hasSwitchTimes READ hasSwitchTimes NOTIFY changed)
    Q_PROPERTY(QString scheduleMode READ scheduleMode NOTIFY changed)
    Q_PROPERTY(QString playlist READ playlist NOTIFY changed)
    Q_PROPERTY(QString shortcutOnSwitch READ shortcutOnSwitch NOTIFY changed)
    Q_PROPERTY(QString shortcutOnLeave READ shortcutOnLeave NOTIFY changed)
    // System while this Scene is on
    Q_PROPERTY(QVariantList outputOptions READ outputOptions NOTIFY changed)
    Q_PROPERTY(QString outputDevice READ outputDevice NOTIFY changed)
    Q_PROPERTY(QVariantList inputOptions READ inputOptions NOTIFY changed)
    Q_PROPERTY(QString inputDevice READ inputDevice NOTIFY changed)
    Q_PROPERTY(QString appearance READ appearance NOTIFY changed)
    Q_PROPERTY(bool hideDesktopIcons READ hideDesktopIcons NOTIFY changed)
    Q_PROPERTY(bool dimBehind READ dimBehind NOTIFY changed)
    // Code project
    Q_PROPERTY(bool hasProject READ hasProject NOTIFY changed)
    Q_PROPERTY(QString projectName READ projectName NOTIFY changed)
    Q_PROPERTY(QVariantList editorOptions READ editorOptions NOTIFY changed)
    Q_PROPERTY(QString projectEditor READ projectEditor NOTIFY changed)
    Q_PROPERTY(QVariantList terminalOptions READ terminalOptions NOTIFY changed)
    Q_PROPERTY(QString projectTerminal READ projectTerminal NOTIFY changed)
    Q_PROPERTY(QString port READ port NOTIFY changed)
    Q_PROPERTY(bool startServer READ startServer NOTIFY changed)
    Q_PROPERTY(QString envProfile READ envProfile NOTIFY changed)
    // Keep or share
    Q_PROPERTY(bool archived READ archived NOTIFY changed)
    Q_PROPERTY(QObject *appsSheet READ appsSheet NOTIFY appsSheetChanged)

public:
    SceneEditor(ScenesPage &page, QUuid id, QObject *parent = nullptr);
    ~SceneEditor() override;

    QUuid id() const { return id_; }
    // The Scene as stored now.
    std::optional<DeskScene> scene() const;
    bool valid() const { return scene().has_value(); }
    QVariant sceneVariant() const;
    QString name() const;
    QString icon() const;
    QString colour() const;
    QString summary() const;

    QString layout() const;
    QStringList layoutKinds() const;
    bool onlySceneApps() const;
    QVariantList displayOptions() const;
    QString switchOnDisplay() const;
    QStringList appIcons() const;
    QString appsLabel() const;
    bool canEditApps() const;

    QVariantList files() const;
    QVariantList links() const;
    QString tabCount() const;
    QString wallpaperName() const;
    bool hasWallpaper() const;
    bool canPinMail() const;

    QString importNote() const;
    QString sceneNote() const;
    QVariantList switchTimes() const;
    bool hasSwitchTimes() const;
    QString scheduleMode() const;
    QString playlist() const;
    QString shortcutOnSwitch() const;
    QString shortcutOnLeave() const;

    QVariantList outputOptions() const;
    QString outputDevice() const;
    QVariantList inputOptions() const;
    QString inputDevice() const;
    QString appearance() const;
    bool hideDesktopIcons() const;
    bool dimBehind() const;

    bool hasProject() const;
    QString projectName() const;
    QVariantList editorOptions() const;
    QString projectEditor() const;
    QVariantList terminalOptions() const;
    QString projectTerminal() const;
    QString port() const;
    bool startServer() const;
    QString envProfile() const;

    bool archived() const;
    QObject *appsSheet() const { return appsSheet_; }

    // Header
    Q_INVOKABLE void setName(const QString &text);
    Q_INVOKABLE void setIcon(const QString &icon);
    Q_INVOKABLE void setColour(const QString &colour);
    Q_INVOKABLE void captureCurrentDesk();
    // Layout
    Q_INVOKABLE void setLayout(const QString &kind);
    Q_INVOKABLE void setOnlySceneApps(bool on);
    Q_INVOKABLE void setSwitchOnDisplay(const QString &key);
    Q_INVOKABLE void editApps();
    Q_INVOKABLE void closeAppsSheet();
    // Opens with the Scene
    Q_INVOKABLE void addFiles();
    Q_INVOKABLE void removeFile(const QString &path);
    // The field's text, trimmed here; false when nothing was left to pin.
    Q_INVOKABLE bool pinLink(const QString &text);
    Q_INVOKABLE void removeLink(const QString &link);
    Q_INVOKABLE void pinSelectedMessage();
    Q_INVOKABLE void chooseWallpaper();
    Q_INVOKABLE void clearWallpaper();
    // When switching here
    Q_INVOKABLE void setNote(const QString &text);
    Q_INVOKABLE void addTime();
    // A text that is not a time leaves the entry as it is.
    Q_INVOKABLE void setTime(int index, const QString &text);
    Q_INVOKABLE void removeTime(int index);
    Q_INVOKABLE void setScheduleMode(const QString &mode);
    Q_INVOKABLE void setPlaylist(const QString &text);
    Q_INVOKABLE void setShortcutOnSwitch(const QString &text);
    Q_INVOKABLE void setShortcutOnLeave(const QString &text);
    // System
    Q_INVOKABLE void setOutputDevice(const QString &uid);
    Q_INVOKABLE void setInputDevice(const QString &uid);
    Q_INVOKABLE void setAppearance(const QString &appearance);
    Q_INVOKABLE void setHideDesktopIcons(bool on);
    Q_INVOKABLE void setDimBehind(bool on);
    // Code project
    Q_INVOKABLE void chooseFolder();
    Q_INVOKABLE void clearFolder();
    Q_INVOKABLE void setProjectEditor(const QString &bundleID);
    Q_INVOKABLE void setProjectTerminal(const QString &bundleID);
    Q_INVOKABLE void setPort(const QString &text);
    Q_INVOKABLE void setStartServer(bool on);
    Q_INVOKABLE void setEnvProfile(const QString &text);

signals:
    void changed();
    void appsSheetChanged();

private:
    // Copies the stored Scene, changes it and stores it; false when the
    // Scene is gone or the library refused.
    bool edit(const std::function<void(DeskScene &)> &change);
    bool editProject(const std::function<void(DevProject &)> &change);
    void appendLink(const QString &link);
    QList<QPair<QString, QString>> installed(bool editors) const;

    ScenesPage &page_;
    QUuid id_;
    QPointer<QObject> appsSheet_;
};

} // namespace tw
