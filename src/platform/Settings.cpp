#include "Settings.h"

#include "platform/Files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tw {

namespace {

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
    undecoded_.remove(key);
    values_.insert(key, value);
    save();
    emit changed(key);
}

void Settings::remove(const QString &key) {
    if (values_.remove(key) + undecoded_.remove(key) == 0) return;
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
    const QFileInfo info(filePath_);
    if (!info.exists()) return;
    QString problem;
    const std::optional<QByteArray> bytes = readRegularFile(filePath_, &problem);
    if (!bytes) {
        loadProblem_ = tr("The settings file could not be read (%1); defaults are used and the file is left as it is.")
                           .arg(problem);
        filePath_.clear(); // never overwrite what could not be read
        return;
    }
    std::optional<SettingsFile> file = SettingsFile::decode(*bytes, &problem);
    if (!file) {
        // A link stays where it is; the file it names is what is moved aside.
        const QString damaged = info.isSymLink() ? info.canonicalFilePath() : filePath_;
        const QString stamped =
            damaged + ".damaged-" + QDateTime::currentDateTimeUtc().toString("yyyyMMdd'T'HHmmss'Z'");
        // A copy kept aside earlier in the same second keeps its name.
        QString aside = stamped;
        for (int n = 2; QFileInfo::exists(aside) && n <= 99; ++n)
            aside = stamped + '-' + QString::number(n);
        if (QFile::rename(damaged, aside)) {
            loadProblem_ = tr("The settings file was damaged (%1); it was kept as %2 and defaults are used.")
                               .arg(problem, QFileInfo(aside).fileName());
        } else {
            loadProblem_ = tr("The settings file is damaged (%1) and could not be moved aside; changes are not saved.")
                               .arg(problem);
            filePath_.clear();
        }
        return;
    }
    values_ = file->values;
    undecoded_ = file->undecoded;
    if (file->version > SettingsFile::currentVersion) {
        newerVersion_ = file->version;
        loadProblem_ = tr("The settings file was saved by a newer version of Tidewell; changes are not saved to it.");
    } else if (!undecoded_.isEmpty()) {
        loadProblem_ = tr("Some settings could not be read and are kept in the file as they are: %1.")
                           .arg(undecoded_.keys().join(QStringLiteral(", ")));
    }
}

void Settings::save() {
    if (filePath_.isEmpty()) return;
    if (newerVersion_) {
        saveProblem_ = tr("Settings are not saved: the file was saved by a newer version of Tidewell.");
        return;
    }
    SettingsFile file;
    file.values = values_;
    file.undecoded = undecoded_;
    QDir().mkpath(QFileInfo(filePath_).absolutePath());
    if (const std::optional<QString> problem = writeFileAtomically(filePath_, file.encode()))
        saveProblem_ = tr("Settings could not be saved: %1").arg(*problem);
    else
        saveProblem_.clear();
}

} // namespace tw
