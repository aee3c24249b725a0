#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

#include "DeskWallpaper.h"

#include <QFileInfo>
#include <QPainter>
#include <QUrl>

#include <xcb/xcb.h>

namespace tw::linux_desk {

namespace {

constexpr qint64 maxPictureBytes = 128 * 1024 * 1024;

xcb_atom_t atom(xcb_connection_t *c, const char *name) {
    xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(r);
    return a;
}

QImage loadPicture(const QString &path) {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > maxPictureBytes) return {};
    return QImage(path);
}

} // namespace

DeskWallpaper::DeskWallpaper(Displays *displays, QByteArray display, bool gnome)
    : displays_(displays), displayName_(std::move(display)), gnome_(gnome) {}

DeskWallpaper::~DeskWallpaper() {
    if (conn_) xcb_disconnect(conn_);
}

bool DeskWallpaper::onGnome() {
    const QStringList names = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'));
    return names.contains(QLatin1String("GNOME"), Qt::CaseInsensitive);
}

QStringList DeskWallpaper::displays() {
    QStringList keys;
    if (!displays_) return keys;
    for (const Screen &s : displays_->screens())
        if (!s.uuid.isEmpty()) keys << s.uuid;
    return keys;
}

std::optional<DesktopPicture> DeskWallpaper::picture(const QString &display) {
    if (set_.contains(display)) return set_.value(display);
    return std::nullopt;
}

bool DeskWallpaper::setPicture(const QString &display, const DesktopPicture &picture) {
    const QImage image = loadPicture(picture.path);
    if (image.isNull()) return false;
    const bool ok = gnome_ ? setGnome(picture.path) : paintRoot(display, image);
    if (ok) set_.insert(display, picture);
    return ok;
}

bool DeskWallpaper::setGnome(const QString &path) {
    GSettingsSchemaSource *source = g_settings_schema_source_get_default();
    GSettingsSchema *schema =
        source ? g_settings_schema_source_lookup(source, "org.gnome.desktop.background", TRUE) : nullptr;
    if (!schema) return false;
    const bool hasDark = g_settings_schema_has_key(schema, "picture-uri-dark");
    g_settings_schema_unref(schema);
    GSettings *settings = g_settings_new("org.gnome.desktop.background");
    const QByteArray uri = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded).toUtf8();
    bool ok = g_settings_set_string(settings, "picture-uri", uri.constData());
    if (hasDark) ok = g_settings_set_string(settings, "picture-uri-dark", uri.constData()) && ok;
    g_settings_sync();
    g_object_unref(settings);
    return ok;
}

bool DeskWallpaper::paintRoot(const QString &display, const QImage &image) {
    if (!displays_) return false;
    const QList<Screen> screens = displays_->screens();
    const auto it = std::find_if(screens.begin(), screens.end(), [&](const Screen &s) { return s.uuid == display; });
    if (it == screens.end()) return false;
    if (!conn_) {
        conn_ = xcb_connect(displayName_.isEmpty() ? nullptr : displayName_.constData(), nullptr);
        if (xcb_connection_has_error(conn_)) {
            xcb_disconnect(conn_);
            conn_ = nullptr;
            return false;
        }
    }
    const xcb_setup_t *setup = xcb_get_setup(conn_);
    xcb_screen_t *screen = xcb_setup_roots_iterator(setup).data;
    // 24-bit colour in 32-bit pixels, low byte first: what QImage's RGB32 holds on this machine.
    if (screen->root_depth != 24 || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) return false;
    const QSize rootSize(screen->width_in_pixels, screen->height_in_pixels);
    if (canvas_.size() != rootSize) {
        canvas_ = QImage(rootSize, QImage::Format_RGB32);
        canvas_.fill(Qt::black);
    }
    // Global coordinates start at the top-left display; the root starts at 0, 0.
    QPointF origin(0, 0);
    for (const Screen &s : screens) {
        origin.setX(std::min(origin.x(), s.frame.x()));
        origin.setY(std::min(origin.y(), s.frame.y()));
    }
    const QRect target = it->frame.translated(-origin).toRect();
    if (target.isEmpty()) return false;
    {
        // Fill the display, cropping the picture's overflow around its centre.
        const QImage scaled = image.scaled(target.size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        const QRect source(QPoint((scaled.width() - target.width()) / 2, (scaled.height() - target.height()) / 2),
                           target.size());
        QPainter painter(&canvas_);
        painter.drawImage(target, scaled, source);
    }
    const xcb_pixmap_t pixmap = xcb_generate_id(conn_);
    xcb_create_pixmap(conn_, 24, pixmap, screen->root, uint16_t(rootSize.width()), uint16_t(rootSize.height()));
    xcb_gcontext_t gc = xcb_generate_id(conn_);
    xcb_create_gc(conn_, gc, pixmap, 0, nullptr);
    const int stride = canvas_.bytesPerLine();
    const int maxBytes = int(xcb_get_maximum_request_length(conn_)) * 4 - 64;
    const int rowsPerRequest = std::max(1, maxBytes / stride);
    for (int y = 0; y < rootSize.height(); y += rowsPerRequest) {
        const int rows = std::min(rowsPerRequest, rootSize.height() - y);
        xcb_put_image(conn_, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, uint16_t(rootSize.width()), uint16_t(rows), 0,
                      int16_t(y), 0, 24, uint32_t(stride * rows), canvas_.constScanLine(y));
    }
    xcb_free_gc(conn_, gc);
    xcb_change_window_attributes(conn_, screen->root, XCB_CW_BACK_PIXMAP, &pixmap);
    xcb_clear_area(conn_, 0, screen->root, 0, 0, 0, 0);
    for (const char *name : {"_XROOTPMAP_ID", "ESETROOT_PMAP_ID"}) {
        const xcb_atom_t a = atom(conn_, name);
        if (a != XCB_ATOM_NONE)
            xcb_change_property(conn_, XCB_PROP_MODE_REPLACE, screen->root, a, XCB_ATOM_PIXMAP, 32, 1, &pixmap);
    }
    // Only a pixmap of this program's own is ever freed.
    if (pixmap_) xcb_free_pixmap(conn_, pixmap_);
    pixmap_ = pixmap;
    // A round trip: every request above has reached the server.
    free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr));
    return !xcb_connection_has_error(conn_);
}

} // namespace tw::linux_desk
