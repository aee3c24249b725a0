// GLib names a struct member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

#include "DeskPreferences.h"

#include "platform/Files.h"
#include "platform/x11/X11Feedback.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tw::linux_desk {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString portalInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceNamespace = QStringLiteral("org.freedesktop.appearance");

// kdeglobals is small; anything larger is not one.
constexpr qint64 maxKdeglobals = 1 << 20;

// A portal value, unwrapped from the variants older portals add.
std::optional<uint> portalNumber(QVariant v) {
    // Each pass strips one layer, so a 1 wrapped twice and a 1 wrapped once both come out as 1.
    while (v.userType() == qMetaTypeId<QDBusVariant>())
        v = v.value<QDBusVariant>().variant();
    bool ok = false;
    const uint n = v.toUInt(&ok);
    // A value that is not a number gives nothing, not 0: a 0 would count as the portal's answer
    // and shut out GNOME's and KDE's.
    return ok ? std::optional(n) : std::nullopt;
}

// The settings of a schema when it is installed and has the key.
GSettings *schemaSettings(const char *schemaId, const char *key) {
    // GLib ends the program when g_settings_new names a schema that is not installed or a read
    // names a missing key, so both are looked up first.
    GSettingsSchemaSource *source = g_settings_schema_source_get_default();
    if (!source) return nullptr;
    GSettingsSchema *schema = g_settings_schema_source_lookup(source, schemaId, TRUE);
    if (!schema) return nullptr;
    const bool hasKey = g_settings_schema_has_key(schema, key);
    // Only the schema's reference is dropped here; the caller owns the returned GSettings and must
    // unref it.
    g_settings_schema_unref(schema);
    return hasKey ? g_settings_new(schemaId) : nullptr;
}

} // namespace

// Keeps GLib's types out of the header. Either pointer stays null when its schema or key is
// missing, so every use tests it first.
struct DeskPreferences::Gnome {
    GSettings *interface = nullptr; // enable-animations, color-scheme
    GSettings *a11y = nullptr;      // high-contrast
    QList<gulong> handlers;
};

// Each setting picks its source alone: a portal that answers only contrast leaves motion to the
// desk's own keys. A portal 0 is an answer too, so portalMotion 0 with gnomeAnimations false still
// gives full motion. An empty optional equals neither false nor 0.0, so a missing key never
// reduces motion.
DeskLook deskLook(const DeskLookSources &s) {
    DeskLook look;
    // The portal speaks for the desk where it answers; otherwise any desk's
    // own key that turns motion down is heeded.
    if (s.portalMotion)
        look.reduceMotion = *s.portalMotion == 1;
    else
        look.reduceMotion = s.gnomeAnimations == false || s.kdeAnimationFactor == 0.0;
    if (s.portalContrast)
        look.increaseContrast = *s.portalContrast == 1;
    else
        look.increaseContrast = s.gnomeHighContrast.value_or(false);
    // Any portal answer other than 1 means light, even when GNOME's key says prefer-dark.
    const bool dark =
        s.portalScheme ? *s.portalScheme == 1 : s.gnomeScheme.value_or(QString()) == QLatin1String("prefer-dark");
    look.appearance = dark ? Appearance::dark : Appearance::light;
    return look;
}

// Walks the lines, remembering whether the last group header was [KDE]. The text "[KDE]", then
// "AnimationDurationFactor[$i]=0.5", gives 0.5, as the key is cut at its first bracket.
std::optional<double> kdeAnimationFactor(const QByteArray &kdeglobals) {
    bool inGroup = false;
    for (const QByteArray &raw : kdeglobals.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[')) {
            inGroup = line == "[KDE]";
            continue;
        }
        // indexOf gives -1 for a line without "=" and 0 for an empty key; both are skipped.
        const qsizetype eq = line.indexOf('=');
        // KDE writes "Key[$i]=value" for locked keys.
        if (!inGroup || eq <= 0 || line.left(eq).trimmed().split('[').value(0) != "AnimationDurationFactor") continue;
        // The first matching key decides. If its value is no number, negative, or 1000 and up, the
        // answer is nothing and later duplicates are not tried.
        bool ok = false;
        const double factor = line.mid(eq + 1).trimmed().toDouble(&ok);
        if (ok && factor >= 0 && factor < 1000) return factor;
        return std::nullopt;
    }
    return std::nullopt;
}

DeskPreferences::DeskPreferences(QDBusConnection bus, QString kdeglobals, QObject *parent)
    : QObject(parent), bus_(std::move(bus)), kdeglobals_(std::move(kdeglobals)) {
    if (kdeglobals_.isEmpty())
        kdeglobals_ = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                          .filePath(QStringLiteral("kdeglobals"));
}

// The change handlers hold a bare pointer to this object, so they are disconnected, matched by
// that pointer, before the settings are released.
DeskPreferences::~DeskPreferences() {
    if (!gnome_) return;
    for (GSettings *settings : {gnome_->interface, gnome_->a11y}) {
        if (!settings) continue;
        g_signal_handlers_disconnect_matched(settings, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, this);
        g_object_unref(settings);
    }
    delete gnome_;
}

