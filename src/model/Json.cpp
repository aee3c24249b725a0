/*
 * Checks and converts JSON values for the model's readers and writers, reporting failures as a
 * JsonError with a readable sentence. A reader usually starts with parseObject, fetches a member
 * with required or optional, and passes it to the function for the type it expects, with a phrase
 * naming the owner for the message. The type is checked before converting, because Qt's own
 * conversions quietly give a default for a value of the wrong type. Writing goes the other way,
 * through finite and rect to write.
 */
#include "model/Json.h"

#include "platform/Files.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>
#include <limits>

namespace tw::json {

namespace {
// toStdString gives UTF-8, so whoever shows what() should read it back as UTF-8, as
// QString::fromStdString does.
[[noreturn]] void fail(const QString &message) { throw JsonError(message.toStdString()); }

QString typeName(const QJsonValue &value) {
    switch (value.type()) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return QStringLiteral("a truth value");
    case QJsonValue::Double:
        return QStringLiteral("a number");
    case QJsonValue::String:
        return QStringLiteral("text");
    case QJsonValue::Array:
        return QStringLiteral("a list");
    case QJsonValue::Object:
        return QStringLiteral("an object");
    case QJsonValue::Undefined:
        break;
    }
    // Reached for an undefined value, which is what Qt gives for a member or list item that does
    // not exist.
    return QStringLiteral("nothing");
}

[[noreturn]] void wrongType(const QJsonValue &value, const QString &what, const char *expected) {
    // For a tiling member holding "yes" this reads: Display settings should be a truth value but
    // is text.
    fail(QStringLiteral("%1 should be %2 but is %3.").arg(what, QLatin1String(expected), typeName(value)));
}
} // namespace

QJsonValue required(const QJsonObject &object, const QString &key) {
    const QJsonValue value = object.value(key);
    // An explicit null counts as missing here and in optional, so null never reaches the typed
    // readers by way of either.
    if (value.isUndefined() || value.isNull()) fail(QStringLiteral("The member \"%1\" is missing.").arg(key));
    return value;
}

std::optional<QJsonValue> optional(const QJsonObject &object, const QString &key) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull()) return std::nullopt;
    return value;
}

QJsonObject object(const QJsonValue &value, const QString &what) {
    if (!value.isObject()) wrongType(value, what, "an object");
    return value.toObject();
}

QJsonArray array(const QJsonValue &value, const QString &what) {
    if (!value.isArray()) wrongType(value, what, "a list");
    return value.toArray();
}

QString text(const QJsonValue &value, const QString &what) {
    if (!value.isString()) wrongType(value, what, "text");
    return value.toString();
}

bool boolean(const QJsonValue &value, const QString &what) {
    // Nothing is coerced: 1 and "true" both fail.
    if (!value.isBool()) wrongType(value, what, "a truth value");
    return value.toBool();
}

double number(const QJsonValue &value, const QString &what) {
    if (!value.isDouble()) wrongType(value, what, "a number");
    // A literal too large for a double reads as infinite.
    if (!std::isfinite(value.toDouble())) fail(QStringLiteral("%1 is not a finite number.").arg(what));
    return value.toDouble();
}

qint64 integer(const QJsonValue &value, const QString &what) {
    if (!value.isDouble()) wrongType(value, what, "a whole number");
    // toInteger gives the default for anything that is not a whole qint64.
    const qint64 a = value.toInteger(0);
    // Two different defaults tell a failed conversion from a real 0 or 1: 2.5 gives 0 and then 1,
    // which differ, while a stored 0 gives 0 both times.
    const qint64 b = value.toInteger(1);
    if (a != b) fail(QStringLiteral("%1 should be a whole number.").arg(what));
    return a;
}

QStringList textList(const QJsonValue &value, const QString &what) {
    QStringList out;
    const QJsonArray items = array(value, what);
    out.reserve(items.size());
    for (const QJsonValue &item : items)
        out.append(text(item, what));
    return out;
}

QJsonValue finite(double value, const QString &what) {
    // Checked before writing, since Qt writes a number that is not finite as null, which required
    // would later report as a missing member.
    if (!std::isfinite(value)) fail(QStringLiteral("%1 is not a finite number.").arg(what));
    return QJsonValue(value);
}

QJsonArray rect(const QRectF &r) {
    const QString what = QStringLiteral("A rectangle");
    return QJsonArray{QJsonArray{finite(r.x(), what), finite(r.y(), what)},
                      QJsonArray{finite(r.width(), what), finite(r.height(), what)}};
}

QRectF rectFrom(const QJsonValue &value, const QString &what) {
    const QJsonArray outer = array(value, what);
    // The lengths must match exactly, so extra numbers are refused as well as missing ones. The
    // sign of the width and height is not checked.
    if (outer.size() != 2) fail(QStringLiteral("%1 should be [[x, y], [width, height]].").arg(what));
    const QJsonArray origin = array(outer.at(0), what);
    const QJsonArray size = array(outer.at(1), what);
    if (origin.size() != 2 || size.size() != 2)
        fail(QStringLiteral("%1 should be [[x, y], [width, height]].").arg(what));
    return QRectF(number(origin.at(0), what), number(origin.at(1), what), number(size.at(0), what),
                  number(size.at(1), what));
}

QJsonObject parseObject(const QByteArray &bytes) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        fail(QStringLiteral("The data isn't valid JSON (%1 at offset %2).").arg(error.errorString()).arg(error.offset));
    // A top-level list is valid JSON but is refused here.
    if (!doc.isObject()) fail(QStringLiteral("The data isn't a JSON object."));
    // This looks at the raw bytes because a QJsonObject holds one value per name: once parsed, a
    // repeated member has already lost one of its values without a trace.
    if (const std::optional<QString> name = duplicateJsonMember(bytes))
        fail(QStringLiteral("The member \"%1\" appears twice in one object.").arg(*name));
    return doc.object();
}

QByteArray write(const QJsonObject &object) {
    // QJsonObject keeps its members sorted by name. Outside strings JSON has no
    // "/", so escaping every one only touches string contents.
    // Compact: indenting made a large library several times its size.
    QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Compact);
    // A JSON reader takes "\/" and "/" as the same character, so "a/b" reads back unchanged.
    bytes.replace("/", "\\/");
    return bytes;
}

} // namespace tw::json
