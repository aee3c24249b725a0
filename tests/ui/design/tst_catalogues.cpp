// Every language the program offers is complete: a message left unfinished
// shows English after the relaunch, and a placeholder or tag the translation
// lost, added or changed breaks the text the view builds from it. And every
// message is filed under a context the code asks with: one filed elsewhere
// is translated in the catalogue but never reaches the screen.
#include "ui/design/Localisation.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct Message {
    QString context;
    QString source;
    QString type;      // the translation's type attribute
    QStringList forms; // one for a plain message, the plural forms for %n
};

QList<Message> readCatalogue(const QString &path, QString *error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<Message> out;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == u"context") {
                context.clear();
            } else if (name == u"name") {
                context = xml.readElementText();
            } else if (name == u"message") {
                message = Message{context, {}, {}, {}};
                numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
            } else if (name == u"source") {
                message.source = xml.readElementText();
            } else if (name == u"translation") {
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                if (!numerus) message.forms << xml.readElementText();
            } else if (name == u"numerusform") {
                message.forms << xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            out << message;
        }
    }
    if (xml.hasError()) *error = xml.errorString();
    return out;
}

// Placeholders and rich-text tags, sorted so that order may change with the
// language but the set may not.
QStringList markers(const QString &text) {
    static const QRegularExpression marker(QStringLiteral(R"(%L?\d{1,2}|%n|<[^<>]+>)"));
    QStringList out;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        out << it.next().captured().simplified();
    out.sort();
    return out;
}

// The contexts the program's sources ask with: each QML file's name (qsTr),
// each literal context (translate, QT_TRANSLATE_NOOP, qsTranslate) and each
// moc-handled class's name (tr); every class lives in namespace tw.
QSet<QString> contextsAskedFor() {
    static const QRegularExpression literal(
        QStringLiteral("(?:\\btranslate|QT_TRANSLATE_N?_?NOOP3?|qsTranslate)\\(\\s*\"([^\"]+)\""));
    static const QRegularExpression qobject(QStringLiteral("\\bclass\\s+(\\w+)[^;{]*\\{\\s*Q_"
                                                           "OBJECT\\b"));
    QSet<QString> out;
    QDirIterator it(QStringLiteral(TIDEWELL_SOURCE_DIR "/src"), {"*.cpp", "*.h", "*.qml"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        if (info.suffix() == u"qml") out.insert(info.completeBaseName());
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto m = literal.globalMatch(text); m.hasNext();)
            out.insert(m.next().captured(1));
        for (auto m = qobject.globalMatch(text); m.hasNext();)
            out.insert(QStringLiteral("tw::") + m.next().captured(1));
    }
    return out;
}

} // namespace

class TestCatalogues : public QObject {
    Q_OBJECT

private slots:
    void offeredLanguageComplete_data() {
        QTest::addColumn<QString>("language");
        for (const QString &language : tw::shippedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }

    void offeredLanguageComplete() {
        QFETCH(QString, language);
        QString error;
        const QList<Message> messages =
            readCatalogue(QStringLiteral(TIDEWELL_SOURCE_DIR "/translations/tidewell_%1.ts").arg(language), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!messages.isEmpty());

        QStringList faults;
        for (const Message &m : messages) {
            if (m.type == u"vanished" || m.type == u"obsolete") continue;
            const QString where = m.context + QStringLiteral(" \"") + m.source + QStringLiteral("\": ");
            if (m.type == u"unfinished") {
                faults << where + QStringLiteral("unfinished");
                continue;
            }
            if (m.forms.isEmpty() || m.forms.contains(QString())) {
                faults << where + QStringLiteral("empty translation or plural form");
                continue;
            }
            for (const QString &form : m.forms)
                if (markers(form) != markers(m.source))
                    faults << where + QStringLiteral("placeholders or tags differ in \"") + form + u'"';
        }
        for (const QString &fault : faults)
            qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("%1 faulty messages in %2, listed above").arg(faults.size()).arg(language)));
    }

    // lupdate files a tr() outside a moc-handled class under the namespace or
    // class around it ("tw", "tw::Sleeping"), a context no lookup uses.
    void everyContextAskedFor() {
        QString error;
        const QList<Message> messages =
            readCatalogue(QStringLiteral(TIDEWELL_SOURCE_DIR "/translations/tidewell_de.ts"), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QSet<QString> asked = contextsAskedFor();
        QVERIFY(asked.contains(QStringLiteral("Tidewell")));
        QStringList stray;
        for (const Message &m : messages)
            if (m.type != u"vanished" && m.type != u"obsolete" && !asked.contains(m.context))
                stray << m.context + QStringLiteral(" \"") + m.source + u'"';
        QVERIFY2(stray.isEmpty(), qPrintable(QStringLiteral("filed where no code asks: ") + stray.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
