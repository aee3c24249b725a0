#include "Startup.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QUrl>

#include <xcb/xcb.h>

#include <memory>

#if defined(__SANITIZE_ADDRESS__)
#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <string>
#include <vector>
#endif

namespace tw {

namespace {

struct FreeReply {
    void operator()(void *p) const { std::free(p); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

xcb_atom_t internAtom(xcb_connection_t *c, const char *name) {
    Reply<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, quint16(qstrlen(name)), name), nullptr));
    return r ? r->atom : XCB_NONE;
}

// The window named by a window-typed property, or none.
xcb_window_t windowProperty(xcb_connection_t *c, xcb_window_t w, xcb_atom_t property) {
    Reply<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!r || r->type != XCB_ATOM_WINDOW || r->format != 32 || xcb_get_property_value_length(r.get()) < 4)
        return XCB_NONE;
    return *static_cast<const xcb_window_t *>(xcb_get_property_value(r.get()));
}

// The option as the user typed it: the parser names it without its dashes.
QString typedOption(const QStringList &arguments, const QString &name) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        if (a == QLatin1String("--")) break;
        if (!a.startsWith(QLatin1Char('-'))) continue;
        const QString typed = a.section(QLatin1Char('='), 0, 0);
        qsizetype dashes = 0;
        while (dashes < typed.size() && typed[dashes] == QLatin1Char('-'))
            ++dashes;
        if (typed.mid(dashes) == name) return typed;
    }
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

} // namespace

Arguments parseArguments(const QStringList &arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("tidewell", "Window manager of Scenes and auto-tiling, for X11."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("tidewell", "Show this help and quit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("tidewell", "Show the version and quit."));
    const QCommandLineOption display(QStringLiteral("display"),
                                     QCoreApplication::translate("tidewell", "The X display to manage."),
                                     QStringLiteral("name"));
    const QCommandLineOption autoTile(
        QStringLiteral("auto-tile"),
        QCoreApplication::translate("tidewell", "Turn auto-tiling on; it stays on (stored) until turned off."));
    const QCommandLineOption noAutoTile(
        QStringLiteral("no-auto-tile"),
        QCoreApplication::translate("tidewell", "Turn auto-tiling off; it stays off (stored) until turned on."));
    const QCommandLineOption strip(QStringLiteral("strip"),
                                   QCoreApplication::translate("tidewell", "Turn the scrolling strip on at start."));
    const QCommandLineOption after(
        QStringLiteral("after"),
        QCoreApplication::translate("tidewell", "Wait for the copy with this process id to end (a relaunch)."),
        QStringLiteral("pid"));
    const QCommandLineOption newScene(QStringLiteral("new-scene"),
                                      QCoreApplication::translate("tidewell", "Open the New Scene window at start."));
    parser.addOptions({help, version, display, autoTile, noAutoTile, strip, after, newScene});
    parser.addPositionalArgument(
        QStringLiteral("LINK-OR-FILE"),
        QCoreApplication::translate("tidewell", "A tidewell:// link or a Scene file, handed to the running copy."),
        QStringLiteral("[LINK-OR-FILE…]"));

    Arguments out;
    if (!parser.parse(arguments)) {
        out.action = Arguments::Action::refuse;
        const QStringList unknown = parser.unknownOptionNames();
        out.text = unknown.isEmpty() ? parser.errorText()
                                     : QCoreApplication::translate("tidewell", "Unknown option '%1'.")
                                           .arg(typedOption(arguments, unknown.first()));
        return out;
    }
    // Links and Scene files go to the running copy; anything else is a mistake.
    for (const QString &item : parser.positionalArguments()) {
        const QUrl url(item);
        const bool link = url.isValid() && url.scheme().size() > 1;
        if (!link && !QFileInfo::exists(item) && !item.endsWith(QLatin1String(".tidewell"))) {
            out.action = Arguments::Action::refuse;
            out.text = QCoreApplication::translate("tidewell", "Unknown argument '%1'.").arg(item);
            return out;
        }
        out.items << item;
    }
    if (parser.isSet(help)) {
        out.action = Arguments::Action::help;
        // Without an application object the parser cannot know the program's name.
        out.text = parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("tidewell"));
        return out;
    }
    if (parser.isSet(version)) {
        out.action = Arguments::Action::version;
        out.text = QStringLiteral("tidewell " TIDEWELL_VERSION "\n");
        return out;
    }
    out.displaySet = parser.isSet(display);
    out.display = parser.value(display).toLocal8Bit();
    if (parser.isSet(autoTile) && parser.isSet(noAutoTile)) {
        out.action = Arguments::Action::refuse;
        out.text = QCoreApplication::translate("tidewell", "--auto-tile and --no-auto-tile cannot both be given.");
        return out;
    }
    if (parser.isSet(autoTile) || parser.isSet(noAutoTile)) out.autoTile = parser.isSet(autoTile);
    out.strip = parser.isSet(strip);
    if (parser.isSet(after)) {
        bool ok = false;
        const qint64 pid = parser.value(after).toLongLong(&ok);
        if (!ok || pid <= 0) {
            out.action = Arguments::Action::refuse;
            out.text = QCoreApplication::translate("tidewell", "--after needs a process id.");
            return out;
        }
        out.after = pid;
    }
    out.newScene = parser.isSet(newScene);
    return out;
}

std::optional<QByteArray> chosenDisplay(const Arguments &arguments) {
    const QByteArray name = arguments.displaySet ? arguments.display : qgetenv("DISPLAY");
    if (name.isEmpty()) return std::nullopt;
    return name;
}

DeskCheck checkDesk(const QByteArray &display) {
    const QString name = QString::fromLocal8Bit(display);
    int screenNumber = 0;
    xcb_connection_t *c = xcb_connect(display.constData(), &screenNumber);
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t *)> closer(c, xcb_disconnect);
    if (!c || xcb_connection_has_error(c))
        return {QCoreApplication::translate("tidewell", "Cannot connect to the X display \"%1\".").arg(name), {}};

    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; it.rem && i < screenNumber; ++i)
        xcb_screen_next(&it);
    if (!it.rem)
        return {QCoreApplication::translate("tidewell", "The X display \"%1\" has no such screen.").arg(name), {}};

    // An EWMH window manager names a window of its own on the root, and that
    // window names itself (a stale property from one that quit does not).
    const xcb_atom_t check = internAtom(c, "_NET_SUPPORTING_WM_CHECK");
    const xcb_window_t wm = check == XCB_NONE ? XCB_NONE : windowProperty(c, it.data->root, check);
    const bool running = wm != XCB_NONE && windowProperty(c, wm, check) == wm;
    QString wmName;
    if (running) {
        const xcb_atom_t nameAtom = internAtom(c, "_NET_WM_NAME"), utf8 = internAtom(c, "UTF8_STRING");
        Reply<xcb_get_property_reply_t> r(
            xcb_get_property_reply(c, xcb_get_property(c, 0, wm, nameAtom, utf8, 0, 64), nullptr));
        if (r && r->format == 8)
            wmName = QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(r.get())),
                                       xcb_get_property_value_length(r.get()));
    }
    if (xcb_connection_has_error(c))
        return {QCoreApplication::translate("tidewell", "The connection to the X display \"%1\" broke.").arg(name), {}};
    if (!running)
        return {QCoreApplication::translate("tidewell", "No EWMH window manager runs on the X display \"%1\" "
                                                        "(start one such as openbox, xfwm4, KWin or Mutter first).")
                    .arg(name),
                {}};
    return {{}, wmName};
}

