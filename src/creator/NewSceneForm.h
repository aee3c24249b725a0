#pragma once

#include "creator/AppChoices.h"
#include "creator/CreatorDesk.h"
#include "model/DeskScene.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

namespace tw {

class SceneLibrary;
class Settings;

// "3 windows from 2 apps, exactly where they are now." in the user's language.
QString deskSummaryText(qsizetype windows, qsizetype apps);
// "Main display, 1920 × 1055" for a display and the roles of all displays.
QString displayLabel(const Display &display, const QHash<QString, DisplayRole> &roles);
// "Safari", "Safari and Chrome", "A, B and C".
QString conjunctionList(const QStringList &names);

// The New Scene window's form: everything the Scene being made holds until it
// is saved. One per opening of the window; the views bind to its properties.
class NewSceneForm : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString icon READ icon WRITE setIcon NOTIFY changed)
    Q_PROPERTY(QString colour READ colour WRITE setColour NOTIFY changed)
    Q_PROPERTY(QString layout READ layoutText WRITE setLayoutText NOTIFY changed)
    Q_PROPERTY(QString switchOnDisplay READ switchOnDisplayText WRITE setSwitchOnDisplayText NOTIFY changed)
    Q_PROPERTY(bool details READ details WRITE setDetails NOTIFY changed)
    Q_PROPERTY(bool advanced READ advanced NOTIFY changed)
    Q_PROPERTY(QVariantList choices READ choicesForView NOTIFY appsChanged)
    Q_PROPERTY(QStringList picked READ picked NOTIFY changed)
    Q_PROPERTY(QStringList previewIcons READ previewIcons NOTIFY appsChanged)
    Q_PROPERTY(bool hasCapture READ hasCapture NOTIFY changed)
    Q_PROPERTY(int capturedCount READ capturedCountForView NOTIFY changed)
    Q_PROPERTY(QString tabsWarning READ tabsWarning NOTIFY changed)
    Q_PROPERTY(int sweeps READ sweeps NOTIFY changed)
    Q_PROPERTY(bool saved READ saved NOTIFY changed)
    Q_PROPERTY(QVariant createdScene READ createdSceneVariant NOTIFY changed)
    Q_PROPERTY(QString savedDetail READ savedDetail NOTIFY changed)
    Q_PROPERTY(QString saveProblem READ saveProblemText NOTIFY changed)
    Q_PROPERTY(QVariant desk READ deskVariant NOTIFY deskChanged)
    Q_PROPERTY(QString deskSummary READ deskSummary NOTIFY deskChanged)
    Q_PROPERTY(QVariantList templateCards READ templateCards NOTIFY cardsChanged)
    Q_PROPERTY(QVariant draft READ draftVariant NOTIFY changed)
    Q_PROPERTY(QString draftSummary READ draftSummary NOTIFY changed)
    Q_PROPERTY(QString previewTitle READ previewTitle NOTIFY changed)
    Q_PROPERTY(bool canCreate READ canCreateScene NOTIFY changed)
    Q_PROPERTY(QString hint READ hint NOTIFY changed)
    Q_PROPERTY(QStringList layoutKinds READ layoutKinds NOTIFY changed)
    Q_PROPERTY(QVariantList displayRows READ displayRows NOTIFY changed)

