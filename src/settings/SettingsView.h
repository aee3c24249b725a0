#pragma once

#include "ScenesPage.h"
#include "SettingsPages.h"
#include "SetupChecks.h"
#include "onboarding/LanguageChoice.h"

#include "platform/Platform.h"
#include "tour/TourModel.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace tw {

class AdvancedPage;
class AutoTiler;
class Borders;
class Controls;
class CreatorDesk;
class DeskExtras;
class DiagnosticsLog;
class Dimmer;
class HoverBar;
class MouseFocus;
class SettingsSearch;
class ShortcutsPage;
class SwitchFeedback;
class Opener;
class SceneLibrary;
class SoundDevices;
class StripTiler;
class Updater;
class WindowEngine;

// What the settings window is handed by the application. Every pointer may be
// null (a desk without that controller); the rows that need it then hide or
// do nothing.
// The support address this build was given (TIDEWELL_SUPPORT_ADDRESS), if any.
QString buildSupportAddress();

struct SettingsServices {
    Platform platform;
    Controls *controls = nullptr;
    StripTiler *strip = nullptr;
    DiagnosticsLog *log = nullptr;
    Opener *opener = nullptr;
    Updater *updater = nullptr;
    // The desk's facts for the setup checks, read afresh on every call.
    std::function<DeskFacts()> deskFacts;
    // Opens the setup guide window.
    std::function<void()> showSetup;
    // Applies a stored appearance ("system", "light", "dark") to every window.
    std::function<void(const QString &appearance)> applyAppearance;
    // Puts plain text on the clipboard (default: the application's clipboard).
    std::function<void(const QString &text)> copyText;
    // Reopening in another language.
    Relauncher relauncher;
    // Version texts; none reads as "?".
    std::optional<QString> shortVersion;
    std::optional<QString> buildVersion;
    // The build's support address; empty leaves the About page without a way to write.
    QString supportAddress = buildSupportAddress();

    // The Scenes page: the library it edits, the desk a capture reads, the
    // tabs reading, the sound devices, the apps sheet's desk.
    SceneLibrary *library = nullptr;
    WindowEngine *engine = nullptr;
    DeskExtras *extras = nullptr;
    SoundDevices *sound = nullptr;
    CreatorDesk *creatorDesk = nullptr;
    // Opens the New Scene window.
    std::function<void()> openNewScene;
    // File dialogs; default: the desktop's own (chooseWithDialog).
    FileChooser chooseFiles;
    // The link of the message selected in the mail application; unset where
    // the desk has no way to ask (the row then stays hidden).
    std::function<QCoro::Task<std::optional<QString>>()> selectedMailLink;
    // The Advanced page's controllers.
    AutoTiler *tiler = nullptr;
    HoverBar *hoverBar = nullptr;
    Dimmer *dimmer = nullptr;
    Borders *borders = nullptr;
    MouseFocus *mouseFocus = nullptr;
    SwitchFeedback *switchFeedback = nullptr;
    // An open panel for one kind of file ("JSON files (*.json)"): the chosen
    // path, none when cancelled. Without it imports offer nothing.
    std::function<std::optional<QString>(const QString &filter)> chooseFileToOpen;
};

// "Version 1.4 (27)", "?" for a missing part.
QString versionString(const std::optional<QString> &shortVersion, const std::optional<QString> &build);
// Minutes saved at 4 s a window: "Under 1 min" below 15 windows, else "<n> min".
QString timeSavedText(qint64 windows);
// "system" unless "light" or "dark" is stored under "appearance".
QString storedAppearanceName(const Settings &settings);

class GeneralPage;
class FeaturesPage;
class ActivityPage;
class AboutPage;