#if defined(__SANITIZE_ADDRESS__)
// Only under the leak checker: Mesa unloads its GL driver at exit while blocks
// it points to are still held; unloaded, they read as leaks without a name.
void keepGraphicsDriversLoaded() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *data) {
            const char *name = info->dlpi_name;
            if (name &&
                (std::strstr(name, "_dri.so") || std::strstr(name, "libGLX_mesa") || std::strstr(name, "libgallium")))
                static_cast<std::vector<std::string> *>(data)->emplace_back(name);
            return 0;
        },
        &names);
    for (const std::string &name : names)
        ::dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}
#else
void keepGraphicsDriversLoaded() {}
#endif

bool drawnByProcessor(const QByteArray &glRenderer) {
    // Mesa's software rasterizers name themselves so.
    for (const char *name : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (glRenderer.contains(name)) return true;
    return false;
}

QString chooseRenderer() {
    const QString asked = qEnvironmentVariable("QT_QUICK_BACKEND");
    if (!asked.isEmpty()) return QStringLiteral("Renderer: %1, as QT_QUICK_BACKEND asks").arg(asked);
    QOpenGLContext context;
    if (context.create()) {
        QOffscreenSurface surface;
        surface.setFormat(context.format());
        surface.create();
        if (surface.isValid() && context.makeCurrent(&surface)) {
            const QByteArray glRenderer(reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER)));
            context.doneCurrent();
            keepGraphicsDriversLoaded();
            // GL drawn by the processor costs more than Qt Quick's own software
            // renderer for the same picture, and adds threads of its own.
            if (!drawnByProcessor(glRenderer)) return QStringLiteral("Renderer: OpenGL");
            QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
            return QStringLiteral("Renderer: software, as OpenGL here is drawn by the processor (%1)")
                .arg(QString::fromLatin1(glRenderer.left(80)));
        }
    }
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return QStringLiteral("Renderer: software, as no OpenGL context can be made on this display");
}

} // namespace tw
