#include "model/DeskScene.h"

#include "model/Json.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QLocale>

#include <cmath>
#include <limits>

namespace tw {

// ---- Enumerations -------------------------------------------------------

const QList<DeskScene::LayoutKind> &allLayoutKinds() {
    static const QList<DeskScene::LayoutKind> all{DeskScene::LayoutKind::savedPositions,
                                                  DeskScene::LayoutKind::autoTile, DeskScene::LayoutKind::strip};
    return all;
}

QString rawValue(DeskScene::LayoutKind kind) {
    switch (kind) {
    case DeskScene::LayoutKind::savedPositions:
        return QStringLiteral("savedPositions");
    case DeskScene::LayoutKind::autoTile:
        return QStringLiteral("autoTile");
    case DeskScene::LayoutKind::strip:
        return QStringLiteral("strip");
    }
    return {};
}

std::optional<DeskScene::LayoutKind> layoutKindFromText(const QString &text) {
    for (auto kind : allLayoutKinds())
        if (rawValue(kind) == text) return kind;
    return std::nullopt;
}

QString rawValue(DeskScene::Appearance appearance) {
    return appearance == DeskScene::Appearance::light ? QStringLiteral("light") : QStringLiteral("dark");
}

std::optional<DeskScene::Appearance> appearanceFromText(const QString &text) {
    if (text == QLatin1String("light")) return DeskScene::Appearance::light;
    if (text == QLatin1String("dark")) return DeskScene::Appearance::dark;
    return std::nullopt;
}

QString rawValue(DeskScene::ScheduleMode mode) {
    switch (mode) {
    case DeskScene::ScheduleMode::switchNow:
        return QStringLiteral("switchNow");
    case DeskScene::ScheduleMode::waitForPause:
        return QStringLiteral("waitForPause");
    case DeskScene::ScheduleMode::ask:
        return QStringLiteral("ask");
    }
    return {};
}

std::optional<DeskScene::ScheduleMode> scheduleModeFromText(const QString &text) {
    for (auto mode :
         {DeskScene::ScheduleMode::switchNow, DeskScene::ScheduleMode::waitForPause, DeskScene::ScheduleMode::ask})
        if (rawValue(mode) == text) return mode;
    return std::nullopt;
}

// ---- JSON ---------------------------------------------------------------

namespace {

QString member(const QString &owner, const char *name) {
    return QStringLiteral("\"%1\" of %2").arg(QLatin1String(name), owner);
}

template <typename Enum, typename FromText>
Enum enumFrom(const QJsonValue &value, const QString &what, FromText fromText) {
    const QString text = json::text(value, what);
    const std::optional<Enum> result = fromText(text);
    if (!result) throw JsonError(QStringLiteral("%1 names no known case: \"%2\".").arg(what, text).toStdString());
    return *result;
}

template <typename T, typename Read>
std::optional<T> optionalMember(const QJsonObject &object, const char *name, const QString &owner, Read read) {
    const auto value = json::optional(object, QLatin1String(name));
    if (!value) return std::nullopt;
    return read(*value, member(owner, name));
}

QJsonValue required(const QJsonObject &object, const char *name, const QString &owner) {
    try {
        return json::required(object, QLatin1String(name));
    } catch (const JsonError &) {
        throw JsonError(QStringLiteral("%1 is missing.").arg(member(owner, name)).toStdString());
    }
}

QJsonArray textArray(const QStringList &list) { return QJsonArray::fromStringList(list); }

} // namespace

QJsonObject toJson(const WindowSlot &slot) {
    QJsonObject o;
    o.insert(QStringLiteral("bundleID"), slot.bundleID);
    o.insert(QStringLiteral("index"), slot.index);
    o.insert(QStringLiteral("displayUUID"), slot.displayUUID);
    o.insert(QStringLiteral("unitFrame"), json::rect(slot.unitFrame));
    if (slot.role) o.insert(QStringLiteral("role"), rawValue(*slot.role));
    if (slot.windowID) o.insert(QStringLiteral("windowID"), static_cast<qint64>(*slot.windowID));
    return o;
}

namespace {
// The common case read without making the messages of the checks below; a
// slot this does not take is read the long way, which says what is wrong.
std::optional<WindowSlot> plainSlot(const QJsonValue &value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject o = value.toObject();
    const QJsonValue bundleID = o.value(QLatin1String("bundleID"));
    const QJsonValue index = o.value(QLatin1String("index"));
    const QJsonValue displayUUID = o.value(QLatin1String("displayUUID"));
    const QJsonValue frame = o.value(QLatin1String("unitFrame"));
    const QJsonValue role = o.value(QLatin1String("role"));
    const QJsonValue windowID = o.value(QLatin1String("windowID"));
    if (!bundleID.isString() || !index.isDouble() || !displayUUID.isString() || !frame.isArray()) return std::nullopt;
    if (!(role.isUndefined() || role.isNull() || role.isString()) ||
        !(windowID.isUndefined() || windowID.isNull() || windowID.isDouble()))
        return std::nullopt;
    WindowSlot slot;
    if (role.isString()) {
        slot.role = displayRoleFromText(role.toString());
        if (!slot.role) return std::nullopt;
    }
    if (index.toInteger(0) != index.toInteger(1)) return std::nullopt;
    slot.index = index.toInteger();
    const QJsonArray outer = frame.toArray();
    if (outer.size() != 2 || !outer.at(0).isArray() || !outer.at(1).isArray()) return std::nullopt;
    const QJsonArray origin = outer.at(0).toArray(), size = outer.at(1).toArray();
    if (origin.size() != 2 || size.size() != 2) return std::nullopt;
    double n[4];
    const QJsonValue parts[4] = {origin.at(0), origin.at(1), size.at(0), size.at(1)};
    for (int i = 0; i < 4; ++i) {
        if (!parts[i].isDouble() || !std::isfinite(parts[i].toDouble())) return std::nullopt;
        n[i] = parts[i].toDouble();
    }
    slot.unitFrame = QRectF(n[0], n[1], n[2], n[3]);
    if (windowID.isDouble()) {
        const qint64 w = windowID.toInteger(-1);
        if (w != windowID.toInteger(0) || w < 0 || w > std::numeric_limits<quint32>::max()) return std::nullopt;
        slot.windowID = quint32(w);
    }
    slot.bundleID = bundleID.toString();
    slot.displayUUID = displayUUID.toString();
    return slot;
}
} // namespace

WindowSlot slotFromJson(const QJsonValue &value) {
    if (std::optional<WindowSlot> plain = plainSlot(value)) return *std::move(plain);
    const QString owner = QStringLiteral("a window slot");
    const QJsonObject o = json::object(value, owner);
    WindowSlot slot;
    slot.bundleID = json::text(required(o, "bundleID", owner), member(owner, "bundleID"));
    slot.index = json::integer(required(o, "index", owner), member(owner, "index"));
    slot.displayUUID = json::text(required(o, "displayUUID", owner), member(owner, "displayUUID"));
    slot.unitFrame = json::rectFrom(required(o, "unitFrame", owner), member(owner, "unitFrame"));
    slot.role = optionalMember<DisplayRole>(o, "role", owner, [](const QJsonValue &v, const QString &what) {
        return enumFrom<DisplayRole>(v, what, displayRoleFromText);
    });
    slot.windowID = optionalMember<quint32>(o, "windowID", owner, [](const QJsonValue &v, const QString &what) {
        const qint64 n = json::integer(v, what);
        if (n < 0 || n > std::numeric_limits<quint32>::max())
            throw JsonError(QStringLiteral("%1 is out of range.").arg(what).toStdString());
        return static_cast<quint32>(n);
    });
    return slot;
}

QJsonObject toJson(const DevProject &p) {
    QJsonObject o;
    o.insert(QStringLiteral("path"), p.path);
    if (p.editor) o.insert(QStringLiteral("editor"), *p.editor);
    if (p.terminal) o.insert(QStringLiteral("terminal"), *p.terminal);
    if (p.port) o.insert(QStringLiteral("port"), *p.port);
    if (p.startServer) o.insert(QStringLiteral("startServer"), *p.startServer);
    if (p.envProfile) o.insert(QStringLiteral("envProfile"), *p.envProfile);
    return o;
}

DevProject projectFromJson(const QJsonValue &value) {
    const QString owner = QStringLiteral("a project");
    const QJsonObject o = json::object(value, owner);
    DevProject p;
    p.path = json::text(required(o, "path", owner), member(owner, "path"));
    p.editor = optionalMember<QString>(o, "editor", owner, json::text);
    p.terminal = optionalMember<QString>(o, "terminal", owner, json::text);
    p.port = optionalMember<qint64>(o, "port", owner, json::integer);
    p.startServer = optionalMember<bool>(o, "startServer", owner, json::boolean);
    p.envProfile = optionalMember<QString>(o, "envProfile", owner, json::text);
    return p;
}

QJsonObject toJson(const DeskScene &s) {
    QJsonObject o;
    o.insert(QStringLiteral("id"), s.id.toString(QUuid::WithoutBraces).toUpper());
    o.insert(QStringLiteral("name"), s.name);
    o.insert(QStringLiteral("icon"), s.icon);
    o.insert(QStringLiteral("colour"), s.colour);
    o.insert(QStringLiteral("apps"), textArray(s.apps));
    o.insert(QStringLiteral("layout"), rawValue(s.layout));
    QJsonObject layouts;
    for (auto it = s.layouts.cbegin(); it != s.layouts.cend(); ++it) {
        QJsonArray list;
        for (const WindowSlot &slot : it.value())
            list.append(toJson(slot));
        layouts.insert(it.key(), list);
    }
    o.insert(QStringLiteral("layouts"), layouts);

    auto put = [&o](const char *name, const auto &value) {
        if (value) o.insert(QLatin1String(name), *value);
    };
    auto putList = [&o](const char *name, const std::optional<QStringList> &value) {
        if (value) o.insert(QLatin1String(name), textArray(*value));
    };
    put("switchOnDisplay", s.switchOnDisplay);
    putList("files", s.files);
    if (s.tabs) {
        QJsonObject tabs;
        for (auto it = s.tabs->cbegin(); it != s.tabs->cend(); ++it)
            tabs.insert(it.key(), textArray(it.value()));
        o.insert(QStringLiteral("tabs"), tabs);
    }
    put("wallpaper", s.wallpaper);
    put("note", s.note);
    if (s.switchAt) {
        QJsonArray times;
        for (qint64 t : *s.switchAt)
            times.append(t);
        o.insert(QStringLiteral("switchAt"), times);
    }
    put("shortcutOnSwitch", s.shortcutOnSwitch);
    put("shortcutOnLeave", s.shortcutOnLeave);
    put("asleep", s.asleep);
    put("outputDevice", s.outputDevice);
    put("inputDevice", s.inputDevice);
    if (s.appearance) o.insert(QStringLiteral("appearance"), rawValue(*s.appearance));
    put("hideDesktopIcons", s.hideDesktopIcons);
    put("dimBehind", s.dimBehind);
    put("onlySceneApps", s.onlySceneApps);
    putList("links", s.links);
    put("archived", s.archived);
    if (s.project) o.insert(QStringLiteral("project"), toJson(*s.project));
    put("playlist", s.playlist);
    if (s.scheduleMode) o.insert(QStringLiteral("scheduleMode"), rawValue(*s.scheduleMode));
    return o;
}

namespace {
void noteCut(QStringList *cut, const QString &phrase) {
    if (cut && !cut->contains(phrase)) cut->append(phrase);
}

QString cutPhrase(const char *text, qsizetype limit) {
    return QCoreApplication::translate("Tidewell", text).arg(QLocale().toString(limit));
}

// The first `limit` texts of a list; the rest are not read.
QStringList boundedTextList(const QJsonValue &value, const QString &what, qsizetype limit, QStringList *cut,
                            const char *phrase) {
    const QJsonArray items = json::array(value, what);
    const qsizetype n = std::min(items.size(), limit);
    if (items.size() > n) noteCut(cut, cutPhrase(phrase, limit));
    QStringList out;
    out.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        out.append(json::text(items.at(i), what));
    return out;
}
} // namespace

DeskScene sceneFromJson(const QJsonValue &value, QStringList *cut) {
    const QString owner = QStringLiteral("a Scene");
    const QJsonObject o = json::object(value, owner);
    DeskScene s;

    const QString idText = json::text(required(o, "id", owner), member(owner, "id"));
    // Only the bare 36-character form, in either case.
    s.id = idText.size() == 36 ? QUuid::fromString(idText) : QUuid();
    if (s.id.isNull() && idText != QLatin1String("00000000-0000-0000-0000-000000000000"))
        throw JsonError(QStringLiteral("%1 is not a UUID.").arg(member(owner, "id")).toStdString());

    s.name = json::text(required(o, "name", owner), member(owner, "name"));
    s.icon = json::text(required(o, "icon", owner), member(owner, "icon"));
    s.colour = json::text(required(o, "colour", owner), member(owner, "colour"));
    s.apps = json::textList(required(o, "apps", owner), member(owner, "apps"));
    s.layout =
        enumFrom<DeskScene::LayoutKind>(required(o, "layout", owner), member(owner, "layout"), layoutKindFromText);
    const QJsonObject layouts = json::object(required(o, "layouts", owner), member(owner, "layouts"));
    qsizetype sets = 0;
    for (auto it = layouts.constBegin(); it != layouts.constEnd(); ++it) {
        if (++sets > SceneBounds::displaySets) {
            noteCut(cut,
                    cutPhrase(QT_TRANSLATE_NOOP("Tidewell", "sets of displays past %1"), SceneBounds::displaySets));
            break;
        }
        const QJsonArray items = json::array(it.value(), member(owner, "layouts"));
        const qsizetype n = std::min(items.size(), SceneBounds::slotsPerDisplaySet);
        if (items.size() > n)
            noteCut(cut, cutPhrase(QT_TRANSLATE_NOOP("Tidewell", "window places past %1 for one set of displays"),
                                   SceneBounds::slotsPerDisplaySet));
        QList<WindowSlot> list;
        list.reserve(n);
        for (qsizetype i = 0; i < n; ++i) {
            WindowSlot slot = slotFromJson(items.at(i));
            // A slot without an area would squeeze its window to nothing; it is dropped.
            if (slot.unitFrame.width() > 0 && slot.unitFrame.height() > 0) list.append(std::move(slot));
        }
        s.layouts.insert(it.key(), list);
    }

    s.switchOnDisplay = optionalMember<QString>(o, "switchOnDisplay", owner, json::text);
    s.files = optionalMember<QStringList>(o, "files", owner, [cut](const QJsonValue &v, const QString &what) {
        return boundedTextList(v, what, SceneBounds::files, cut, QT_TRANSLATE_NOOP("Tidewell", "files past %1"));
    });
    s.tabs =
        optionalMember<QMap<QString, QStringList>>(o, "tabs", owner, [cut](const QJsonValue &v, const QString &what) {
            QMap<QString, QStringList> tabs;
            const QJsonObject t = json::object(v, what);
            for (auto it = t.constBegin(); it != t.constEnd(); ++it) {
                if (tabs.size() == SceneBounds::browsers) {
                    noteCut(cut, cutPhrase(QT_TRANSLATE_NOOP("Tidewell", "browsers past %1"), SceneBounds::browsers));
                    break;
                }
                tabs.insert(it.key(), boundedTextList(it.value(), what, SceneBounds::tabsPerBrowser, cut,
                                                      QT_TRANSLATE_NOOP("Tidewell", "tabs past %1 for one browser")));
            }
            return tabs;
        });
    s.wallpaper = optionalMember<QString>(o, "wallpaper", owner, json::text);
    s.note = optionalMember<QString>(o, "note", owner, json::text);
    if (s.note && s.note->size() > SceneBounds::noteLength) {
        qsizetype keep = SceneBounds::noteLength;
        if (s.note->at(keep - 1).isHighSurrogate()) --keep; // never half a character
        s.note->truncate(keep);
        noteCut(cut, cutPhrase(QT_TRANSLATE_NOOP("Tidewell", "the note past %1 characters"), SceneBounds::noteLength));
    }
    s.switchAt = optionalMember<QList<qint64>>(o, "switchAt", owner, [](const QJsonValue &v, const QString &what) {
        QList<qint64> times;
        for (const QJsonValue &t : json::array(v, what))
            times.append(json::integer(t, what));
        return times;
    });
    s.shortcutOnSwitch = optionalMember<QString>(o, "shortcutOnSwitch", owner, json::text);
    s.shortcutOnLeave = optionalMember<QString>(o, "shortcutOnLeave", owner, json::text);
    s.asleep = optionalMember<bool>(o, "asleep", owner, json::boolean);
    s.outputDevice = optionalMember<QString>(o, "outputDevice", owner, json::text);
    s.inputDevice = optionalMember<QString>(o, "inputDevice", owner, json::text);
    s.appearance =
        optionalMember<DeskScene::Appearance>(o, "appearance", owner, [](const QJsonValue &v, const QString &what) {
            return enumFrom<DeskScene::Appearance>(v, what, appearanceFromText);
        });
    s.hideDesktopIcons = optionalMember<bool>(o, "hideDesktopIcons", owner, json::boolean);
    s.dimBehind = optionalMember<bool>(o, "dimBehind", owner, json::boolean);
    s.onlySceneApps = optionalMember<bool>(o, "onlySceneApps", owner, json::boolean);
    s.links = optionalMember<QStringList>(o, "links", owner, [cut](const QJsonValue &v, const QString &what) {
        return boundedTextList(v, what, SceneBounds::links, cut, QT_TRANSLATE_NOOP("Tidewell", "links past %1"));
    });
    s.archived = optionalMember<bool>(o, "archived", owner, json::boolean);
    s.project = optionalMember<DevProject>(o, "project", owner,
                                           [](const QJsonValue &v, const QString &) { return projectFromJson(v); });
    s.playlist = optionalMember<QString>(o, "playlist", owner, json::text);
    s.scheduleMode =
        optionalMember<DeskScene::ScheduleMode>(o, "scheduleMode", owner, [](const QJsonValue &v, const QString &what) {
            return enumFrom<DeskScene::ScheduleMode>(v, what, scheduleModeFromText);
        });
    return s;
}

// ---- Starter templates --------------------------------------------------

QString DeskScene::offeredName(const QString &templateName) {
    return QCoreApplication::translate("Tidewell", templateName.toUtf8().constData());
}

const QList<DeskScene> &DeskScene::templates() {
    static const QList<DeskScene> list = [] {
        auto make = [](const char *name, const char *icon, const char *colour, QStringList apps) {
            DeskScene s;
            s.id = QUuid::createUuid();
            // Kept in English, so a template is found by its name whatever the
            // language; offeredName() gives it in the user's language where shown.
            s.name = QLatin1String(name);
            s.icon = QLatin1String(icon);
            s.colour = QLatin1String(colour);
            s.apps = std::move(apps);
            return s;
        };
        QList<DeskScene> l{
            make(QT_TRANSLATE_NOOP("Tidewell", "Work"), "briefcase", "#3B82F6",
                 {"com.apple.mail", "com.apple.iCal", "com.tinyspeck.slackmacgap", "com.apple.Safari"}),
            make(QT_TRANSLATE_NOOP("Tidewell", "Study"), "book", "#10B981",
                 {"com.apple.Safari", "com.apple.Notes", "com.apple.Preview"}),
            make(QT_TRANSLATE_NOOP("Tidewell", "Design"), "paintbrush", "#EC4899",
                 {"com.figma.Desktop", "com.apple.finder", "com.apple.Preview", "com.apple.Safari"}),
            make(QT_TRANSLATE_NOOP("Tidewell", "Writing"), "pencil", "#F59E0B",
                 {"com.apple.Pages", "com.apple.Notes", "com.apple.Safari"}),
            make(QT_TRANSLATE_NOOP("Tidewell", "Meetings"), "video", "#8B5CF6",
                 {"us.zoom.xos", "com.microsoft.teams2", "com.apple.iCal", "com.apple.Notes"}),
            make(QT_TRANSLATE_NOOP("Tidewell", "Admin"), "tray", "#6B7280",
                 {"com.apple.mail", "com.apple.iCal", "com.apple.Numbers", "com.apple.finder"}),
            make(QT_TRANSLATE_NOOP("Tidewell", "Personal"), "house", "#EF4444",
                 {"com.apple.MobileSMS", "com.apple.Music", "com.apple.Photos", "com.apple.Safari"}),
            make(QT_TRANSLATE_NOOP("Tidewell", "Developer"), "chevron.left.forwardslash.chevron.right", "#10B981",
                 {"com.microsoft.VSCode", "com.apple.Terminal", "com.apple.Safari", "com.apple.dt.Xcode"}),
            make(QT_TRANSLATE_NOOP("Tidewell", "Presenting"), "play.rectangle", "#F97316",
                 {"com.apple.Keynote", "us.zoom.xos"}),
        };
        DeskScene &presenting = l.last();
        presenting.hideDesktopIcons = true;
        return l;
    }();
    return list;
}

QString sceneSummary(const DeskScene &scene) {
    QString kind;
    switch (scene.layout) {
    case DeskScene::LayoutKind::savedPositions:
        kind = QCoreApplication::translate("Tidewell", "Saved positions");
        break;
    case DeskScene::LayoutKind::autoTile:
        kind = QCoreApplication::translate("Tidewell", "Auto-tile");
        break;
    case DeskScene::LayoutKind::strip:
        kind = QCoreApplication::translate("Tidewell", "Scrolling strip");
        break;
    }
    const qsizetype count = scene.apps.size();
    const QString apps = count == 1 ? QCoreApplication::translate("Tidewell", "%1 app").arg(count)
                                    : QCoreApplication::translate("Tidewell", "%1 apps").arg(count);
    QString text = kind + QStringLiteral(" · ") + apps;
    if (scene.asleep.value_or(false)) text += QStringLiteral(" · ") + QCoreApplication::translate("Tidewell", "asleep");
    return text;
}

} // namespace tw
