#include "X11Panels.h"
#include "platform/DeskSpace.h"
#include "platform/LocalOnly.h"
#include "platform/QtPanels.h"

#include <xcb/xfixes.h>

#include <QGuiApplication>
#include <QPalette>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QVariantAnimation>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace tw::x11 {

namespace {

// Qt's own connection to the server, on which it made the panel's window:
// requests about the window sent there come after Qt's, in order.
xcb_connection_t *qtConnection() {
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

} // namespace

Panel::Panel(Connection &connection, Panels &owner, const PanelOptions &options)
    : conn_(connection), owner_(owner), options_(options) {}

Panel::~Panel() { delete view_; }

QQuickView &Panel::view() {
    if (view_) return *view_;
    view_ = new QQuickView;
    keepLocal(*view_->engine());
    if (owner_.viewSetup()) owner_.viewSetup()(*view_->engine());
    Qt::WindowFlags flags = Qt::FramelessWindowHint | Qt::BypassWindowManagerHint | Qt::WindowStaysOnTopHint;
    if (!options_.activates) flags |= Qt::WindowDoesNotAcceptFocus;
    if (options_.clickThrough) flags |= Qt::WindowTransparentForInput;
    view_->setFlags(flags);
    // An alpha channel, so a compositor can show what lies behind clear pixels.
    QSurfaceFormat format = view_->format();
    format.setAlphaBufferSize(8);
    view_->setFormat(format);
    view_->setColor(Qt::transparent);
    view_->setResizeMode(QQuickView::SizeRootObjectToView);
    view_->setOpacity(alpha_);
    shape_.setNativeMask([this](const QRegion &region) { setNativeShape(region); });
    shape_.follow(view_, mask_);
    if (!frame_.isEmpty()) place(frame_);
    // Told from the render thread where there is one.
    connect(view_, &QQuickWindow::frameSwapped, this, [this] {
        if (drawn_ || !shown_) return;
        drawn_ = true;
        emit drawn();
    });
    return *view_;
}

void Panel::owesFrame() {
    drawn_ = false;
    // Asks for a frame even where nothing changed, so one comes.
    if (view_) view_->update();
}

quint32 Panel::xWindow() const { return view_ && view_->handle() ? quint32(view_->winId()) : 0; }

void Panel::place(const QRectF &globalFrame) {
    if (!view_) return;
    placed_ = globalFrame;
    // Qt takes logical pixels, which it rounds: told so it knows the
    // window's screen and scale, then put at the exact desk pixels.
    view_->setGeometry(deskspace::toLogical(globalFrame).toRect());
    shape_.setDeskSize(globalFrame.size());
    placeExactly();
}

void Panel::placeExactly() {
    xcb_connection_t *c = qtConnection();
    if (!view_ || !view_->handle() || !c || placed_.isEmpty()) return;
    const QRectF root = placed_.translated(conn_.origin());
    const int left = int(std::lround(root.left())), top = int(std::lround(root.top()));
    const quint32 values[] = {quint32(left), quint32(top), quint32(std::max(1L, std::lround(root.right()) - left)),
                              quint32(std::max(1L, std::lround(root.bottom()) - top))};
    xcb_configure_window(c, xcb_window_t(view_->winId()),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    xcb_flush(c);
}

void Panel::setNativeShape(const QRegion &region) {
    xcb_connection_t *c = qtConnection();
    if (!view_ || !view_->handle() || !c) return;
    const auto window = xcb_window_t(view_->winId());
    if (region.isEmpty()) {
        xcb_xfixes_set_window_shape_region(c, window, XCB_SHAPE_SK_BOUNDING, 0, 0, XCB_NONE);
    } else {
        std::vector<xcb_rectangle_t> rects;
        for (const QRect &r : region)
            rects.push_back({int16_t(r.x()), int16_t(r.y()), uint16_t(r.width()), uint16_t(r.height())});
        const xcb_xfixes_region_t shape = xcb_generate_id(c);
        xcb_xfixes_create_region(c, shape, quint32(rects.size()), rects.data());
        xcb_xfixes_set_window_shape_region(c, window, XCB_SHAPE_SK_BOUNDING, 0, 0, shape);
        xcb_xfixes_destroy_region(c, shape);
    }
    xcb_flush(c);
}

void Panel::setFrame(const QRectF &frame, std::chrono::milliseconds duration) {
    const QRectF from = view_ && !placed_.isEmpty() ? placed_ : frame_;
    frame_ = frame;
    if (glide_) glide_->stop();
    if (duration.count() <= 0 || !view_ || !shown_) {
        view();
        place(frame);
        return;
    }
    if (!glide_) {
        glide_ = new QVariantAnimation(this);
        glide_->setEasingCurve(QEasingCurve::OutCubic);
        connect(glide_, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) { place(v.toRectF()); });
    }
    glide_->setDuration(int(duration.count()));
    glide_->setStartValue(from);
    glide_->setEndValue(frame);
    glide_->start();
}

void Panel::setAlpha(double alpha) {
    alpha_ = alpha;
    if (view_) view_->setOpacity(alpha);
}

void Panel::show() {
    QQuickView &v = view();
    if (!shown_) {
        owesFrame();
        v.show();
        // The window exists now: its exact place and shape.
        placeExactly();
        shape_.update();
        writeBlurHint();
    }
    shown_ = true;
}

void Panel::orderFront() {
    show();
    ordering_ = PanelOrdering{};
    if (level_ < panellevel::normal) {
        stackOnDesktop();
        return;
    }
    view_->raise();
    owner_.keepLevels(this);
}

void Panel::stackOnDesktop() {
    if (!conn_.isValid() || !xWindow()) return;
    xcb_ewmh_connection_t *e = conn_.ewmh();
    xcb_window_t desktop = XCB_NONE;
    for (xcb_window_t w : conn_.stacking()) { // bottom to top
        const ClientInfo *info = conn_.client(w);
        if (!info) continue;
        const std::vector<xcb_atom_t> &types = info->types;
        if (std::find(types.begin(), types.end(), e->_NET_WM_WINDOW_TYPE_DESKTOP) != types.end()) desktop = w;
    }
    if (desktop != XCB_NONE) {
        stackRelativeTo(desktop, XCB_STACK_MODE_ABOVE);
        return;
    }
    const quint32 values[] = {XCB_STACK_MODE_BELOW};
    xcb_configure_window(conn_.xcb(), xWindow(), XCB_CONFIG_WINDOW_STACK_MODE, values);
    conn_.flush();
}

void Panel::stackRelativeTo(WindowNumber window, quint32 mode) {
    show();
    if (!conn_.isValid()) return;
    if (window == 0) { // no window to stand by: the front of its level
        view_->raise();
        owner_.keepLevels(this);
        return;
    }
    // A panel is a child of the root; so is the window manager's frame around
    // the client, which is what it has to stand next to.
    xcb_connection_t *c = conn_.xcb();
    xcb_window_t sibling = window;
    for (int depth = 0; depth < 16; ++depth) {
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
            xcb_query_tree_reply(c, xcb_query_tree(c, sibling), nullptr), &std::free);
        if (!tree || tree->parent == conn_.root() || tree->parent == XCB_NONE) break;
        sibling = tree->parent;
    }
    conn_.scheduleDrain();
    const quint32 values[] = {sibling, mode};
    xcb_configure_window(c, xWindow(), XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, values);
    conn_.flush();
}

