#pragma once

#include "platform/SettingsFile.h"

#include <QByteArray>
#include <QJsonValue>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <QFileSystemWatcher>
#include <QHash>
#include <QTimer>

#include <memory>
#include <optional>
#include <thread>

namespace tw {

// The user's settings: the application's own domain is read-write; the
// system's domains are read-only. A value of the wrong type reads as absent.
class Settings : public QObject {
    Q_OBJECT
public:
    // In memory only (tests).
    explicit Settings(QObject *parent = nullptr);
    // Backed by one JSON file, written atomically once changes pause for
    // quietMs (at most maxHoldMs after the first), off the main thread, and at
    // the latest when the object goes. A file that cannot be read is left alone
    // and one that is damaged moved aside, never replaced; entries that cannot
    // be read are written back as they stand; a file of a newer version is
    // never written. loadProblem() says so. Another running copy may share the
    // file: a write holds a lock beside it and puts only the keys changed here
    // over what is there, and the other copy's keys are taken in as they land.
    explicit Settings(const QString &filePath, QObject *parent = nullptr);
    ~Settings() override;

    static constexpr int quietMs = 300;
    static constexpr int maxHoldMs = 2000;

    std::optional<SettingValue> value(const QString &key) const;
    std::optional<bool> boolValue(const QString &key) const;
    std::optional<qint64> intValue(const QString &key) const;
    // Integers read as doubles too, as numbers do in a property list.
    std::optional<double> doubleValue(const QString &key) const;
    std::optional<QString> text(const QString &key) const;
    std::optional<QStringList> textList(const QString &key) const;
    std::optional<QByteArray> data(const QString &key) const;
    std::optional<QVariantMap> dictionary(const QString &key) const;
    bool contains(const QString &key) const { return values_.contains(key); }
    QStringList keys() const { return values_.keys(); }

    void set(const QString &key, const SettingValue &value);
    void remove(const QString &key);

    // Read-only domains of the system ("com.apple.WindowManager", ...).
    std::optional<SettingValue> systemValue(const QString &domain, const QString &key) const;
    // The desk fills these in; nothing in the program writes them otherwise.
    void setSystemValue(const QString &domain, const QString &key, const SettingValue &value);
    void removeSystemValue(const QString &domain, const QString &key);

    // Writes what is waiting now, on the calling thread.
    void flush();
    // Writes made so far (tests).
    int writeCount() const { return writes_; }

    QString filePath() const { return filePath_; }
    // A plain sentence when the file could not be read or written; empty otherwise.
    QString loadProblem() const { return loadProblem_; }
    QString saveProblem() const { return saveProblem_; }

signals:
    void changed(const QString &key);
    void saveProblemChanged();
    // Each write that failed, and the first change that cannot be written at
    // all (a newer file); what is waiting is tried again at the next change.
    void saveFailed(const QString &problem);

public:
    struct Write;

private:
    void load();
    void changedHere(const QString &key);
    void startWrite();
    void finish(const std::shared_ptr<Write> &write);
    void watch();
    void fileChanged();
    void takeIn(const SettingsFile &file);
    void setSaveProblem(const QString &problem);

    QString filePath_;
    QString loadProblem_;
    QString saveProblem_;
    QMap<QString, SettingValue> values_;
    QMap<QString, QJsonValue> undecoded_;
    std::optional<qint64> newerVersion_;
    QMap<QString, QMap<QString, SettingValue>> system_;

    // The file as last read or written here, and the keys changed here since,
    // each with the number of its latest change.
    QByteArray known_;
    QHash<QString, quint64> dirty_;
    quint64 changes_ = 0;
    QTimer quiet_;
    QTimer hold_;
    std::shared_ptr<Write> inFlight_;
    std::thread worker_;
    int writes_ = 0;
    QFileSystemWatcher *watcher_ = nullptr;
    QTimer settle_;
};

} // namespace tw
