#include "SettingsWindowRig.h"

#include "ui/design/DesignContext.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlComponent>
#include <QTest>

#include <algorithm>

namespace tw {

namespace {

QStringList *recording = nullptr;
QtMessageHandler passOn = nullptr;

void recordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (recording && type != QtDebugMsg && type != QtInfoMsg) recording->append(message);
    if (passOn) passOn(type, context, message);
}

constexpr int windowWidth = 1000, windowHeight = 632;

} // namespace

SettingsWindowRig::SettingsWindowRig(Appearance appearance) : registry(*f.desk.platform().hotKeys) {
    recording = &warnings;
    previousHandler = qInstallMessageHandler(recordWarnings);
    passOn = previousHandler;
    f.desk.setAppearance(appearance);
    f.desk.setReduceMotion(true);
    f.desk.clock().runUntilIdle();
}

SettingsWindowRig::~SettingsWindowRig() {
    object.reset();
    window.hide();
    window.releaseResources();
    QCoreApplication::processEvents();
    qInstallMessageHandler(previousHandler);
    recording = nullptr;
    passOn = nullptr;
}

void SettingsWindowRig::makeView(const SettingsServices &services) {
    view = std::make_unique<SettingsView>(services);
    design = std::make_unique<DesignContext>(f.desk.platform());
    DesignContext::install(engine, design.get());
}

QQuickItem *SettingsWindowRig::show() {
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Tidewell/Settings/qml/SettingsWindow.qml")));
    object.reset(component.createWithInitialProperties({{"view", QVariant::fromValue<QObject *>(view.get())}}));
    if (!object) {
        for (const QQmlError &e : component.errors())
            warnings.append(e.toString());
        return nullptr;
    }
    auto *item = qobject_cast<QQuickItem *>(object.get());
    item->setParentItem(window.contentItem());
    window.resize(windowWidth, windowHeight);
    window.show();
    settle();
    return item;
}

void SettingsWindowRig::settle() {
    for (int i = 0; i < 6; ++i) {
        f.desk.clock().runUntilIdle();
        QCoreApplication::processEvents();
    }
}

QQuickItem *SettingsWindowRig::page() const {
    return findNamed(object.get(), QStringLiteral("pageLoader"))->property("item").value<QQuickItem *>();
}

void SettingsWindowRig::showWholePage() {
    auto *root = qobject_cast<QQuickItem *>(object.get());
    const qreal tall = std::max<qreal>(windowHeight, page()->property("contentHeight").toReal());
    root->setHeight(tall);
    window.resize(windowWidth, int(tall));
    settle();
}

void SettingsWindowRig::click(QQuickItem *item) {
    // Rows a change just added are placed when the window is next drawn; a
    // fast build gets here before that, so draw it first, as a user sees it.
    (void)window.grabWindow();
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
    settle();
}

void SettingsWindowRig::type(const QString &text) {
    for (QChar c : text)
        QTest::keyClick(&window, c.toLatin1());
}

QImage SettingsWindowRig::saveToGallery(const QString &name) {
    const QImage image = window.grabWindow();
    if (image.isNull() || !QDir().mkpath(QStringLiteral(GALLERY_DIR)) ||
        !image.save(QStringLiteral(GALLERY_DIR "/%1.png").arg(name)))
        return {};
    return image;
}

} // namespace tw
