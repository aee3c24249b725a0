#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace tw {

// Replaces the file at `path` with `bytes` through a temporary file renamed
// over it. The rename happens only once every byte was written, flushed and
// synced; otherwise the temporary is removed and the earlier file stays as it
// was. A symbolic link keeps pointing where it did: its target is replaced.
// Nothing on success, else a sentence naming the file and the reason.
// `beforeCommit`, when set and false, abandons the write just before the
// rename, as a crash at that moment would (tests).
std::optional<QString> writeFileAtomically(const QString &path, const QByteArray &bytes,
                                           const std::function<bool()> &beforeCommit = {});

// Far above any real library or settings file, and small enough to read whole.
inline constexpr qint64 maxReadableFileSize = qint64(64) << 20;

// The bytes of a regular file (a link to one is followed) of at most `limit`
// bytes. Anything else (a folder, a FIFO, a device, a larger file) is refused
// without reading it: nothing, with a sentence in `problem`.
std::optional<QByteArray> readRegularFile(const QString &path, QString *problem, qint64 limit = maxReadableFileSize);
// The same checks, but only the first `count` bytes are read.
std::optional<QByteArray> readRegularFileStart(const QString &path, QString *problem, qint64 limit, qint64 count);

// The name that two members of one object share, first met in `bytes` (valid
// JSON), if any: the parser keeps only the last of such a pair, so a document
// holding one is refused rather than read half.
std::optional<QString> duplicateJsonMember(const QByteArray &bytes);

} // namespace tw
