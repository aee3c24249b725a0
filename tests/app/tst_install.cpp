// The install step: `cmake --install` into a scratch prefix puts the program,
// its desktop entry and its Scene file type where the desk finds them, and
// the desk's own tools accept both.

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct Run {
    int code = -1;
    QString output;
};

Run run(const QString &program, const QStringList &arguments,
        const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    Run r;
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.output = QString::fromLocal8Bit(p.readAll());
    return r;
}

// The values of one key of the [Desktop Entry] group.
QString entryValue(const QString &text, const QString &key) {
    const QRegularExpression line(QStringLiteral("^%1=(.*)$").arg(QRegularExpression::escape(key)),
                                  QRegularExpression::MultilineOption);
    return line.match(text).captured(1);
}

} // namespace

class TestInstall : public QObject {
    Q_OBJECT

private:
    QTemporaryDir prefix_;
    QString path(const QString &relative) const { return prefix_.filePath(relative); }

private slots:
    void initTestCase() {
        QVERIFY(prefix_.isValid());
        const Run install =
            run(QStringLiteral(CMAKE_COMMAND), {QStringLiteral("--install"), QStringLiteral(TIDEWELL_BUILD_DIR),
                                                QStringLiteral("--prefix"), prefix_.path()});
        QVERIFY2(install.code == 0, qPrintable(install.output));
    }

    void programIsInstalled() {
        const QFileInfo program(path(QStringLiteral("bin/tidewell")));
        QVERIFY(program.isFile());
        QVERIFY(program.isExecutable());
    }

    // The entry opens links and Scene files with the program, and the type it
    // names is the one the MIME package declares.
    void desktopEntry() {
        const QString file = path(QStringLiteral("share/applications/tidewell.desktop"));
        QFile entry(file);
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(entry.readAll());
        QCOMPARE(entryValue(text, QStringLiteral("Exec")), QStringLiteral("tidewell %U"));
        const QStringList types = entryValue(text, QStringLiteral("MimeType")).split(';', Qt::SkipEmptyParts);
        QCOMPARE(types, (QStringList{"x-scheme-handler/tidewell", "application/x-tidewell-scene"}));
        // Launchers find the icon it names in the hicolor theme.
        QCOMPARE(entryValue(text, QStringLiteral("Icon")), QStringLiteral("tidewell"));
        QVERIFY(QImage(path(QStringLiteral("share/icons/hicolor/scalable/apps/tidewell.svg"))).width() > 0);

        const QString validate = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        if (validate.isEmpty()) QSKIP("desktop-file-validate is not installed (scripts/setup installs it)");
        const Run checked = run(validate, {file});
        QVERIFY2(checked.code == 0 && checked.output.trimmed().isEmpty(), qPrintable(checked.output));
    }

    // shared-mime-info takes the package and maps "*.tidewell" to the type.
    void sceneFileType() {
        const QString file = path(QStringLiteral("share/mime/packages/tidewell.xml"));
        QFile package(file);
        QVERIFY(package.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&package);
        QString type, glob;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml.name() == QLatin1String("mime-type"))
                type = xml.attributes().value(QLatin1String("type")).toString();
            else if (xml.name() == QLatin1String("glob"))
                glob = xml.attributes().value(QLatin1String("pattern")).toString();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(type, QStringLiteral("application/x-tidewell-scene"));
        QCOMPARE(glob, QStringLiteral("*.tidewell"));

        const QString update = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
        if (update.isEmpty()) QSKIP("update-mime-database is not installed (scripts/setup installs it)");
        // As the desk would see the prefix (else the tool says it is not searched).
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_DIRS"), path(QStringLiteral("share")));
        const Run built = run(update, {path(QStringLiteral("share/mime"))}, env);
        QVERIFY2(built.code == 0 && built.output.trimmed().isEmpty(), qPrintable(built.output));
        QFile globs(path(QStringLiteral("share/mime/globs2")));
        QVERIFY(globs.open(QIODevice::ReadOnly));
        QVERIFY(
            QString::fromUtf8(globs.readAll()).contains(QStringLiteral(":application/x-tidewell-scene:*.tidewell")));
    }
};

QTEST_MAIN(TestInstall)
#include "tst_install.moc"
