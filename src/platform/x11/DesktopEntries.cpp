#include "DesktopEntries.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

namespace tw::x11 {

namespace {

// The escapes of a string value: \s \n \t \r \\.
QString unescapeValue(QStringView v) {
    QString out;
    out.reserve(v.size());
    for (qsizetype i = 0; i < v.size(); ++i) {
        if (v[i] != u'\\' || i + 1 == v.size()) {
            out.append(v[i]);
            continue;
        }
        const QChar n = v[++i];
        if (n == u's')
            out.append(u' ');
        else if (n == u'n')
            out.append(u'\n');
        else if (n == u't')
            out.append(u'\t');
        else if (n == u'r')
            out.append(u'\r');
        else if (n == u'\\')
            out.append(u'\\');
        else
            out.append(u'\\').append(n);
    }
    return out;
}

// Distributions that install their packages' entries under a prefix of their own.
const QStringList distributionPrefixes{
    QStringLiteral("debian-"),   QStringLiteral("ubuntu-"), QStringLiteral("fedora-"), QStringLiteral("redhat-"),
    QStringLiteral("opensuse-"), QStringLiteral("suse-"),   QStringLiteral("mageia-"), QStringLiteral("mandriva-")};

QStringView withoutDistribution(QStringView id) {
    for (const QString &prefix : distributionPrefixes)
        if (id.startsWith(prefix) && id.size() > prefix.size()) return id.mid(prefix.size());
    return id;
}

} // namespace

QString listFieldCodes(QString exec) {
    static const QRegularExpression single(QStringLiteral(R"((?<![^\s])%([uf])(?![^\s]))"));
    for (auto m = single.globalMatch(exec); m.hasNext();) {
        const auto match = m.next();
        exec[match.capturedStart(1)] = match.captured(1).at(0).toUpper();
    }
    return exec;
}

QString execName(const DesktopEntry &entry) {
    const std::optional<QStringList> argv = execArguments(entry.exec, {}, entry);
    if (!argv) return {};
    qsizetype i = 0;
    if (argv->at(0).section(u'/', -1) == u"env") {
        i = 1;
        while (i < argv->size() && argv->at(i).contains(u'='))
            ++i;
    }
    return argv->value(i).section(u'/', -1);
}

std::optional<DesktopEntry> parseDesktopEntry(const QString &text, const QString &id, const QString &path) {
    DesktopEntry e;
    e.id = id;
    e.path = path;
    bool inGroup = false;
    QString type;
    bool hidden = false;
    const QStringList lines = text.split(u'\n');
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[')) {
            inGroup = line == u"[Desktop Entry]";
            continue;
        }
        if (!inGroup) continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0) continue;
        const QString key = line.left(eq).trimmed();
        const QString value = unescapeValue(QStringView(line).mid(eq + 1).trimmed());
        if (key == u"Type")
            type = value;
        else if (key == u"Name")
            e.name = value;
        else if (key == u"Exec")
            e.exec = value;
        else if (key == u"Icon")
            e.icon = value;
        else if (key == u"StartupWMClass")
            e.startupWMClass = value;
        else if (key == u"Path")
            e.workingDir = value;
        else if (key == u"Hidden")
            hidden = value == u"true";
        else if (key == u"NoDisplay")
            e.noDisplay = value == u"true";
    }
    if (type != u"Application" || hidden || e.exec.isEmpty()) return std::nullopt;
    return e;
}

std::optional<QStringList> execArguments(const QString &exec, const QStringList &arguments, const DesktopEntry &entry) {
    struct Token {
        QString text;
        bool quoted = false;
    };
    QList<Token> tokens;
    Token cur;
    bool inToken = false;
    bool inQuote = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (inQuote) {
            if (c == u'\\' && i + 1 < exec.size() && QStringView(u"\"`$\\").contains(exec[i + 1])) {
                cur.text.append(exec[++i]);
            } else if (c == u'"') {
                inQuote = false;
            } else {
                cur.text.append(c);
            }
        } else if (c.isSpace()) {
            if (inToken) tokens.append(cur);
            cur = Token{};
            inToken = false;
        } else if (c == u'"') {
            inQuote = true;
            inToken = true;
            cur.quoted = true;
        } else {
            cur.text.append(c);
            inToken = true;
        }
    }
    if (inQuote) return std::nullopt;
    if (inToken) tokens.append(cur);

    QStringList out;
    bool taken = false;
    const QString first = arguments.value(0);
    for (const Token &t : tokens) {
        if (t.quoted) {
            // Field codes are not expanded inside quotes, but "%%" is still one "%".
            out.append(QString(t.text).replace(QStringLiteral("%%"), QStringLiteral("%")));
            continue;
        }
        if (t.text == u"%F" || t.text == u"%U") {
            out.append(arguments);
            taken = true;
            continue;
        }
        if (t.text == u"%f" || t.text == u"%u") {
            if (!first.isEmpty()) out.append(first);
            taken = true;
            continue;
        }
        if (t.text == u"%i") {
            if (!entry.icon.isEmpty()) out << QStringLiteral("--icon") << entry.icon;
            continue;
        }
        QString expanded;
        bool hadCode = false;
        for (qsizetype i = 0; i < t.text.size(); ++i) {
            if (t.text[i] != u'%' || i + 1 == t.text.size()) {
                expanded.append(t.text[i]);
                continue;
            }
            const QChar code = t.text[++i];
            hadCode = true;
            if (code == u'%')
                expanded.append(u'%');
            else if (code == u'c')
                expanded.append(entry.name);
            else if (code == u'k')
                expanded.append(entry.path);
            else if (code == u'f' || code == u'u' || code == u'F' || code == u'U') {
                expanded.append(first);
                taken = true;
            }
            // Deprecated and unknown codes are dropped.
        }
        if (!expanded.isEmpty() || !hadCode) out.append(expanded);
    }
    if (out.isEmpty() || out.front().isEmpty()) return std::nullopt;
    if (!taken) out.append(arguments);
    return out;
}

