#include "SavedStrip.h"

#include "engine/WindowEngine.h"
#include "model/Json.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>
#include <limits>

namespace tw {

QString hashedTitleKey(const QString &title) {
    const QByteArray digest = QCryptographicHash::hash(title.toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.left(8).toHex());
}

SavedStrip::Window savedWindow(const AXWindow &window, const std::optional<QString> &role) {
    return {0, window.bundleID, hashedTitleKey(window.title),
            role ? std::optional(hashedTitleKey(*role)) : std::nullopt};
}

SavedStrip::Column savedColumn(const StripColumn &column, WindowEngine &engine) {
    SavedStrip::Column out;
    for (const QString &key : column.windows)
        if (const auto w = engine.window(key)) out.windows << savedWindow(*w, engine.identifier(*w));
    out.width = column.width;
    out.heights = column.heights;
    out.automatic = column.automatic;
    return out;
}

MatchedStrip matchSavedStrip(const QList<OfferedWindow> &offered, const QList<SavedStrip::Column> &columns, int focus) {
    struct Saved {
        int column;
        const SavedStrip::Window *window;
        std::optional<QString> match;
    };
    QList<Saved> saved;
    for (int c = 0; c < columns.size(); ++c)
        for (const SavedStrip::Window &w : columns[c].windows)
            saved << Saved{c, &w, std::nullopt};

    using Rule = bool (*)(const SavedStrip::Window &, const SavedStrip::Window &);
    const Rule sameWindow = [](const SavedStrip::Window &s, const SavedStrip::Window &o) {
        return s.bundleID && o.bundleID && *s.bundleID == *o.bundleID && s.role == o.role && s.title == o.title;
    };
    const Rule sameTitle = [](const SavedStrip::Window &s, const SavedStrip::Window &o) {
        return s.bundleID && o.bundleID && *s.bundleID == *o.bundleID && s.title == o.title;
    };
    const Rule sameApp = [](const SavedStrip::Window &s, const SavedStrip::Window &o) {
        return s.bundleID && o.bundleID && *s.bundleID == *o.bundleID;
    };
    QList<bool> taken(offered.size(), false);
    for (Rule rule : {sameWindow, sameTitle, sameApp}) {
        for (Saved &s : saved) {
            if (s.match) continue;
            for (qsizetype i = 0; i < offered.size(); ++i) {
                if (taken[i] || !rule(*s.window, offered[i].second)) continue;
                taken[i] = true;
                s.match = offered[i].first;
                break;
            }
        }
    }

    MatchedStrip out;
    int lastAtOrBefore = -1;
    qsizetype next = 0;
    for (int c = 0; c < columns.size(); ++c) {
        StripColumn column;
        bool all = true;
        for (; next < saved.size() && saved[next].column == c; ++next) {
            if (saved[next].match)
                column.windows << *saved[next].match;
            else
                all = false;
        }
        if (column.windows.isEmpty()) continue;
        column.width = columns[c].width;
        if (all) column.heights = columns[c].heights;
        column.automatic = columns[c].automatic.value_or(false);
        out.columns << column;
        if (c <= focus) lastAtOrBefore = int(out.columns.size()) - 1;
    }
    out.focus = std::max(0, lastAtOrBefore);
    return out;
}

// ----- JSON

namespace {

const QString kColumns = QStringLiteral("columns");
const QString kFocus = QStringLiteral("focus");
const QString kWindows = QStringLiteral("windows");
const QString kWidth = QStringLiteral("width");
const QString kHeights = QStringLiteral("heights");
const QString kAuto = QStringLiteral("auto");
const QString kWindowID = QStringLiteral("windowID");
const QString kBundleID = QStringLiteral("bundleID");
const QString kTitle = QStringLiteral("title");
const QString kRole = QStringLiteral("role");

// A fraction the strip itself could have written.
double fraction(const QJsonValue &value, double lowest, const QString &what) {
    const double v = json::number(value, what);
    if (!(v >= lowest && v <= 1)) throw JsonError(what.toStdString() + " is out of range");
    return v;
}

SavedStrip::Window windowFromJson(const QJsonValue &value) {
    const QJsonObject o = json::object(value, QStringLiteral("window"));
    SavedStrip::Window w;
    const qint64 id = json::integer(json::required(o, kWindowID), kWindowID);
    if (id < 0 || id > qint64(std::numeric_limits<quint32>::max())) throw JsonError("windowID is out of range");
    w.windowID = quint32(id);
    if (const auto b = json::optional(o, kBundleID)) w.bundleID = json::text(*b, kBundleID);
    w.title = json::text(json::required(o, kTitle), kTitle);
    if (const auto r = json::optional(o, kRole)) w.role = json::text(*r, kRole);
    return w;
}

SavedStrip::Column columnFromJson(const QJsonValue &value) {
    const QJsonObject o = json::object(value, QStringLiteral("column"));
    SavedStrip::Column c;
    for (const QJsonValue &w : json::array(json::required(o, kWindows), kWindows))
        c.windows << windowFromJson(w);
    c.width = fraction(json::required(o, kWidth), 0.1, kWidth);
    if (const auto h = json::optional(o, kHeights)) {
        QList<double> heights;
        for (const QJsonValue &v : json::array(*h, kHeights)) {
            const double f = fraction(v, 0, kHeights);
            if (f <= 0) throw JsonError("a row height is not above 0");
            heights << f;
        }
        c.heights = heights;
    }
    if (const auto a = json::optional(o, kAuto)) c.automatic = json::boolean(*a, kAuto);
    return c;
}

} // namespace

QJsonObject toJson(const SavedStrip &strip) {
    QJsonArray columns;
    for (const SavedStrip::Column &c : strip.columns) {
        QJsonArray windows;
        for (const SavedStrip::Window &w : c.windows) {
            QJsonObject o{{kWindowID, qint64(w.windowID)}, {kTitle, w.title}};
            if (w.bundleID) o.insert(kBundleID, *w.bundleID);
            if (w.role) o.insert(kRole, *w.role);
            windows << o;
        }
        QJsonObject o{{kWindows, windows}, {kWidth, json::finite(c.width, kWidth)}};
        if (c.heights) {
            QJsonArray heights;
            for (double h : *c.heights)
                heights << json::finite(h, kHeights);
            o.insert(kHeights, heights);
        }
        if (c.automatic) o.insert(kAuto, *c.automatic);
        columns << o;
    }
    return {{kColumns, columns}, {kFocus, strip.focus}};
}

SavedStrip savedStripFromJson(const QJsonValue &value) {
    const QJsonObject o = json::object(value, QStringLiteral("saved strip"));
    SavedStrip s;
    for (const QJsonValue &c : json::array(json::required(o, kColumns), kColumns))
        s.columns << columnFromJson(c);
    const qint64 focus = json::integer(json::required(o, kFocus), kFocus);
    if (focus < std::numeric_limits<int>::min() || focus > std::numeric_limits<int>::max())
        throw JsonError("focus is out of range");
    s.focus = int(focus);
    return s;
}

SavedStrips decodeSavedStrips(const QByteArray &data) {
    SavedStrips out;
    QJsonObject all;
    try {
        all = json::parseObject(data);
    } catch (const JsonError &) {
        return out;
    }
    for (auto it = all.begin(); it != all.end(); ++it) {
        try {
            out.insert(it.key(), savedStripFromJson(it.value()));
        } catch (const JsonError &) {
            // Only this display's entry is lost.
        }
    }
    return out;
}

std::optional<QByteArray> encodeSavedStrips(const SavedStrips &strips) {
    QJsonObject all;
    try {
        for (auto it = strips.begin(); it != strips.end(); ++it)
            all.insert(it.key(), toJson(it.value()));
    } catch (const JsonError &) {
        return std::nullopt;
    }
    return QJsonDocument(all).toJson(QJsonDocument::Compact);
}

} // namespace tw
