#include "X11Displays.h"
#include "X11Reply.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThreadPool>
#include <QUuid>

#include <xcb/randr.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

namespace tw::x11 {

namespace {

// The namespace of our name-based display keys.
const QUuid displayNamespace(QStringLiteral("{5b0c6f0e-3a52-4d8e-9a57-6f1d2b9f4c11}"));

struct Monitor {
    QRect rect;
    bool primary = false;
    quint32 id = 0;
    QString name;
    QString outputName;
    QByteArray edid;
};

} // namespace

QString displayUuid(const QByteArray &key) {
    return QUuid::createUuidV5(displayNamespace, key).toString(QUuid::WithoutBraces).toUpper();
}

bool isBuiltInOutput(const QString &outputName) {
    return outputName.startsWith(QStringLiteral("eDP")) || outputName.startsWith(QStringLiteral("LVDS")) ||
           outputName.startsWith(QStringLiteral("DSI"));
}

Displays::Displays(Connection &connection, QObject *parent) : tw::Displays(parent), conn_(connection) {
    connect(&conn_, &Connection::workAreaChanged, this, [this] { changed(false); });
    // Work areas are kept per desktop; a struts' window shown or hidden moves them.
    connect(&conn_, &Connection::currentDesktopChanged, this, [this] { known_.reset(); });
    connect(&conn_, &Connection::clientHiddenChanged, this, [this](quint32 w) {
        if (const ClientInfo *info = conn_.client(w); info && !info->strut.empty()) known_.reset();
    });
    connect(&conn_, &Connection::event, this, [this](const xcb_generic_event_t *e) {
        const quint8 first = conn_.randrFirstEvent();
        const quint8 type = e->response_type & 0x7f;
        if (first && (type == first + XCB_RANDR_SCREEN_CHANGE_NOTIFY || type == first + XCB_RANDR_NOTIFY))
            changed(true);
        if (type == XCB_PROPERTY_NOTIFY) {
            const auto *p = reinterpret_cast<const xcb_property_notify_event_t *>(e);
            if (p->window == conn_.root() &&
                (p->atom == conn_.atom("_XROOTPMAP_ID") || p->atom == conn_.atom("ESETROOT_PMAP_ID"))) {
                ++pictureGeneration_;
                emit desktopPictureChanged();
            }
        }
        // Monitors set or deleted (RandR 1.5) come only as this.
        if (type == XCB_CONFIGURE_NOTIFY &&
            reinterpret_cast<const xcb_configure_notify_event_t *>(e)->window == conn_.root())
            changed(true);
    });
}

void Displays::changed(bool arrangement) {
    known_.reset();
    arrangement_ = arrangement_ || arrangement;
    // One change arrives as several events; tell once per loop turn.
    if (pending_) return;
    pending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            pending_ = false;
            const bool arranged = std::exchange(arrangement_, false);
            emit reconfigured();
            if (arranged) emit arrangementChanged();
        },
        Qt::QueuedConnection);
}

QList<Screen> Displays::screens() {
    if (!conn_.isValid()) return {};
    if (!known_) known_ = read();
    return *known_;
}

QList<Screen> Displays::read() {
    xcb_connection_t *c = conn_.xcb();
    const xcb_window_t root = conn_.root();
    const QSize rootSize(conn_.screen()->width_in_pixels, conn_.screen()->height_in_pixels);

    QList<Monitor> monitors;
    if (conn_.randrFirstEvent()) {
        Reply<xcb_randr_get_monitors_reply_t> r(
            xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, root, 1), nullptr));
        for (auto it = r ? xcb_randr_get_monitors_monitors_iterator(r.get()) : xcb_randr_monitor_info_iterator_t{};
             r && it.rem; xcb_randr_monitor_info_next(&it)) {
            Monitor m;
            m.rect = QRect(it.data->x, it.data->y, it.data->width, it.data->height);
            m.primary = it.data->primary;
            m.id = it.data->name;
            m.name = conn_.atomName(it.data->name);
            const int outputs = xcb_randr_monitor_info_outputs_length(it.data);
            const xcb_randr_output_t *out = xcb_randr_monitor_info_outputs(it.data);
            if (outputs > 0 && out[0] != XCB_NONE) {
                m.id = out[0];
                Reply<xcb_randr_get_output_info_reply_t> info(xcb_randr_get_output_info_reply(
                    c, xcb_randr_get_output_info(c, out[0], XCB_CURRENT_TIME), nullptr));
                if (info)
                    m.outputName =
                        QString::fromLatin1(reinterpret_cast<const char *>(xcb_randr_get_output_info_name(info.get())),
                                            xcb_randr_get_output_info_name_length(info.get()));
                Reply<xcb_randr_get_output_property_reply_t> edid(xcb_randr_get_output_property_reply(
                    c, xcb_randr_get_output_property(c, out[0], conn_.atom("EDID"), XCB_ATOM_ANY, 0, 128, 0, 0),
                    nullptr));
                if (edid && edid->format == 8)
                    m.edid = QByteArray(reinterpret_cast<const char *>(xcb_randr_get_output_property_data(edid.get())),
                                        xcb_randr_get_output_property_data_length(edid.get()));
            }
            monitors.append(m);
        }
    }
    if (monitors.isEmpty()) {
        Monitor m;
        m.rect = QRect(QPoint(0, 0), rootSize);
        m.primary = true;
        m.name = QStringLiteral("screen");
        monitors.append(m);
    }
    std::stable_partition(monitors.begin(), monitors.end(), [](const Monitor &m) { return m.primary; });

    std::optional<QRect> workArea;
    if (monitors.size() == 1) {
        const std::vector<quint32> wa = conn_.cardinals(root, conn_.ewmh()->_NET_WORKAREA, XCB_ATOM_CARDINAL, 256);
        workArea = workAreaFromValues(wa, conn_.currentDesktop(), rootSize);
    }
    QList<Strut> struts;
    for (xcb_window_t w : conn_.clients()) {
        const ClientInfo *info = conn_.client(w);
        if (!info || info->hidden) continue;
        if (auto s = Strut::fromValues(info->strut, rootSize)) struts.append(*s);
    }

    // Keys: the EDID, else the name; two monitors of one model and no serial
    // number would share an EDID, so those add their connector's name.
    QList<QByteArray> keys;
    for (const Monitor &m : monitors)
        keys.append(m.edid.size() >= 128 ? m.edid : QByteArray("monitor:") + m.name.toUtf8());
    const QList<QByteArray> plain = keys;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (plain.count(plain[i]) < 2) continue;
        const Monitor &m = monitors[i];
        keys[i] += '\0' + (m.outputName.isEmpty() ? m.name : m.outputName).toUtf8();
    }

    conn_.scheduleDrain();
    const QPoint origin = monitors.front().rect.topLeft();
    QList<Screen> out;
    for (qsizetype i = 0; i < monitors.size(); ++i) {
        const Monitor &m = monitors[i];
        Screen s;
        s.displayId = m.id;
        s.uuid = displayUuid(keys[i]);
        s.frame = QRectF(m.rect.translated(-origin));
        s.visibleFrame = QRectF(visibleFrame(m.rect, workArea, struts, rootSize).translated(-origin));
        s.builtIn = isBuiltInOutput(m.outputName);
        out.append(s);
    }
    return out;
}

} // namespace tw::x11

