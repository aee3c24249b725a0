// Every text the views and models can show, read from the sources the
// catalogues are made from, speaks of a Linux desk: no macOS places or things
// and no Mac key signs.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

struct SourceText {
    QString text;
    QString where;
};

// The string literal at `i` (after spaces), joined with the ones that follow
// it ("a" "b" in C++, "a" + "b" in QML); `i` moves past them. Empty when no
// literal starts there.
QString literalsAt(const QString &s, qsizetype &i) {
    QString out;
    bool any = false;
    for (;;) {
        qsizetype j = i;
        while (j < s.size() && (s[j].isSpace() || (any && s[j] == u'+')))
            ++j;
        if (j >= s.size() || s[j] != u'"') break;
        ++j;
        while (j < s.size() && s[j] != u'"') {
            if (s[j] == u'\\' && j + 1 < s.size()) {
                ++j;
                out += s[j] == u'n' ? QChar(u'\n') : s[j];
            } else {
                out += s[j];
            }
            ++j;
        }
        i = j + 1;
        any = true;
    }
    return out;
}

QList<SourceText> sourceTexts() {
    // The callers whose text reaches the catalogues (the settings search's
    // entries among them).
    static const QRegularExpression opener(
        QStringLiteral(R"((?<![\w.])(qsTr|tr|QT_TR_NOOP|QT_TRANSLATE_NOOP|qsTranslate|translate)\s*\()"));
    QList<SourceText> out;
    QDirIterator files(QStringLiteral(TIDEWELL_SOURCE_DIR "/src"), {"*.cpp", "*.h", "*.qml"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString s = QString::fromUtf8(file.readAll());
        for (auto it = opener.globalMatch(s); it.hasNext();) {
            const auto m = it.next();
            const QString name = m.captured(1);
            qsizetype i = m.capturedEnd();
            const bool context = name == u"QT_TRANSLATE_NOOP" || name == u"qsTranslate" || name == u"translate";
            const int texts = 1;
            if (context) {
                if (literalsAt(s, i).isEmpty()) continue;
                while (i < s.size() && (s[i].isSpace() || s[i] == u','))
                    ++i;
            }
            for (int n = 0; n < texts; ++n) {
                const QString text = literalsAt(s, i);
                if (text.isEmpty()) break;
                const QString where = path.mid(qsizetype(sizeof(TIDEWELL_SOURCE_DIR))) + QLatin1Char(':') +
                                      QString::number(s.left(m.capturedStart()).count(u'\n') + 1);
                out.append({text, where});
                while (i < s.size() && (s[i].isSpace() || s[i] == u','))
                    ++i;
            }
        }
    }
    return out;
}

// Words of a Mac desk, matched as whole words and with their case, so a
// docking station's "dock" and a "music" folder pass. A Linux desk has a tray
// or panel where a Mac has a menu bar, and a touchpad; the dimmer only dims.
const QRegularExpression &macWords() {
    static const QRegularExpression words(
        QStringLiteral(R"(\bMac\b|\bmacOS\b|\bDock\b|\bFinder\b|System Settings|Mission Control|\bSpotlight\b|)"
                       R"(\bMusic\b|\bSafari\b|[⌘⌃⌥⇧⌫⎋]|\b[Mm]enu bar\b|\b[Tt]rackpad|\b[Bb]lur)"));
    return words;
}

// Texts kept on purpose, with the reason.
const QHash<QString, QString> &keptTexts() {
    // None at the moment: every text names the Linux counterpart.
    static const QHash<QString, QString> kept{};
    return kept;
}

} // namespace

class TestWords : public QObject {
    Q_OBJECT

private slots:
    // The reader finds texts in both languages and in every form they are written in.
    void readsEveryForm() {
        QSet<QString> texts;
        for (const SourceText &t : sourceTexts())
            texts.insert(t.text);
        for (const char *known : {"Copy Diagnostics", "Turn Tidewell on or off", "Shortcuts start with",
                                  "The Advanced page and extra menus"})
            QVERIFY2(texts.contains(QString::fromUtf8(known)), known);
    }

    void noMacWords() {
        bool clean = true;
        for (const SourceText &t : sourceTexts()) {
            if (!t.text.contains(macWords()) || keptTexts().contains(t.text)) continue;
            qWarning().noquote() << t.where + QStringLiteral(": ") + t.text;
            clean = false;
        }
        QVERIFY2(clean, "texts above name a Mac's places, things or key signs");
    }
};

QTEST_GUILESS_MAIN(TestWords)
#include "tst_words.moc"
