#pragma once

#include "engine/Shortcut.h"
#include "model/DeskScene.h"
#include "platform/Platform.h"

#include <QObject>
#include <QPointer>
#include <QUuid>
#include <QVariant>

#include <functional>
#include <optional>

namespace tw {

class AutoTiler;
class Borders;
class Controls;
class SceneLibrary;
class WindowEngine;

// The setup window's steps after the first: each holds what its page shows
// and does, and tells its page of changes by its own `changed`. The wizard
// (OnboardingView) owns them and the flow between them. Main thread only.

// "Make your first Scene": the name and layout typed, the capture and its
// problem, the tidy. The Scene it saved is the wizard's Scene.
class FirstSceneStep : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString layout READ layout WRITE setLayout NOTIFY changed)
    Q_PROPERTY(QString problem READ problem NOTIFY changed)
    Q_PROPERTY(QVariant savedScene READ savedSceneValue NOTIFY changed)
    Q_PROPERTY(QVariant shownScene READ shownSceneValue NOTIFY changed)
    Q_PROPERTY(int savedAppCount READ savedAppCount NOTIFY changed)
    Q_PROPERTY(bool canCapture READ canCapture NOTIFY changed)
    Q_PROPERTY(bool tidied READ tidied NOTIFY changed)

public:
    FirstSceneStep(const Platform &platform, SceneLibrary *library, WindowEngine *engine, QObject *parent = nullptr);

    // What the wizard does for the step.
    std::function<void()> finishSetup = [] {};
    std::function<void()> tidy = [] {};
    std::function<void(const QUuid &, const QStringList &)> captureTabs = [](const QUuid &, const QStringList &) {};
    std::function<void()> tick = [] {};

    QString name() const { return name_; }
    void setName(const QString &name);
    QString layout() const;
    void setLayout(const QString &layout);
    QString problem() const { return problem_; }
    std::optional<QUuid> made() const { return made_; }
    // The library's Scene of the id made (no fall-back).
    std::optional<DeskScene> savedScene() const;
    QVariant savedSceneValue() const;
    // The saved Scene, else the desk as it is now in orange.
    QVariant shownSceneValue() const;
    int savedAppCount() const;
    bool canCapture() const;
    bool tidied() const { return tidied_; }

    Q_INVOKABLE void captureFirstScene();
    // Adds the wizard's Scene, or updates it when the library still has it.
    bool saveFirstScene(const DeskScene &scene);
    Q_INVOKABLE void tidyMyDesk();

signals:
    void changed();

private:
    void setProblem(const QString &problem);

    Platform platform_;
    QPointer<SceneLibrary> library_;
    WindowEngine *engine_;
    QString name_;
    DeskScene::LayoutKind layout_ = DeskScene::LayoutKind::savedPositions;
    QString problem_;
    std::optional<QUuid> made_;
    bool tidied_ = false;
};

// "Try it": the first switch to the wizard's Scene and the key to do it again.
class TryStep : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool switched READ switched NOTIFY changed)
    Q_PROPERTY(QString scene1Key READ scene1Key NOTIFY changed)

public:
    explicit TryStep(Controls *controls, QObject *parent = nullptr);

    std::function<std::optional<DeskScene>()> scene = [] { return std::nullopt; };
    std::function<void()> finishSetup = [] {};
    std::function<void(const DeskScene &)> switchTo = [](const DeskScene &) {};

    bool switched() const { return switched_; }
    QString scene1Key() const;
    // Learns of the switch only from this button, so a switch that later
    // fails still counts.
    Q_INVOKABLE void trySwitch();

signals:
    void changed();

private:
    Controls *controls_;
    bool switched_ = false;
};

// "Every day" and "Extras": the feature open in the browser, and whether the
// advanced features are shown.
class FeatureSteps : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString openFeature READ openFeature WRITE setOpenFeature NOTIFY changed)
    Q_PROPERTY(bool advanced READ advanced WRITE setAdvanced NOTIFY changed)

public:
    explicit FeatureSteps(Settings *settings, QObject *parent = nullptr);

    QString openFeature() const { return openFeature_; }
    void setOpenFeature(const QString &id);
    bool advanced() const;
    void setAdvanced(bool on);

signals:
    void changed();

private:
    Settings *settings_;
    QString openFeature_;
};

// "Make it yours": the first choices, each read from and written straight
// into its controller.
class MakeItYoursStep : public QObject {
    Q_OBJECT
    Q_PROPERTY(int prefixIndex READ prefixIndex WRITE setPrefixIndex NOTIFY changed)
    Q_PROPERTY(QStringList prefixLabels READ prefixLabels CONSTANT)
    Q_PROPERTY(int borderIndex READ borderIndex WRITE setBorderIndex NOTIFY changed)
    Q_PROPERTY(bool tiling READ tiling WRITE setTiling NOTIFY changed)
    Q_PROPERTY(int tileKindIndex READ tileKindIndex WRITE setTileKindIndex NOTIFY changed)
    Q_PROPERTY(int perScreenIndex READ perScreenIndex WRITE setPerScreenIndex NOTIFY changed)
    Q_PROPERTY(QString tileKind READ tileKind NOTIFY changed)
    Q_PROPERTY(double gap READ gap NOTIFY changed)
    Q_PROPERTY(int perScreenLimit READ perScreenLimit NOTIFY changed)

public:
    MakeItYoursStep(Controls *controls, AutoTiler *tiler, Borders *borders, QObject *parent = nullptr);

    int prefixIndex() const;
    void setPrefixIndex(int index);
    // The prefixes offered, drawn as the desk writes keys ("Ctrl+Alt").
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

signals:
    void changed();

private:
    Controls *controls_;
    AutoTiler *tiler_;
    Borders *borders_;
};

// "You're set": the keys worth remembering and the check that they reach
// the program.
class FinishStep : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList finishKeys READ finishKeys NOTIFY changed)
    Q_PROPERTY(QString keyCheck READ keyCheck NOTIFY changed)
    Q_PROPERTY(QString cheatSheetKey READ cheatSheetKey NOTIFY changed)
    Q_PROPERTY(bool heardKeys READ heardKeys NOTIFY changed)

public:
    explicit FinishStep(Controls *controls, QObject *parent = nullptr);

    std::function<std::optional<DeskScene>()> scene = [] { return std::nullopt; };

    // The actions the step lists, in order.
    QList<ShortcutAction> finishKeyActions() const;
    QVariantList finishKeys() const;
    // "taken", "missing" (not on this keyboard), "heard", "none" or "prompt".
    QString keyCheck() const;
    QString cheatSheetKey() const;
    bool heardKeys() const { return heardKeys_; }
    // The step came into view or went: only a press while it shows is heard.
    void setShown(bool shown) { shown_ = shown; }

signals:
    void changed();

private:
    Controls *controls_;
    bool shown_ = false;
    bool heardKeys_ = false;
};

} // namespace tw
