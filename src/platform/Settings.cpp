#include "Settings.h"

#include "platform/Files.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>

namespace tw {

// One write of the file: what this copy holds and changed, and what came of it.
struct Settings::Write {
    QString path;
    QByteArray known;
    QMap<QString, SettingValue> values;
    QMap<QString, QJsonValue> undecoded;
    QHash<QString, quint64> changed;

    QString problem;
    QByteArray written;
    SettingsFile file;
    bool finished = false;
};

namespace {

constexpr int settingsLockWaitMs = 3000;
constexpr int settingsSettleMs = 50;

QString trSettings(const char *text) { return QCoreApplication::translate("tw::Settings", text); }

// Under the lock beside the file: what another copy wrote since this one last
// read it stays, with the keys changed here put over it. Runs on any thread.
void runWrite(Settings::Write &w) {
    QDir().mkpath(QFileInfo(w.path).absolutePath());
    QLockFile lock(w.path + QStringLiteral(".lock"));
    // Tried often: QLockFile's own wait backs off to seconds between tries.
    const QDeadlineTimer deadline(settingsLockWaitMs);
    while (!lock.tryLock(0) && lock.error() == QLockFile::LockFailedError && !deadline.hasExpired())
        QThread::msleep(2);
    if (lock.error() == QLockFile::LockFailedError) {
        w.problem = trSettings(
            QT_TRANSLATE_NOOP("tw::Settings", "Settings could not be saved: another running Tidewell is saving them."));
        return;
    }
    SettingsFile file;
    file.values = w.values;
    file.undecoded = w.undecoded;
    if (const std::optional<QByteArray> current = readRegularFile(w.path, nullptr); current && *current != w.known) {
        if (std::optional<SettingsFile> there = SettingsFile::decode(*current, nullptr)) {
            if (there->version > SettingsFile::currentVersion) {
                w.problem = trSettings(QT_TRANSLATE_NOOP(
                    "tw::Settings", "Settings are not saved: the file was saved by a newer version of Tidewell."));
                return;
            }
            file.values = there->values;
            file.undecoded = there->undecoded;
            for (auto it = w.changed.cbegin(); it != w.changed.cend(); ++it) {
                file.undecoded.remove(it.key());
                if (const auto v = w.values.constFind(it.key()); v != w.values.constEnd())
                    file.values.insert(it.key(), *v);
                else
                    file.values.remove(it.key());
            }
        }
    }
    const QByteArray bytes = file.encode();
    if (const std::optional<QString> problem = writeFileAtomically(w.path, bytes)) {
        w.problem = trSettings(QT_TRANSLATE_NOOP("tw::Settings", "Settings could not be saved: %1")).arg(*problem);
        return;
    }
    w.written = bytes;
    w.file = file;
}

template <typename T> std::optional<T> as(const std::optional<SettingValue> &v) {
    if (!v) return std::nullopt;
    if (const T *x = std::get_if<T>(&*v)) return *x;
    return std::nullopt;
}

} // namespace

Settings::Settings(QObject *parent) : QObject(parent) {}

Settings::Settings(const QString &filePath, QObject *parent) : QObject(parent), filePath_(filePath) {
    quiet_.setSingleShot(true);
    quiet_.setInterval(quietMs);
    hold_.setSingleShot(true);
    hold_.setInterval(maxHoldMs);
    settle_.setSingleShot(true);
    settle_.setInterval(settingsSettleMs);
    connect(&quiet_, &QTimer::timeout, this, &Settings::startWrite);
    connect(&hold_, &QTimer::timeout, this, &Settings::startWrite);
    connect(&settle_, &QTimer::timeout, this, &Settings::fileChanged);
    load();
    watch();
}

Settings::~Settings() {
    // Nothing here may reach a listener that is going too.
    blockSignals(true);
    flush();
}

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
    if (const auto it = values_.constFind(key); it != values_.constEnd() && *it == value) return;
    undecoded_.remove(key);
    values_.insert(key, value);
    changedHere(key);
    emit changed(key);
}

void Settings::remove(const QString &key) {
    if (values_.remove(key) + undecoded_.remove(key) == 0) return;
    changedHere(key);
    emit changed(key);
}

void Settings::changedHere(const QString &key) {
    if (filePath_.isEmpty()) return;
    if (newerVersion_) {
        const QString problem = tr("Settings are not saved: the file was saved by a newer version of Tidewell.");
        if (problem == saveProblem_) return;
        setSaveProblem(problem);
        emit saveFailed(problem);
        return;
    }
    dirty_.insert(key, ++changes_);
    quiet_.start();
    if (!hold_.isActive()) hold_.start();
}

