#include "platform/Files.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tw {

namespace {
QString nameOf(const QString &path) { return QFileInfo(path).fileName(); }

QString cannotWrite(const QString &path, const QString &reason) {
    return QStringLiteral("“%1” couldn't be written: %2.").arg(nameOf(path), reason);
}

QString cannotRead(const QString &path, const QString &reason) {
    return QStringLiteral("“%1” couldn't be read: %2.").arg(nameOf(path), reason);
}
} // namespace

std::optional<QString> writeFileAtomically(const QString &path, const QByteArray &bytes,
                                           const std::function<bool()> &beforeCommit) {
    QSaveFile file(path);
    // Unbuffered: a buffered QSaveFile flushes inside commit() and renames
    // even when that flush failed, putting a short file over the real one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return cannotWrite(path, file.errorString());
    const auto fail = [&](const QString &reason) {
        file.cancelWriting();
        return cannotWrite(path, reason);
    };
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) return fail(file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("no space"));
        done += n;
    }
    if (!file.flush() || file.error() != QFileDevice::NoError) return fail(file.errorString());
    // Onto the disk before the rename, so a power cut leaves one whole file or the other.
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (beforeCommit && !beforeCommit()) {
        file.cancelWriting();
        return QStringLiteral("Writing “%1” was interrupted.").arg(nameOf(path));
    }
    if (!file.commit()) return cannotWrite(path, file.errorString());
    return std::nullopt;
}

std::optional<QByteArray> readRegularFile(const QString &path, QString *problem, qint64 limit) {
    return readRegularFileStart(path, problem, limit, limit);
}

std::optional<QByteArray> readRegularFileStart(const QString &path, QString *problem, qint64 limit, qint64 count) {
    const auto refuse = [&](const QString &reason) -> std::optional<QByteArray> {
        if (problem) *problem = cannotRead(path, reason);
        return std::nullopt;
    };
    // Opened without blocking, so a FIFO cannot hold the caller; checked on the
    // descriptor, so what is read is what was checked.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return refuse(QString::fromLocal8Bit(std::strerror(errno)));
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int e = errno;
        ::close(fd);
        return refuse(QString::fromLocal8Bit(std::strerror(e)));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return refuse(QStringLiteral("it isn't a regular file"));
    }
    if (st.st_size > limit) {
        ::close(fd);
        return refuse(QStringLiteral("it is larger than %1 MB").arg(limit >> 20));
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refuse(file.errorString());
    }
    // Read to the end, but never past the cap (the file may grow meanwhile).
    QByteArray bytes;
    const bool whole = count >= limit;
    bytes.reserve(qsizetype(std::min<qint64>(st.st_size, count)));
    char chunk[65536];
    for (;;) {
        if (!whole && bytes.size() >= count) break;
        const qint64 ask = whole ? qint64(sizeof chunk) : std::min<qint64>(qint64(sizeof chunk), count - bytes.size());
        const qint64 n = file.read(chunk, ask);
        if (n < 0) return refuse(file.errorString());
        if (n == 0) break;
        if (bytes.size() + n > limit) return refuse(QStringLiteral("it is larger than %1 MB").arg(limit >> 20));
        bytes.append(chunk, qsizetype(n));
    }
    return bytes;
}

std::optional<QString> duplicateJsonMember(const QByteArray &bytes) {
    // Only strings and the structure need following: the bytes are valid JSON.
    // Names are compared as they are written, escapes decoded, so "\u0061" and
    // "a" are one name; most objects are small and searched in place, a large
    // one through a set, so a long document costs time in proportion.
    struct Level {
        bool isObject;
        size_t first; // its names in `names` from here
        std::unique_ptr<QSet<QByteArrayView>> many;
    };
    constexpr size_t searchedInPlace = 16;
    std::vector<Level> levels;
    std::vector<QByteArrayView> names;
    std::vector<std::unique_ptr<QByteArray>> decoded; // keeps escaped names alive
    bool expectName = false;
    const char *p = bytes.constData();
    const char *const end = p + bytes.size();
    for (; p < end; ++p) {
        const char c = *p;
        if (c == '{' || c == '[') {
            levels.push_back({c == '{', names.size(), nullptr});
            expectName = c == '{';
        } else if (c == '}' || c == ']') {
            if (!levels.empty()) {
                names.resize(levels.back().first);
                levels.pop_back();
            }
            expectName = false;
        } else if (c == ',') {
            expectName = !levels.empty() && levels.back().isObject;
        } else if (c == '"') {
            const char *const start = ++p;
            bool escaped = false;
            while (p < end && *p != '"') {
                if (*p == '\\') {
                    escaped = true;
                    ++p;
                }
                ++p;
            }
            if (!expectName || levels.empty()) continue;
            expectName = false;
            QByteArrayView name(start, p - start);
            if (escaped) {
                const QByteArray quoted = "[\"" + name.toByteArray() + "\"]";
                decoded.push_back(
                    std::make_unique<QByteArray>(QJsonDocument::fromJson(quoted).array().at(0).toString().toUtf8()));
                name = *decoded.back();
            }
            Level &level = levels.back();
            if (level.many) {
                if (level.many->contains(name)) return QString::fromUtf8(name);
                level.many->insert(name);
                continue;
            }
            for (size_t i = level.first; i < names.size(); ++i)
                if (names[i] == name) return QString::fromUtf8(name);
            names.push_back(name);
            if (names.size() - level.first > searchedInPlace) {
                level.many =
                    std::make_unique<QSet<QByteArrayView>>(names.begin() + qsizetype(level.first), names.end());
                names.resize(level.first);
            }
        }
    }
    return std::nullopt;
}

} // namespace tw
