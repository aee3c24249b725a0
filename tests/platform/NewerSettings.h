#pragma once

#include "platform/SettingsFile.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace tw::test {

// Writes an empty settings file of the version after this one at `path`: the
// program reads it but never writes over it, so every change it is asked to
// save fails. False when the file cannot be written.
inline bool writeNewerSettings(const QString &path) {
    const QByteArray bytes =
        R"({"version": )" + QByteArray::number(SettingsFile::currentVersion + 1) + R"(, "values": {}})";
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

} // namespace tw::test