// The settings window's frame: the selected page, the sidebar rows, the
// search text, the feature to open, the setup badge and the four stored
// switches the window shares with the rest of the program.
class SettingsView : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString page READ page NOTIFY pageChanged)
    Q_PROPERTY(QStringList pages READ pages NOTIFY pagesChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    Q_PROPERTY(bool searching READ searching NOTIFY searchChanged)
    Q_PROPERTY(QString openFeature READ openFeature WRITE setOpenFeature NOTIFY openFeatureChanged)
    Q_PROPERTY(bool advanced READ advanced WRITE setAdvanced NOTIFY advancedChanged)
    Q_PROPERTY(bool monitorMemory READ monitorMemory WRITE setMonitorMemory NOTIFY storedChanged)
    Q_PROPERTY(bool showSorn READ showSorn WRITE setShowSorn NOTIFY storedChanged)
    // The settings and setup windows' taskbar entries.
    Q_PROPERTY(bool showInDock READ showInDock WRITE setShowInDock NOTIFY storedChanged)
    Q_PROPERTY(int setupLeft READ setupLeft NOTIFY setupLeftChanged)
    Q_PROPERTY(QObject *general READ generalObject CONSTANT)
    Q_PROPERTY(QObject *setup READ setupObject CONSTANT)
    Q_PROPERTY(QObject *features READ featuresObject CONSTANT)
    Q_PROPERTY(QObject *activity READ activityObject CONSTANT)
    Q_PROPERTY(QObject *about READ aboutObject CONSTANT)
    Q_PROPERTY(QObject *scenes READ scenesObject CONSTANT)
    Q_PROPERTY(QObject *shortcuts READ shortcutsObject CONSTANT)
    Q_PROPERTY(QObject *advancedPage READ advancedObject CONSTANT)
    Q_PROPERTY(QObject *searchResults READ searchObject CONSTANT)
public:
    static constexpr Millis badgeInterval{3000};

    explicit SettingsView(SettingsServices services, QObject *parent = nullptr);
    ~SettingsView() override;

    const SettingsServices &services() const { return services_; }
    Settings &settings() const { return *services_.platform.settings; }

    QString page() const { return pageKey(page_); }
    SettingsPage currentPage() const { return page_; }
    QStringList pages() const;
    QString search() const { return search_; }
    void setSearch(const QString &text);
    // Letters, not only spaces and tabs.
    bool searching() const;
    QString openFeature() const { return openFeature_; }
    void setOpenFeature(const QString &id);
    bool advanced() const;
    void setAdvanced(bool on);
    bool monitorMemory() const;
    void setMonitorMemory(bool on);
    bool showSorn() const;
    bool showInDock() const;
    void setShowInDock(bool on);
    void setShowSorn(bool on);
    int setupLeft() const { return setupLeft_; }

    GeneralPage *general() const { return general_; }
    SetupChecks *setup() const { return setup_; }
    FeaturesPage *features() const { return features_; }
    ActivityPage *activity() const { return activity_; }
    AboutPage *about() const { return about_; }
    ScenesPage *scenes() const { return scenes_; }
    QObject *scenesObject() const;
    ShortcutsPage *shortcuts() const { return shortcuts_; }
    AdvancedPage *advancedPage() const { return advancedPage_; }
    SettingsSearch *searchResults() const { return searchResults_; }
    QObject *shortcutsObject() const;
    QObject *advancedObject() const;
    QObject *searchObject() const;
    QObject *generalObject() const;
    QObject *setupObject() const;
    QObject *featuresObject() const;
    QObject *activityObject() const;
    QObject *aboutObject() const;

    Q_INVOKABLE QString titleOf(const QString &key) const;
    Q_INVOKABLE QString symbolOf(const QString &key) const;
    // A sidebar row: a tick, then the page.
    Q_INVOKABLE void selectPage(const QString &key);
    // A search result: the search emptied, the feature (or none) to open, the page.
    Q_INVOKABLE void openFromSearch(const QString &key, const QString &featureId);
    // From a feature to where it is set up: advanced pages turn the advanced
    // features on and open on the feature's section.
    Q_INVOKABLE void openFeatureSettings(const QString &featureId);
    Q_INVOKABLE void showSetupGuide();
    // The window was shown: the badge is counted at once and every 3 s until hidden.
    Q_INVOKABLE void shown();
    Q_INVOKABLE void hidden();
    void countSetupLeft();

signals:
    void pageChanged();
    void pagesChanged();
    void searchChanged();
    void openFeatureChanged();
    void advancedChanged();
    void storedChanged();
    void setupLeftChanged();

private:
    void setPage(SettingsPage page);
    void settingChanged(const QString &key);

    SettingsServices services_;
    SettingsPage page_ = SettingsPage::features;
    QString search_;
    QString openFeature_;
    int setupLeft_ = 0;
    bool lastAdvanced_ = false;
    TimerHandle badgeTimer_;
    GeneralPage *general_ = nullptr;
    SetupChecks *setup_ = nullptr;
    FeaturesPage *features_ = nullptr;
    ActivityPage *activity_ = nullptr;
    AboutPage *about_ = nullptr;
    ScenesPage *scenes_ = nullptr;
    ShortcutsPage *shortcuts_ = nullptr;
    AdvancedPage *advancedPage_ = nullptr;
    SettingsSearch *searchResults_ = nullptr;
};

