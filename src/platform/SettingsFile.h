#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>
#include <variant>

namespace tw {

// A stored value keeps its type: a stored bool never reads as an int.
using SettingValue = std::variant<bool, qint64, double, QString, QStringList, QByteArray, QVariantMap>;

// The settings file's bytes: {"version": 1, "values": {key: {tag: value}}}.
struct SettingsFile {
    static constexpr qint64 currentVersion = 1;

    qint64 version = currentVersion;
    QMap<QString, SettingValue> values;
    // Entries this version cannot read (a tag it does not know, a value out
    // of range), kept as they stand so a save writes them back unchanged.
    QMap<QString, QJsonValue> undecoded;

    // Nothing, with a sentence in `problem`, when the bytes are not a
    // settings file at all.
    static std::optional<SettingsFile> decode(const QByteArray &bytes, QString *problem);
    QByteArray encode() const;

    static QJsonValue encodeValue(const SettingValue &value);
    static std::optional<SettingValue> decodeValue(const QJsonValue &json);
};

} // namespace tw
