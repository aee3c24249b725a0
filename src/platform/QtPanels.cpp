#include "QtPanels.h"

#include "platform/LocalOnly.h"

#include <QGuiApplication>
#include <QJSValue>
#include <QMetaProperty>
#include <QPainterPath>
#include <QPalette>
#include <QPolygonF>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QVariantAnimation>

#include <algorithm>

namespace tw {

namespace {

// Global coordinates start at the primary screen's top left; Qt's at the
// virtual desktop's.
QPointF deskOrigin() {
    const QScreen *primary = QGuiApplication::primaryScreen();
    return primary ? QPointF(primary->geometry().topLeft()) : QPointF();
}

} // namespace

QRegion contentShape(const QVariant &shape) {
    // A QML `var` hands over its script value: take it as plain variants.
    const auto plain = [](const QVariant &v) {
        return v.metaType() == QMetaType::fromType<QJSValue>() ? v.value<QJSValue>().toVariant() : v;
    };
    QRegion region;
    const QVariantList parts = plain(shape).toList();
    for (const QVariant &raw : parts) {
        const QVariant part = plain(raw);
        QRectF rect;
        double radius = 0;
        if (part.metaType() == QMetaType::fromType<QRectF>() || part.metaType() == QMetaType::fromType<QRect>()) {
            rect = part.toRectF();
        } else if (const QVariantMap m = part.toMap(); m.contains(QStringLiteral("points"))) {
            // A polygon (an arrow), a few corners at most.
            QPolygonF polygon;
            for (const QVariant &point : plain(m.value(QStringLiteral("points"))).toList().mid(0, 16))
                polygon << plain(point).toPointF();
            if (polygon.size() >= 3) region += QRegion(polygon.toPolygon());
            continue;
        } else {
            rect = QRectF(m.value(QStringLiteral("x")).toDouble(), m.value(QStringLiteral("y")).toDouble(),
                          m.value(QStringLiteral("width")).toDouble(), m.value(QStringLiteral("height")).toDouble());
            radius = std::max(0.0, m.value(QStringLiteral("radius")).toDouble());
        }
        if (rect.isEmpty()) continue;
        if (radius <= 0) {
            region += rect.toAlignedRect();
            continue;
        }
        QPainterPath path;
        path.addRoundedRect(rect, radius, radius);
        region += QRegion(path.toFillPolygon().toPolygon());
    }
    return region;
}

void ShapeFollower::follow(QQuickView *view, const QRegion &ownMask) {
    disconnect(connection_);
    view_ = view;
    ownMask_ = ownMask;
    QQuickItem *root = view ? view->rootObject() : nullptr;
    if (root) {
        const QMetaObject *meta = root->metaObject();
        const int index = meta->indexOfProperty("shape");
        if (index >= 0 && meta->property(index).hasNotifySignal())
            connection_ = connect(root, meta->property(index).notifySignal(), this,
                                  metaObject()->method(metaObject()->indexOfSlot("update()")));
    }
    update();
}

void ShapeFollower::setOwnMask(const QRegion &mask) {
    ownMask_ = mask;
    update();
}

void ShapeFollower::update() {
    if (!view_) return;
    QQuickItem *root = view_->rootObject();
    const QRegion shape = root ? contentShape(root->property("shape")) : QRegion();
    view_->setMask(shape.isEmpty() ? ownMask_ : shape);
}

QtPanel::QtPanel(const PanelOptions &options, const std::function<void(QQmlEngine &)> &setup)
    : view_(std::make_unique<QQuickView>()) {
    keepLocal(*view_->engine());
    if (setup) setup(*view_->engine());
    Qt::WindowFlags flags =
        Qt::FramelessWindowHint | Qt::BypassWindowManagerHint | Qt::Tool | Qt::NoDropShadowWindowHint;
    if (options.clickThrough) flags |= Qt::WindowTransparentForInput;
    if (!options.activates) flags |= Qt::WindowDoesNotAcceptFocus;
    view_->setFlags(flags);
    QSurfaceFormat format = view_->format();
    format.setAlphaBufferSize(8);
    view_->setFormat(format);
    view_->setColor(Qt::transparent);
    view_->setResizeMode(QQuickView::SizeRootObjectToView);
    // An override-redirect window belongs to no desktop, so it shows on all of them.
}

QtPanel::~QtPanel() {
    if (glide_) glide_->stop();
}

void QtPanel::place(const QRectF &frame) {
    frame_ = frame;
    view_->setGeometry(frame.translated(deskOrigin()).toAlignedRect());
}

void QtPanel::setFrame(const QRectF &frame, std::chrono::milliseconds duration) {
    if (glide_) glide_->stop();
    if (duration.count() <= 0) {
        place(frame);
        return;
    }
    auto *glide = new QVariantAnimation(this);
    glide->setStartValue(frame_);
    glide->setEndValue(frame);
    glide->setDuration(int(duration.count()));
    glide->setEasingCurve(QEasingCurve::InOutQuad);
    connect(glide, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) { place(v.toRectF()); });
    glide_ = glide;
    glide->start(QAbstractAnimation::DeleteWhenStopped);
}

