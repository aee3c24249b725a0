#pragma once

#include "engine/Display.h"
#include "platform/Platform.h"
#include "ui/design/Caches.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace tw {

// What the shared views read of the desk: Reduce Motion, appearance and
// contrast from Feedback, the fonts and colours, the icon table, the caches.
// In QML it is the singleton `Design` of the module Tidewell.Design; the host
// makes one and installs it on its engine before loading any view.
class DesignContext : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Design)
    QML_SINGLETON
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY preferencesChanged)
    Q_PROPERTY(bool dark READ dark NOTIFY preferencesChanged)
    Q_PROPERTY(bool increaseContrast READ increaseContrast NOTIFY preferencesChanged)
    Q_PROPERTY(bool reduceTransparency READ reduceTransparency WRITE setReduceTransparency NOTIFY preferencesChanged)
    Q_PROPERTY(QColor primary READ primary NOTIFY preferencesChanged)
    Q_PROPERTY(QColor secondary READ secondary NOTIFY preferencesChanged)
    Q_PROPERTY(QColor tertiary READ tertiary NOTIFY preferencesChanged)
    Q_PROPERTY(QColor windowBackground READ windowBackground NOTIFY preferencesChanged)
    Q_PROPERTY(QColor noticeBackground READ noticeBackground NOTIFY preferencesChanged)
    Q_PROPERTY(QColor noticeBorder READ noticeBorder NOTIFY preferencesChanged)
    Q_PROPERTY(QFont titleFont READ titleFont CONSTANT)
    Q_PROPERTY(QFont displayFont READ displayFont CONSTANT)
    Q_PROPERTY(QFont headlineFont READ headlineFont CONSTANT)
    Q_PROPERTY(QFont captionFont READ captionFont CONSTANT)
    Q_PROPERTY(QUrl desktopThumbnail READ desktopThumbnail NOTIFY desktopThumbnailChanged)
    // Spring of presses and picks, and the gentler one of colours, layout
    // picks and maps, as SpringAnimation numbers (see Spring.h).
    Q_PROPERTY(double quickSpring READ quickSpring CONSTANT)
    Q_PROPERTY(double quickDamping READ quickDamping CONSTANT)
    Q_PROPERTY(double gentleSpring READ gentleSpring CONSTANT)
    Q_PROPERTY(double gentleDamping READ gentleDamping CONSTANT)
    // Milliseconds over which colours glide for the two springs.
    Q_PROPERTY(int quickMillis READ quickMillis CONSTANT)
    Q_PROPERTY(int gentleMillis READ gentleMillis CONSTANT)
    // Hover fades.
    Q_PROPERTY(int hoverFadeMillis READ hoverFadeMillis CONSTANT)
public:
    explicit DesignContext(const Platform &platform, QObject *parent = nullptr);
    ~DesignContext() override;

    // Makes `context` the Design singleton of this engine and registers the
    // module's types and image providers, and keeps the engine off the
    // network. Call before loading any view.
    static void install(QQmlEngine &engine, DesignContext *context);
    static DesignContext *forEngine(QQmlEngine *engine);
    static DesignContext *create(QQmlEngine *engine, QJSEngine *);
    // Drops the pictures Qt Quick keeps for images no view shows any more
    // (the icons and desktop pictures of the providers above among them) and
    // has the scene graph delete their textures: Qt 6.4's software renderer
    // deletes such a texture only at the end of a later frame, and after the
    // last window there is none. Call once every view window is gone, before
    // the application object goes.
    static void releasePictures();

    bool reduceMotion() const;
    bool dark() const;
    bool increaseContrast() const;
    bool reduceTransparency() const { return reduceTransparency_; }
    void setReduceTransparency(bool on);
    // The application's own choice of look; none follows the desk.
    std::optional<Appearance> appearance() const { return appearance_; }
    void setAppearance(std::optional<Appearance> appearance);
    QColor primary() const;
    QColor secondary() const;
    QColor tertiary() const;
    QColor windowBackground() const;
    static QFont titleFont();
    static QFont displayFont();
    static QFont headlineFont();
    static QFont captionFont();
    QUrl desktopThumbnail() const;
    double quickSpring() const;
    double quickDamping() const;
    double gentleSpring() const;
    double gentleDamping() const;
    int quickMillis() const;
    int gentleMillis() const;
    int hoverFadeMillis() const { return 200; }

    Q_INVOKABLE QColor colourFromHex(const QString &text) const;
    Q_INVOKABLE QString hexFromColour(const QColor &colour) const;
    Q_INVOKABLE QColor withAlpha(const QColor &colour, double alpha) const;
    // The font point size that draws `pixels` pixels high: sizes here are in
    // pixels, and a half pixel (10.5) only fits in a point size.
    Q_INVOKABLE double fontPoints(double pixels) const;
    // A fill that white text reads on at 4.5:1 (in the colour's own hue).
    Q_INVOKABLE QColor fillUnderWhiteText(const QColor &colour) const;
    // A tint that reads as text at 4.5:1 on the window background.
    Q_INVOKABLE QColor readableTint(const QColor &colour) const;
    // Tone as its index (success, information, warning, error, neutral).
    Q_INVOKABLE QColor toneColour(int tone, bool dark) const;
    QColor noticeBackground() const;
    QColor noticeBorder() const;
    Q_INVOKABLE bool noticeUsesMaterial(bool material, bool reduceTransparency, bool increaseContrast) const;
    // "" when the name is neither a shipped image nor a known symbol.
    Q_INVOKABLE QUrl iconSource(const QString &name) const;
    // The text looked up in the program's shared table; itself when untranslated.
    Q_INVOKABLE QString localized(const QString &text) const;
    Q_INVOKABLE QVariantList sceneIcons() const;
    Q_INVOKABLE QVariantList palette() const;
    Q_INVOKABLE QString layoutKindLabel(const QString &kind) const;
    // The unit rectangles of previewRects for a layout kind's raw value.
    Q_INVOKABLE QVariantList previewRects(int count, const QString &kind) const;
    // "" when the application is unknown.
    Q_INVOKABLE QUrl appIconSource(const QString &bundleID);
    // Now, in seconds since 1 January 2001 (the glow's drift).
    Q_INVOKABLE double referenceNow() const;
    // Refreshes the desktop thumbnail (returns at once; maps redraw when it arrives).
    Q_INVOKABLE void loadDesktopThumbnail() { desktop_.load(); }
    // Has the screen reader speak the text now, without moving focus.
    Q_INVOKABLE void announce(const QString &text);
    // Light haptic tick of a successful pick.
    Q_INVOKABLE void tick();

    Feedback *feedback() const { return platform_.feedback; }
    Clock *clock() const { return platform_.clock; }
    const Platform &platform() const { return platform_; }
    AppIconCache &appIcons() { return appIcons_; }
    DesktopThumbnailCache &desktop() { return desktop_; }

    // The connected displays in screen order (the window engine's list).
    std::function<QList<Display>()> displays;
    // Their usable areas, for windows kept inside them (WindowFit).
    QList<QRect> workAreas() const;
    // Login item: whether the application is registered and enabled, and the
    // change (none on success, else the message). Bound to the platform's
    // login items when it has them.
    std::function<bool()> isLaunchAtLoginOn;
    std::function<std::optional<QString>(bool)> setLaunchAtLogin;

signals:
    void preferencesChanged();
    void desktopThumbnailChanged();

private:
    Platform platform_;
    bool reduceTransparency_ = false;
    std::optional<Appearance> appearance_;
    AppIconCache appIcons_;
    DesktopThumbnailCache desktop_;
};

} // namespace tw
