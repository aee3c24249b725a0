/*
 * Opens a list of windows while a shortcut is held, moves the selection and raises the selected
 * window on release. show fills the windows and the selection before it arms the keys, because
 * arming can fail when the keys are already up, and the pick is then made without a panel. Once
 * armed, the key callbacks drive step, close and commit, and each change of selection sends the
 * view a new map.
 */
#include "pickers/WindowPicker.h"

#include "engine/HotKeyRegistry.h"
#include "engine/WindowEngine.h"

#include <QCoreApplication>
#include <QHash>
#include <QVariantList>

namespace tw {

// Checks only the lower end for backID and the upper end for cancelID, which covers both ids as
// long as backID is the smaller.
static_assert(WindowPicker::backID >= firstTemporaryHotKeyId && WindowPicker::cancelID <= lastTemporaryHotKeyId);

const QUrl WindowPicker::view(QStringLiteral("qrc:/tidewell/pickers/WindowPickerView.qml"));

WindowPicker::WindowPicker(const Platform &platform, HotKeyRegistry &registry, DiagnosticsLog *log, QObject *parent)
    : QObject(parent), p_(platform), keys_(platform, registry, backID, cancelID, QStringLiteral("window picker"), log) {
    // The map depends on which window is selected, so it is rebuilt on each change. show sets the
    // selection before there is a panel, hence the check.
    connect(&state_, &PickerState::selectedChanged, this, [this] {
        if (panel_) panel_->setContent(view, mapProperties());
    });
}

// state_ is declared after panel_ and so destroyed before it. Closing here takes down the panel
// first, while the state its view points to still exists.
WindowPicker::~WindowPicker() { close(); }

void WindowPicker::show(const QList<AXWindow> &windows, const std::optional<AXWindow> &focused,
                        const std::optional<QStringList> &apps, const Shortcut &key) {
    if (panel_) {
        step(+1);
        return;
    }
    windows_ = pickerWindows(windows, focused, apps, WindowEngine::onScreenOrder(p_));
    if (windows_.isEmpty()) {
        if (p_.feedback) p_.feedback->beep();
        return;
    }
    // The focused window comes first, so index 1 is the one after it; a single window leaves only
    // index 0.
    state_.setSelected(windows_.size() == 1 ? 0 : 1);
    // Shift alone cannot be held through a pick.
    const quint32 held = modifierFlagsFromCarbon(key.modifiers, false);
    if (!keys_.arm(
            key, held, [this](int by) { step(by); }, [this] { close(); }, [this] { commit(); })) {
        commit();
        return;
    }
    makePanel();
}

void WindowPicker::step(int by) {
    if (p_.feedback) p_.feedback->hapticTick();
    state_.setSelected(wrappedIndex(state_.selected(), by, int(windows_.size())));
}

void WindowPicker::commit() {
    const int i = state_.selected();
    // The window is copied out and the picker closed before the raise, so the keys are disarmed
    // and the panel is gone by then. An index out of range raises nothing.
    const std::optional<AXWindow> picked =
        i >= 0 && i < windows_.size() ? std::optional<AXWindow>(windows_[i]) : std::nullopt;
    close();
    if (picked && engine_) engine_->raise(picked->pid, picked->element);
}

void WindowPicker::close() {
    keys_.disarm();
    if (panel_) panel_->orderOut();
    panel_.reset();
}

QVariantMap WindowPicker::mapProperties() const {
    const PickerMap map =
        pickerMap(windows_, state_.selected(), p_.displays ? WindowEngine::displays(p_) : QList<Display>{});
    QVariantList tiles;
    for (const PickerMap::Tile &t : map.tiles)
        tiles << QVariantMap{{QStringLiteral("index"), t.index},
                             {QStringLiteral("rect"), t.rect},
                             {QStringLiteral("bundleID"), t.bundleID}};
    return {{QStringLiteral("mapSize"), map.size}, {QStringLiteral("tiles"), tiles}};
}

void WindowPicker::makePanel() {
    if (!p_.panels) return;
    // Applications without a localized name are left out, so their rows pass nullopt instead of an
    // empty name.
    QHash<Pid, QString> names;
    if (p_.workspace)
        for (const RunningApp &app : p_.workspace->runningApplications())
            if (app.localizedName) names.insert(app.pid, *app.localizedName);
    QVariantList rows;
    for (const AXWindow &w : std::as_const(windows_))
        rows << QVariantMap{
            {QStringLiteral("text"),
             pickerRowText(names.contains(w.pid) ? std::optional<QString>(names.value(w.pid)) : std::nullopt, w.title)},
            {QStringLiteral("bundleID"), w.bundleID.value_or(QString())}};

    panel_ = p_.panels->createPanel(PanelOptions{.clickThrough = false, .allDesktops = true, .activates = false});
    panel_->setLevel(panellevel::popUpMenu);
    panel_->setTitle(QCoreApplication::translate("Tidewell", "Window picker"));
    QVariantMap properties = mapProperties();
    properties.insert(QStringLiteral("rows"), rows);
    properties.insert(QStringLiteral("state"), QVariant::fromValue(static_cast<QObject *>(&state_)));
    properties.insert(QStringLiteral("accent"), p_.panels->accentColour());
    properties.insert(QStringLiteral("composited"), p_.panels->compositing());
    panel_->setContent(view, properties);
    QSizeF size = panel_->contentSize();
    const QSizeF mapSize = properties.value(QStringLiteral("mapSize")).toSizeF();
    // Stands in for a view that reports no size: a map 120 high and five windows give 20 + 120 + 8
    // + 190 = 338 points.
    if (size.isEmpty()) size = QSizeF(420, 20 + mapSize.height() + 8 + 38 * windows_.size());
    const FittedPanel fitted = fitInside(openingArea(p_), size);
    // The fit is known only after measuring, so the full set of properties is sent again with the
    // scale.
    if (fitted.scale < 1) {
        properties.insert(QStringLiteral("fitScale"), fitted.scale);
        panel_->setContent(view, properties);
    }
    panel_->setFrame(fitted.frame);
    panel_->orderFront();
}

} // namespace tw
