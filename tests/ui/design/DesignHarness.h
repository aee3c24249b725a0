#pragma once

#include "platform/sim/SimDesk.h"
#include "ui/design/DesignContext.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace tw {

// A simulated desk, a QML engine with the design module installed, and a
// window to show views in. Every QML warning is recorded; tests fail on any.
class DesignHarness {
public:
    DesignHarness() : context(desk.platform()) {
        current = this;
        previous = qInstallMessageHandler(&DesignHarness::handler);
        DesignContext::install(engine, &context);
        window.resize(480, 320);
        window.setColor(Qt::white);
    }
    ~DesignHarness() {
        qInstallMessageHandler(previous);
        current = nullptr;
    }

    // Loads a QML snippet that may use `Tidewell.Design` and shows it in the
    // window; null (and a recorded warning) when it does not load.
    QQuickItem *show(const QString &body, const QString &imports = {}) {
        auto component = std::make_unique<QQmlComponent>(&engine);
        const QString source = QStringLiteral("import QtQuick\nimport Tidewell.Design\n") + imports + body;
        component->setData(source.toUtf8(), QUrl(QStringLiteral("qrc:/test/View.qml")));
        if (component->isError()) {
            for (const QQmlError &e : component->errors())
                warnings.append(e.toString());
            return nullptr;
        }
        QObject *object = component->create();
        if (!object) {
            for (const QQmlError &e : component->errors())
                warnings.append(e.toString());
            return nullptr;
        }
        auto *item = qobject_cast<QQuickItem *>(object);
        item->setParentItem(window.contentItem());
        item->setParent(window.contentItem());
        components.push_back(std::move(component));
        if (!window.isVisible()) window.show();
        return item;
    }

    // Turns the desk's posted work and the window's event loop once.
    void settle() {
        desk.clock().runUntilIdle();
        QCoreApplication::processEvents();
    }

    void setReduceMotion(bool on) {
        desk.setReduceMotion(on);
        settle();
    }

    // Where a click on the item lands, in its window.
    static QPoint centreOf(const QQuickItem *item) {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    // By object name, among QObject children and, for views made by
    // repeaters and popups, visual children.
    template <typename T = QQuickItem> static T *child(QObject *root, const QString &name) {
        if (T *found = root->findChild<T *>(name)) return found;
        QList<QObject *> pending = root->findChildren<QObject *>();
        pending.prepend(root);
        while (!pending.isEmpty()) {
            QObject *next = pending.takeFirst();
            if (auto *item = qobject_cast<QQuickItem *>(next)) {
                for (QQuickItem *c : item->childItems()) {
                    if (c->objectName() == name)
                        if (T *typed = qobject_cast<T *>(c)) return typed;
                    pending.append(c);
                }
            }
            if (next->metaObject()->indexOfProperty("contentItem") >= 0 && next != root) {
                if (auto *content = next->property("contentItem").value<QQuickItem *>()) {
                    if (content->objectName() == name)
                        if (T *typed = qobject_cast<T *>(content)) return typed;
                }
            }
        }
        return nullptr;
    }

    sim::SimDesk desk;
    DesignContext context;
    QQmlEngine engine;
    QQuickWindow window;
    QStringList warnings;

private:
    static void handler(QtMsgType type, const QMessageLogContext &ctx, const QString &message) {
        if (current && type != QtDebugMsg && type != QtInfoMsg) current->warnings.append(message);
        if (previous) previous(type, ctx, message);
    }
    static inline DesignHarness *current = nullptr;
    static inline QtMessageHandler previous = nullptr;
    std::vector<std::unique_ptr<QQmlComponent>> components;
};

} // namespace tw
