#pragma once

#include "engine/Shortcut.h"
#include "model/DeskScene.h"
#include "platform/Platform.h"
#include "tiling/TileKind.h"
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

// The setup window's state and its rules: the seven steps, when Continue
// goes on, the three ways out, the first Scene's capture, the first switch,
// the first choices and the key check. The views only draw it. Main thread only.
class OnboardingView : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool intro READ intro NOTIFY introChanged)
    Q_PROPERTY(int step READ step NOTIFY stepChanged)
    Q_PROPERTY(bool forward READ forward NOTIFY stepChanged)
    Q_PROPERTY(int stepCount READ stepCount CONSTANT)
    Q_PROPERTY(QStringList stepNames READ stepNames CONSTANT)
    Q_PROPERTY(QStringList stepTitles READ stepTitles CONSTANT)
    Q_PROPERTY(bool canContinue READ canContinueStep NOTIFY changed)
    Q_PROPERTY(QColor accent READ accent NOTIFY changed)
    Q_PROPERTY(bool trusted READ trusted NOTIFY changed)
    // The Scene the steps after the first capture talk about (null when none).
    Q_PROPERTY(QVariant madeScene READ madeSceneValue NOTIFY changed)
    Q_PROPERTY(QString madeSceneName READ madeSceneName NOTIFY changed)
    // First Scene step.
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString layout READ layout WRITE setLayout NOTIFY layoutChanged)
    Q_PROPERTY(QString problem READ problem NOTIFY problemChanged)
    Q_PROPERTY(QVariant savedScene READ savedSceneValue NOTIFY changed)
    Q_PROPERTY(QVariant shownScene READ shownSceneValue NOTIFY changed)
    Q_PROPERTY(int savedAppCount READ savedAppCount NOTIFY changed)
    Q_PROPERTY(bool canCapture READ canCapture NOTIFY changed)
    Q_PROPERTY(bool tidied READ tidied NOTIFY tidiedChanged)
    // Try it step.
    Q_PROPERTY(bool switched READ switched NOTIFY switchedChanged)
    Q_PROPERTY(QString scene1Key READ scene1Key NOTIFY keysChanged)
    // Every day and Extras.
    Q_PROPERTY(QString openFeature READ openFeature WRITE setOpenFeature NOTIFY openFeatureChanged)
    Q_PROPERTY(bool advanced READ advanced WRITE setAdvanced NOTIFY advancedChanged)
    // Make it yours.
    Q_PROPERTY(int prefixIndex READ prefixIndex WRITE setPrefixIndex NOTIFY keysChanged)
    Q_PROPERTY(QStringList prefixLabels READ prefixLabels CONSTANT)
    Q_PROPERTY(int borderIndex READ borderIndex WRITE setBorderIndex NOTIFY tilingChanged)
    Q_PROPERTY(bool tiling READ tiling WRITE setTiling NOTIFY tilingChanged)
    Q_PROPERTY(int tileKindIndex READ tileKindIndex WRITE setTileKindIndex NOTIFY tilingChanged)
    Q_PROPERTY(int perScreenIndex READ perScreenIndex WRITE setPerScreenIndex NOTIFY tilingChanged)
    Q_PROPERTY(QString tileKind READ tileKind NOTIFY tilingChanged)
    Q_PROPERTY(double gap READ gap NOTIFY tilingChanged)
    Q_PROPERTY(int perScreenLimit READ perScreenLimit NOTIFY tilingChanged)
    // Finish.
    Q_PROPERTY(QVariantList finishKeys READ finishKeys NOTIFY keysChanged)
    Q_PROPERTY(QString keyCheck READ keyCheck NOTIFY keysChanged)
    Q_PROPERTY(QString cheatSheetKey READ cheatSheetKey NOTIFY keysChanged)
    Q_PROPERTY(bool heardKeys READ heardKeys NOTIFY keysChanged)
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
    int stepCount() const { return lastStep + 1; }
    QStringList stepNames() const;
    QStringList stepTitles() const;
    bool trusted() const;

    // The wizard's Scene: the one it made, else the first active one.
    std::optional<DeskScene> madeScene() const;
    QVariant madeSceneValue() const;
    QString madeSceneName() const;
    QColor accent() const;
    bool canContinueStep() const;
    std::optional<QUuid> made() const { return made_; }

    QString name() const { return name_; }
    void setName(const QString &name);
    QString layout() const;
    void setLayout(const QString &layout);
    QString problem() const { return problem_; }
    // The library's Scene of the id made (no fall-back).
    std::optional<DeskScene> savedScene() const;
    QVariant savedSceneValue() const;
    // The saved Scene, else the desk as it is now in orange.
    QVariant shownSceneValue() const;
    int savedAppCount() const;
    bool canCapture() const;
    bool tidied() const { return tidied_; }
    bool switched() const { return switched_; }
    QString scene1Key() const;

    QString openFeature() const { return openFeature_; }
    void setOpenFeature(const QString &id);
    bool advanced() const;
    void setAdvanced(bool on);

    int prefixIndex() const;
    void setPrefixIndex(int index);
    QStringList prefixLabels() const;
    // off, active, glow; -1 for a style not offered here.
    int borderIndex() const;
    void setBorderIndex(int index);
    bool tiling() const;
    void setTiling(bool on);
    // grid, columns, rows, mainSide; -1 for another kind.
    int tileKindIndex() const;
    void setTileKindIndex(int index);
    // "All", 1, 2, 3, 4; -1 for a stored limit above 4.
    int perScreenIndex() const;
    void setPerScreenIndex(int index);
    QString tileKind() const;
    double gap() const;
    int perScreenLimit() const;

    // The actions the Finish step lists, in order.
    QList<ShortcutAction> finishKeyActions() const;
    QVariantList finishKeys() const;
    // "taken", "heard", "none" or "prompt".
    QString keyCheck() const;
    QString cheatSheetKey() const;
    bool heardKeys() const { return heardKeys_; }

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

    // --- The steps ---
    Q_INVOKABLE void allowAccess();
    Q_INVOKABLE void openAccessSettings() { actions_.openAccessSettings(); }
    Q_INVOKABLE void captureFirstScene();
    // Adds the wizard's Scene, or updates it when the library still has it.
    bool saveFirstScene(const DeskScene &scene);
    Q_INVOKABLE void tidyMyDesk();
    Q_INVOKABLE void undo() { actions_.undo(); }
    Q_INVOKABLE void trySwitch();

signals:
    void introChanged();
    void stepChanged();
    void changed();
    void nameChanged();
    void layoutChanged();
    void problemChanged();
    void tidiedChanged();
    void switchedChanged();
    void openFeatureChanged();
    void advancedChanged();
    void keysChanged();
    void tilingChanged();

private:
    void setStep(int step);
    void setProblem(const QString &problem);
    void tick();

    Platform platform_;
    Controllers c_;
    Actions actions_;
    TourModel *tour_;
    bool intro_ = false;
    int step_ = 0;
    bool forward_ = true;
    QString name_;
    DeskScene::LayoutKind layout_ = DeskScene::LayoutKind::savedPositions;
    QString problem_;
    bool switched_ = false;
    std::optional<QUuid> made_;
    bool tidied_ = false;
    QString openFeature_;
    bool heardKeys_ = false;
    bool finishShown_ = false;
};

} // namespace tw