DesktopEntries::DesktopEntries(QStringList folders) : folders_(std::move(folders)) {}

void DesktopEntries::reload() {
    loaded_ = true;
    entries_.clear();
    byId_.clear();
    QStringList folders = folders_;
    if (folders.isEmpty())
        folders = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("applications"),
                                            QStandardPaths::LocateDirectory);
    for (const QString &folder : folders) {
        const QDir base(folder);
        QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QString id = base.relativeFilePath(path);
            id.chop(8); // ".desktop"
            id.replace(u'/', u'-');
            if (byId_.contains(id)) continue; // an earlier folder wins, even when its entry is hidden
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) continue;
            std::optional<DesktopEntry> e = parseDesktopEntry(QString::fromUtf8(f.read(1 << 20)), id, path);
            byId_.insert(id, e ? entries_.size() : -1);
            if (e) entries_.append(*e);
        }
    }
}

void DesktopEntries::ensureLoaded() {
    if (!loaded_) reload();
}

std::optional<DesktopEntry> DesktopEntries::byId(const QString &id) {
    ensureLoaded();
    const qsizetype i = byId_.value(id, -1);
    if (i < 0) return std::nullopt;
    return entries_[i];
}

const QList<DesktopEntry> &DesktopEntries::all() {
    ensureLoaded();
    return entries_;
}

std::optional<DesktopEntry> DesktopEntries::forWindowClass(const QString &instance, const QString &cls) {
    ensureLoaded();
    for (const QString &want : {cls, instance}) {
        if (want.isEmpty()) continue;
        for (const DesktopEntry &e : entries_)
            if (e.startupWMClass == want) return e;
    }
    // Ids are often reverse-DNS or vendor-prefixed: "org.gnome.Nautilus", "kde-dolphin".
    auto idMatches = [](const QString &id, const QString &want) {
        if (id.compare(want, Qt::CaseInsensitive) == 0) return true;
        const qsizetype cut = std::max(id.lastIndexOf(u'.'), id.lastIndexOf(u'-'));
        return cut >= 0 && QStringView(id).mid(cut + 1).compare(want, Qt::CaseInsensitive) == 0;
    };
    for (const QString &want : {cls, instance}) {
        if (want.isEmpty()) continue;
        for (const DesktopEntry &e : entries_)
            if (idMatches(e.id, want)) return e;
    }
    for (const QString &want : {instance, cls}) {
        if (want.isEmpty()) continue;
        for (const DesktopEntry &e : entries_)
            if (execName(e).compare(want, Qt::CaseInsensitive) == 0) return e;
    }
    for (const QString &want : {cls, instance}) {
        if (want.isEmpty()) continue;
        for (const DesktopEntry &e : entries_)
            if (e.name.compare(want, Qt::CaseInsensitive) == 0) return e;
    }
    return std::nullopt;
}

std::optional<DesktopEntry> DesktopEntries::forAppId(const QString &id) {
    if (id.isEmpty()) return std::nullopt;
    if (auto e = byId(id)) return e;
    const QStringView bare = withoutDistribution(id);
    for (const DesktopEntry &e : entries_)
        if (withoutDistribution(e.id) == bare) return e;
    for (const DesktopEntry &e : entries_)
        if (e.startupWMClass.compare(id, Qt::CaseInsensitive) == 0) return e;
    for (const DesktopEntry &e : entries_)
        if (execName(e).compare(id, Qt::CaseInsensitive) == 0) return e;
    return std::nullopt;
}

} // namespace tw::x11