public:
    NewSceneForm(SceneLibrary *library, CreatorDesk *desk, Settings *settings, QObject *parent = nullptr);
    ~NewSceneForm() override;

    // Closes the window; asks the application to switch to a Scene.
    std::function<void()> dismiss = [] {};
    std::function<void(const DeskScene &)> switchTo = [](const DeskScene &) {};

    QString name() const { return name_; }
    void setName(const QString &name);
    QString icon() const { return icon_; }
    void setIcon(const QString &icon);
    QString colour() const { return colour_; }
    void setColour(const QString &colour);
    DeskScene::LayoutKind layout() const { return layout_; }
    void setLayout(DeskScene::LayoutKind kind);
    QString layoutText() const { return rawValue(layout_); }
    void setLayoutText(const QString &text);
    std::optional<QString> switchOnDisplay() const { return switchOnDisplay_; }
    QString switchOnDisplayText() const { return switchOnDisplay_.value_or(QString()); }
    // The empty text is "Never".
    void setSwitchOnDisplayText(const QString &key);
    bool details() const { return details_; }
    void setDetails(bool on);
    bool advanced() const;

    const QList<AppChoice> &choices() const { return choices_; }
    QVariantList choicesForView() const;
    const QStringList &picked() const { return picked_; }
    QStringList previewIcons() const;
    std::optional<QString> templateName() const { return template_; }
    bool hasCapture() const { return captured_.has_value(); }
    // The places the capture took; none without a capture.
    std::optional<int> capturedCount() const {
        return captured_ ? std::optional(int(captured_->places.size())) : std::nullopt;
    }
    int capturedCountForView() const { return capturedCount().value_or(0); }
    const QMap<QString, QStringList> &capturedTabs() const { return capturedTabs_; }
    const QStringList &tabsFailed() const { return tabsFailed_; }
    QString tabsWarning() const;
    bool readingTabs() const { return reading_ != nullptr; }
    int sweeps() const { return sweeps_; }
    bool saved() const { return created_.has_value(); }
    const std::optional<DeskScene> &created() const { return created_; }
    QVariant createdSceneVariant() const;
    QString savedDetail() const;
    const std::optional<QString> &saveProblem() const { return saveProblem_; }
    QString saveProblemText() const { return saveProblem_.value_or(QString()); }
    const std::optional<DeskScene> &desk() const { return desk_; }
    QVariant deskVariant() const;
    QString deskSummary() const;
    QVariantList templateCards() const { return cards_; }
    QString previewTitle() const;
    QString draftSummary() const { return sceneSummary(draftScene()); }
    QStringList layoutKinds() const;
    QVariantList displayRows() const;

    // The first showing: the running applications on offer, the desk preview.
    Q_INVOKABLE void show();
    Q_INVOKABLE void refreshDeskPreview();
    // Takes the desk as it is now into the form and starts reading its tabs.
    Q_INVOKABLE void captureDesk();
    // -1 is "Blank", else the index among the starter templates.
    Q_INVOKABLE void pickTemplate(int index);
    void applyTemplate(const std::optional<DeskScene> &templ);
    Q_INVOKABLE void toggleApp(const QString &bundleID);
    void addAppChoices(const QList<AppChoice> &added);
    // The applications in the desktop's menus, for the "Add App…" list.
    Q_INVOKABLE QVariantList menuApps() const;
    Q_INVOKABLE void addApps(const QStringList &bundleIDs);
    QList<AppChoice> runningAppChoices() const;

    DeskScene draftScene() const;
    QVariant draftVariant() const;
    bool canCreateScene() const;
    bool templateAppsMissing() const;
    QString hint() const;
    Q_INVOKABLE void saveNewScene(bool andSwitch);
    std::optional<DeskScene> makeNewScene();
    // After a save: "Switch to Scene" and "Done".
    Q_INVOKABLE void switchToCreated();
    Q_INVOKABLE void close() { dismiss(); }

signals:
    void changed();
    // The tiles (choices or their launch positions) changed.
    void appsChanged();
    void deskChanged();
    void cardsChanged();
    // A capture played its sweep over the preview.
    void swept();

private:
    struct Reading;
    bool isInstalled(const QString &bundleID) const;
    std::optional<AppChoice> installedChoice(const QString &templateApp) const;
    void fillFromTemplate(const DeskScene &templ);
    QList<WindowSlot> pickedSlots() const;
    QVariantList makeTemplateCards() const;
    void appsEdited();

    QPointer<SceneLibrary> library_;
    CreatorDesk *host_;
    QPointer<Settings> settings_;

    QString name_;
    QString icon_ = QStringLiteral("briefcase");
    QString colour_ = QStringLiteral("#3B82F6");
    QList<AppChoice> choices_;
    QStringList picked_;
    std::optional<QString> template_;
    DeskScene::LayoutKind layout_ = DeskScene::LayoutKind::savedPositions;
    std::optional<QString> switchOnDisplay_;
    std::optional<Capture> captured_;
    QMap<QString, QStringList> capturedTabs_;
    QStringList tabsFailed_;
    std::shared_ptr<Reading> reading_;
    quint64 readings_ = 0;
    int sweeps_ = 0;
    std::optional<DeskScene> created_;
    std::optional<QString> saveProblem_;
    bool details_ = false;
    bool shown_ = false;
    std::optional<DeskScene> desk_;
    QVariantList cards_;
};

} // namespace tw
