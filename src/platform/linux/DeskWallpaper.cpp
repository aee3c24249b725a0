/*
 * Reads and sets the desktop picture through one of three routes: GNOME's settings when the
 * constructor was told so, Xfce's backdrops once followXfconf has run, and the X root window
 * otherwise. The first two store file paths, while the root route draws pixels into a pixmap and
 * publishes its id on the root window. The X connection opens at first need and stays open, since
 * the pixmap belongs to it. Pictures set with success are remembered per display, which lets the
 * root route answer with the original file instead of a copy of the pixels.
 */
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

#include "DeskWallpaper.h"

#include "platform/Files.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QUrl>

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <cstring>

namespace tw::linux_desk {

namespace {

constexpr qint64 maxPictureBytes = 128 * 1024 * 1024;

// Asks the server to create the atom if it does not exist yet, so XCB_ATOM_NONE means that the
// request itself failed.
xcb_atom_t atom(xcb_connection_t *c, const char *name) {
    xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(r);
    return a;
}

// The format is told from the bytes, not from the file's extension. A file that cannot be read or
// decoded gives a null image, which setPicture tests for.
QImage loadPicture(const QString &path) {
    const std::optional<QByteArray> bytes = readRegularFile(path, nullptr, maxPictureBytes);
    if (!bytes) return {};
    return QImage::fromData(*bytes);
}

} // namespace

DeskWallpaper::DeskWallpaper(Displays *displays, QByteArray display, bool gnome, QString keepFolder)
    : displays_(displays), displayName_(std::move(display)), gnome_(gnome), keepFolder_(std::move(keepFolder)) {}

// Closing the connection also makes the server release the pixmap that paintRoot created on it.
DeskWallpaper::~DeskWallpaper() {
    if (conn_) xcb_disconnect(conn_);
}

bool DeskWallpaper::onXfce() {
    // The variable is a list of names parted by colons: "ubuntu:GNOME" splits into "ubuntu" and
    // "GNOME". Whole names are compared, in any letter case.
    const QStringList names = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'));
    return names.contains(QLatin1String("XFCE"), Qt::CaseInsensitive);
}

void DeskWallpaper::followXfconf(QDBusConnection bus, QString channelFile) {
    // Having this object is what switches picture() and setPicture() to Xfce, so call this before
    // either of them. GNOME still goes first if it was chosen in the constructor.
    xfce_ = std::make_unique<XfconfBackdrops>(std::move(bus), std::move(channelFile));
    xfce_->start();
}

bool DeskWallpaper::onGnome() {
    const QStringList names = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'));
    return names.contains(QLatin1String("GNOME"), Qt::CaseInsensitive);
}

// The keys are the screens' uuids, which the other methods look displays up by; a screen without
// one cannot be addressed and is left out.
QStringList DeskWallpaper::displays() {
    QStringList keys;
    if (!displays_) return keys;
    for (const Screen &s : displays_->screens())
        if (!s.uuid.isEmpty()) keys << s.uuid;
    return keys;
}

// GNOME keeps one picture for the whole desk, so there the display makes no difference.
std::optional<DesktopPicture> DeskWallpaper::picture(const QString &display) {
    if (gnome_) return gnomePicture();
    if (xfce_) return xfcePicture(display);
    return rootPicture(display);
}

// The picture is decoded before anything is changed, so a broken file leaves the desk as it was.
// Only paintRoot uses the decoded image; the GNOME and Xfce routes pass the path on.
bool DeskWallpaper::setPicture(const QString &display, const DesktopPicture &picture) {
    const QImage image = loadPicture(picture.path);
    if (image.isNull()) return false;
    const bool ok = gnome_ ? setGnome(picture) : xfce_ ? setXfce(display, picture) : paintRoot(display, image);
    // A failed attempt leaves the earlier entry in place.
    if (ok) set_.insert(display, picture);
    return ok;
}

namespace {

// GNOME's background settings, with whether they have the dark key.
GSettings *backgroundSettings(bool *hasDark) {
    GSettingsSchemaSource *source = g_settings_schema_source_get_default();
    GSettingsSchema *schema =
        source ? g_settings_schema_source_lookup(source, "org.gnome.desktop.background", TRUE) : nullptr;
    // g_settings_new would end the program on a missing schema. hasDark is not written on this
    // path, so callers set it to false beforehand.
    if (!schema) return nullptr;
    *hasDark = g_settings_schema_has_key(schema, "picture-uri-dark");
    g_settings_schema_unref(schema);
    return g_settings_new("org.gnome.desktop.background");
}

QString gnomeKey(GSettings *settings, const char *key) {
    gchar *value = g_settings_get_string(settings, key);
    const QString text = QString::fromUtf8(value);
    g_free(value);
    return text;
}

// Carries GNOME's dark picture from gnomePicture to setGnome, so that putting a picture back
// restores both.
const QString darkPathOption = QStringLiteral("darkPath");

} // namespace

std::optional<DesktopPicture> DeskWallpaper::gnomePicture() {
    bool hasDark = false;
    GSettings *settings = backgroundSettings(&hasDark);
    if (!settings) return std::nullopt;
    const QUrl light(gnomeKey(settings, "picture-uri"));
    // Without a dark key the two are equal, and no dark path is added to the options below.
    const QUrl dark = hasDark ? QUrl(gnomeKey(settings, "picture-uri-dark")) : light;
    g_object_unref(settings);
    // An empty address or one that is not a local file cannot be given as a path, so there is no
    // picture to report.
    if (!light.isLocalFile()) return std::nullopt;
    DesktopPicture picture{light.toLocalFile(), {}};
    if (dark.isLocalFile() && dark != light) picture.options.insert(darkPathOption, dark.toLocalFile());
    return picture;
}

bool DeskWallpaper::setGnome(const DesktopPicture &picture) {
    bool hasDark = false;
    GSettings *settings = backgroundSettings(&hasDark);
    if (!settings) return false;
    // A picture without a dark path of its own is used for both keys, so it shows in light and
    // dark alike.
    const QString darkPath = picture.options.value(darkPathOption, picture.path).toString();
    const QByteArray uri = QUrl::fromLocalFile(picture.path).toString(QUrl::FullyEncoded).toUtf8();
    const QByteArray darkUri = QUrl::fromLocalFile(darkPath).toString(QUrl::FullyEncoded).toUtf8();
    bool ok = g_settings_set_string(settings, "picture-uri", uri.constData());
    // The call stands before "&& ok", so the dark key is written even when the light one failed.
    if (hasDark) ok = g_settings_set_string(settings, "picture-uri-dark", darkUri.constData()) && ok;
    // Waits until the writes have been handed to the backend, before the light key is read back.
    g_settings_sync();
    // Only what reads back was written (a backend can drop a write).
    ok = ok && gnomeKey(settings, "picture-uri") == QString::fromUtf8(uri);
    g_object_unref(settings);
    return ok;
}

namespace {

// Option holding a map from xfconf property to picture path, written by xfcePicture and read by
// setXfce.
const QString xfconfOption = QStringLiteral("xfconf");

} // namespace

// Finds the RandR monitor with the same rectangle as the display and returns the name of its first
// output. Gives an empty name when the display is unknown, X cannot be reached or no rectangle
// matches exactly.
QString DeskWallpaper::outputName(const QString &display) {
    if (!displays_ || !connectX()) return {};
    const QList<Screen> screens = displays_->screens();
    const auto it = std::find_if(screens.begin(), screens.end(), [&](const Screen &s) { return s.uuid == display; });
    if (it == screens.end()) return {};
    // Screen positions can be negative, while the root window starts at 0, 0. With screens at x
    // -1920 and x 0 the origin becomes -1920, and the second screen lies at x 1920 on the root.
    QPointF origin(0, 0);
    for (const Screen &s : screens) {
        origin.setX(std::min(origin.x(), s.frame.x()));
        origin.setY(std::min(origin.y(), s.frame.y()));
    }
    const QRect area = it->frame.translated(-origin).toRect();
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data;
    // The last argument, 1, asks for active monitors only.
    xcb_randr_get_monitors_reply_t *monitors =
        xcb_randr_get_monitors_reply(conn_, xcb_randr_get_monitors(conn_, screen->root, 1), nullptr);
    if (!monitors) return {};
    QString name;
    for (auto m = xcb_randr_get_monitors_monitors_iterator(monitors); m.rem && name.isEmpty();
         xcb_randr_monitor_info_next(&m)) {
        if (QRect(m.data->x, m.data->y, m.data->width, m.data->height) != area) continue;
        // The first output is read by index below, so there must be at least one.
        if (xcb_randr_monitor_info_outputs_length(m.data) < 1) continue;
        // The name in the reply has no ending zero, so its length is passed along when it is
        // copied.
        xcb_randr_get_output_info_reply_t *info = xcb_randr_get_output_info_reply(
            conn_, xcb_randr_get_output_info(conn_, xcb_randr_monitor_info_outputs(m.data)[0], XCB_CURRENT_TIME),
            nullptr);
        if (info)
            name = QString::fromLatin1(reinterpret_cast<const char *>(xcb_randr_get_output_info_name(info)),
                                       xcb_randr_get_output_info_name_length(info));
        free(info);
    }
    free(monitors);
    return name;
}

// The display's backdrops, one per workspace: under its output's name, or
// every one there is when the desk has one display (older Xfce numbers them).
QHash<QString, QString> DeskWallpaper::xfceImages(const QString &display) {
    // Splitting "/backdrop/screen0/monitorHDMI-1/workspace0/last-image" at the slashes gives an
    // empty part 0, the monitor as part 3 and the workspace as part 4.
    const QHash<QString, QString> all = xfce_->images();
    const QString monitor = QStringLiteral("monitor") + outputName(display);
    QHash<QString, QString> mine;
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        if (it.key().section(QLatin1Char('/'), 3, 3) == monitor) mine.insert(it.key(), it.value());
    // With two or more displays the result stays empty, so that one display is not given another's
    // backdrops.
    if (mine.isEmpty() && displays().size() == 1) return all;
    return mine;
}

std::optional<DesktopPicture> DeskWallpaper::xfcePicture(const QString &display) {
    const QHash<QString, QString> images = xfceImages(display);
    if (images.isEmpty()) return std::nullopt;
    // A hash has no fixed order; sorting makes the fallback choice the same on each call.
    QStringList properties = images.keys();
    std::sort(properties.begin(), properties.end());
    // The first workspace's picture stands for the display's; every one comes back.
    QString shown = images.value(properties.first());
    QVariantMap all;
    for (const QString &property : std::as_const(properties)) {
        all.insert(property, images.value(property));
        if (property.section(QLatin1Char('/'), 4, 4) == QLatin1String("workspace0")) shown = images.value(property);
    }
    if (shown.isEmpty()) return std::nullopt;
    // The full map goes along in the options, so setXfce can put each workspace's own picture
    // back.
    return DesktopPicture{shown, {{xfconfOption, all}}};
}

// A map kept in the options wins: its paths are written and picture.path is not used. To show one
// new picture on all the display's workspaces, pass a picture without that option.
bool DeskWallpaper::setXfce(const QString &display, const DesktopPicture &picture) {
    QHash<QString, QString> images;
    const QVariantMap kept = picture.options.value(xfconfOption).toMap();
    for (auto it = kept.cbegin(); it != kept.cend(); ++it)
        images.insert(it.key(), it.value().toString());
    if (images.isEmpty()) {
        // The display's every workspace, or its first where it has none yet.
        for (const QString &property : xfceImages(display).keys())
            images.insert(property, picture.path);
        // For an output named HDMI-1 the new property is
        // "/backdrop/screen0/monitorHDMI-1/workspace0/last-image".
        const QString output = outputName(display);
        if (images.isEmpty() && !output.isEmpty())
            images.insert(QStringLiteral("/backdrop/screen0/monitor%1/workspace0/last-image").arg(output),
                          picture.path);
    }
    // Having no property to write counts as a failure, so setPicture does not remember the
    // picture.
    return !images.isEmpty() && xfce_->set(images);
}

bool DeskWallpaper::connectX() {
    if (conn_) return true;
    // xcb_connect returns an object even when it fails, which must still be disconnected.
    // Resetting conn_ to null lets a later call try again.
    conn_ = xcb_connect(displayName_.isEmpty() ? nullptr : displayName_.constData(), nullptr);
    if (!xcb_connection_has_error(conn_)) return true;
    xcb_disconnect(conn_);
    conn_ = nullptr;
    return false;
}

// The root background as a picture file: the display's part of the pixmap
// _XROOTPMAP_ID names, kept in this program's folder. Nothing where no
// program published its background there.
std::optional<DesktopPicture> DeskWallpaper::rootPicture(const QString &display) {
    if (!displays_ || !connectX()) return std::nullopt;
    const QList<Screen> screens = displays_->screens();
    const auto it = std::find_if(screens.begin(), screens.end(), [&](const Screen &s) { return s.uuid == display; });
    if (it == screens.end()) return std::nullopt;
    const xcb_setup_t *setup = xcb_get_setup(conn_);
    xcb_screen_t *screen = xcb_setup_roots_iterator(setup).data;
    // The pixels are copied unchanged into a QImage below, which needs the low byte first.
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) return std::nullopt;
    const xcb_atom_t a = atom(conn_, "_XROOTPMAP_ID");
    if (a == XCB_ATOM_NONE) return std::nullopt;
    xcb_get_property_reply_t *prop =
        xcb_get_property_reply(conn_, xcb_get_property(conn_, 0, screen->root, a, XCB_ATOM_PIXMAP, 0, 1), nullptr);
    xcb_pixmap_t pixmap = XCB_NONE;
    // An absent property has format 0 and no data, so the value is read only after both checks.
    if (prop && prop->format == 32 && xcb_get_property_value_length(prop) == 4)
        pixmap = *static_cast<const xcb_pixmap_t *>(xcb_get_property_value(prop));
    free(prop);
    if (pixmap == XCB_NONE) return std::nullopt;
    // Ours: the picture it was drawn from.
    if (pixmap == pixmap_ && set_.contains(display)) return set_.value(display);
    if (keepFolder_.isEmpty()) return std::nullopt;