void DeskPreferences::start() {
    // Subscribing comes before reading, so a change made between the two is not lost.
    if (bus_.isConnected()) {
        bus_.connect(portalService, portalPath, portalInterface, QStringLiteral("SettingChanged"), this,
                     SLOT(portalSettingChanged(QString, QString, QDBusVariant)));
        readPortal();
    }
    if (!gnome_) {
        // Created once, so a second start() does not connect the GSettings handlers twice.
        gnome_ = new Gnome;
        gnome_->interface = schemaSettings("org.gnome.desktop.interface", "enable-animations");
        gnome_->a11y = schemaSettings("org.gnome.desktop.a11y.interface", "high-contrast");
        // The plus sign turns the lambda into a plain function pointer, which G_CALLBACK needs;
        // the object itself travels as the user data.
        auto onChange =
            +[](GSettings *, const gchar *, gpointer self) { static_cast<DeskPreferences *>(self)->readGnome(); };
        for (GSettings *settings : {gnome_->interface, gnome_->a11y})
            if (settings) g_signal_connect(settings, "changed", G_CALLBACK(onChange), this);
    }
    readGnome();
    // The folder too: a kdeglobals written anew replaces the watched file.
    const QString folder = QFileInfo(kdeglobals_).absolutePath();
    if (QFileInfo(folder).isDir()) watcher_.addPath(folder);
    if (QFileInfo::exists(kdeglobals_)) watcher_.addPath(kdeglobals_);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &DeskPreferences::readKde, Qt::UniqueConnection);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &DeskPreferences::readKde, Qt::UniqueConnection);
    readKde();
}

// Sends three separate calls whose answers may come in any order. Each fills its own member and
// calls update(), so the look can change step by step after start() returns.
void DeskPreferences::readPortal() {
    const std::pair<QString, std::optional<uint> DeskLookSources::*> keys[] = {
        {QStringLiteral("color-scheme"), &DeskLookSources::portalScheme},
        {QStringLiteral("contrast"), &DeskLookSources::portalContrast},
        {QStringLiteral("reduced-motion"), &DeskLookSources::portalMotion},
    };
    for (const auto &[key, member] : keys) {
        QDBusMessage read =
            QDBusMessage::createMethodCall(portalService, portalPath, portalInterface, QStringLiteral("Read"));
        read << appearanceNamespace << key;
        // The call gives up after 2000 ms. The watcher is a child of this object, so it goes with
        // it if the answer is still pending.
        auto *watch = new QDBusPendingCallWatcher(bus_.asyncCall(read, 2000), this);
        connect(watch, &QDBusPendingCallWatcher::finished, this, [this, member](QDBusPendingCallWatcher *w) {
            w->deleteLater();
            const QDBusMessage reply = w->reply();
            // A portal without the key (or no portal) leaves the other sources to answer.
            sources_.*member = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
                                   ? portalNumber(reply.arguments().constFirst())
                                   : std::nullopt;
            update();
        });
    }
}

// The signal reports changes in every namespace, hence the filter. A value that is no number
// clears the stored answer and hands that setting back to the other sources.
void DeskPreferences::portalSettingChanged(const QString &ns, const QString &key, const QDBusVariant &value) {
    if (ns != appearanceNamespace) return;
    const std::optional<uint> n = portalNumber(value.variant());
    if (key == QLatin1String("color-scheme"))
        sources_.portalScheme = n;
    else if (key == QLatin1String("contrast"))
        sources_.portalContrast = n;
    else if (key == QLatin1String("reduced-motion"))
        sources_.portalMotion = n;
    else
        return;
    update();
}

// Runs from start() and on a change to any key of either schema, and rereads all the keys used
// here.
void DeskPreferences::readGnome() {
    if (!gnome_) return;
    if (gnome_->interface) {
        sources_.gnomeAnimations = g_settings_get_boolean(gnome_->interface, "enable-animations");
        // schemaSettings checked only enable-animations, so color-scheme is looked up before it is
        // read. g_object_get hands over a reference, which is released below.
        GSettingsSchema *schema = nullptr;
        g_object_get(gnome_->interface, "settings-schema", &schema, nullptr);
        if (schema && g_settings_schema_has_key(schema, "color-scheme")) {
            gchar *scheme = g_settings_get_string(gnome_->interface, "color-scheme");
            sources_.gnomeScheme = QString::fromUtf8(scheme);
            g_free(scheme);
        }
        if (schema) g_settings_schema_unref(schema);
    }
    if (gnome_->a11y) sources_.gnomeHighContrast = g_settings_get_boolean(gnome_->a11y, "high-contrast");
    update();
}

// A missing or unreadable file clears the factor, so an old 0 does not keep motion reduced.
void DeskPreferences::readKde() {
    const std::optional<QByteArray> text =
        QFileInfo(kdeglobals_).isFile() ? readRegularFile(kdeglobals_, nullptr, maxKdeglobals) : std::nullopt;
    sources_.kdeAnimationFactor = text ? kdeAnimationFactor(*text) : std::nullopt;
    // QFileSystemWatcher drops a file once it is removed or replaced. The folder's signal leads
    // back here, where the new file is watched again.
    if (text && !watcher_.files().contains(kdeglobals_)) watcher_.addPath(kdeglobals_);
    update();
}

// Applies the current look at once, then again on each change. With feedback as the context
// object, the connection ends when either object is destroyed.
void followDeskLook(DeskPreferences &preferences, x11::Feedback &feedback) {
    auto apply = [&preferences, &feedback] {
        const DeskLook &look = preferences.look();
        feedback.setDeskLook(look.reduceMotion, look.increaseContrast, look.appearance);
    };
    QObject::connect(&preferences, &DeskPreferences::changed, &feedback, apply);
    apply();
}

// Every reader ends here. The new look is stored before the signal goes out, so handlers calling
// look() see it.
void DeskPreferences::update() {
    const DeskLook now = deskLook(sources_);
    if (now == look_) return;
    look_ = now;
    emit changed();
}

} // namespace tw::linux_desk