void QtPanel::setLevel(int level) {
    level_ = level;
    view_->setFlag(Qt::WindowStaysOnTopHint, level > panellevel::normal);
}

void QtPanel::setAlpha(double alpha) {
    alpha_ = alpha;
    view_->setOpacity(alpha);
}

void QtPanel::show() {
    if (!view_->isVisible()) view_->show();
}

void QtPanel::orderFront() {
    show();
    view_->raise();
    ordering_ = {PanelOrdering::Kind::front, 0};
}

void QtPanel::orderAbove(WindowNumber window) {
    show();
    view_->raise();
    ordering_ = {PanelOrdering::Kind::above, window};
}

void QtPanel::orderBelow(WindowNumber window) {
    // Plain Qt cannot stack against another program's window; in front, the
    // click-through highlight still shows where the window will go.
    show();
    view_->raise();
    ordering_ = {PanelOrdering::Kind::below, window};
}

void QtPanel::orderOut() {
    if (glide_) glide_->stop();
    view_->hide();
}

bool QtPanel::isShown() const { return view_->isVisible(); }

void setViewContent(QQuickView &view, const QUrl &shown, const QUrl &qml, const QVariantMap &properties) {
    if (qml == shown && view.rootObject()) {
        for (auto it = properties.begin(); it != properties.end(); ++it)
            view.rootObject()->setProperty(it.key().toUtf8().constData(), it.value());
        return;
    }
    view.setInitialProperties(properties);
    view.setSource(qml);
}

void QtPanel::setContent(const QUrl &qml, const QVariantMap &properties) {
    const bool load = qml != url_ || !view_->rootObject();
    setViewContent(*view_, url_, qml, properties);
    url_ = qml;
    properties_ = properties;
    if (load) shape_.follow(view_.get(), mask_);
}

void layOutNow(QQuickItem *item) {
    for (QQuickItem *child : item->childItems())
        layOutNow(child);
    item->ensurePolished();
}

QSizeF QtPanel::contentSize() const {
    QQuickItem *root = view_->rootObject();
    if (!root) return {};
    layOutNow(root);
    return QSizeF(root->implicitWidth(), root->implicitHeight());
}

void QtPanel::setTitle(const QString &title) { view_->setTitle(title); }

void QtPanel::setMask(const QRegion &region) {
    mask_ = region;
    shape_.setOwnMask(region);
}

std::unique_ptr<Panel> QtPanels::createPanel(const PanelOptions &options) {
    return std::make_unique<QtPanel>(options, viewSetup());
}

QColor QtPanels::accentColour() { return QGuiApplication::palette().color(QPalette::Highlight); }

} // namespace tw
