#include "AdvancedPage.h"

#include "SettingsView.h"

#include "input/Controls.h"
#include "overlays/Borders.h"
#include "overlays/Dimmer.h"
#include "overlays/HoverBar.h"
#include "overlays/MouseFocus.h"
#include "pickers/SwitchFeedback.h"
#include "strip/StripTiler.h"
#include "switching/DeskCapture.h"
#include "tiling/AutoTiler.h"
#include "tiling/TileGeometry.h"
#include "ui/design/Colour.h"

#include <QCollator>
#include <QCoreApplication>

#include <cmath>

namespace tw {

namespace {

const QString sectionKey = QStringLiteral("advancedSection");
// What the preview lays out, at most.
constexpr double reserveDefault = 32;

QVariantMap option(const QString &title, const QString &value) {
    return {{QStringLiteral("title"), title}, {QStringLiteral("value"), value}};
}

const double mainShares[] = {0.5, 0.6, 2.0 / 3.0};

} // namespace

const QList<AdvancedSection> &advancedSectionTable() {
    static const QList<AdvancedSection> table{
        {QT_TRANSLATE_NOOP("Tidewell", "Tiling"), "square.grid.2x2",
         QT_TRANSLATE_NOOP("Tidewell", "How auto-tile lays windows out.")},
        {QT_TRANSLATE_NOOP("Tidewell", "Apps"), "app.badge",
         QT_TRANSLATE_NOOP("Tidewell", "Which apps tile, and which are left alone.")},
        {QT_TRANSLATE_NOOP("Tidewell", "Strip"), "rectangle.split.3x1",
         QT_TRANSLATE_NOOP("Tidewell", "How the scrolling strip moves.")},
        {QT_TRANSLATE_NOOP("Tidewell", "Windows"), "macwindow",
         QT_TRANSLATE_NOOP("Tidewell", "Screen modes, borders and the mouse.")},
        {QT_TRANSLATE_NOOP("Tidewell", "Switching"), "arrow.triangle.swap",
         QT_TRANSLATE_NOOP("Tidewell", "What happens around a Scene switch.")},
    };
    return table;
}

QString storedAdvancedSection(const QString &stored) {
    for (const AdvancedSection &s : advancedSectionTable())
        if (stored == QLatin1String(s.title)) return stored;
    return QString::fromLatin1(advancedSectionTable().first().title);
}

QSet<QString> installedApps(Workspace *workspace, const QSet<QString> &bundleIDs) {
    QSet<QString> out;
    if (!workspace) return out;
    for (const QString &id : bundleIDs)
        if (!workspace->applicationPath(id).isEmpty()) out.insert(id);
    return out;
}

void sortAppsByName(QStringList &bundleIDs, Workspace *workspace) {
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(bundleIDs.begin(), bundleIDs.end(), [&](const QString &a, const QString &b) {
        return collator.compare(appName(workspace, a), appName(workspace, b)) < 0;
    });
}

QVariantList mainShareOptions(double share) {
    QVariantList out{option(QCoreApplication::translate("Tidewell", "Half"), QStringLiteral("0")),
                     option(QCoreApplication::translate("Tidewell", "60%"), QStringLiteral("1")),
                     option(QCoreApplication::translate("Tidewell", "Two-thirds"), QStringLiteral("2"))};
    if (std::find(std::begin(mainShares), std::end(mainShares), share) == std::end(mainShares))
        out.append(option(QCoreApplication::translate("Tidewell", "%1%").arg(std::llround(share * 100)),
                          QStringLiteral("current")));
    return out;
}

AdvancedPage::AdvancedPage(SettingsView &view, QObject *parent) : QObject(parent), view_(view) {
    const SettingsServices &s = view_.services();
    connect(s.platform.settings, &Settings::changed, this, [this](const QString &key) {
        if (key == sectionKey) emit sectionChanged();
    });
    if (s.tiler) {
        for (auto signal : {&AutoTiler::kindChanged, &AutoTiler::windowsPerScreenChanged, &AutoTiler::snappingChanged,
                            &AutoTiler::mainShareChanged, &AutoTiler::overflowChanged, &AutoTiler::gapChanged,
                            &AutoTiler::reserveAllChanged, &AutoTiler::rulesChanged, &AutoTiler::tileAnywayChanged})
            connect(s.tiler, signal, this, &AdvancedPage::changed);
    }
    if (s.strip) {
        for (auto signal : {&StripTiler::speedChanged, &StripTiler::swipeFingersChanged, &StripTiler::presetsChanged})
            connect(s.strip, signal, this, &AdvancedPage::changed);
    }
    if (s.controls) connect(s.controls, &Controls::shortcutsChanged, this, &AdvancedPage::changed);
}

QString AdvancedPage::section() const {
    return storedAdvancedSection(view_.settings().text(sectionKey).value_or(QString()));
}

QVariantList AdvancedPage::sections() const {
    QVariantList out;
    for (const AdvancedSection &s : advancedSectionTable())
        out.append(QVariantMap{{"value", QString::fromLatin1(s.title)},
                               {"title", QCoreApplication::translate("Tidewell", s.title)},
                               {"symbol", QString::fromLatin1(s.symbol)},
                               {"subtitle", QCoreApplication::translate("Tidewell", s.subtitle)}});
    return out;
}

void AdvancedPage::pickSection(const QString &title) {
    if (storedAdvancedSection(title) != title) return;
    if (Feedback *feedback = view_.services().platform.feedback) feedback->hapticTick();
    view_.settings().set(sectionKey, SettingValue(title));
}

QObject *AdvancedPage::controls() const { return view_.services().controls; }
QObject *AdvancedPage::tiler() const { return view_.services().tiler; }
QObject *AdvancedPage::strip() const { return view_.services().strip; }
QObject *AdvancedPage::hoverBar() const { return view_.services().hoverBar; }
QObject *AdvancedPage::dimmer() const { return view_.services().dimmer; }
QObject *AdvancedPage::borders() const { return view_.services().borders; }
QObject *AdvancedPage::mouseFocus() const { return view_.services().mouseFocus; }
QObject *AdvancedPage::feedback() const { return view_.services().switchFeedback; }

// --- Tiling ---

QString AdvancedPage::kind() const {
    const AutoTiler *t = view_.services().tiler;
    return tileKindText(t ? t->kind() : TileKind::grid);
}

void AdvancedPage::setKind(const QString &kind) {
    const std::optional<TileKind> k = tileKindFromText(kind);
    if (k && view_.services().tiler) view_.services().tiler->setKind(*k);
}

QVariantList AdvancedPage::kindOptions() const {
    const char *const titles[] = {
        QT_TRANSLATE_NOOP("Tidewell", "Grid"),         QT_TRANSLATE_NOOP("Tidewell", "Columns"),
        QT_TRANSLATE_NOOP("Tidewell", "Rows"),         QT_TRANSLATE_NOOP("Tidewell", "Main + side"),
        QT_TRANSLATE_NOOP("Tidewell", "Main on top"),  QT_TRANSLATE_NOOP("Tidewell", "Three columns"),
        QT_TRANSLATE_NOOP("Tidewell", "Four columns"), QT_TRANSLATE_NOOP("Tidewell", "Centre focus"),
    };
    QVariantList out;
    int i = 0;
    for (TileKind k : allTileKinds())
        out.append(option(QCoreApplication::translate("Tidewell", titles[i++]), tileKindText(k)));
    return out;
}

QString AdvancedPage::windowsPerScreen() const {
    const AutoTiler *t = view_.services().tiler;
    return QString::number(t ? t->windowsPerScreen() : 0);
}

void AdvancedPage::setWindowsPerScreen(const QString &count) {
    bool ok = false;
    const int n = count.toInt(&ok);
    if (ok && view_.services().tiler) view_.services().tiler->setWindowsPerScreen(n);
}

QVariantList AdvancedPage::windowsPerScreenOptions() const {
    QVariantList out{option(tr("As many as the layout holds"), QStringLiteral("0"))};
    for (int n = 1; n <= 4; ++n)
        out.append(option(QString::number(n), QString::number(n)));
    return out;
}

QString AdvancedPage::snapNote() const {
    const SettingsServices &s = view_.services();
    if (!s.tiler || !s.tiler->snapping() || !s.deskFacts || !s.deskFacts().edgeTiling) return {};
    return tr("The desktop's own edge tiling is on, so the desktop snaps at screen edges; Tidewell snaps only at "
              "virtual screen edges. Turn it off in Desk Setup to use Tidewell's everywhere.");
}

QString AdvancedPage::mainShare() const {
    const AutoTiler *t = view_.services().tiler;
    const double share = t ? t->mainShare() : AutoTiler::defaultMainShare;
    for (int i = 0; i < 3; ++i)
        if (share == mainShares[i]) return QString::number(i);
    return QStringLiteral("current");
}

void AdvancedPage::setMainShare(const QString &choice) {
    bool ok = false;
    const int i = choice.toInt(&ok);
    if (ok && i >= 0 && i < 3 && view_.services().tiler) view_.services().tiler->setMainShare(mainShares[i]);
}

QVariantList AdvancedPage::mainShareChoices() const {
    const AutoTiler *t = view_.services().tiler;
    return mainShareOptions(t ? t->mainShare() : AutoTiler::defaultMainShare);
}

QString AdvancedPage::overflow() const {
    const AutoTiler *t = view_.services().tiler;
    return overflowText(t ? t->overflow() : Overflow::stack);
}

void AdvancedPage::setOverflow(const QString &overflow) {
    const std::optional<Overflow> o = overflowFromText(overflow);
    if (o && view_.services().tiler) view_.services().tiler->setOverflow(*o);
}

QString AdvancedPage::reserveEdge() const {
    const AutoTiler *t = view_.services().tiler;
    if (!t || !t->reserveAll()) return QStringLiteral("none");
    return rawValue(t->reserveAll()->edge);
}

void AdvancedPage::setReserveEdge(const QString &edge) {
    AutoTiler *t = view_.services().tiler;
    if (!t) return;
    const std::optional<Reserve::Edge> e = reserveEdgeFromText(edge);
    if (!e) {
        if (edge == QLatin1String("none")) t->setReserveAll(std::nullopt);
        return;
    }
    t->setReserveAll(Reserve{*e, t->reserveAll() ? t->reserveAll()->size : reserveDefault});
}

int AdvancedPage::reserveSize() const {
    const AutoTiler *t = view_.services().tiler;
    return t && t->reserveAll() ? int(t->reserveAll()->size) : 0;
}

void AdvancedPage::setReserveSize(int size) {
    AutoTiler *t = view_.services().tiler;
    if (!t || !t->reserveAll()) return;
    t->setReserveAll(Reserve{t->reserveAll()->edge, double(std::clamp(size, 8, 200))});
}

void AdvancedPage::forgetSizes() {
    if (AutoTiler *t = view_.services().tiler) t->forgetSizes();
}

// --- Apps ---

QVariantList AdvancedPage::ruleRows() const {
    QVariantList out;
    const AutoTiler *t = view_.services().tiler;
    if (!t) return out;
    Workspace *workspace = view_.services().platform.workspace;
    QStringList ids = t->rules().keys();
    sortAppsByName(ids, workspace);
    for (const QString &id : ids) {
        const AppRule::Action action = t->rules().value(id);
        const QString detail = action.kind == AppRule::Action::Kind::floating  ? tr("Float")
                               : action.kind == AppRule::Action::Kind::exclude ? tr("Leave Alone")
                                                                               : tr("Keep in This Spot");
        out.append(QVariantMap{{"bundleID", id}, {"name", appName(workspace, id)}, {"detail", detail}});
    }
    return out;
}

void AdvancedPage::removeRule(const QString &bundleID) {
    if (AutoTiler *t = view_.services().tiler) t->setRule(std::nullopt, bundleID);
}

QVariantList AdvancedPage::leftAloneRows() const {
    QVariantList out;
    const AutoTiler *t = view_.services().tiler;
    if (!t) return out;
    Workspace *workspace = view_.services().platform.workspace;
    const QSet<QString> installed = installedApps(workspace, defaultFloatingApps());
    QStringList ids(installed.begin(), installed.end());
    std::sort(ids.begin(), ids.end());
    sortAppsByName(ids, workspace);
    for (const QString &id : ids)
        out.append(
            QVariantMap{{"bundleID", id}, {"name", appName(workspace, id)}, {"listed", t->tileAnyway().contains(id)}});
    return out;
}

void AdvancedPage::setTileAnyway(const QString &bundleID, bool on) {
    if (AutoTiler *t = view_.services().tiler) t->setTileAnyway(on, bundleID);
}

// --- Strip ---

QString AdvancedPage::speed() const {
    const StripTiler *s = view_.services().strip;
    return rawValue(s ? s->speed() : StripSpeed::smooth);
}

void AdvancedPage::setSpeed(const QString &speed) {
    const std::optional<StripSpeed> s = stripSpeedFromText(speed);
    if (s && view_.services().strip) view_.services().strip->setSpeed(*s);
}

QString AdvancedPage::swipeFingers() const {
    const StripTiler *s = view_.services().strip;
    return QString::number(s ? s->swipeFingers() : 0);
}

void AdvancedPage::setSwipeFingers(const QString &fingers) {
    bool ok = false;
    const int n = fingers.toInt(&ok);
    if (ok && view_.services().strip) view_.services().strip->setSwipeFingers(n);
}

QString AdvancedPage::presetsText() const {
    const StripTiler *s = view_.services().strip;
    return s ? formatStripPresets(s->presets()) : QString();
}

QVariant AdvancedPage::submitPresets(const QString &text) {
    StripTiler *s = view_.services().strip;
    const std::optional<QList<double>> parsed = parseStripPresets(text);
    if (!s || !parsed) return {};
    s->setPresets(*parsed);
    return formatStripPresets(s->presets());
}

QString AdvancedPage::refusedLine() const {
    return tr("Use numbers from 10 to 100, separated by commas. The widths stay %1.").arg(presetsText());
}

// --- Windows ---

QStringList AdvancedPage::screenModeKeys() const {
    const Controls *c = view_.services().controls;
    QStringList out;
    for (ShortcutAction action : {ShortcutAction::focus, ShortcutAction::cleanSpace}) {
        const std::optional<Shortcut> key = c ? c->shortcuts().shortcut(action) : std::nullopt;
        out.append(key ? label(*key) : QString());
    }
    return out;
}

void AdvancedPage::pickBorderColour(const QColor &colour) {
    if (Borders *b = view_.services().borders) b->setColour(hexFromColour(colour));
}

} // namespace tw
