/*
 * Lets the user step through Scenes while the shortcut's modifiers are held and picks the selected
 * one when they are let go. show chooses the starting card, arms the keys and builds the panel;
 * called again while the panel is up, it steps forward instead. The back key comes in through
 * advance, Escape through close and the release of the modifiers through released. All of them
 * work on state_, which the view reads too, and on the copy of the Scenes taken when the picker
 * opened.
 */
#include "pickers/ScenePicker.h"

#include "engine/HotKeyRegistry.h"

#include <QCoreApplication>
#include <QVariantList>

namespace tw {

const QUrl ScenePicker::view(QStringLiteral("qrc:/tidewell/pickers/ScenePickerView.qml"));

ScenePicker::ScenePicker(const Platform &platform, HotKeyRegistry &registry, DiagnosticsLog *log, QObject *parent)
    : QObject(parent), p_(platform), keys_(platform, registry, backID, cancelID, QStringLiteral("Scene picker"), log) {}

// Takes the panel down while state_, which its view points at, still exists.
ScenePicker::~ScenePicker() { close(); }

void ScenePicker::show(const QList<DeskScene> &scenes, std::optional<QUuid> current, std::optional<QUuid> previous,
                       const Shortcut &key, std::function<void(const DeskScene &)> onPick) {
    if (panel_) {
        advance(+1);
        return;
    }
    const auto indexOf = [&scenes](const std::optional<QUuid> &id) -> std::optional<int> {
        if (!id) return std::nullopt;
        for (qsizetype i = 0; i < scenes.size(); ++i)
            if (scenes[i].id == *id) return int(i);
        return std::nullopt;
    };
    // With the current Scene at 2 and the previous at 0 the start is 0, so a quick tap goes back
    // to the previous Scene.
    const std::optional<int> start = nextCyclingIndex(int(scenes.size()), indexOf(current), indexOf(previous));
    if (!start) return;

    scenes_ = scenes;
    current_ = current;
    onPick_ = std::move(onPick);
    state_.setSelected(*start);

    const quint32 held = modifierFlagsFromCarbon(key.modifiers);
    const bool open = keys_.arm(
        key, held, [this](int step) { advance(step); }, [this] { close(); }, [this] { released(); });
    // The modifiers were up before the keys could be taken, so the starting Scene is picked
    // without a panel.
    if (!open) {
        const DeskScene picked = scenes_[*start];
        onPick_(picked);
        return;
    }
    makePanel();
}

void ScenePicker::advance(int step) {
    if (p_.feedback) p_.feedback->hapticTick();
    // The list is not empty once the picker is open, as show leaves when there is no start. With 5
    // Scenes a step of -1 from 0 lands on 4.
    state_.setSelected(wrappedIndex(state_.selected(), step, int(scenes_.size())));
}

void ScenePicker::close() {
    keys_.disarm();
    if (panel_) panel_->orderOut();
    panel_.reset();
}

void ScenePicker::released() {
    const int i = state_.selected();
    if (i < 0 || i >= scenes_.size()) {
        close();
        return;
    }
    const DeskScene picked = scenes_[i];
    // Closing comes first, so the panel is gone and the keys are released when onPick_ runs.
    close();
    onPick_(picked);
}

void ScenePicker::makePanel() {
    if (!p_.panels) return;
    const QRectF area = openingArea(p_);
    const int columns = pickerColumns(area.width());

    QVariantList cards;
    for (const DeskScene &scene : std::as_const(scenes_))
        cards << QVariantMap{{QStringLiteral("scene"), QVariant::fromValue(scene)},
                             {QStringLiteral("name"), scene.name},
                             {QStringLiteral("icon"), scene.icon},
                             {QStringLiteral("colour"), scene.colour},
                             {QStringLiteral("summary"), sceneSummary(scene)},
                             {QStringLiteral("current"), current_ && scene.id == *current_}};

    // Takes the pointer, never the keyboard: the keys come as hot keys.
    panel_ = p_.panels->createPanel(PanelOptions{.clickThrough = false, .allDesktops = true, .activates = false});
    panel_->setLevel(panellevel::popUpMenu);
    panel_->setTitle(QCoreApplication::translate("Tidewell", "Scene picker"));
    // The view gets a pointer to state_, so a step changes the selection without setting the
    // content again.
    QVariantMap properties{{QStringLiteral("cards"), cards},
                           {QStringLiteral("state"), QVariant::fromValue(static_cast<QObject *>(&state_))},
                           {QStringLiteral("columns"), columns},
                           {QStringLiteral("composited"), p_.panels->compositing()}};
    panel_->setContent(view, properties);
    QSizeF size = panel_->contentSize();
    if (size.isEmpty()) { // a desk that cannot tell: the cards' own arithmetic
        const int across = std::min<int>(columns, int(scenes_.size()));
        const int rows = (int(scenes_.size()) + columns - 1) / columns;
        // With 7 columns and 9 Scenes there are 7 cards across and 2 rows, which makes 1278 by
        // 350.
        size = QSizeF(28 + across * 170 + (across - 1) * 10, 28 + rows * 156 + (rows - 1) * 10);
    }
    const FittedPanel fitted = fitInside(area, size);
    // The first content was measured at full size; it is set again with the scale so that the
    // cards match the smaller frame.
    if (fitted.scale < 1) {
        properties.insert(QStringLiteral("fitScale"), fitted.scale);
        panel_->setContent(view, properties);
    }
    panel_->setFrame(fitted.frame);
    panel_->orderFront();
}

} // namespace tw