void Panel::orderAbove(WindowNumber window) {
    stackRelativeTo(window, XCB_STACK_MODE_ABOVE);
    ordering_ = PanelOrdering{PanelOrdering::Kind::above, window};
}

void Panel::orderBelow(WindowNumber window) {
    stackRelativeTo(window, XCB_STACK_MODE_BELOW);
    ordering_ = PanelOrdering{PanelOrdering::Kind::below, window};
}

void Panel::orderOut() {
    if (glide_) glide_->stop();
    if (view_) view_->hide();
    shown_ = false;
}

void Panel::setContent(const QUrl &qml, const QVariantMap &properties) {
    QQuickView &v = view();
    const bool load = qml != url_ || !v.rootObject();
    setViewContent(v, url_, qml, properties);
    url_ = qml;
    properties_ = properties;
    if (load) shape_.follow(view_, mask_);
    owesFrame();
}

QSizeF Panel::contentSize() const {
    QQuickItem *root = view_ ? view_->rootObject() : nullptr;
    if (!root) return {};
    layOutNow(root);
    return QSizeF(root->implicitWidth(), root->implicitHeight());
}

void Panel::setMask(const QRegion &region) {
    mask_ = region;
    if (view_) shape_.setOwnMask(region);
}

void Panel::setTitle(const QString &title) { view().setTitle(title); }

