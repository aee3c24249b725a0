#include "Settings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace tw {

namespace {

QJsonValue encode(const SettingValue &v) {
    QJsonObject o;
    std::visit(
        [&o](const auto &x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, bool>)
                o.insert("bool", x);
            else if constexpr (std::is_same_v<T, qint64>)
                o.insert("int", QString::number(x));
            else if constexpr (std::is_same_v<T, double>)
                o.insert("double", x);
            else if constexpr (std::is_same_v<T, QString>)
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

std::optional<SettingValue> decode(const QJsonValue &j) {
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
    if (tag == "text" && v.isString()) return SettingValue(v.toString());
    if (tag == "list" && v.isArray()) {
        QStringList list;
        for (const auto &item : v.toArray()) {
            if (!item.isString()) return std::nullopt;
            list << item.toString();
        }
        return SettingValue(list);
    }
    if (tag == "data" && v.isString()) return SettingValue(QByteArray::fromBase64(v.toString().toLatin1()));
    if (tag == "dictionary" && v.isObject()) return SettingValue(v.toObject().toVariantMap());
    return std::nullopt;
}

template <typename T> std::optional<T> as(const std::optional<SettingValue> &v) {
    if (!v) return std::nullopt;
    if (const T *x = std::get_if<T>(&*v)) return *x;
    return std::nullopt;
}

} // namespace

Settings::Settings(QObject *parent) : QObject(parent) {}

Settings::Settings(const QString &filePath, QObject *parent) : QObject(parent), filePath_(filePath) { load(); }

std::optional<SettingValue> Settings::value(const QString &key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return *it;
}

std::optional<bool> Settings::boolValue(const QString &key) const { return as<bool>(value(key)); }
std::optional<qint64> Settings::intValue(const QString &key) const { return as<qint64>(value(key)); }
std::optional<double> Settings::doubleValue(const QString &key) const {
    if (auto i = intValue(key)) return double(*i);
    return as<double>(value(key));
}
std::optional<QString> Settings::text(const QString &key) const { return as<QString>(value(key)); }
std::optional<QStringList> Settings::textList(const QString &key) const { return as<QStringList>(value(key)); }
std::optional<QByteArray> Settings::data(const QString &key) const { return as<QByteArray>(value(key)); }
std::optional<QVariantMap> Settings::dictionary(const QString &key) const { return as<QVariantMap>(value(key)); }

void Settings::set(const QString &key, const SettingValue &value) {
    values_.insert(key, value);
    save();
    emit changed(key);
}

void Settings::remove(const QString &key) {
    if (values_.remove(key) == 0) return;
    save();
    emit changed(key);
}

std::optional<SettingValue> Settings::systemValue(const QString &domain, const QString &key) const {
    auto d = system_.find(domain);
    if (d == system_.end()) return std::nullopt;
    auto it = d->find(key);
    if (it == d->end()) return std::nullopt;
    return *it;
}

void Settings::setSystemValue(const QString &domain, const QString &key, const SettingValue &value) {
    system_[domain].insert(key, value);
}

void Settings::removeSystemValue(const QString &domain, const QString &key) { system_[domain].remove(key); }

void Settings::load() {
    QFile file(filePath_);
    if (!file.exists()) return;
    if (!file.open(QIODevice::ReadOnly)) {
        loadProblem_ = tr("The settings file could not be read; defaults are used and the file is left as it is.");
        filePath_.clear(); // never overwrite what could not be read
        return;
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    file.close();
    if (error.error != QJsonParseError::NoError || !doc.isObject() || !doc.object().value("values").isObject()) {
        const QString aside =
            filePath_ + ".damaged-" + QDateTime::currentDateTimeUtc().toString("yyyyMMdd'T'HHmmss'Z'");
        if (QFile::rename(filePath_, aside)) {
            loadProblem_ = tr("The settings file was damaged; it was kept as %1 and defaults are used.")
                               .arg(QFileInfo(aside).fileName());
        } else {
            loadProblem_ = tr("The settings file is damaged and could not be moved aside; changes are not saved.");
            filePath_.clear();
        }
        return;
    }
    const QJsonObject values = doc.object().value("values").toObject();
    for (auto it = values.begin(); it != values.end(); ++it) {
        // A single value that cannot be read is dropped; the rest stand.
        if (auto v = decode(it.value())) values_.insert(it.key(), *v);
    }
}

void Settings::save() {
    if (filePath_.isEmpty()) return;
    QJsonObject values;
    for (auto it = values_.begin(); it != values_.end(); ++it)
        values.insert(it.key(), encode(it.value()));
    QJsonObject root{{"version", 1}, {"values", values}};
    QDir().mkpath(QFileInfo(filePath_).absolutePath());
    QSaveFile file(filePath_);
    if (file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(root).toJson(QJsonDocument::Indented)) >= 0 &&
        file.commit()) {
        saveProblem_.clear();
    } else {
        saveProblem_ = tr("Settings could not be saved to %1.").arg(filePath_);
    }
}

} // namespace tw
