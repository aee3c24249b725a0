#include "platform/SettingsFile.h"

#include "platform/Files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

namespace tw {

QJsonValue SettingsFile::encodeValue(const SettingValue &v) {
    QJsonObject o;
    std::visit(
        [&o](const auto &x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, bool>)
                o.insert("bool", x);
            else if constexpr (std::is_same_v<T, qint64>)
                o.insert("int", QString::number(x));
            else if constexpr (std::is_same_v<T, double>) {
                // JSON has no NaN or infinity (they would be written as null).
                if (std::isnan(x))
                    o.insert("double", QStringLiteral("nan"));
                else if (std::isinf(x))
                    o.insert("double", x > 0 ? QStringLiteral("inf") : QStringLiteral("-inf"));
                else
                    o.insert("double", x);
            } else if constexpr (std::is_same_v<T, QString>)
                o.insert("text", x);
            else if constexpr (std::is_same_v<T, QStringList>)
                o.insert("list", QJsonArray::fromStringList(x));
            else if constexpr (std::is_same_v<T, QByteArray>)
                o.insert("data", QString::fromLatin1(x.toBase64()));
            else
                o.insert("dictionary", QJsonObject::fromVariantMap(x));
        },
        v);
    return o;
}

std::optional<SettingValue> SettingsFile::decodeValue(const QJsonValue &j) {
    if (!j.isObject()) return std::nullopt;
    const QJsonObject o = j.toObject();
    if (o.size() != 1) return std::nullopt;
    const QString tag = o.begin().key();
    const QJsonValue v = o.begin().value();
    if (tag == "bool" && v.isBool()) return SettingValue(v.toBool());
    if (tag == "int" && v.isString()) {
        bool ok = false;
        const qint64 n = v.toString().toLongLong(&ok);
        if (ok) return SettingValue(n);
    }
    if (tag == "double" && v.isDouble()) return SettingValue(v.toDouble());
    if (tag == "double" && v.isString()) {
        const QString s = v.toString();
        if (s == u"nan") return SettingValue(std::numeric_limits<double>::quiet_NaN());
        if (s == u"inf") return SettingValue(std::numeric_limits<double>::infinity());
        if (s == u"-inf") return SettingValue(-std::numeric_limits<double>::infinity());
    }
    if (tag == "text" && v.isString()) return SettingValue(v.toString());
    if (tag == "list" && v.isArray()) {
        QStringList list;
        for (const auto &item : v.toArray()) {
            if (!item.isString()) return std::nullopt;
            list << item.toString();
        }
        return SettingValue(list);
    }
    if (tag == "data" && v.isString()) {
        const auto data =
            QByteArray::fromBase64Encoding(v.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (data) return SettingValue(*data);
    }
    if (tag == "dictionary" && v.isObject()) return SettingValue(v.toObject().toVariantMap());
    return std::nullopt;
}

std::optional<SettingsFile> SettingsFile::decode(const QByteArray &bytes, QString *problem) {
    const auto refuse = [&](const QString &why) -> std::optional<SettingsFile> {
        if (problem) *problem = why;
        return std::nullopt;
    };
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return refuse(
            QStringLiteral("it isn't valid JSON (%1 at offset %2)").arg(error.errorString()).arg(error.offset));
    if (!doc.isObject()) return refuse(QStringLiteral("it isn't a JSON object"));
    // The parser keeps the last of two members with one name: the first would be
    // lost at the next save.
    if (const std::optional<QString> name = duplicateJsonMember(bytes))
        return refuse(QStringLiteral("the member \"%1\" appears twice in one object").arg(*name));
    const QJsonObject root = doc.object();
    if (!root.value("values").isObject()) return refuse(QStringLiteral("it has no \"values\""));
    SettingsFile file;
    const QJsonValue version = root.value("version");
    if (!version.isUndefined()) {
        // toInteger gives the default for anything that is not a whole qint64.
        if (!version.isDouble() || version.toInteger(0) != version.toInteger(1))
            return refuse(QStringLiteral("its \"version\" isn't a whole number"));
        file.version = version.toInteger();
    }
    const QJsonObject values = root.value("values").toObject();
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (auto v = decodeValue(it.value()))
            file.values.insert(it.key(), *v);
        else
            file.undecoded.insert(it.key(), it.value());
    }
    return file;
}

QByteArray SettingsFile::encode() const {
    QJsonObject json;
    for (auto it = undecoded.begin(); it != undecoded.end(); ++it)
        json.insert(it.key(), it.value());
    for (auto it = values.begin(); it != values.end(); ++it)
        json.insert(it.key(), encodeValue(it.value()));
    return QJsonDocument(QJsonObject{{"version", version}, {"values", json}}).toJson(QJsonDocument::Indented);
}

} // namespace tw
