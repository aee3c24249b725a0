// GLib names a struct member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

#include "GnomeKeys.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace tw::linux_desk {

namespace {

// Bounds on what is taken in: GNOME's schemas hold a few hundred keys of a
// few accelerators each.
constexpr int maxAccelerators = 4096;
constexpr qsizetype maxAcceleratorLength = 128;

GSettingsSchema *installedSchema(const QString &id) {
    GSettingsSchemaSource *source = g_settings_schema_source_get_default();
    return source ? g_settings_schema_source_lookup(source, id.toUtf8().constData(), TRUE) : nullptr;
}

void take(QStringList &out, const char *text) {
    const QString a = QString::fromUtf8(text).trimmed();
    if (!a.isEmpty() && a.size() <= maxAcceleratorLength && out.size() < maxAccelerators && !out.contains(a))
        out.append(a);
}

// Every accelerator of the schemas' keys: lists of them, and single ones as
// older media-keys schemas keep them.
QStringList readAccelerators(const QStringList &schemas) {
    QStringList out;
    for (const QString &id : schemas) {
        GSettingsSchema *schema = installedSchema(id);
        if (!schema) continue;
        GSettings *settings = g_settings_new_full(schema, nullptr, nullptr);
        gchar **keys = g_settings_schema_list_keys(schema);
        for (gchar **key = keys; key && *key; ++key) {
            GVariant *value = g_settings_get_value(settings, *key);
            if (g_variant_is_of_type(value, G_VARIANT_TYPE_STRING_ARRAY)) {
                gsize n = 0;
                const gchar **strings = g_variant_get_strv(value, &n);
                for (gsize i = 0; i < n; ++i)
                    take(out, strings[i]);
                g_free(strings);
            } else if (g_variant_is_of_type(value, G_VARIANT_TYPE_STRING)) {
                take(out, g_variant_get_string(value, nullptr));
            }
            g_variant_unref(value);
        }
        g_strfreev(keys);
        g_object_unref(settings);
        g_settings_schema_unref(schema);
    }
    return out;
}

} // namespace

const QStringList &gnomeKeySchemas() {
    static const QStringList schemas = {
        QStringLiteral("org.gnome.desktop.wm.keybindings"),
        QStringLiteral("org.gnome.mutter.keybindings"),
        QStringLiteral("org.gnome.shell.keybindings"),
        QStringLiteral("org.gnome.settings-daemon.plugins.media-keys"),
    };
    return schemas;
}

// The settings followed for their change signal, on the owner's thread.
struct GnomeKeys::Watch {
    QList<GSettings *> settings;
};

GnomeKeys::GnomeKeys(QStringList schemas, QObject *parent)
    : QObject(parent), schemas_(schemas.isEmpty() ? gnomeKeySchemas() : std::move(schemas)),
      self_(std::make_shared<GnomeKeys *>(this)) {}

GnomeKeys::~GnomeKeys() {
    *self_ = nullptr;
    if (!watch_) return;
    for (GSettings *settings : std::as_const(watch_->settings)) {
        g_signal_handlers_disconnect_matched(settings, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, this);
        g_object_unref(settings);
    }
}

void GnomeKeys::start() {
    if (!watch_) {
        watch_ = std::make_unique<Watch>();
        auto onChange = +[](GSettings *, const gchar *, gpointer self) { static_cast<GnomeKeys *>(self)->readNow(); };
        for (const QString &id : std::as_const(schemas_)) {
            GSettingsSchema *schema = installedSchema(id);
            if (!schema) continue;
            GSettings *settings = g_settings_new_full(schema, nullptr, nullptr);
            g_settings_schema_unref(schema);
            g_signal_connect(settings, "changed", G_CALLBACK(onChange), this);
            watch_->settings.append(settings);
        }
    }
    readNow();
}

void GnomeKeys::readNow() {
    const quint64 asked = ++asked_;
    // The settings backend may read files: not on this thread.
    QThreadPool::globalInstance()->start([schemas = schemas_, self = std::weak_ptr<GnomeKeys *>(self_), asked] {
        QStringList accelerators = readAccelerators(schemas);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, asked, accelerators = std::move(accelerators)] {
                const auto alive = self.lock();
                GnomeKeys *reader = alive ? *alive : nullptr;
                // Only the latest read speaks: an earlier one may end later.
                if (!reader || asked != reader->asked_) return;
                reader->accelerators_ = accelerators;
                emit reader->read();
            },
            Qt::QueuedConnection);
    });
}

} // namespace tw::linux_desk