void Panel::setBlurBehind(bool on, const QRegion &region) {
    blur_ = on;
    blurRegion_ = region;
    writeBlurHint();
}

void Panel::writeBlurHint() {
    const quint32 window = xWindow();
    if (!window || !conn_.isValid()) return;
    // The blur-behind hint compositors read: a list of x, y, width, height;
    // an empty list blurs the whole window, no property blurs nothing.
    const xcb_atom_t hint = conn_.atom("_KDE_NET_WM_BLUR_BEHIND_REGION");
    if (!blur_) {
        xcb_delete_property(conn_.xcb(), window, hint);
    } else {
        std::vector<quint32> values;
        for (const QRect &r : blurRegion_)
            values.insert(values.end(), {quint32(r.x()), quint32(r.y()), quint32(r.width()), quint32(r.height())});
        xcb_change_property(conn_.xcb(), XCB_PROP_MODE_REPLACE, window, hint, XCB_ATOM_CARDINAL, 32,
                            quint32(values.size()), values.data());
    }
    conn_.flush();
}

Panels::Panels(Connection &connection, QObject *parent) : tw::Panels(parent), conn_(connection) {
    connect(&conn_, &Connection::event, this, &Panels::trayEvent);
}

void Panels::trayEvent(const xcb_generic_event_t *event) {
    switch (event->response_type & 0x7f) {
    case XCB_CLIENT_MESSAGE: {
        // A new tray announces itself to the root with MANAGER and its selection.
        const auto *m = reinterpret_cast<const xcb_client_message_event_t *>(event);
        const QByteArray name = "_NET_SYSTEM_TRAY_S" + QByteArray::number(conn_.screenNumber());
        if (m->window == conn_.root() && m->format == 32 && m->type == conn_.atom("MANAGER") &&
            m->data.data32[1] == conn_.atom(name.constData()))
            emit trayColourChanged();
        break;
    }
    case XCB_PROPERTY_NOTIFY: {
        const auto *p = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if (watchedTray_ && p->window == watchedTray_ && p->atom == conn_.atom("_NET_SYSTEM_TRAY_COLORS"))
            emit trayColourChanged();
        break;
    }
    case XCB_DESTROY_NOTIFY: {
        const auto *d = reinterpret_cast<const xcb_destroy_notify_event_t *>(event);
        if (watchedTray_ && d->window == watchedTray_) {
            watchedTray_ = 0;
            emit trayColourChanged();
        }
        break;
    }
    default:
        break;
    }
}

std::unique_ptr<tw::Panel> Panels::createPanel(const PanelOptions &options) {
    auto panel = std::make_unique<Panel>(conn_, *this, options);
    panels_.append(panel.get());
    return panel;
}

QColor Panels::accentColour() { return QGuiApplication::palette().color(QPalette::Highlight); }

