#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QStringList>
#include <QTest>

#include <functional>

namespace tw {

// The box a popup draws in its window (the parent of its content item).
inline QQuickItem *popupBox(QObject *popup) {
    auto *content = popup->property("contentItem").value<QQuickItem *>();
    return content ? content->parentItem() : nullptr;
}

// What is wrong with an open popup as a user sees it: it must be as big as
// its content asks (unless the window is smaller), lie inside the window and
// hold the keyboard.
inline QStringList openPopupFaults(QQuickWindow &window, QObject *popup) {
    if (!popup) return {QStringLiteral("no popup")};
    const QString name = popup->objectName();
    if (!popup->property("opened").toBool()) return {name + QStringLiteral(" is not open")};
    QStringList out;
    QQuickItem *box = popupBox(popup);
    if (!box) return {name + QStringLiteral(" has no content")};
    const QSizeF size(box->width(), box->height());
    const QSizeF asked(popup->property("implicitWidth").toReal(), popup->property("implicitHeight").toReal());
    const QRectF inWindow(0, 0, window.width(), window.height());
    if (size.width() < 24 || size.height() < 24)
        out << QStringLiteral("%1 is only %2x%3").arg(name).arg(size.width()).arg(size.height());
    const bool cut = asked.width() > inWindow.width() - 12 || asked.height() > inWindow.height() - 12;
    if (!cut && (qAbs(size.width() - asked.width()) > 1 || qAbs(size.height() - asked.height()) > 1))
        out << QStringLiteral("%1 is %2x%3, its content asks %4x%5")
                   .arg(name)
                   .arg(size.width())
                   .arg(size.height())
                   .arg(asked.width())
                   .arg(asked.height());
    const QRectF r = box->mapRectToScene(QRectF(QPointF(), size));
    if (!inWindow.adjusted(-0.5, -0.5, 0.5, 0.5).contains(r))
        out << QStringLiteral("%1 at %2,%3 %4x%5 leaves the %6x%7 window")
                   .arg(name)
                   .arg(r.x())
                   .arg(r.y())
                   .arg(r.width())
                   .arg(r.height())
                   .arg(inWindow.width())
                   .arg(inWindow.height());
    QQuickItem *focus = window.activeFocusItem();
    if (!focus || (focus != box && !box->isAncestorOf(focus)))
        out << QStringLiteral("%1 does not hold the keyboard (%2 does)")
                   .arg(name, focus ? QString::fromUtf8(focus->metaObject()->className()) + QLatin1Char(' ') +
                                          focus->objectName()
                                    : QStringLiteral("nothing"));
    return out;
}

// What is wrong with the keyboard focus as a user sees it: the focused
// control's ring (or the control itself, where it draws its focus inside) is
// whole, inside the window and inside every clipping item it stands in (a
// list, a scrolled page), so it is in view.
inline QStringList focusRingFaults(QQuickWindow &window) {
    QQuickItem *focus = window.activeFocusItem();
    if (!focus || focus == window.contentItem()) return {QStringLiteral("nothing has the keyboard")};
    const QString name = QString::fromUtf8(focus->metaObject()->className()) + QLatin1Char(' ') + focus->objectName();
    const std::function<QQuickItem *(QQuickItem *)> ringOf = [&](QQuickItem *item) -> QQuickItem * {
        if (item->objectName() == QLatin1String("focusRing") && item->isVisible()) return item;
        for (QQuickItem *child : item->childItems())
            if (QQuickItem *found = ringOf(child)) return found;
        return nullptr;
    };
    // A control of Qt's own style draws its focus inside itself.
    QQuickItem *ring = ringOf(focus);
    if (!ring) ring = focus;
    const QRectF r = ring->mapRectToScene(QRectF(0, 0, ring->width(), ring->height()));
    const auto text = [](const QRectF &q) {
        return QStringLiteral("%1,%2 %3x%4").arg(q.x()).arg(q.y()).arg(q.width()).arg(q.height());
    };
    QStringList out;
    const QRectF inWindow(0, 0, window.width(), window.height());
    if (!inWindow.adjusted(-0.5, -0.5, 0.5, 0.5).contains(r))
        out << QStringLiteral("%1's ring at %2 leaves the window").arg(name, text(r));
    for (QQuickItem *up = ring->parentItem(); up; up = up->parentItem()) {
        if (!up->clip()) continue;
        const QRectF c = up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
        if (!c.adjusted(-0.5, -0.5, 0.5, 0.5).contains(r))
            out << QStringLiteral("%1's ring at %2 is cut by %3 %4 at %5")
                       .arg(name, text(r), QString::fromUtf8(up->metaObject()->className()), up->objectName(), text(c));
    }
    return out;
}

} // namespace tw

// Fails the test, naming them, when the open popup shows a fault (see
// openPopupFaults); a box still being laid out on a loaded machine is given
// its turns first.
#define TW_VERIFY_POPUP(window, popup)                                                                                 \
    do {                                                                                                               \
        (void)QTest::qWaitFor([&] { return tw::openPopupFaults(window, popup).isEmpty(); }, 5000);                     \
        const QStringList faults_ = tw::openPopupFaults(window, popup);                                                \
        QVERIFY2(faults_.isEmpty(), qPrintable(faults_.join(QStringLiteral("; "))));                                   \
    } while (false)