    QPointF origin(0, 0);
    for (const Screen &s : screens) {
        origin.setX(std::min(origin.x(), s.frame.x()));
        origin.setY(std::min(origin.y(), s.frame.y()));
    }
    const QRect area = it->frame.translated(-origin).toRect();
    // The pixmap may be another program's: it can be gone, have another depth or be smaller than
    // the root. The area must lie fully inside it, or the server refuses to read the image.
    xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(conn_, xcb_get_geometry(conn_, pixmap), nullptr);
    const bool fits =
        geometry && geometry->depth == 24 && QRect(0, 0, geometry->width, geometry->height).contains(area);
    free(geometry);
    if (!fits || area.isEmpty()) return std::nullopt;
    // Row bands, each within the server's request size.
    QImage image(area.size(), QImage::Format_RGB32);
    // The limit is counted in units of four bytes, and 64 bytes are left for the request's header.
    // With 65535 units, 262076 bytes remain; a display 1920 wide takes 7680 bytes a row, so a band
    // has 34 rows.
    const int maxBytes = int(xcb_get_maximum_request_length(conn_)) * 4 - 64;
    const int rowsPerRequest = std::max(1, maxBytes / int(image.bytesPerLine()));
    for (int y = 0; y < area.height(); y += rowsPerRequest) {
        const int rows = std::min(rowsPerRequest, area.height() - y);
        xcb_get_image_reply_t *band =
            xcb_get_image_reply(conn_,
                                xcb_get_image(conn_, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, int16_t(area.x()),
                                              int16_t(area.y() + y), uint16_t(area.width()), uint16_t(rows), ~0u),
                                nullptr);
        // A row is four bytes a pixel with no padding, as in the QImage. A shorter reply means the
        // server packs its pixels otherwise or failed, and the whole read is given up.
        const qsizetype need = qsizetype(image.bytesPerLine()) * rows;
        if (!band || xcb_get_image_data_length(band) < need) {
            free(band);
            return std::nullopt;
        }
        const uint8_t *data = xcb_get_image_data(band);
        for (int r = 0; r < rows; ++r)
            memcpy(image.scanLine(y + r), data + qsizetype(r) * image.bytesPerLine(), size_t(image.bytesPerLine()));
        free(band);
    }
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return std::nullopt;
    QDir().mkpath(keepFolder_);
    // The name comes from a hash of the display's key, so displays get separate files and a later
    // read replaces the display's earlier one.
    const QString path =
        QDir(keepFolder_).filePath(QStringLiteral("desk-background-%1.png").arg(QString::number(qHash(display), 16)));
    // A result that tests true is an error here, so no path is returned for a file that was not
    // written.
    if (writeFileAtomically(path, png)) return std::nullopt;
    return DesktopPicture{path, {}};
}

