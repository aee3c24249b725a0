#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace tw {

// A stored document that cannot be read: a missing required member, a wrong
// type, an unknown case name, bad syntax. what() is a plain sentence.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace json {

// Readers for one member of an object. `required` fails on missing or null;
// the optional forms give nothing for missing or null and fail on a wrong type.
QJsonValue required(const QJsonObject &object, const QString &key);
std::optional<QJsonValue> optional(const QJsonObject &object, const QString &key);

QJsonObject object(const QJsonValue &value, const QString &what);
QJsonArray array(const QJsonValue &value, const QString &what);
QString text(const QJsonValue &value, const QString &what);
bool boolean(const QJsonValue &value, const QString &what);
double number(const QJsonValue &value, const QString &what);
// A whole number in qint64's range.
qint64 integer(const QJsonValue &value, const QString &what);
QStringList textList(const QJsonValue &value, const QString &what);

// [[x, y], [width, height]]
QJsonArray rect(const QRectF &rect);
QRectF rectFrom(const QJsonValue &value, const QString &what);

// Refuses infinities and NaN, which JSON cannot hold.
QJsonValue finite(double value, const QString &what);

// The bytes as one JSON object; throws JsonError.
QJsonObject parseObject(const QByteArray &bytes);

// Compact, members sorted by name, "/" written as "\/".
QByteArray write(const QJsonObject &object);

} // namespace json
} // namespace tw
