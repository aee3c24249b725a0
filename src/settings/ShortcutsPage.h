#pragma once

#include "ShortcutRecorder.h"

#include "input/ShortcutModel.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <optional>
#include <utility>

namespace tw {

class Controls;
class SettingsView;

// The actions the page lists: all with the advanced features, else those
// bound by default and those the user gave a key; in case order.
QList<ShortcutAction> visibleShortcutActions(const ShortcutSet &set, bool advanced);
// The groups with a listed action, in picker order, each with its count.
QList<std::pair<ShortcutGroup, int>> shortcutGroupCounts(const QList<ShortcutAction> &actions);
// "Imported 3 shortcuts." and, with skipped entries, what was left out.
QString importMessage(int applied, int skipped);
// The keys of the Vim set, applied over no other change.
ShortcutSet vimKeySet();

// The Shortcuts page: the prefix, the rows of one group with their
// recorders, the reserved-key question, defaults, Vim keys and the import.
// Every change goes through Controls; view state (group, question, import
// message) starts fresh with opened().
class ShortcutsPage : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool available READ available CONSTANT)
    Q_PROPERTY(bool advanced READ advanced NOTIFY changed)
    Q_PROPERTY(QString prefix READ prefix WRITE setPrefix NOTIFY changed)
    Q_PROPERTY(QVariantList prefixOptions READ prefixOptions CONSTANT)
    Q_PROPERTY(QString cheatSheetHint READ cheatSheetHint NOTIFY changed)
    Q_PROPERTY(QString group READ group WRITE setGroup NOTIFY changed)
    Q_PROPERTY(QVariantList groups READ groups NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QString recordingAction READ recordingAction NOTIFY changed)
    Q_PROPERTY(QString pendingTitle READ pendingTitle NOTIFY changed)
    Q_PROPERTY(QString imported READ imported NOTIFY changed)
public:
    ShortcutsPage(SettingsView &view, QObject *parent);

    bool available() const { return controls_ != nullptr; }
    bool advanced() const;
    QString prefix() const;
    void setPrefix(const QString &raw);
    QVariantList prefixOptions() const;
    QString cheatSheetHint() const;
    QString group() const { return toRaw(group_); }
    void setGroup(const QString &raw);
    QVariantList groups() const;
    // {action, title, label, recording, reservedNote, takenNote, accessibleName}
    QVariantList rows() const;
    QString recordingAction() const;
    QString pendingTitle() const;
    QString imported() const { return imported_; }
    QList<ShortcutAction> visibleActions() const;

    // The page was opened: its view state starts again.
    Q_INVOKABLE void opened();
    // The row's recorder pressed: stops a recording, else starts one for the
    // action, listening to `window`'s keys. A recording of another row stops first.
    Q_INVOKABLE void toggleRecording(const QString &action, QObject *window);
    Q_INVOKABLE void stopRecording();
    Q_INVOKABLE void useAnyway();
    Q_INVOKABLE void closePending();
    Q_INVOKABLE void restoreDefaults();
    Q_INVOKABLE void applyVimKeys();
    // Asks the host for a file, then imports it; nothing when none is chosen.
    Q_INVOKABLE void importShortcuts();
    // The chosen file's bytes (none when it could not be read).
    void importData(const std::optional<QByteArray> &data);
    // A recorded key (none: turned off) for the action: a reserved key waits
    // for "Use Anyway".
    void recordShortcutChange(std::optional<Shortcut> shortcut, ShortcutAction action);
    ShortcutRecorder &recorder() { return recorder_; }

signals:
    void changed();

private:
    SettingsView &view_;
    Controls *controls_;
    ShortcutRecorder recorder_;
    std::optional<ShortcutAction> recordingFor_;
    ShortcutGroup group_ = ShortcutGroup::scenes;
    struct Pending {
        ShortcutAction action;
        Shortcut shortcut;
        QString title;
    };
    std::optional<Pending> pending_;
    QString imported_;
};

} // namespace tw
