// Two running copies sharing one Scenes file (two sessions of one user), each
// adding, editing and deleting Scenes at random: nothing either saved is lost.
// Real processes on the real file system; each reports the changes that took,
// timed, and the file must hold every Scene's last saved version or none when
// a deletion came last.
#include "model/SceneStore.h"

#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace tw;

namespace {
struct Change {
    QString kind; // add, update, remove
    QString note; // the version written; "-" for a removal
    qint64 start = 0;
    qint64 end = 0;
};

// Changes by Scene id, from both writers' reports.
QHash<QUuid, QList<Change>> parse(const QList<QByteArray> &reports) {
    QHash<QUuid, QList<Change>> changes;
    for (const QByteArray &report : reports)
        for (const QByteArray &line : report.split('\n')) {
            const QList<QByteArray> f = line.split(' ');
            if (f.size() != 5) continue;
            changes[QUuid(QString::fromLatin1(f[1]))].append(
                {QString::fromLatin1(f[0]), QString::fromUtf8(f[2]), f[3].toLongLong(), f[4].toLongLong()});
        }
    return changes;
}

// A change that may have been the last one saved: none began after it ended.
bool mayBeLast(const Change &c, const QList<Change> &all) {
    return std::none_of(all.begin(), all.end(), [&](const Change &o) { return o.start > c.end; });
}
} // namespace

class TestTwoWriters : public QObject {
    Q_OBJECT
private slots:
    void randomChangesLoseNothing() {
        QTemporaryDir dir;
        const int seconds = qEnvironmentVariableIntValue("TW_TWO_WRITERS_SECONDS") > 0
                                ? qEnvironmentVariableIntValue("TW_TWO_WRITERS_SECONDS")
                                : 30;
        QList<QProcess *> writers;
        for (const QString &name : {QStringLiteral("A"), QStringLiteral("B")}) {
            auto *p = new QProcess(this);
            p->setProcessChannelMode(QProcess::SeparateChannels);
            p->start(QStringLiteral(SCENEWRITER), {dir.path(), name, QString::number(seconds),
                                                   QString::number(QRandomGenerator::global()->generate())});
            QVERIFY(p->waitForStarted());
            writers << p;
        }
        QList<QByteArray> reports;
        for (QProcess *p : writers) {
            QVERIFY(p->waitForFinished((seconds + 60) * 1000));
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            const QByteArray errors = p->readAllStandardError();
            QVERIFY2(p->exitCode() == 0, errors.constData()); // a sanitizer report makes it non-zero
            qInfo("%s", errors.trimmed().constData());
            reports << p->readAllStandardOutput();
        }

        const QList<DeskScene> stored = SceneStore(dir.filePath("scenes.json")).load();
        QHash<QUuid, QString> final;
        for (const DeskScene &s : stored)
            final.insert(s.id, s.note.value_or(QString()));
        const QHash<QUuid, QList<Change>> changes = parse(reports);

        int kept = 0, deleted = 0, lost = 0, both = 0;
        for (auto it = changes.begin(); it != changes.end(); ++it) {
            const QList<Change> &all = it.value();
            QSet<QChar> by;
            for (const Change &c : all)
                if (c.kind != u"remove") by.insert(c.note.front());
            both += by.size() > 1;
            bool fine = false;
            if (final.contains(it.key())) {
                // Its version is one that was saved, and none was saved after it for sure.
                for (const Change &c : all)
                    fine = fine || (c.kind != u"remove" && c.note == final.value(it.key()) && mayBeLast(c, all));
                kept += fine;
            } else {
                for (const Change &c : all)
                    fine = fine || (c.kind == u"remove" && mayBeLast(c, all));
                deleted += fine;
            }
            if (!fine) {
                ++lost;
                qWarning("lost: %s, stored as %s", qPrintable(it.key().toString()),
                         final.contains(it.key()) ? qPrintable(final.value(it.key())) : "nothing");
            }
        }
        for (const QUuid &id : final.keys())
            QVERIFY2(changes.contains(id), "a Scene nobody saved");
        qInfo("%lld Scenes: %d kept at their last version, %d deleted, %d lost; %d changed by both writers",
              static_cast<long long>(changes.size()), kept, deleted, lost, both);
        QCOMPARE(lost, 0);
        QVERIFY2(both > 0, "the writers never changed the same Scene");
    }
};

QTEST_GUILESS_MAIN(TestTwoWriters)
#include "tst_twowriters.moc"
