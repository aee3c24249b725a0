#pragma once

#include <QColor>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace tw {

class SettingsView;
class Workspace;

// The Advanced page's sections, in tile order; the title is the stored value.
struct AdvancedSection {
    const char *title;
    const char *symbol;
    const char *subtitle;
};
const QList<AdvancedSection> &advancedSectionTable();
// The stored section, "Tiling" for anything that is no section.
QString storedAdvancedSection(const QString &stored);

// The identifiers the workspace finds an application for.
QSet<QString> installedApps(Workspace *workspace, const QSet<QString> &bundleIDs);
// By application name, as a file manager orders them (no case, digits by value).
void sortAppsByName(QStringList &bundleIDs, Workspace *workspace);
// The "Main window" choices: Half, 60%, Two-thirds, and the share itself
// ("55%") when it is none of them. {title, value}, value an index text.
QVariantList mainShareOptions(double share);

// The Advanced page: the chosen section and every value its cards show that
// is not a plain property of a controller (those the view binds directly
// through the controller objects below, null on a desk without one).
class AdvancedPage : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString section READ section NOTIFY sectionChanged)
    Q_PROPERTY(QVariantList sections READ sections CONSTANT)
    Q_PROPERTY(QObject *controls READ controls CONSTANT)
    Q_PROPERTY(QObject *tiler READ tiler CONSTANT)
    Q_PROPERTY(QObject *strip READ strip CONSTANT)
    Q_PROPERTY(QObject *hoverBar READ hoverBar CONSTANT)
    Q_PROPERTY(QObject *dimmer READ dimmer CONSTANT)
    Q_PROPERTY(QObject *borders READ borders CONSTANT)
    Q_PROPERTY(QObject *mouseFocus READ mouseFocus CONSTANT)
    Q_PROPERTY(QObject *feedback READ feedback CONSTANT)
    // Tiling
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY changed)
    Q_PROPERTY(QVariantList kindOptions READ kindOptions CONSTANT)
    Q_PROPERTY(QString windowsPerScreen READ windowsPerScreen WRITE setWindowsPerScreen NOTIFY changed)
    Q_PROPERTY(QVariantList windowsPerScreenOptions READ windowsPerScreenOptions CONSTANT)
    Q_PROPERTY(QString snapNote READ snapNote NOTIFY changed)
    Q_PROPERTY(QString mainShare READ mainShare WRITE setMainShare NOTIFY changed)
    Q_PROPERTY(QVariantList mainShareOptions READ mainShareChoices NOTIFY changed)
    Q_PROPERTY(QString overflow READ overflow WRITE setOverflow NOTIFY changed)
    Q_PROPERTY(QString reserveEdge READ reserveEdge WRITE setReserveEdge NOTIFY changed)
    Q_PROPERTY(int reserveSize READ reserveSize WRITE setReserveSize NOTIFY changed)
    // Apps
    Q_PROPERTY(QVariantList ruleRows READ ruleRows NOTIFY changed)
    Q_PROPERTY(QVariantList leftAloneRows READ leftAloneRows NOTIFY changed)
    // Strip
    Q_PROPERTY(QString speed READ speed WRITE setSpeed NOTIFY changed)
    Q_PROPERTY(QString swipeFingers READ swipeFingers WRITE setSwipeFingers NOTIFY changed)
    Q_PROPERTY(QString presetsText READ presetsText NOTIFY changed)
    Q_PROPERTY(QString refusedLine READ refusedLine NOTIFY changed)
    // Windows
    Q_PROPERTY(QStringList screenModeKeys READ screenModeKeys NOTIFY changed)
public:
    AdvancedPage(SettingsView &view, QObject *parent);

    QString section() const;
    QVariantList sections() const;
    // A tile tapped: the tick, then the section stored.
    Q_INVOKABLE void pickSection(const QString &title);

    QObject *controls() const;
    QObject *tiler() const;
    QObject *strip() const;
    QObject *hoverBar() const;
    QObject *dimmer() const;
    QObject *borders() const;
    QObject *mouseFocus() const;
    QObject *feedback() const;

    QString kind() const;
    void setKind(const QString &kind);
    QVariantList kindOptions() const;
    QString windowsPerScreen() const;
    void setWindowsPerScreen(const QString &count);
    QVariantList windowsPerScreenOptions() const;
    QString snapNote() const;
    QString mainShare() const;
    void setMainShare(const QString &choice);
    QVariantList mainShareChoices() const;
    QString overflow() const;
    void setOverflow(const QString &overflow);
    // "none" or the edge's case name.
    QString reserveEdge() const;
    void setReserveEdge(const QString &edge);
    int reserveSize() const;
    void setReserveSize(int size);
    Q_INVOKABLE void forgetSizes();

    // {bundleID, name, detail}
    QVariantList ruleRows() const;
    Q_INVOKABLE void removeRule(const QString &bundleID);
    // {bundleID, name, listed}
    QVariantList leftAloneRows() const;
    Q_INVOKABLE void setTileAnyway(const QString &bundleID, bool on);

    QString speed() const;
    void setSpeed(const QString &speed);
    QString swipeFingers() const;
    void setSwipeFingers(const QString &fingers);
    QString presetsText() const;
    // Accepted: stores the widths and answers their text; refused: none.
    Q_INVOKABLE QVariant submitPresets(const QString &text);
    QString refusedLine() const;

    // The key labels of focus mode and Clean Space, empty for one without a key.
    QStringList screenModeKeys() const;
    // The colour well's pick, stored opaque.
    Q_INVOKABLE void pickBorderColour(const QColor &colour);

signals:
    void sectionChanged();
    void changed();

private:
    SettingsView &view_;
};

} // namespace tw
