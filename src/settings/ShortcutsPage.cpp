/*
 * Backs the page where shortcuts are listed, recorded, imported and reset. The stored keys belong
 * to Controls, and the page itself keeps just the shown group, the action being recorded, a
 * question waiting for an answer and the import message. A recorded key goes from the recorder to
 * recordShortcutChange(), which either stores it or parks it until useAnyway() or closePending().
 * Changes of any kind are announced through the one changed() signal. Without Controls the page
 * still works but has no rows and stores nothing.
 */
#include "ShortcutsPage.h"

#include "SettingsView.h"

#include "input/Controls.h"
#include "input/KeyboardWorld.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <QLocale>

namespace tw {

namespace {

// Looks the text up at run time, for texts that come from tables; one without a translation comes
// back as it is.
QString trText(const QString &text) { return QCoreApplication::translate("Tidewell", text.toUtf8().constData()); }

// "openbox uses Alt+Tab for switching windows."
QString deskUseNote(const Shortcut &shortcut, const DeskShortcut &use) {
    // The three values go in with a single arg() call, so a percent sign in one of them is not
    // taken for a placeholder.
    return QCoreApplication::translate("Tidewell", "%1 uses %2 for %3.")
        .arg(use.desk, label(shortcut), trText(use.use));
}

} // namespace

// Without the advanced features an action shows if it has a key by default or the user gave it
// one. An entry in changed without a value means the key was turned off: it doesn't bring an
// action in, and an action bound by default stays listed so that it can be turned on again.
QList<ShortcutAction> visibleShortcutActions(const ShortcutSet &set, bool advanced) {
    QList<ShortcutAction> out;
    for (ShortcutAction action : allShortcutActions()) {
        const auto stored = set.changed.constFind(toRaw(action));
        const bool userKey = stored != set.changed.constEnd() && stored->has_value();
        if (advanced || boundByDefault(action) || userKey) out.append(action);
    }
    return out;
}

// The groups come in this fixed order, and one without actions is left out.
QList<std::pair<ShortcutGroup, int>> shortcutGroupCounts(const QList<ShortcutAction> &actions) {
    QList<std::pair<ShortcutGroup, int>> out;
    for (ShortcutGroup group :
         {ShortcutGroup::scenes, ShortcutGroup::windows, ShortcutGroup::strip, ShortcutGroup::general}) {
        const auto n = std::count_if(actions.begin(), actions.end(),
                                     [group](ShortcutAction a) { return shortcutGroup(a) == group; });
        if (n > 0) out.append({group, int(n)});
    }
    return out;
}

// Singular and plural are chosen for each number on its own: 1 applied and 2 skipped gives
// "Imported 1 shortcut. 2 of Rectangle's ... have no Tidewell action, so they were left out." Zero
// applied takes the plural.
QString importMessage(int applied, int skipped) {
    QString text = (applied == 1 ? QCoreApplication::translate("Tidewell", "Imported %1 shortcut")
                                 : QCoreApplication::translate("Tidewell", "Imported %1 shortcuts"))
                       .arg(applied);
    if (skipped == 0) return text + QStringLiteral(".");
    return text + QStringLiteral(". ") +
           (skipped == 1
                ? QCoreApplication::translate(
                      "Tidewell",
                      "%1 of Rectangle's (halves, thirds and the like) has no Tidewell action, so it was left out.")
                : QCoreApplication::translate(
                      "Tidewell",
                      "%1 of Rectangle's (halves, thirds and the like) have no Tidewell action, so they were "
                      "left out."))
               .arg(skipped);
}

ShortcutSet vimKeySet() {
    // The second mask is the first plus 0x0100 for Command. Key codes 4 and 37 are each used twice
    // below and differ just by that bit.
    constexpr qint64 controlOption = 0x1800, controlOptionCommand = 0x1900;
    const std::pair<ShortcutAction, Shortcut> keys[] = {
        {ShortcutAction::stripLeft, {4, controlOption}},
        {ShortcutAction::stripRight, {37, controlOption}},
        {ShortcutAction::stripStack, {38, controlOption}},
        {ShortcutAction::stripWidth, {40, controlOption}},
        {ShortcutAction::previousDisplay, {4, controlOptionCommand}},
        {ShortcutAction::nextDisplay, {37, controlOptionCommand}},
        {ShortcutAction::undo, {32, controlOption}},
    };
    // Starts from an empty set, so none of the user's own changes are carried over.
    ShortcutSet set;
    for (const auto &[action, shortcut] : keys)
        set.assign(shortcut, action);
    return set;
}

ShortcutsPage::ShortcutsPage(SettingsView &view, QObject *parent)
    : QObject(parent), view_(view), controls_(view.services().controls) {
    // Controls is told first, so that it knows about the recording before the views redraw.
    // recordingFor_ is cleared on stop, which the recorder calls after onChange, so the handler
    // below still finds its action.
    recorder_.onRecording = [this](bool on) {
        if (controls_) controls_->setRecording(on);
        if (!on) recordingFor_.reset();
        emit changed();
    };
    recorder_.onChange = [this](std::optional<Shortcut> shortcut) {
        if (recordingFor_) recordShortcutChange(shortcut, *recordingFor_);
    };
    recorder_.onBeep = [this] {
        if (Feedback *feedback = view_.services().platform.feedback) feedback->beep();
    };
    // The advanced switch decides which actions are visible, so rows and group counts have to be
    // read again.
    connect(&view_, &SettingsView::advancedChanged, this, &ShortcutsPage::changed);
    if (controls_) {
        connect(controls_, &Controls::shortcutsChanged, this, &ShortcutsPage::changed);
        connect(controls_, &Controls::takenChanged, this, &ShortcutsPage::changed);
        connect(controls_, &Controls::prefixChanged, this, &ShortcutsPage::changed);
    }
}

bool ShortcutsPage::advanced() const { return view_.advanced(); }

// Without Controls this shows Control and Option, though setPrefix() then does nothing.
QString ShortcutsPage::prefix() const { return toRaw(controls_ ? controls_->prefix() : ShortcutPrefix::controlOption); }

void ShortcutsPage::setPrefix(const QString &raw) {
    // A text that names no prefix gives none and is ignored.
    const std::optional<ShortcutPrefix> p = fromRaw<ShortcutPrefix>(raw);
    if (controls_ && p) controls_->setPrefix(*p);
}

QVariantList ShortcutsPage::prefixOptions() const {
    QVariantList out;
    for (ShortcutPrefix p :
         {ShortcutPrefix::controlOption, ShortcutPrefix::optionCommand, ShortcutPrefix::controlShift})
        out.append(QVariantMap{{"title", modifiersLabel(prefixMask(p))}, {"value", toRaw(p)}});
    return out;
}

// Empty when the cheat sheet's key is turned off, so the hint never names a key that isn't there.
QString ShortcutsPage::cheatSheetHint() const {
    const ShortcutSet set = controls_ ? controls_->shortcuts() : ShortcutSet{};
    const std::optional<Shortcut> key = set.shortcut(ShortcutAction::cheatSheet);
    if (!key) return {};
    return tr("Press %1 in any app for every shortcut with your keys.").arg(label(*key));
}

void ShortcutsPage::setGroup(const QString &raw) {
    const std::optional<ShortcutGroup> g = fromRaw<ShortcutGroup>(raw);
    // An unknown group or the one already shown changes nothing and sends no signal.
    if (!g || *g == group_) return;
    group_ = *g;
    emit changed();
}

QList<ShortcutAction> ShortcutsPage::visibleActions() const {
    return visibleShortcutActions(controls_ ? controls_->shortcuts() : ShortcutSet{}, advanced());
}

// The number in each title counts visible actions, so it can change with the advanced switch or a
// new key.
QVariantList ShortcutsPage::groups() const {
    QVariantList out;
    for (const auto &[group, count] : shortcutGroupCounts(visibleActions()))
        out.append(QVariantMap{{"title", trText(groupTitle(group)) + QLatin1Char(' ') + QString::number(count)},
                               {"value", toRaw(group)}});
    return out;
}

// One map for each visible action of the shown group. The desk's note and the taken note are
// worked out separately, so a row can carry both.
QVariantList ShortcutsPage::rows() const {
    QVariantList out;
    if (!controls_) return out;
    const ShortcutSet &set = controls_->shortcuts();
    for (ShortcutAction action : visibleActions()) {
        if (shortcutGroup(action) != group_) continue;
        const std::optional<Shortcut> key = set.shortcut(action);
        const QString title = shortcutTitleText(action);
        const bool recording = recordingFor_ == action;
        QString reservedNote;
        if (key)
            if (const auto use = controls_->deskUse(*key)) reservedNote = deskUseNote(*key, *use);
        QString takenNote;
        // A key taken by another app comes before one missing from the keyboard, as there is room
        // for one of these notes. Up to three free shortcuts are offered.
        if (controls_->taken().contains(action)) {
            QStringList free;
            for (const Shortcut &s : freeShortcutSuggestions(set, 3))
                free.append(label(s));
            takenNote =
                tr("Another app already uses this shortcut. Free ones: %1.").arg(QLocale().createSeparatedList(free));
        } else if (controls_->missing().contains(action)) {
            takenNote = tr("This key is not on this keyboard; pick another.");
        }
        const QString shown = recording ? tr("Press keys…") : key ? label(*key) : tr("Off");
        // The same state worded for a screen reader; while recording, the old key is hidden in
        // both texts.
        const QString spoken = recording ? tr("press the new keys") : key ? label(*key) : tr("off");
        out.append(QVariantMap{{"action", toRaw(action)},
                               {"title", title},
                               {"label", shown},
                               {"off", !key},
                               {"recording", recording},
                               {"reservedNote", reservedNote},
                               {"takenNote", takenNote},
                               {"accessibleName", tr("%1 shortcut: %2").arg(title, spoken)}});
    }
    return out;
}

QString ShortcutsPage::recordingAction() const { return recordingFor_ ? toRaw(*recordingFor_) : QString(); }

QString ShortcutsPage::pendingTitle() const {
    if (!pending_) return {};
    return pending_->title;
}

// Each visit starts on the scenes group. A question still open is dropped without storing its key.
void ShortcutsPage::opened() {
    stopRecording();
    group_ = ShortcutGroup::scenes;
    pending_.reset();
    imported_.clear();
    emit changed();
}

void ShortcutsPage::toggleRecording(const QString &action, QObject *window) {
    const std::optional<ShortcutAction> a = fromRaw<ShortcutAction>(action);
    if (!a || !controls_) return;
    // Compared before stopRecording(), whose callback clears recordingFor_. Otherwise a second
    // click on the same row would start recording again instead of ending it.
    const bool same = recordingFor_ == a;
    stopRecording();
    if (same) return;
    // Set before start(), because start() sends changed() and rows() then needs to know which row
    // is recording.
    recordingFor_ = a;
    recorder_.start(window);
}

void ShortcutsPage::stopRecording() { recorder_.stop(); }

// None turns the action's key off and needs no question. For a real key the desk's own use is
// looked up first, as that note can name the program and the purpose.
void ShortcutsPage::recordShortcutChange(std::optional<Shortcut> shortcut, ShortcutAction action) {
    if (!controls_) return;
    // A key the desk holds would never reach Tidewell: ask first.
    if (shortcut) {
        QString title;
        if (const auto use = controls_->deskUse(*shortcut))
            title = deskUseNote(*shortcut, *use);
        else if (!controls_->isFree(*shortcut))
            title = tr("Another app already uses this shortcut.");
        if (!title.isEmpty()) {
            // Nothing is stored yet. The recorder stops after this returns, so the question stands
            // with recording already over.
            pending_ = Pending{action, *shortcut, title};
            emit changed();
            return;
        }
    }
    controls_->setShortcut(shortcut, action);
}

void ShortcutsPage::useAnyway() {
    // Emptied before the key is stored, so a changed() sent from within setShortcut() already
    // finds the question closed.
    const std::optional<Pending> pending = std::exchange(pending_, std::nullopt);
    if (pending && controls_) controls_->setShortcut(pending->shortcut, pending->action);
    emit changed();
}

void ShortcutsPage::closePending() {
    pending_.reset();
    emit changed();
}

void ShortcutsPage::restoreDefaults() {
    if (controls_) controls_->resetShortcuts();
}

void ShortcutsPage::applyVimKeys() {
    // Hands over a whole set at once, unlike recording and import, which set one action at a time.
    if (controls_) controls_->saveShortcuts(vimKeySet());
}

void ShortcutsPage::importShortcuts() {
    const auto &choose = view_.services().chooseFileToOpen;
    if (!choose) return;
    const std::optional<QString> path = choose(tr("JSON files (*.json)"));
    // A cancelled dialog ends quietly and leaves an earlier import message in place.
    if (!path || path->isEmpty()) return;
    // The size limit keeps a huge file from being read in. A read that gives no data still goes to
    // importData(), which tells the user.
    importData(readRegularFile(*path, nullptr, maxImportBytes));
}

// The file is parsed in full before the first key is set, so one that can't be read as an export
// changes no shortcut.
void ShortcutsPage::importData(const std::optional<QByteArray> &data) {
    const std::optional<ImportedShortcuts> parsed = data ? parseRectangleShortcuts(*data) : std::nullopt;
    if (!parsed) {
        imported_ = tr("That file isn't a Rectangle export. In Rectangle, open Settings and choose Export.");
        emit changed();
        return;
    }
    // Imported keys go straight to Controls, without the question a recorded key gets when the
    // desk or another app uses it.
    for (const auto &[action, shortcut] : parsed->shortcuts)
        if (controls_) controls_->setShortcut(shortcut, action);
    imported_ = importMessage(int(parsed->shortcuts.size()), parsed->unmatched);
    emit changed();
}

} // namespace tw
