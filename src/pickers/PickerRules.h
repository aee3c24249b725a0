#pragma once

#include "engine/AXWindow.h"
#include "engine/Display.h"
#include "engine/Shortcut.h"
#include "input/ShortcutModel.h"
#include "model/DeskScene.h"
#include "platform/Displays.h"
#include "platform/Platform.h"

#include <QList>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>

namespace tw {

// The selection both pickers share with their views.
class PickerState : public QObject {
    Q_OBJECT
    Q_PROPERTY(int selected READ selected WRITE setSelected NOTIFY selectedChanged)
public:
    using QObject::QObject;
    int selected() const { return selected_; }
    void setSelected(int selected) {
        if (selected == selected_) return;
        selected_ = selected;
        emit selectedChanged();
    }

signals:
    void selectedChanged();

private:
    int selected_ = 0;
};

// a + b wrapped into 0..n-1; 0 when n is 0 or less.
int wrappedIndex(int a, int b, int n);
// Where a picker starts: the other index when it is in range and not the
// current one, else the one after the current, else the first; none for no items.
std::optional<int> nextCyclingIndex(int n, std::optional<int> current, std::optional<int> other);

// Cards per row of the Scene picker for the main screen's visible width
// (none: no screen).
int pickerColumns(std::optional<double> visibleWidth);

// A panel of this natural size centred on the area, scaled down, never up,
// to stay `panelMargin` points inside it.
struct FittedPanel {
    QRectF frame;
    double scale = 1;
};
constexpr double panelMargin = 8;
FittedPanel fitInside(const QRectF &area, const QSizeF &natural);
// The visible frame of the screen a picker or the sheet opens on: the one
// holding most of the focused window, else the one under the pointer, else
// the primary (a 1440 x 900 screen when there is none).
QRectF openingArea(const QList<Screen> &screens, const std::optional<QRectF> &focusedWindow,
                   const std::optional<QPointF> &pointer);
// The same, read from the desk: the frontmost application's front window and the pointer.
QRectF openingArea(const Platform &platform);

// Carbon modifier bits as event modifier flags. With `withShift` false the
// shift bit is left out.
quint32 modifierFlagsFromCarbon(qint64 carbon, bool withShift = true);
// The key that steps a picker back: the shortcut plus Shift, or none when the
// shortcut already holds Shift (it would be the forward key itself).
std::optional<Shortcut> backKey(const Shortcut &forward);

// The window picker's list: the focused window first, the others front to
// back by the on-screen order (windows not in it last, in the given order),
// without minimised windows, hidden applications' windows and, when `apps` is
// given, windows of other applications.
QList<AXWindow> pickerWindows(const QList<AXWindow> &windows, const std::optional<AXWindow> &focused,
                              const std::optional<QStringList> &apps, const QList<WindowNumber> &onScreenOrder);

// A row's text: "<application> – <title>", the application alone for an
// untitled window, "Window" when neither is known.
QString pickerRowText(const std::optional<QString> &appName, const QString &title);

// The window picker's map of the display under the selected window.
struct PickerMap {
    struct Tile {
        int index = 0; // in the picker's list
        QRectF rect;   // in map points, from the map's top left
        QString bundleID;
    };
    QRectF display; // the display's visible frame shown
    double scale = 1;
    QSizeF size; // 400 wide
    QList<Tile> tiles;
};
PickerMap pickerMap(const QList<AXWindow> &windows, int selected, const QList<Display> &displays);

// The cheat sheet's sections: each group with a row per action in force.
struct SheetRow {
    QString title;
    QString key;
    friend bool operator==(const SheetRow &, const SheetRow &) = default;
};
struct SheetSection {
    QString title;
    QList<SheetRow> rows;
    friend bool operator==(const SheetSection &, const SheetSection &) = default;
};
QList<SheetSection> sheetSections(const ShortcutSet &set, const QList<DeskScene> &scenes);

} // namespace tw
