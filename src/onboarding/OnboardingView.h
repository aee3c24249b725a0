#pragma once

#include "model/DeskScene.h"
#include "onboarding/WizardSteps.h"
#include "platform/Platform.h"
#include "tour/TourModel.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUuid>
#include <QVariant>

#include <functional>
#include <optional>

namespace tw {

class Accessibility;
class AutoTiler;
class Borders;
class Controls;
class DiagnosticsLog;
class SceneLibrary;
class WindowEngine;

// The setup window's flow: the introduction, the seven steps, when Continue
// goes on, the three ways out, the wizard's Scene. Each step's own state and
// actions are in its object (WizardSteps.h). The views only draw it. Main
// thread only.
class OnboardingView : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool intro READ intro NOTIFY introChanged)
    Q_PROPERTY(int step READ step NOTIFY stepChanged)
    Q_PROPERTY(bool forward READ forward NOTIFY stepChanged)
    // Steps shown: from firstStep (1 without the access step) to the last.
    Q_PROPERTY(int firstStep READ firstStep CONSTANT)
    Q_PROPERTY(int stepCount READ stepCount CONSTANT)
    Q_PROPERTY(QStringList stepNames READ stepNames CONSTANT)
    Q_PROPERTY(QStringList stepTitles READ stepTitles CONSTANT)
    Q_PROPERTY(bool canContinue READ canContinueStep NOTIFY changed)
    Q_PROPERTY(QColor accent READ accent NOTIFY changed)
    Q_PROPERTY(bool trusted READ trusted NOTIFY changed)
    // Whether the desk shows the tray icon: without it the steps say how
    // else to reach Tidewell.
    Q_PROPERTY(bool tray READ tray NOTIFY trayChanged)
    // The Scene the steps after the first capture talk about (null when none).
    Q_PROPERTY(QVariant madeScene READ madeSceneValue NOTIFY changed)
    Q_PROPERTY(QString madeSceneName READ madeSceneName NOTIFY changed)
    // Each step's own state and actions.
    Q_PROPERTY(tw::FirstSceneStep *firstScene READ firstScene CONSTANT)
    Q_PROPERTY(tw::TryStep *tryIt READ tryIt CONSTANT)
    Q_PROPERTY(tw::FeatureSteps *features READ features CONSTANT)
    Q_PROPERTY(tw::MakeItYoursStep *makeItYours READ makeItYours CONSTANT)
    Q_PROPERTY(tw::FinishStep *finish READ finish CONSTANT)
    // What the feature tour's views read: the introduction, the feature
    // browser of Every day and Extras, the layout preview of Make it yours.
    Q_PROPERTY(tw::TourModel *tour READ tour CONSTANT)

public:
    struct Controllers {
        Accessibility *accessibility = nullptr;
        SceneLibrary *library = nullptr;
        WindowEngine *engine = nullptr;
        Controls *controls = nullptr;
        AutoTiler *tiler = nullptr;
        Borders *borders = nullptr;
        DiagnosticsLog *log = nullptr; // may be null
        // Whether the desk asks the user for trust; where it does not (X11:
        // any client may arrange windows) there is no access step to take.
        bool accessStep = true;
    };
    // What the application does for the wizard.
    struct Actions {
        std::function<void(const DeskScene &)> switchTo = [](const DeskScene &) {};
        std::function<void()> undo = [] {};
        std::function<void()> tidy = [] {};
        // Ends the wizard (stores "onboarded", closes the window, shows the hint).
        std::function<void()> onDone = [] {};
        // Reads the open tabs of these browsers into the Scene of this id, later.
        std::function<void(const QUuid &, const QStringList &)> captureTabs = [](const QUuid &, const QStringList &) {};
        // Points at the tray icon.
        std::function<void()> showHint = [] {};
        // The desk's own page for granting access, where it has one.
        std::function<void()> openAccessSettings = [] {};
    };
    OnboardingView(const Platform &platform, Controllers controllers, Actions actions, QObject *parent = nullptr);
    ~OnboardingView() override;

    static constexpr int lastStep = 6;
    static inline const QString orange = QStringLiteral("#D9663A");
    static inline const QString onboardedKey = QStringLiteral("onboarded");
    static inline const QString arrangedKey = QStringLiteral("arranged");
    static inline const QString advancedKey = QStringLiteral("showAdvanced");

    bool intro() const { return intro_; }
    int step() const { return step_; }
    bool forward() const { return forward_; }
    int firstStep() const { return firstStep_; }
    int stepCount() const { return lastStep + 1 - firstStep_; }
    QStringList stepNames() const;
    QStringList stepTitles() const;
    bool trusted() const;
    bool tray() const { return tray_; }
    void setTray(bool shown);

    // The wizard's Scene: the one it made, else the first active one.
    std::optional<DeskScene> madeScene() const;
    QVariant madeSceneValue() const;
    QString madeSceneName() const;
    QColor accent() const;
    bool canContinueStep() const;
    std::optional<QUuid> made() const { return firstScene_->made(); }

    FirstSceneStep *firstScene() const { return firstScene_; }
    TryStep *tryIt() const { return try_; }
    FeatureSteps *features() const { return features_; }
    MakeItYoursStep *makeItYours() const { return makeItYours_; }
    FinishStep *finish() const { return finish_; }

    TourModel *tour() const { return tour_; }

    // --- The flow ---
    Q_INVOKABLE void goToStep(int delta);
    Q_INVOKABLE void continueStep();
    Q_INVOKABLE void skipStep();
    Q_INVOKABLE void skipSetup();
    Q_INVOKABLE void showIntro();
    Q_INVOKABLE void finishIntro();
    // Moves to the step a returning user left off at (once trusted).
    Q_INVOKABLE void resumeSetupStep();
    // "arranged" stored, the shortcuts unpaused, a line in the log.
    void finishSetup();
    // The Finish step came into view or went.
    Q_INVOKABLE void finishShown(bool shown);

    // --- Access and undo, which more than one step offers ---
    Q_INVOKABLE void allowAccess();
    Q_INVOKABLE void openAccessSettings() { actions_.openAccessSettings(); }
    Q_INVOKABLE void undo() { actions_.undo(); }

signals:
    void introChanged();
    void trayChanged();
    void stepChanged();
    void changed();

private:
    void setStep(int step);
    void tick();

    Platform platform_;
    Controllers c_;
    Actions actions_;
    TourModel *tour_;
    bool intro_ = false;
    bool tray_ = true;
    int firstStep_ = 0;
    int step_ = 0;
    bool forward_ = true;
    FirstSceneStep *firstScene_;
    TryStep *try_;
    FeatureSteps *features_;
    MakeItYoursStep *makeItYours_;
    FinishStep *finish_;
};

} // namespace tw
