/*
 * Gives QML views one object to read the desk's look and services from. install stores a context
 * on an engine and adds two image providers; create then hands that context to QML, or a bare
 * fallback when none was stored. Appearance and contrast are worked out from Feedback on each
 * read, and one preferencesChanged signal makes bindings read them again. Pictures reach views as
 * image URLs, which the providers resolve through the context's caches. The remaining calls mostly
 * pass through to free functions of the same name, turning their results into types QML can use.
 */
#include "ui/design/DesignContext.h"

#include "engine/LoginItem.h"
#include "engine/WindowEngine.h"
#include "model/Capture.h"
#include "platform/Displays.h"
#include "platform/LocalOnly.h"
#include "ui/design/Colour.h"
#include "ui/design/Spring.h"
#include "ui/design/Symbols.h"
#include "ui/design/Views.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QScreen>

#include <cmath>

// Declared outside the namespace because the QML module's generated registration function is
// global. Calling it by name also keeps a linker from dropping the registration when the module
// sits in a static library.
extern void qml_register_types_Tidewell_Design();

namespace tw {

namespace {

// install writes the engine property under this name and forEngine reads it back, so both have to
// use this one constant.
const char *const contextKey = "_tidewellDesignContext";

class AppIconProvider : public QQuickImageProvider {
public:
    explicit AppIconProvider(DesignContext *context) : QQuickImageProvider(Pixmap), context_(context) {}
    QPixmap requestPixmap(const QString &id, QSize *size, const QSize &requested) override {
        QPixmap pixmap;
        if (context_) {
            // The requested size is invalid when the QML Image sets no sourceSize, and 64 by 64 is
            // used then.
            if (const auto icon = context_->appIcons().appIcon(QUrl::fromPercentEncoding(id.toUtf8())))
                pixmap = icon->pixmap(requested.isValid() ? requested : QSize(64, 64));
        }
        if (size) *size = pixmap.size();
        return pixmap;
    }

private:
    QPointer<DesignContext> context_;
};

// Ignores the id and the requested size: the current thumbnail is the answer to any request. The
// id exists only to make the URL differ between generations, see desktopThumbnail.
class DesktopProvider : public QQuickImageProvider {
public:
    explicit DesktopProvider(DesignContext *context) : QQuickImageProvider(Pixmap), context_(context) {}
    QPixmap requestPixmap(const QString &, QSize *size, const QSize &) override {
        QPixmap pixmap;
        if (context_) pixmap = QPixmap::fromImage(context_->desktop().thumbnail());
        if (size) *size = pixmap.size();
        return pixmap;
    }

private:
    QPointer<DesignContext> context_;
};

// Starts from the application's font, so the family and other settings carry over and only size
// and weight are replaced. Pixel sizes are whole numbers, hence the rounding.
QFont systemFont(qreal points, QFont::Weight weight) {
    QFont font = QGuiApplication::font();
    // Points of the design are logical pixels on screen.
    font.setPixelSize(qRound(points));
    font.setWeight(weight);
    return font;
}

} // namespace

// The Platform struct is copied but the services it points to are not, so they have to outlive the
// context and the functions bound here. Each service may be null, and its functions or signals are
// then left unbound.
DesignContext::DesignContext(const Platform &platform, QObject *parent)
    : QObject(parent), platform_(platform), appIcons_(platform.workspace) {
    displays = [this] { return WindowEngine::displays(platform_); };
    // The first screen's picture, as the desk tells it.
    if (Displays *desk = platform_.displays) {
        // No screen and an empty picture URL both count as having no picture.
        desktop_.desktopPicture = [desk]() -> std::optional<QUrl> {
            const QList<Screen> screens = desk->screens();
            if (screens.isEmpty()) return std::nullopt;
            const QUrl picture = desk->desktopPicture(screens.first());
            if (picture.isEmpty()) return std::nullopt;
            return picture;
        };
        // A new picture once one was asked for (the desk makes it after the ask).
        connect(desk, &Displays::desktopPictureChanged, this, [this] {
            if (desktop_.asked()) desktop_.load();
        });
    }
    // Without login items both functions stay empty, and calling an empty std::function throws, so
    // callers have to test them first. The tw:: prefix is needed because the member hides the free
    // function of the same name.
    if (LoginItems *items = platform_.loginItems) {
        isLaunchAtLoginOn = [items] { return items->isEnabled(); };
        setLaunchAtLogin = [items](bool value) { return tw::setLaunchAtLogin(*items, value); };
    }
    if (platform_.feedback)
        connect(platform_.feedback, &Feedback::preferencesChanged, this, &DesignContext::preferencesChanged);
    // The thumbnail URL contains the generation, so this signal makes views read a new URL and
    // fetch the new picture.
    connect(&desktop_, &DesktopThumbnailCache::thumbnailChanged, this, &DesignContext::desktopThumbnailChanged);
}

DesignContext::~DesignContext() = default;

QList<QRect> DesignContext::workAreas() const {
    QList<QRect> out;
    if (displays)
        for (const Display &d : displays())
            out << d.visible.toRect();
    // Edges are rounded to whole pixels. An unset displays function gives an empty list.
    return out;
}

void DesignContext::install(QQmlEngine &engine, DesignContext *context) {
    // A static initialiser runs once per process, so installing on a second engine does not
    // register the types again.
    static const bool registered = [] {
        qml_register_types_Tidewell_Design();
        return true;
    }();
    Q_UNUSED(registered);
    keepLocal(engine);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Without this the engine would take ownership of the object create returns and delete it,
    // although the host owns it.
    QJSEngine::setObjectOwnership(context, QJSEngine::CppOwnership);
    // Stored as a plain QObject pointer because forEngine asks for exactly that type. The property
    // does not clear itself, so the context has to live as long as the engine may look it up.
    engine.setProperty(contextKey, QVariant::fromValue(static_cast<QObject *>(context)));
    engine.addImageProvider(QStringLiteral("tidewell-appicon"), new AppIconProvider(context));
    engine.addImageProvider(QStringLiteral("tidewell-desktop"), new DesktopProvider(context));
}

void DesignContext::releasePictures() {
    // A QQuickWindow needs a living GUI application, so there is nothing to do without one.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()) || QCoreApplication::closingDown()) return;
    // Other renderers delete every texture when their last window goes.
    if (QQuickWindow::sceneGraphBackend() != QLatin1String("software")) return;
    // This window is never shown; it only exists to get one more frame out of the renderer. The
    // release has to come before the grab, as the textures are deleted when that frame ends.
    QQuickWindow sweeper;
    sweeper.resize(1, 1);
    // Qt Quick's picture cache lets its textures go (they wait for a frame's end)...
    sweeper.releaseResources();
    // ...and one frame, drawn off the screen, ends.
    sweeper.grabWindow();
}

DesignContext *DesignContext::forEngine(QQmlEngine *engine) {
    if (!engine) return nullptr;
    // An engine without the property yields an invalid variant, which turns into a null pointer
    // here.
    return qobject_cast<DesignContext *>(engine->property(contextKey).value<QObject *>());
}

// QML calls this when an engine first needs Design and keeps the result, so a later install does
// not replace a fallback already handed out. The fallback belongs to the engine and is not stored
// on it, so forEngine still returns null there.
DesignContext *DesignContext::create(QQmlEngine *engine, QJSEngine *) {
    if (DesignContext *context = forEngine(engine)) return context;
    // A view loaded without a desk: light appearance, motion on, no icons.
    auto *fallback = new DesignContext(Platform{});
    // Replaces the constructor's function, which would ask the window engine about an empty
    // platform.
    fallback->displays = [] { return QList<Display>{}; };
    return fallback;
}

bool DesignContext::reduceMotion() const { return platform_.feedback && platform_.feedback->reduceMotion(); }

bool DesignContext::dark() const {
    // The application's own choice wins over the desk. With neither a choice nor Feedback the look
    // is light.
    if (appearance_) return *appearance_ == Appearance::dark;
    return platform_.feedback && platform_.feedback->appearance() == Appearance::dark;
}

void DesignContext::setAppearance(std::optional<Appearance> appearance) {
    // Returning early on an unchanged value spares every bound view a needless update.
    if (appearance_ == appearance) return;
    appearance_ = appearance;
    emit preferencesChanged();
}

bool DesignContext::increaseContrast() const { return platform_.feedback && platform_.feedback->increaseContrast(); }

void DesignContext::setReduceTransparency(bool on) {
    if (reduceTransparency_ == on) return;
    // Held here rather than read from Feedback, so it stays false until something sets it.
    reduceTransparency_ = on;
    emit preferencesChanged();
}

QColor DesignContext::primary() const { return dark() ? QColor(Qt::white) : QColor(Qt::black); }

// Strong enough for 4.5:1 on the cards and key plates secondary text sits on.
QColor DesignContext::secondary() const {
    // Over the light window background, 62% black leaves 0.38 * 236, a grey of about 90 out of
    // 255.
    return dark() ? QColor::fromRgbF(1, 1, 1, 0.62f) : QColor::fromRgbF(0, 0, 0, 0.62f);
}

QColor DesignContext::tertiary() const {
    return dark() ? QColor::fromRgbF(1, 1, 1, 0.25f) : QColor::fromRgbF(0, 0, 0, 0.26f);
}

QColor DesignContext::windowBackground() const { return dark() ? QColor(0x32, 0x32, 0x32) : QColor(0xEC, 0xEC, 0xEC); }

QFont DesignContext::titleFont() { return systemFont(27, QFont::DemiBold); }
QFont DesignContext::displayFont() { return systemFont(33, QFont::DemiBold); }
QFont DesignContext::headlineFont() { return systemFont(19, QFont::DemiBold); }
QFont DesignContext::captionFont() { return systemFont(12, QFont::Medium); }

QUrl DesignContext::desktopThumbnail() const {
    // An empty URL until there is a picture, so no view requests a null one.
    if (desktop_.thumbnail().isNull()) return {};
    return QUrl(QStringLiteral("image://tidewell-desktop/%1").arg(desktop_.generation()));
}

// In these getters tw:: reaches the spring constants, which the members of the same name would
// otherwise hide.
double DesignContext::quickSpring() const { return tw::quickSpring.qtSpring(); }
double DesignContext::quickDamping() const { return tw::quickSpring.qtDamping(); }
double DesignContext::gentleSpring() const { return tw::gentleSpring.qtSpring(); }
double DesignContext::gentleDamping() const { return tw::gentleSpring.qtDamping(); }
// Rounded, not cut off: 0.2996 s gives 300, not 299.
int DesignContext::quickMillis() const { return int(std::lround(tw::quickSpring.settleSeconds() * 1000)); }
int DesignContext::gentleMillis() const { return int(std::lround(tw::gentleSpring.settleSeconds() * 1000)); }

QColor DesignContext::colourFromHex(const QString &text) const { return tw::colourFromHex(text); }

QString DesignContext::hexFromColour(const QColor &colour) const { return tw::hexFromColour(colour); }

double DesignContext::fontPoints(double pixels) const {
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Falls back to 96 when there is no screen or it reports no usable density, which also avoids
    // dividing by zero. At 96, 10.5 pixels become 7.875 points.
    const double dpi = screen && screen->logicalDotsPerInchY() > 0 ? screen->logicalDotsPerInchY() : 96.0;
    return pixels * 72.0 / dpi;
}

QColor DesignContext::fillUnderWhiteText(const QColor &colour) const {
    // Margin for the lighter top of a gradient drawn from it.
    return withContrast(colour, Qt::white, 5.0);
}

QColor DesignContext::readableTint(const QColor &colour) const {
    // Against the window background darkened by a soft button's own fill.
    const QColor against = dark() ? QColor(0x3E, 0x3E, 0x3E) : QColor(0xDC, 0xDC, 0xDC);
    // The greys above lie closer to the text than windowBackground's 0x32 and 0xEC, so they are
    // the harder case. Change them together with windowBackground.
    return withContrast(colour, against, 4.5);
}

QColor DesignContext::withAlpha(const QColor &colour, double alpha) const {
    QColor c = colour;
    // Scales the colour's own opacity instead of replacing it: 0.5 applied to a colour at 0.62
    // gives 0.31.
    c.setAlphaF(float(std::clamp(alpha, 0.0, 1.0) * colour.alphaF()));
    return c;
}

QColor DesignContext::toneColour(int tone, bool dark) const {
    // Clamping keeps the cast inside the enum: -1 becomes success and 9 becomes neutral. This
    // relies on neutral staying the last Tone.
    return tw::toneColour(dark, static_cast<Tone>(std::clamp(tone, 0, int(Tone::neutral))));
}

QColor DesignContext::noticeBackground() const { return tw::colourFromHex(noticeBackgroundText(dark())); }

QColor DesignContext::noticeBorder() const { return tw::colourFromHex(noticeBorderText(dark(), increaseContrast())); }

bool DesignContext::noticeUsesMaterial(bool material, bool reduceTransparency, bool increaseContrast) const {
    return tw::noticeUsesMaterial(material, reduceTransparency, increaseContrast);
}

QUrl DesignContext::iconSource(const QString &name) const {
    const QString path = symbolOrFallback(name);
    // The path has to start with a colon, as Qt resource paths do, for the prefix to make a qrc:
    // URL.
    return path.isEmpty() ? QUrl() : QUrl(QStringLiteral("qrc") + path);
}

QString DesignContext::localized(const QString &text) const {
    const QByteArray key = text.toUtf8();
    // The context name has to match the one in the catalogues. The text is a runtime value, which
    // lupdate cannot collect from this call.
    return QCoreApplication::translate("Tidewell", key.constData());
}

QVariantList DesignContext::sceneIcons() const {
    QVariantList list;
    // Entries become maps because QML cannot read the members of a plain struct; the label is
    // translated on the way.
    for (const SceneIconLabel &entry : sceneIconLabels())
        list.append(
            QVariantMap{{QStringLiteral("icon"), entry.icon}, {QStringLiteral("label"), localized(entry.label)}});
    return list;
}

QVariantList DesignContext::palette() const {
    QVariantList list;
    for (const PaletteColour &entry : paletteNames())
        list.append(
            QVariantMap{{QStringLiteral("colour"), entry.colour}, {QStringLiteral("name"), localized(entry.name)}});
    return list;
}

QString DesignContext::layoutKindLabel(const QString &kind) const {
    const auto parsed = layoutKindFromText(kind);
    // An unknown kind gives an empty string here and an empty list in previewRects.
    return parsed ? localized(tw::layoutKindLabel(*parsed)) : QString();
}

QVariantList DesignContext::previewRects(int count, const QString &kind) const {
    QVariantList list;
    const auto parsed = layoutKindFromText(kind);
    if (!parsed) return list;
    for (const QRectF &rect : tw::previewRects(count, *parsed))
        list.append(rect);
    return list;
}

QUrl DesignContext::appIconSource(const QString &bundleID) {
    // Asking the cache first means an unknown application gets an empty URL instead of an image
    // request that would come back null.
    if (bundleID.isEmpty() || !appIcons_.appIcon(bundleID)) return {};
    return QUrl(QStringLiteral("image://tidewell-appicon/") + QString::fromUtf8(QUrl::toPercentEncoding(bundleID)));
}

double DesignContext::referenceNow() const {
    // The platform's clock takes precedence; system time is used only without one.
    return referenceSeconds(platform_.clock ? platform_.clock->wallNow() : QDateTime::currentDateTimeUtc());
}

void DesignContext::announce(const QString &text) {
    if (platform_.feedback) platform_.feedback->announce(text);
}

void DesignContext::tick() {
    if (platform_.feedback) platform_.feedback->hapticTick();
}

} // namespace tw