// Draws the picture into a canvas of the whole root, copies that to a new pixmap and makes it the
// root's background. The checks come first, so an unknown display or an unsuitable screen changes
// nothing.
bool DeskWallpaper::paintRoot(const QString &display, const QImage &image) {
    if (!displays_) return false;
    const QList<Screen> screens = displays_->screens();
    const auto it = std::find_if(screens.begin(), screens.end(), [&](const Screen &s) { return s.uuid == display; });
    if (it == screens.end()) return false;
    if (!connectX()) return false;
    const xcb_setup_t *setup = xcb_get_setup(conn_);
    xcb_screen_t *screen = xcb_setup_roots_iterator(setup).data;
    // 24-bit colour in 32-bit pixels, low byte first: what QImage's RGB32 holds on this machine.
    if (screen->root_depth != 24 || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) return false;
    const QSize rootSize(screen->width_in_pixels, screen->height_in_pixels);
    // The canvas lives on between calls: painting one display keeps what was drawn for the others.
    // A changed root size starts again from black.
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
        // A picture of 4000 by 3000 on a display of 1920 by 1080 is scaled to 1920 by 1440; the
        // source then starts at y 180, cutting 180 rows at the top and at the bottom.
        const QRect source(QPoint((scaled.width() - target.width()) / 2, (scaled.height() - target.height()) / 2),
                           target.size());
        // The inner block ends the painter before the canvas's bytes are read for sending.
        QPainter painter(&canvas_);
        painter.drawImage(target, scaled, source);
    }
    // A new pixmap is filled while the old one is still on show, so no half-drawn background
    // appears.
    const xcb_pixmap_t pixmap = xcb_generate_id(conn_);
    xcb_create_pixmap(conn_, 24, pixmap, screen->root, uint16_t(rootSize.width()), uint16_t(rootSize.height()));
    xcb_gcontext_t gc = xcb_generate_id(conn_);
    xcb_create_gc(conn_, gc, pixmap, 0, nullptr);
    const int stride = canvas_.bytesPerLine();
    // Same limit as in rootPicture: a root 3840 wide takes 15360 bytes a row, so with 65535 units
    // each request carries 17 rows.
    const int maxBytes = int(xcb_get_maximum_request_length(conn_)) * 4 - 64;
    const int rowsPerRequest = std::max(1, maxBytes / stride);
    for (int y = 0; y < rootSize.height(); y += rowsPerRequest) {
        const int rows = std::min(rowsPerRequest, rootSize.height() - y);
        xcb_put_image(conn_, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, uint16_t(rootSize.width()), uint16_t(rows), 0,
                      int16_t(y), 0, 24, uint32_t(stride * rows), canvas_.constScanLine(y));
    }
    xcb_free_gc(conn_, gc);
    xcb_change_window_attributes(conn_, screen->root, XCB_CW_BACK_PIXMAP, &pixmap);
    // Changing the background attribute repaints nothing by itself. Clearing with width and height
    // 0 covers the whole window and draws the new background.
    xcb_clear_area(conn_, 0, screen->root, 0, 0, 0, 0);
    for (const char *name : {"_XROOTPMAP_ID", "ESETROOT_PMAP_ID"}) {
        const xcb_atom_t a = atom(conn_, name);
        if (a != XCB_ATOM_NONE)
            xcb_change_property(conn_, XCB_PROP_MODE_REPLACE, screen->root, a, XCB_ATOM_PIXMAP, 32, 1, &pixmap);
    }
    // Only a pixmap of this program's own is ever freed.
    if (pixmap_) xcb_free_pixmap(conn_, pixmap_);
    // By now the background and the properties name the new pixmap, so the old one could go.
    // rootPicture compares the published id with this one to recognise its own drawing.
    pixmap_ = pixmap;
    // A round trip: every request above has reached the server.
    free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr));
    return !xcb_connection_has_error(conn_);
}

} // namespace tw::linux_desk