void Settings::startWrite() {
    quiet_.stop();
    hold_.stop();
    if (dirty_.isEmpty() || filePath_.isEmpty() || newerVersion_ || inFlight_) return;
    auto write = std::make_shared<Write>(Write{filePath_, known_, values_, undecoded_, dirty_, {}, {}, {}, false});
    inFlight_ = write;
    // The fsync can take long on a busy disk: not on the main thread.
    worker_ = std::thread([this, write] {
        runWrite(*write);
        QMetaObject::invokeMethod(
            this, [this, write] { finish(write); }, Qt::QueuedConnection);
    });
}

void Settings::finish(const std::shared_ptr<Write> &write) {
    if (write->finished) return;
    write->finished = true;
    if (worker_.joinable()) worker_.join();
    inFlight_.reset();
    if (!write->problem.isEmpty()) {
        // Kept waiting: the next change or the end tries again.
        setSaveProblem(write->problem);
        emit saveFailed(write->problem);
        return;
    }
    ++writes_;
    setSaveProblem(QString());
    known_ = write->written;
    for (auto it = write->changed.cbegin(); it != write->changed.cend(); ++it)
        if (dirty_.value(it.key()) == it.value()) dirty_.remove(it.key());
    takeIn(write->file);
    // Changed again while this was written.
    if (!dirty_.isEmpty() && !quiet_.isActive()) quiet_.start();
}

void Settings::setSaveProblem(const QString &problem) {
    if (problem == saveProblem_) return;
    saveProblem_ = problem;
    emit saveProblemChanged();
}

void Settings::flush() {
    if (inFlight_) {
        worker_.join();
        // A copy: finish() lets go of inFlight_.
        const std::shared_ptr<Write> write = inFlight_;
        finish(write);
    }
    quiet_.stop();
    hold_.stop();
    if (dirty_.isEmpty() || filePath_.isEmpty() || newerVersion_) return;
    auto write = std::make_shared<Write>(Write{filePath_, known_, values_, undecoded_, dirty_, {}, {}, {}, false});
    runWrite(*write);
    finish(write);
    quiet_.stop();
}

// Keys not changed here take what the file holds.
void Settings::takeIn(const SettingsFile &file) {
    QStringList told;
    for (auto it = file.values.cbegin(); it != file.values.cend(); ++it) {
        if (dirty_.contains(it.key())) continue;
        const auto here = values_.constFind(it.key());
        if (here != values_.constEnd() && *here == *it) continue;
        values_.insert(it.key(), *it);
        undecoded_.remove(it.key());
        told << it.key();
    }
    for (auto it = file.undecoded.cbegin(); it != file.undecoded.cend(); ++it) {
        if (dirty_.contains(it.key()) || undecoded_.value(it.key()) == *it) continue;
        undecoded_.insert(it.key(), *it);
        if (values_.remove(it.key())) told << it.key();
    }
    for (const QString &key : values_.keys())
        if (!dirty_.contains(key) && !file.values.contains(key) && !file.undecoded.contains(key)) {
            values_.remove(key);
            told << key;
        }
    for (const QString &key : undecoded_.keys())
        if (!dirty_.contains(key) && !file.values.contains(key) && !file.undecoded.contains(key))
            undecoded_.remove(key);
    for (const QString &key : std::as_const(told))
        emit changed(key);
}

void Settings::watch() {
    if (filePath_.isEmpty()) return;
    if (!watcher_) {
        watcher_ = new QFileSystemWatcher(this);
        // The file is replaced by a rename, so its folder is watched as well.
        connect(watcher_, &QFileSystemWatcher::fileChanged, &settle_, qOverload<>(&QTimer::start));
        connect(watcher_, &QFileSystemWatcher::directoryChanged, &settle_, qOverload<>(&QTimer::start));
    }
    const QString folder = QFileInfo(filePath_).absolutePath();
    if (!watcher_->directories().contains(folder) && QFileInfo::exists(folder)) watcher_->addPath(folder);
    if (!watcher_->files().contains(filePath_) && QFileInfo::exists(filePath_)) watcher_->addPath(filePath_);
}

void Settings::fileChanged() {
    watch();
    if (filePath_.isEmpty() || newerVersion_) return;
    const std::optional<QByteArray> bytes = readRegularFile(filePath_, nullptr);
    if (!bytes || *bytes == known_) return;
    const std::optional<SettingsFile> file = SettingsFile::decode(*bytes, nullptr);
    // Damaged or newer: left to the next write here, which says so.
    if (!file || file->version > SettingsFile::currentVersion) return;
    known_ = *bytes;
    takeIn(*file);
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
    known_ = *bytes;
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

} // namespace tw