bool Panels::compositing() {
    if (!conn_.isValid()) return false;
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(conn_.screenNumber());
    xcb_connection_t *c = conn_.xcb();
    std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, conn_.atom(name.constData())), nullptr),
        &std::free);
    conn_.scheduleDrain();
    return owner && owner->owner != XCB_NONE;
}

std::optional<QColor> Panels::trayColour() {
    if (!conn_.isValid()) return std::nullopt;
    xcb_connection_t *c = conn_.xcb();
    const QByteArray name = "_NET_SYSTEM_TRAY_S" + QByteArray::number(conn_.screenNumber());
    std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, conn_.atom(name.constData())), nullptr),
        &std::free);
    conn_.scheduleDrain();
    if (!owner || owner->owner == XCB_NONE) return std::nullopt;
    if (owner->owner != watchedTray_) {
        // Watched before the read, so a change that lands between the two is told.
        watchedTray_ = owner->owner;
        const quint32 mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, watchedTray_, XCB_CW_EVENT_MASK, &mask);
    }
    // Twelve cardinals: normal, error, warning and success, 16 bits per channel.
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> colours(
        xcb_get_property_reply(
            c, xcb_get_property(c, 0, owner->owner, conn_.atom("_NET_SYSTEM_TRAY_COLORS"), XCB_ATOM_CARDINAL, 0, 12),
            nullptr),
        &std::free);
    if (!colours || colours->format != 32 || xcb_get_property_value_length(colours.get()) < 12) return std::nullopt;
    const auto *v = static_cast<const quint32 *>(xcb_get_property_value(colours.get()));
    const auto channel = [](quint32 value) { return int(std::min<quint32>(value, 0xFFFF) >> 8); };
    return QColor(channel(v[0]), channel(v[1]), channel(v[2]));
}

void Panels::setInTaskbar(QWindow *window, bool inTaskbar) {
    if (!conn_.isValid() || !window) return;
    xcb_connection_t *c = conn_.xcb();
    xcb_ewmh_connection_t *e = conn_.ewmh();
    const auto w = xcb_window_t(window->winId());
    // A pager lists the windows to switch to as a taskbar does: off one, off both.
    const xcb_atom_t skips[] = {e->_NET_WM_STATE_SKIP_TASKBAR, e->_NET_WM_STATE_SKIP_PAGER};
    // Whether the window is mapped, not whether Qt calls it visible: as it is
    // shown, Qt says so before it maps the window.
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr), &std::free);
    conn_.scheduleDrain();
    if (attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED) {
        // Mapped: the window manager owns the property now; ask it.
        xcb_ewmh_request_change_wm_state(e, conn_.screenNumber(), w,
                                         inTaskbar ? XCB_EWMH_WM_STATE_REMOVE : XCB_EWMH_WM_STATE_ADD, skips[0],
                                         skips[1], XCB_EWMH_CLIENT_SOURCE_TYPE_NORMAL);
        conn_.flush();
        return;
    }
    // Unmapped: the property itself, which the window manager reads as it maps the window.
    std::vector<quint32> states = conn_.cardinals(w, e->_NET_WM_STATE, XCB_ATOM_ATOM);
    for (const xcb_atom_t skip : skips) {
        std::erase(states, skip);
        if (!inTaskbar) states.push_back(skip);
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, e->_NET_WM_STATE, XCB_ATOM_ATOM, 32, quint32(states.size()),
                        states.data());
    // Qt maps the window on a connection of its own: the write must be in first.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    conn_.scheduleDrain();
}

void Panels::keepLevels(Panel *raised) {
    panels_.removeAll(nullptr);
    // Raise the higher levels in ascending order, so the highest ends on top.
    QList<Panel *> higher;
    for (const QPointer<Panel> &p : std::as_const(panels_))
        if (p && p != raised && p->isShown() && p->level() > raised->level()) higher.append(p);
    std::stable_sort(higher.begin(), higher.end(), [](Panel *a, Panel *b) { return a->level() < b->level(); });
    for (Panel *p : higher)
        p->orderFront();
}

} // namespace tw::x11
