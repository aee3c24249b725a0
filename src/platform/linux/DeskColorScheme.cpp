// GLib names a struct member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#define G_SETTINGS_ENABLE_BACKEND
#include <gio/gsettingsbackend.h>
#pragma pop_macro("signals")

#include "DeskColorScheme.h"

#include <QCoreApplication>
#include <QCoroDBusPendingCall>
#include <QCoroTimer>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>

namespace tw::linux_desk {

namespace {

const char *const schemaId = "org.gnome.desktop.interface";
const char *const key = "color-scheme";
constexpr int portalRounds = 10;

// The interface settings, when the schema is installed, has the key and the
// backend keeps what is written.
GSettings *interfaceSettings() {
    GSettingsSchemaSource *source = g_settings_schema_source_get_default();
    if (!source) return nullptr;
    GSettingsSchema *schema = g_settings_schema_source_lookup(source, schemaId, TRUE);
    if (!schema) return nullptr;
    const bool hasKey = g_settings_schema_has_key(schema, key);
    g_settings_schema_unref(schema);
    if (!hasKey) return nullptr;
    GSettingsBackend *backend = g_settings_backend_get_default();
    const bool lasting = backend && qstrcmp(G_OBJECT_TYPE_NAME(backend), "GMemorySettingsBackend") != 0;
    if (backend) g_object_unref(backend);
    if (!lasting) return nullptr;
    return g_settings_new(schemaId);
}

} // namespace

std::optional<QString> DeskColorScheme::gnomeScheme() {
    GSettings *settings = interfaceSettings();
    if (!settings) return std::nullopt;
    gchar *value = g_settings_get_string(settings, key);
    const QString text = QString::fromUtf8(value);
    g_free(value);
    g_object_unref(settings);
    return text;
}

bool DeskColorScheme::setGnomeScheme(const QString &value) {
    GSettings *settings = interfaceSettings();
    if (!settings) return false;
    bool ok = g_settings_is_writable(settings, key) && g_settings_set_string(settings, key, value.toUtf8().constData());
    g_settings_sync();
    g_object_unref(settings);
    // A backend can take a write it never stores (dconf with no session bus
    // to its service): only the value read back counts.
    return ok && gnomeScheme() == value;
}

QCoro::Task<bool> DeskColorScheme::isDark() {
    const std::optional<bool> portal = co_await portalDark();
    if (portal) co_return *portal;
    co_return gnomeScheme().value_or(QString()) == QLatin1String("prefer-dark");
}

QCoro::Task<std::optional<bool>> DeskColorScheme::portalDark() {
    if (bus_.isConnected()) {
        QDBusMessage read = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
            QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
        read << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme");
        QDBusPendingCall pending = bus_.asyncCall(read, 2000);
        co_await pending;
        if (!pending.isError() && !pending.reply().arguments().isEmpty()) {
            QVariant v = pending.reply().arguments().constFirst();
            // Older portals wrap the value once more.
            while (v.canConvert<QDBusVariant>() && v.userType() == qMetaTypeId<QDBusVariant>())
                v = v.value<QDBusVariant>().variant();
            bool ok = false;
            const uint scheme = v.toUInt(&ok);
            if (ok) co_return scheme == 1; // 1 prefers dark, 2 light, 0 no preference
        }
    }
    co_return std::nullopt;
}

QCoro::Task<bool> DeskColorScheme::setDark(bool dark) {
    if (!setGnomeScheme(dark ? QStringLiteral("prefer-dark") : QStringLiteral("default"))) co_return false;
    // Where the desk follows the portal, the change counts once the portal
    // tells it; it passes the key on in its own time.
    for (int round = 0; round < portalRounds; ++round) {
        const std::optional<bool> portal = co_await portalDark();
        if (!portal || *portal == dark) co_return true;
        co_await QCoro::sleepFor(std::chrono::milliseconds(100));
    }
    co_return false;
}

QCoro::Task<ProcessRun> NoShortcuts::listShortcuts() {
    co_return ProcessRun{
        false, false, -1, {}, QCoreApplication::translate("NoShortcuts", "this desk has no Shortcuts app")};
}

QCoro::Task<ProcessRun> NoShortcuts::runShortcut(QString) { co_return co_await listShortcuts(); }

} // namespace tw::linux_desk
