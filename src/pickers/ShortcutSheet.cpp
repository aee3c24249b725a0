/*
 * Turns the shortcut set and the Scenes into nested variant lists and shows them in one panel,
 * which exists only while the sheet is up. A second show takes the open panel down rather than
 * refreshing it. The content is set before the frame, because the frame follows from the measured
 * content, and Escape is claimed last under an id that closing gives back.
 */
#include "pickers/ShortcutSheet.h"

#include "engine/HotKeyRegistry.h"
#include "pickers/EscapeKey.h"
#include "pickers/PickerRules.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVariantList>

namespace tw {

const QUrl ShortcutSheet::view(QStringLiteral("qrc:/tidewell/pickers/ShortcutSheetView.qml"));

ShortcutSheet::ShortcutSheet(const Platform &platform, HotKeyRegistry &registry, QObject *parent)
    : QObject(parent), p_(platform), registry_(registry) {}

ShortcutSheet::~ShortcutSheet() { close(); }

void ShortcutSheet::show(const ShortcutSet &shortcuts, const QList<DeskScene> &scenes) {
    if (panel_) {
        close();
        return;
    }
    if (!p_.panels) return;
    QVariantList sections;
    for (const SheetSection &section : sheetSections(shortcuts, scenes)) {
        QVariantList rows;
        for (const SheetRow &row : section.rows)
            rows << QVariantMap{{QStringLiteral("title"), row.title}, {QStringLiteral("key"), row.key}};
        sections << QVariantMap{{QStringLiteral("title"), section.title}, {QStringLiteral("rows"), rows}};
    }
    panel_ = p_.panels->createPanel(PanelOptions{.clickThrough = false, .allDesktops = true, .activates = false});
    panel_->setLevel(panellevel::popUpMenu);
    panel_->setTitle(QCoreApplication::translate("Tidewell", "Keyboard shortcuts"));
    const QRectF area = openingArea(p_);
    // Columns wrap before the sheet is scaled down.
    const double maxWidth = area.width() - 2 * panelMargin;
    QVariantMap properties{{QStringLiteral("sections"), sections},
                           {QStringLiteral("maxWidth"), maxWidth},
                           {QStringLiteral("composited"), p_.panels->compositing()}};
    panel_->setContent(view, properties);
    QSizeF size = panel_->contentSize();
    // A view that reports no size yet gets an estimate from its columns: three sections make 44 +
    // 3 * 276 = 872 points by 400.
    if (size.isEmpty()) size = QSizeF(44 + sections.size() * 276, 400);
    const FittedPanel fitted = fitInside(area, size);
    // The scale is known only once the content was measured, so a sheet too large for the area is
    // given its content again with the scale added.
    if (fitted.scale < 1) {
        properties.insert(QStringLiteral("fitScale"), fitted.scale);
        panel_->setContent(view, properties);
    }
    panel_->setFrame(fitted.frame);
    panel_->orderFront();
    EscapeKey::of(registry_).claim(cancelID, [self = QPointer<ShortcutSheet>(this)] {
        if (self) self->close();
    });
}

void ShortcutSheet::close() {
    // Released even when no panel is up, since the destructor comes here as well.
    EscapeKey::of(registry_).release(cancelID);
    if (panel_) panel_->orderOut();
    panel_.reset();
}

} // namespace tw