// The General page's actions and the values it shows that are not plain switches.
class GeneralPage : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool paused READ paused NOTIFY pausedChanged)
    Q_PROPERTY(bool hasControls READ hasControls CONSTANT)
    Q_PROPERTY(QString rivalsText READ rivalsText NOTIFY rivalsChanged)
    Q_PROPERTY(QString appearance READ appearance NOTIFY appearanceChanged)
    Q_PROPERTY(bool hasStrip READ hasStrip CONSTANT)
    Q_PROPERTY(QString stripCentre READ stripCentre WRITE setStripCentre NOTIFY stripCentreChanged)
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
    Q_PROPERTY(QString languageNote READ languageNote NOTIFY languageChanged)
public:
    GeneralPage(SettingsView &view, QObject *parent);

    bool paused() const;
    bool hasControls() const;
    QString rivalsText() const;
    QString appearance() const;
    bool hasStrip() const;
    QString stripCentre() const;
    void setStripCentre(const QString &value);
    QString language() const;
    QVariantList languages() const;
    QString languageNote() const { return languageNote_; }

    // "A and B is also arranging windows. ..."; empty without rivals.
    static QString rivalsSentence(const QStringList &names);

    Q_INVOKABLE void togglePaused();
    Q_INVOKABLE void pickAppearance(const QString &appearance);
    Q_INVOKABLE void restartGettingStarted();
    Q_INVOKABLE void copyDiagnostics();
    Q_INVOKABLE void showLog();
    Q_INVOKABLE void chooseLanguage(const QString &code);
    Q_INVOKABLE QString reopenQuestion(const QString &code) const;
    Q_INVOKABLE void relaunch();

signals:
    void pausedChanged();
    void rivalsChanged();
    void appearanceChanged();
    void stripCentreChanged();
    void languageChanged();

private:
    SettingsView &view_;
    QString languageNote_;
};

// The Features page: the two halves of the feature table, the suggestion,
// and the tour's model for the feature browser.
class FeaturesPage : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject *tour READ tour CONSTANT)
    Q_PROPERTY(QVariantList everyday READ everyday CONSTANT)
    Q_PROPERTY(QVariantList others READ others CONSTANT)
    Q_PROPERTY(QVariantList all READ all CONSTANT)
public:
    FeaturesPage(SettingsView &view, QObject *parent);
    QVariantList everyday() const;
    QVariantList others() const;
    QVariantList all() const;
    // The feature to suggest, leaving out those set aside; an empty map when none.
    Q_INVOKABLE QVariantMap suggestion(const QStringList &dismissed) const;
    Q_INVOKABLE QVariantMap feature(const QString &id) const;
    Q_INVOKABLE void tick();
    TourModel *tour() const { return tour_; }

private:
    SettingsView &view_;
    TourModel *tour_;
};

// The Activity page's counts.
class ActivityPage : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool counting READ counting WRITE setCounting NOTIFY countingChanged)
public:
    ActivityPage(SettingsView &view, QObject *parent);
    static constexpr int secondsPerWindow = 4;
    bool counting() const;
    void setCounting(bool on);
    // {switches, windows, timeSaved} over this week (today and six days back) or all time.
    Q_INVOKABLE QVariantMap counts(bool week) const;
    // Forgets the whole log; counting stays as it is.
    Q_INVOKABLE void reset();

signals:
    void countingChanged();
    void countsChanged();

private:
    SettingsView &view_;
};

// The About page: version, updates (inert without a feed) and the mail draft.
class AboutPage : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(bool updatesConfigured READ updatesConfigured CONSTANT)
    Q_PROPERTY(QString availableVersion READ availableVersion NOTIFY updateChanged)
    Q_PROPERTY(bool autoUpdate READ autoUpdate WRITE setAutoUpdate NOTIFY updateChanged)
    Q_PROPERTY(QString lastChecked READ lastChecked NOTIFY updateChanged)
    Q_PROPERTY(QString supportAddress READ supportAddress CONSTANT)
    Q_PROPERTY(QStringList whatsNew READ whatsNew CONSTANT)
public:
    AboutPage(SettingsView &view, QObject *parent);
    QString version() const;
    bool updatesConfigured() const;
    QString availableVersion() const;
    bool autoUpdate() const;
    void setAutoUpdate(bool on);
    QString lastChecked() const;
    QString supportAddress() const { return view_.services().supportAddress; }
    QStringList whatsNew() const;

    Q_INVOKABLE void checkForUpdates();
    Q_INVOKABLE void dismissUpdate();
    // Opens a mail draft; mailFailed() when there is no mail application or it fails.
    Q_INVOKABLE void openMailDraft(const QString &topic);
    Q_INVOKABLE void copyEmailAddress();
    QUrl mailUrl(const QString &topic) const;

signals:
    void updateChanged();
    void mailFailed();

private:
    SettingsView &view_;
};

} // namespace tw
