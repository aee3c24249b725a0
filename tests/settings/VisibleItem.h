#pragma once

#include <QList>
#include <QObject>
#include <QQuickItem>
#include <QString>

namespace tw {

// The first visible item called `name` under root, searched breadth first
// through children and child items; null when none shows.
inline QQuickItem *visibleNamed(QObject *root, const QString &name) {
    QList<QObject *> pending{root};
    while (!pending.isEmpty()) {
        QObject *next = pending.takeFirst();
        if (next != root && next->objectName() == name)
            if (auto *item = qobject_cast<QQuickItem *>(next); item && item->isVisible()) return item;
        pending += next->children();
        if (auto *item = qobject_cast<QQuickItem *>(next))
            for (QQuickItem *child : item->childItems())
                if (!pending.contains(child)) pending.append(child);
    }
    return nullptr;
}

} // namespace tw
