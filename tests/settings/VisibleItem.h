#pragma once

#include <QList>
#include <QObject>
#include <QQuickItem>
#include <QString>

namespace tw {

// The first object called `name` under root that is a T, shown or not,
// searched breadth first through children and child items; null when none.
template <typename T = QQuickItem> T *findNamed(QObject *root, const QString &name, bool onlyVisible = false) {
    QList<QObject *> pending{root};
    while (!pending.isEmpty()) {
        QObject *next = pending.takeFirst();
        if (next != root && next->objectName() == name)
            if (T *typed = qobject_cast<T *>(next)) {
                auto *item = qobject_cast<QQuickItem *>(next);
                if (!onlyVisible || (item && item->isVisible())) return typed;
            }
        pending += next->children();
        if (auto *item = qobject_cast<QQuickItem *>(next))
            for (QQuickItem *child : item->childItems())
                if (!pending.contains(child)) pending.append(child);
    }
    return nullptr;
}

// The first visible item called `name` under root; null when none shows.
inline QQuickItem *visibleNamed(QObject *root, const QString &name) { return findNamed(root, name, true); }

} // namespace tw
