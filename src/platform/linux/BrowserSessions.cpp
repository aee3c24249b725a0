/*
 * Works out which web pages a browser has open by reading its session files from disk, and opens
 * pages by launching its desktop entry. A desktop-entry id is looked up in two fixed tables, and
 * the table that knows it decides which file format is read. On one side profiles.ini leads to a
 * profile folder and an LZ4-packed JSON file; on the other, Local State leads to profiles and the
 * newest command log of each. The parsers work on bytes already read and return none for damaged
 * data, which callers keep apart from an empty list of pages. Size limits are checked before
 * buffers are allocated or lengths are narrowed to int.
 */
#include "BrowserSessions.h"

#include "platform/Files.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QStandardPaths>
#include <QtEndian>

#include <lz4.h>

namespace tw::linux_desk {

namespace {

// Together with maxSessionBytes this stays below the int range, which the casts for
// LZ4_decompress_safe rely on.
constexpr qint64 maxFileBytes = 32 * 1024 * 1024;
constexpr qint64 maxSessionBytes = 128 * 1024 * 1024;
// Bounds the pages returned from a session and the tab records kept while a command log is
// replayed.
constexpr qsizetype maxTabs = 10000;
constexpr qint64 maxIniBytes = 1024 * 1024;

// Profile roots by desktop-entry id, under the home folder (".config/" stands
// for the user's configuration folder), in the order the browser looks:
// Firefox keeps an older ~/.mozilla and makes new profiles in the XDG folder.
QStringList profileRoots(const QString &bundleID) {
    // Order matters: profileFolder stops at the first root that has a profiles.ini, so the older
    // folder wins when both have one.
    static const QStringList firefox{QStringLiteral(".mozilla/firefox"), QStringLiteral(".config/mozilla/firefox")};
    static const QHash<QString, QStringList> roots{
        {QStringLiteral("firefox"), firefox},
        {QStringLiteral("firefox-esr"), firefox},
        {QStringLiteral("org.mozilla.firefox"), firefox},
        {QStringLiteral("librewolf"), {QStringLiteral(".librewolf")}},
    };
    // An unknown id gives an empty list, which open() reads as "not of this family".
    return roots.value(bundleID);
}

// Chromium-family user-data folders by desktop-entry id, as above; Opera
// keeps its one profile in the folder itself.
struct ChromiumRoot {
    // Empty for an id the table does not know; callers test this to tell the families apart.
    QString folder;
    // False where the Sessions folder lies directly in the user-data folder and there is no Local
    // State to consult.
    bool profiles = true;
};
ChromiumRoot chromiumRoot(const QString &bundleID) {
    static const QHash<QString, ChromiumRoot> roots{
        {QStringLiteral("google-chrome"), {QStringLiteral(".config/google-chrome")}},
        {QStringLiteral("com.google.Chrome"), {QStringLiteral(".config/google-chrome")}},
        {QStringLiteral("chromium"), {QStringLiteral(".config/chromium")}},
        {QStringLiteral("chromium-browser"), {QStringLiteral(".config/chromium")}},
        {QStringLiteral("org.chromium.Chromium"), {QStringLiteral(".config/chromium")}},
        {QStringLiteral("brave-browser"), {QStringLiteral(".config/BraveSoftware/Brave-Browser")}},
        {QStringLiteral("com.brave.Browser"), {QStringLiteral(".config/BraveSoftware/Brave-Browser")}},
        {QStringLiteral("microsoft-edge"), {QStringLiteral(".config/microsoft-edge")}},
        {QStringLiteral("vivaldi-stable"), {QStringLiteral(".config/vivaldi")}},
        {QStringLiteral("opera"), {QStringLiteral(".config/opera"), false}},
    };
    return roots.value(bundleID);
}

constexpr qint64 maxLocalStateBytes = 8 * 1024 * 1024;
// Limits how many session files one call to openTabs has to read and parse.
constexpr qsizetype maxProfiles = 16;

// Reads a Chromium pickle: 32-bit fields, strings padded to 4 bytes.
class PickleReader {
public:
    explicit PickleReader(QByteArrayView data) : data_(data) {}
    std::optional<qint32> integer() {
        // This check also covers a position beyond the end, which string() can leave behind after
        // skipping padding.
        if (at_ + 4 > data_.size()) return std::nullopt;
        const qint32 v = qFromLittleEndian<qint32>(data_.data() + at_);
        at_ += 4;
        return v;
    }
    std::optional<QByteArray> string() {
        const std::optional<qint32> length = integer();
        // integer() has just succeeded, so at_ is within the data and the subtraction cannot go
        // negative. Comparing with the remaining bytes rejects a length that reaches past the end.
        if (!length || *length < 0 || *length > data_.size() - at_) return std::nullopt;
        const QByteArray bytes = data_.sliced(at_, *length).toByteArray();
        // Rounds up to a multiple of 4: a length of 5 advances by (5 + 3) & ~3 = 8. If the last
        // string lacks its padding, at_ ends up past the data and the next read returns none.
        at_ += (*length + 3) & ~qsizetype(3);
        return bytes;
    }

private:
    QByteArrayView data_;
    qsizetype at_ = 0;
};

// The groups of an INI file and their keys, as the browsers write profiles.ini.
QMap<QString, QMap<QString, QString>> iniGroups(const QByteArray &bytes) {
    QMap<QString, QMap<QString, QString>> groups;
    QString group;
    for (const QByteArray &raw : bytes.split('\n')) {
        // Trimming also removes the carriage return left by files with CRLF line ends.
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Drops keys that come before a section, lines without "=", lines with an empty key, and
        // comments. An "[]" header sets an empty group, so its keys are dropped too.
        if (group.isEmpty() || eq <= 0 || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        // Splits at the first "=", so a value may contain more of them. Sections with the same
        // name are merged, and a repeated key keeps its last value. A section without keys gets no
        // entry in the map.
        groups[group].insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return groups;
}

// CityHash64 (version 1.0), with which the Firefox family names an install's
// section of profiles.ini.
namespace city {

// These constants and the steps below must stay exactly as the algorithm defines them: any change
// gives other hashes, and no install section would match.
constexpr quint64 k0 = 0xc3a5c85c97cb3127ULL, k1 = 0xb492b66fbe98f273ULL, k2 = 0x9ae16a3b2f90404fULL,
                  k3 = 0xc949d7c7509e6557ULL;

quint64 at64(const uchar *p) { return qFromLittleEndian<quint64>(p); }
// Widened to 64 bits so that the shift by 3 in upTo16 does not lose the top bits.
quint64 at32(const uchar *p) { return qFromLittleEndian<quint32>(p); }
// Zero is handled apart because shifting a 64-bit value by 64 is undefined.
quint64 rotate(quint64 v, int shift) { return shift == 0 ? v : (v >> shift) | (v << (64 - shift)); }
quint64 shiftMix(quint64 v) { return v ^ (v >> 47); }

// Folds two 64-bit values into one; the multiplications are meant to wrap around, which unsigned
// arithmetic allows.
quint64 hash16(quint64 u, quint64 v) {
    constexpr quint64 mul = 0x9ddfea08eb382d69ULL;
    quint64 a = (u ^ v) * mul;
    a ^= a >> 47;
    quint64 b = (v ^ a) * mul;
    b ^= b >> 47;
    return b * mul;
}

// For 0 to 16 bytes. Reads from the front and the back may overlap, so every byte counts without
// reading outside the input: with n = 10 the two words cover bytes 0 to 7 and 2 to 9.
quint64 upTo16(const uchar *s, size_t n) {
    if (n > 8) {
        const quint64 a = at64(s), b = at64(s + n - 8);
        return hash16(a, rotate(b + n, int(n))) ^ b;
    }
    if (n >= 4) return hash16(n + (at32(s) << 3), at32(s + n - 4));
    if (n > 0) {
        // For 1 to 3 bytes the first, middle and last are used; with n = 2 the middle and last are
        // the same byte.
        const quint32 y = quint32(s[0]) + (quint32(s[n >> 1]) << 8);
        const quint32 z = quint32(n) + (quint32(s[n - 1]) << 2);
        return shiftMix(y * k2 ^ z * k3) * k2;
    }
    return k2;
}

// For 17 to 32 bytes: two words from the front and two from the back, overlapping when n is below
// 32.
quint64 upTo32(const uchar *s, size_t n) {
    const quint64 a = at64(s) * k1, b = at64(s + 8), c = at64(s + n - 8) * k2, d = at64(s + n - 16) * k0;
    return hash16(rotate(a - b, 43) + rotate(c, 30) + d, a + rotate(b ^ k3, 20) - c + n);
}

// For 33 to 64 bytes: mixes the first 32 bytes into vf and vs and the last 32 into wf and ws, then
// folds the four. The running sums in a make the order of the statements part of the result.
quint64 upTo64(const uchar *s, size_t n) {
    quint64 z = at64(s + 24);
    quint64 a = at64(s) + (n + at64(s + n - 16)) * k0;
    quint64 b = rotate(a + z, 52);
    quint64 c = rotate(a, 37);
    a += at64(s + 8);
    c += rotate(a, 7);
    a += at64(s + 16);
    const quint64 vf = a + z, vs = b + rotate(a, 31) + c;
    a = at64(s + 16) + at64(s + n - 32);
    z = at64(s + n - 8);
    b = rotate(a + z, 52);
    c = rotate(a, 37);
    a += at64(s + n - 24);
    c += rotate(a, 7);
    a += at64(s + n - 16);
    const quint64 wf = a + z, ws = b + rotate(a, 31) + c;
    const quint64 r = shiftMix((vf + ws) * k2 + (wf + vs) * k0);
    return shiftMix(r * k0 + vs) * k2;
}

struct Pair {
    quint64 first, second;
};

// Mixes 32 bytes at s into a pair of seeds. The caller must make sure that 32 bytes are there.
Pair weak32(const uchar *s, quint64 a, quint64 b) {
    const quint64 w = at64(s), x = at64(s + 8), y = at64(s + 16), z = at64(s + 24);
    a += w;
    b = rotate(b + a + z, 21);
    const quint64 c = a;
    a += x;
    a += y;
    b += rotate(a, 44);
    return {a + z, b + c};
}

// Chooses the variant by length; each helper reads fixed offsets and relies on the length range
// tested here.
quint64 hash64(const uchar *s, size_t n) {
    if (n <= 16) return upTo16(s, n);
    if (n <= 32) return upTo32(s, n);
    if (n <= 64) return upTo64(s, n);
    // Past 64 bytes: seeded from both ends, then 64-byte blocks with 56 bytes of state.
    quint64 x = at64(s);
    quint64 y = at64(s + n - 16) ^ k1;
    quint64 z = at64(s + n - 56) ^ k0;
    Pair v = weak32(s + n - 64, n, y);
    Pair w = weak32(s + n - 32, n * k1, k0);
    z += shiftMix(v.second) * k1;
    x = rotate(z + x, 39) * k1;
    y = rotate(y, 33) * k1;
    // The bytes handled in blocks, leaving out the last 1 to 64, which the seeds above have
    // already taken in: n = 128 gives 64 and n = 129 gives 128. Since n is above 64 here, left
    // starts at 64 or more and the do loop ends exactly at zero.
    size_t left = (n - 1) & ~size_t(63);
    do {
        x = rotate(x + y + v.first + at64(s + 16), 37) * k1;
        y = rotate(y + v.second + at64(s + 48), 42) * k1;
        x ^= w.second;
        y ^= v.first;
        z = rotate(z ^ w.first, 33);
        // v must be renewed before w, because it takes the first half of the old w.
        v = weak32(s, v.second * k1, x + w.first);
        w = weak32(s + 32, z + w.second, y);
        std::swap(z, x);
        s += 64;
        left -= 64;
    } while (left != 0);
    return hash16(hash16(v.first, w.first) + shiftMix(y) * k1 + z, hash16(v.second, w.second) + x);
}

} // namespace city

// The folder of the program a desktop entry runs, links followed, as the
// program itself sees it; empty when it cannot be told.
QString programFolder(const x11::DesktopEntry &entry) {
    // No addresses are passed, as just the program at the front of the command matters here.
    const std::optional<QStringList> argv = x11::execArguments(entry.exec, {}, entry);
    if (!argv || argv->isEmpty()) return {};
    qsizetype i = 0;
    // Steps over an "env" prefix and its assignments: for "env A=1 firefox" i stops at 2, on
    // "firefox". If nothing follows the assignments, value(i) below gives an empty string.
    if (argv->at(0).section(QLatin1Char('/'), -1) == QLatin1String("env"))
        for (i = 1; i < argv->size() && argv->at(i).contains(QLatin1Char('='));)
            ++i;
    QString program = argv->value(i);
    if (program.isEmpty()) return {};
    // A bare name is searched for in PATH; one that is not found becomes empty and ends in the
    // empty result below.
    if (!program.contains(QLatin1Char('/'))) program = QStandardPaths::findExecutable(program);
    const QString real = QFileInfo(program).canonicalFilePath();
    if (real.isEmpty()) return {};
    // Has no trailing slash unless it is the root, the form installHash expects.
    return QFileInfo(real).absolutePath();
}

// When the profile in this folder was used last: its newest session file, else the folder.
QDateTime lastUsed(const QString &folder) {
    // A missing file has an invalid time and is passed over. If the folder is missing as well, the
    // result is invalid, which profileFolder allows for.
    QDateTime newest;
    for (const QString &file :
         {QStringLiteral("sessionstore-backups/recovery.jsonlz4"), QStringLiteral("sessionstore.jsonlz4")}) {
        const QDateTime time = QFileInfo(QDir(folder).filePath(file)).lastModified();
        if (time.isValid() && (!newest.isValid() || time > newest)) newest = time;
    }
    return newest.isValid() ? newest : QFileInfo(folder).lastModified();
}

} // namespace

QString BrowserSessions::installHash(const QString &folder) {
    // Of the path's UTF-16 units, least significant byte first.
    QByteArray units(folder.size() * 2, Qt::Uninitialized);
    // Writes every byte of the uninitialized buffer: "/a" becomes 2F 00 61 00. The byte order is
    // fixed here so that the hash does not depend on the machine.
    for (qsizetype i = 0; i < folder.size(); ++i)
        qToLittleEndian<quint16>(folder.at(i).unicode(), units.data() + 2 * i);
    const quint64 hash = city::hash64(reinterpret_cast<const uchar *>(units.constData()), size_t(units.size()));
    // The number is not padded, so a hash with leading zero digits comes out shorter than 16
    // characters.
    return QString::number(hash, 16).toUpper();
}

BrowserSessions::BrowserSessions(XdgOpener &opener, QString home, QString config)
    : opener_(opener), home_(std::move(home)), config_(std::move(config)) {}

QString BrowserSessions::rootPath(const QString &root) const {
    static const QLatin1String inConfig(".config/");
    // With config_ set to "/cfg", ".config/chromium" becomes "/cfg/chromium"; a root without the
    // prefix goes under home_.
    if (root.startsWith(inConfig)) return QDir(config_).filePath(root.mid(inConfig.size()));
    return QDir(home_).filePath(root);
}

// Finds the profiles.ini first, then picks a profile from its install sections, and turns to the
// Profile sections when those name none. Returns none for an id outside the family or when no
// profile can be chosen.
std::optional<QString> BrowserSessions::profileFolder(const QString &bundleID) const {
    QDir dir;
    std::optional<QByteArray> ini;
    for (const QString &root : profileRoots(bundleID)) {
        dir.setPath(rootPath(root));
        const QString path = dir.filePath(QStringLiteral("profiles.ini"));
        if (!QFileInfo::exists(path)) continue;
        // The first existing file settles the search even if reading it fails. dir stays at that
        // root, and the relative paths below are resolved against it.
        ini = readRegularFile(path, nullptr, maxIniBytes);
        break;
    }
    if (!ini) return std::nullopt;
    const QMap<QString, QMap<QString, QString>> groups = iniGroups(*ini);
    QString chosen;
    bool relative = true;
    // An install section names the profile each Firefox install uses: the
    // one of the program the entry runs, else the one used last.
    QStringList installs;
    for (auto g = groups.cbegin(); g != groups.cend(); ++g)
        if (g.key().startsWith(QLatin1String("Install")) && !g->value(QStringLiteral("Default")).isEmpty())
            installs << g.key();
    if (!installs.isEmpty()) {
        const std::optional<x11::DesktopEntry> entry = opener_.entry(bundleID);
        const QString folder = entry ? programFolder(*entry) : QString();
        const QString ours = QStringLiteral("Install") + installHash(folder);
        // The folder must be checked as well: an empty one still produces a hash, which would say
        // nothing about the program.
        if (!folder.isEmpty() && installs.contains(ours)) {
            chosen = groups.value(ours).value(QStringLiteral("Default"));
        } else {
            QDateTime newest;
            for (const QString &install : std::as_const(installs)) {
                const QString path = groups.value(install).value(QStringLiteral("Default"));
                const QDateTime used = lastUsed(dir.filePath(path));
                // The first install is taken even without a valid time, so that something is
                // chosen. After that a strictly newer time is needed, so on a tie the first in key
                // order stays.
                if (chosen.isEmpty() || (used.isValid() && (!newest.isValid() || used > newest))) {
                    chosen = path;
                    newest = used;
                }
            }
        }
    }
    if (chosen.isEmpty())
        for (auto g = groups.cbegin(); g != groups.cend(); ++g) {
            if (!g.key().startsWith(QLatin1String("Profile"))) continue;
            if (g->value(QStringLiteral("Default")) != QLatin1String("1")) continue;
            chosen = g->value(QStringLiteral("Path"));
            // A missing IsRelative counts as relative. Paths from install sections skip this line
            // and keep the initial true.
            relative = g->value(QStringLiteral("IsRelative"), QStringLiteral("1")) == QLatin1String("1");
        }
    if (chosen.isEmpty()) return std::nullopt;
    // The check below compares cleaned paths, so "../x" is resolved before the comparison. The
    // added slash keeps a sibling such as "firefox-old" from passing as part of "firefox".
    const QString folder = relative ? dir.filePath(chosen) : chosen;
    // The profile stays inside the browser's folder when it is relative.
    if (relative && !QDir::cleanPath(folder).startsWith(QDir::cleanPath(dir.path()) + QLatin1Char('/')))
        return std::nullopt;
    return folder;
}

// The layout is 8 bytes of magic, a 32-bit little-endian unpacked size, then one LZ4 block holding
// JSON.
std::optional<QStringList> BrowserSessions::sessionTabs(const QByteArray &file) {
    // The length is given because the magic ends in a zero byte, which a plain C string would
    // drop.
    static const QByteArray magic("mozLz40\0", 8);
    if (file.size() < 12 || !file.startsWith(magic) || file.size() > maxFileBytes) return std::nullopt;
    const quint32 size = qFromLittleEndian<quint32>(file.constData() + 8);
    // The size comes from the file, so it is checked before it decides how much memory is
    // allocated.
    if (size == 0 || size > maxSessionBytes) return std::nullopt;
    QByteArray json(qsizetype(size), Qt::Uninitialized);
    const int n = LZ4_decompress_safe(file.constData() + 12, json.data(), int(file.size() - 12), int(size));
    // A negative n means broken data and a smaller one a wrong size in the header; either way part
    // of the buffer would be uninitialized.
    if (n != int(size)) return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    QStringList tabs;
    for (const QJsonValue &window : doc.object().value(QLatin1String("windows")).toArray())
        for (const QJsonValue &tab : window.toObject().value(QLatin1String("tabs")).toArray()) {
            const QJsonArray entries = tab.toObject().value(QLatin1String("entries")).toArray();
            if (entries.isEmpty()) continue;
            // index counts from 1 and names the page the tab shows.
            const qint64 index = tab.toObject().value(QLatin1String("index")).toInteger(entries.size());
            // For three entries, index 2 reads position 1, while 0 is raised to 1 and 9 lowered to
            // 3. A missing index defaults to the count and so to the last entry.
            const QJsonValue entry = entries.at(std::clamp<qint64>(index, 1, entries.size()) - 1);
            const QString url = entry.toObject().value(QLatin1String("url")).toString();
            if (!url.isEmpty()) tabs << url;
            // At the limit the pages found so far are returned, not an error.
            if (tabs.size() >= maxTabs) return tabs;
        }
    return tabs;
}

// The file is a log of commands, not a snapshot, so it is replayed from the start: later commands
// overwrite or remove what earlier ones recorded, and the open tabs are what is left at the end.
std::optional<QStringList> BrowserSessions::chromiumTabs(const QByteArray &file) {
    // Command ids of the session service.
    constexpr quint8 setTabWindow = 0, setTabIndexInWindow = 2, updateTabNavigation = 6, setSelectedNavigationIndex = 7,
                     tabClosed = 16, windowClosed = 17;
    if (file.size() < 8 || !file.startsWith("SNSS") || file.size() > maxFileBytes) return std::nullopt;
    const qint32 version = qFromLittleEndian<qint32>(file.constData() + 4);
    if (version < 1 || version > 3) return std::nullopt;
    struct Tab {
        qint32 window = 0;
        qint32 index = 0;
        // Matches no recorded page by default, so a tab without a selection command shows its last
        // page.
        qint32 selected = -1;
        // Recording an index again replaces its address, as when a tab goes to a new page from an
        // earlier point in its history.
        QMap<qint32, QString> pages; // by navigation index
        qsizetype seen = 0;
    };
    QHash<qint32, Tab> tabs;
    QList<qint32> windows; // in order of first mention
    QSet<qint32> closedWindows;
    qsizetype order = 0;
    // Finds or creates a tab's record, since commands about a tab may come in any order. The
    // reference is good until the next insertion, so it is used at once.
    const auto tab = [&](qint32 id) -> Tab & {
        auto it = tabs.find(id);
        if (it == tabs.end()) {
            // Past the limit new ids share the record under -1, so the hash stops growing while
            // the remaining commands are still read. That record is removed before the results are
            // gathered.
            if (tabs.size() >= maxTabs) return tabs[-1]; // a sink for the excess
            it = tabs.insert(id, Tab{});
            it->seen = order++;
        }
        return *it;
    };
    qsizetype at = 8;
    while (at + 2 <= file.size()) {
        const quint16 size = qFromLittleEndian<quint16>(file.constData() + at);
        at += 2;
        // The size counts the id byte and the payload, so 9 means an id and 8 bytes. Zero would
        // leave no id to read, and a command cut off by the end of the file makes the whole file
        // count as damaged.
        if (size == 0 || at + size > file.size()) return std::nullopt;
        const quint8 id = quint8(file.at(at));
        const QByteArrayView payload(file.constData() + at + 1, size - 1);
        at += size;
        // Reads the n-th 32-bit field: field(1) needs at least 8 bytes of payload.
        const auto field = [&](int n) -> std::optional<qint32> {
            if (payload.size() < (n + 1) * 4) return std::nullopt;
            return qFromLittleEndian<qint32>(payload.data() + n * 4);
        };
        if (id == setTabWindow || id == setTabIndexInWindow || id == setSelectedNavigationIndex) {
            const std::optional<qint32> first = field(0), second = field(1);
            if (!first || !second) return std::nullopt;
            // This command has the window first and the tab second; the other two start with the
            // tab.
            if (id == setTabWindow) {
                tab(*second).window = *first;
                if (!windows.contains(*first)) windows << *first;
            } else if (id == setTabIndexInWindow) {
                tab(*first).index = *second;
            } else {
                tab(*first).selected = *second;
            }
        } else if (id == updateTabNavigation) {
            // A pickle: its payload size, then tab id, navigation index, address.
            PickleReader pickle(payload.size() >= 4 ? payload.sliced(4) : QByteArrayView());
            // The order of these reads is the order of the fields in the data; each one moves the
            // reader on.
            const std::optional<qint32> tabID = pickle.integer(), index = pickle.integer();
            const std::optional<QByteArray> url = pickle.string();
            if (!tabID || !index || !url) return std::nullopt;
            tab(*tabID).pages.insert(*index, QString::fromUtf8(*url));
        } else if (id == tabClosed) {
            // A close command that is too short is ignored, unlike the commands above, where it
            // rejects the file.
            if (const std::optional<qint32> closed = field(0)) tabs.remove(*closed);
        } else if (id == windowClosed) {
            // Windows are just noted here and filtered at the end, by the window each tab was last
            // put in. A tab moved out of a window that closed is therefore kept.
            if (const std::optional<qint32> closed = field(0)) closedWindows.insert(*closed);
        }
    }
    tabs.remove(-1);
    // Points into tabs, which must not change until the pages have been collected.
    QList<const Tab *> open;
    // Leaving out tabs without pages is also what permits the pages.last() call below, which runs
    // even when the selected page exists.
    for (const Tab &t : std::as_const(tabs))
        if (!t.pages.isEmpty() && !closedWindows.contains(t.window)) open << &t;
    // A window that was never mentioned has position -1 and sorts first. seen differs for every
    // tab, so the result does not depend on the hash's iteration order.
    std::sort(open.begin(), open.end(), [&](const Tab *a, const Tab *b) {
        const qsizetype wa = windows.indexOf(a->window), wb = windows.indexOf(b->window);
        if (wa != wb) return wa < wb;
        if (a->index != b->index) return a->index < b->index;
        return a->seen < b->seen;
    });
    QStringList pages;
    for (const Tab *t : std::as_const(open)) {
        // The selected page, else the last one recorded.
        const QString page = t->pages.value(t->selected, t->pages.last());
        if (!page.isEmpty()) pages << page;
    }
    return pages;
}

QStringList BrowserSessions::chromiumProfiles(const QByteArray &localState) {
    QStringList names;
    // Missing or broken JSON turns into an empty object here, which leads to "Default" below.
    const QJsonObject profile = QJsonDocument::fromJson(localState).object().value(QLatin1String("profile")).toObject();
    const auto take = [&](const QJsonValue &v) {
        // A value that is not a string becomes empty and is dropped.
        const QString name = v.toString();
        // One folder of the user-data folder, nothing that climbs out of it.
        if (name.isEmpty() || name.size() > 255 || name.contains(QLatin1Char('/')) || name == QLatin1String(".") ||
            name == QLatin1String("..") || name.contains(QChar(0)) || names.contains(name) ||
            names.size() >= maxProfiles)
            return;
        names << name;
    };
    // The profiles open when the browser last ran, else the one used last.
    for (const QJsonValue &v : profile.value(QLatin1String("last_active_profiles")).toArray())
        take(v);
    if (names.isEmpty()) take(profile.value(QLatin1String("last_used")));
    if (names.isEmpty()) names << QStringLiteral("Default");
    return names;
}

QStringList BrowserSessions::chromiumSessions(const QString &bundleID) const {
    const ChromiumRoot root = chromiumRoot(bundleID);
    if (root.folder.isEmpty()) return {};
    const QDir data(rootPath(root.folder));
    // The empty name stands for the user-data folder itself, used when the browser has no profile
    // folders.
    QStringList profiles{QString()};
    if (root.profiles) {
        const std::optional<QByteArray> localState =
            readRegularFile(data.filePath(QStringLiteral("Local State")), nullptr, maxLocalStateBytes);
        profiles = chromiumProfiles(localState.value_or(QByteArray()));
    }
    QStringList found;
    for (const QString &profile : std::as_const(profiles)) {
        const QDir sessions(
            data.filePath(profile.isEmpty() ? QStringLiteral("Sessions") : profile + QStringLiteral("/Sessions")));
        // Named Session_<time>; the newest is the one in use.
        const QStringList files = sessions.entryList({QStringLiteral("Session_*")}, QDir::Files, QDir::Name);
        QString newest;
        qint64 newestTime = -1;
        for (const QString &name : files) {
            bool ok = false;
            // Skips the 8 characters of "Session_" and compares as numbers: by name "Session_10"
            // sorts before "Session_9", though 10 is the later time. Names without a plain number
            // after the prefix are passed over.
            const qint64 time = name.mid(8).toLongLong(&ok);
            if (ok && time > newestTime) {
                newestTime = time;
                newest = name;
            }
        }
        // A profile without a session file adds nothing, so the result can be shorter than the
        // list of profiles.
        if (!newest.isEmpty()) found << sessions.filePath(newest);
    }
    return found;
}

QCoro::Task<std::optional<QStringList>> BrowserSessions::openTabs(QString bundleID) {
    if (!chromiumRoot(bundleID).folder.isEmpty()) {
        // Every profile that was open: their windows are all on the desk.
        std::optional<QStringList> tabs;
        for (const QString &session : chromiumSessions(bundleID)) {
            const std::optional<QByteArray> file = readRegularFile(session, nullptr, maxFileBytes);
            const std::optional<QStringList> read = file ? chromiumTabs(*file) : std::nullopt;
            // One unreadable or damaged session does not spoil the others. tabs stays none unless
            // at least one was read, so "nothing known" differs from "no pages open".
            if (!read) continue;
            tabs = tabs.value_or(QStringList()) + *read;
            // The limit holds for the profiles together, since each log may come close to it
            // alone.
            if (tabs->size() >= maxTabs) {
                tabs->resize(maxTabs);
                break;
            }
        }
        co_return tabs;
    }
    const std::optional<QString> folder = profileFolder(bundleID);
    if (!folder) co_return std::nullopt;
    const std::optional<QByteArray> file = readRegularFile(
        QDir(*folder).filePath(QStringLiteral("sessionstore-backups/recovery.jsonlz4")), nullptr, maxFileBytes);
    if (!file) co_return std::nullopt;
    co_return sessionTabs(*file);
}

QCoro::Task<std::optional<QStringList>> BrowserSessions::quitTabs(QString bundleID) {
    // Chromium ids get no folder here and go to openTabs, which reads the same session files
    // before and after a quit.
    const std::optional<QString> folder =
        chromiumRoot(bundleID).folder.isEmpty() ? profileFolder(bundleID) : std::nullopt;
    if (!folder) co_return co_await openTabs(bundleID);
    // The running session is written every 15 s, so it can miss the last
    // tabs; a clean quit writes them all to the profile folder and removes
    // it. The previous quit's file stays there while the browser runs.
    const QDir profile(*folder);
    const QFileInfo running(profile.filePath(QStringLiteral("sessionstore-backups/recovery.jsonlz4")));
    const QFileInfo quit(profile.filePath(QStringLiteral("sessionstore.jsonlz4")));
    // The quit file counts when it is strictly newer than the running one or the running one is
    // gone. With yesterday's quit file beside a recovery file from today, openTabs reads the
    // recovery file.
    if (!quit.exists() || (running.exists() && running.lastModified() >= quit.lastModified()))
        co_return co_await openTabs(bundleID);
    const std::optional<QByteArray> file = readRegularFile(quit.filePath(), nullptr, maxFileBytes);
    if (!file) co_return std::nullopt;
    co_return sessionTabs(*file);
}

QCoro::Task<bool> BrowserSessions::open(QString bundleID, QStringList addresses) {
    const std::optional<x11::DesktopEntry> entry = opener_.entry(bundleID);
    // An empty list reports failure without starting the browser.
    if (!entry || addresses.isEmpty()) co_return false;
    // Firefox and Chromium take every address in one start, whatever their
    // entry says; one start per address races the first start's window and
    // loses pages.
    if (!profileRoots(bundleID).isEmpty() || !chromiumRoot(bundleID).folder.isEmpty())
        co_return opener_.openAllWith(bundleID, addresses);
    // These field codes accept a list, so a single start takes all the addresses.
    if (entry->exec.contains(QLatin1String("%U")) || entry->exec.contains(QLatin1String("%F")))
        co_return opener_.openWith(bundleID, addresses);
    // Any other entry that takes one address per start is started once per address.
    bool all = true;
    for (const QString &a : std::as_const(addresses))
        all = opener_.openWith(bundleID, {a}) && all;
    co_return all;
}

} // namespace tw::linux_desk