namespace tw::x11 {

namespace {

// The picture in the pixmap's rectangle, from a connection of its own, so the
// desk's connection and the main thread never wait for its bytes; null when
// it cannot be read.
QImage grabPixmap(const QByteArray &display, quint32 pixmap, const QRect &rect) {
    xcb_connection_t *c = xcb_connect(display.constData(), nullptr);
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> closer(c, &xcb_disconnect);
    if (xcb_connection_has_error(c)) return {};
    Reply<xcb_get_image_reply_t> image(
        xcb_get_image_reply(c,
                            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, qint16(rect.x()), qint16(rect.y()),
                                          quint16(rect.width()), quint16(rect.height()), ~0u),
                            nullptr));
    // Only the usual 24- and 32-bit depths, four bytes a pixel.
    if (!image || (image->depth != 24 && image->depth != 32)) return {};
    const int length = xcb_get_image_data_length(image.get());
    if (length < rect.width() * rect.height() * 4) return {};
    return QImage(xcb_get_image_data(image.get()), rect.width(), rect.height(), rect.width() * 4, QImage::Format_RGB32)
        .copy();
}

} // namespace

QUrl Displays::desktopPicture(const Screen &screen) {
    if (!conn_.isValid()) return {};
    const std::vector<quint32> pixmap = conn_.cardinals(conn_.root(), conn_.atom("_XROOTPMAP_ID"), XCB_ATOM_PIXMAP, 1);
    if (pixmap.empty() || pixmap[0] == XCB_NONE) return {};
    const QRect rect = screen.frame.toRect().translated(conn_.origin());
    if (rect.isEmpty() || rect.width() > 16384 || rect.height() > 16384) return {};
    Picture &known = pictures_[screen.displayId];
    const bool current = known.pixmap == pixmap[0] && known.generation == pictureGeneration_ && known.rect == rect;
    if (current || known.making) return known.url;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder)) return known.url;
    known.making = true;
    const QString path = QDir(folder).filePath(QStringLiteral("desktop-%1.png").arg(screen.displayId));
    QPointer<Displays> self(this);
    QThreadPool::globalInstance()->start(
        [self, display = conn_.displayName(), id = screen.displayId, pixmap = pixmap[0],
         generation = pictureGeneration_, rect, path] {
            const QImage picture = grabPixmap(display, pixmap, rect);
            QUrl url;
            QSaveFile file(path);
            // Fast rather than small: it is read back once, by this program.
            QImageWriter writer(&file, "png");
            writer.setCompression(1);
            if (!picture.isNull() && file.open(QIODevice::WriteOnly) && writer.write(picture) && file.commit()) {
                url = QUrl::fromLocalFile(path);
                // Another picture at the same path is another address.
                url.setFragment(QString::number(generation));
            }
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, id, pixmap, generation, rect, url] {
                    if (self) self->pictureMade(id, pixmap, generation, rect, url);
                },
                Qt::QueuedConnection);
        },
        QThread::LowPriority);
    return known.url;
}

void Displays::pictureMade(quint32 displayId, quint32 pixmap, quint64 generation, QRect rect, QUrl url) {
    Picture &known = pictures_[displayId];
    known = Picture{pixmap, generation, rect, url, false};
    emit desktopPictureChanged();
}

} // namespace tw::x11
