#pragma once

// Scenes and folder snapshots for the tests of what the model writes.

#include "model/DeskScene.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QUuid>
#include <QtTest>

namespace tw::test {

inline DeskScene namedScene(const QString &name) {
    DeskScene s;
    s.id = QUuid::createUuid();
    s.name = name;
    s.icon = QStringLiteral("book");
    s.colour = QStringLiteral("#10B981");
    return s;
}

inline QByteArray readFile(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeFile(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Every file in the folder by name, hidden ones too; links are not followed
// (one could point at a device that never ends).
inline QMap<QString, QByteArray> snapshot(const QString &folder) {
    QMap<QString, QByteArray> files;
    for (const QFileInfo &info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
        if (!info.isSymLink()) files.insert(info.fileName(), readFile(info.filePath()));
    return files;
}

} // namespace tw::test
