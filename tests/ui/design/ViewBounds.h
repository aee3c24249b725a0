#pragma once

#include "ui/design/Localisation.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QRectF>
#include <QStringList>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <memory>

namespace tw {

// Every text made longer, as German or French make English texts: the source
// followed by wide words up to 30 % longer (a short text by a whole word), so
// views are seen with what a long language asks of them. Placeholders stay.
class LongTextTranslator : public QTranslator {
public:
    QString translate(const char *, const char *source, const char *, int) const override {
        const QString text = QString::fromUtf8(source);
        if (text.trimmed().isEmpty()) return {};
        QString longer = text;
        while (longer.size() < text.size() * 13 / 10)
            longer += QStringLiteral(" Wwwwmw");
        return longer;
    }
    bool isEmpty() const override { return false; }
};

// While it lives, views draw their texts longer (LongTextTranslator) or, given
// a language, from that language's shipped catalogue. `name` goes into the
// pictures' file names.
class ViewLanguage {
public:
    explicit ViewLanguage(const QString &language) : name(language.isEmpty() ? QStringLiteral("longest") : language) {
        if (language.isEmpty())
            QCoreApplication::installTranslator(&longer_);
        else
            catalogue_ = installTranslation(QLocale(language));
    }
    ~ViewLanguage() {
        if (catalogue_) {
            QCoreApplication::removeTranslator(catalogue_);
            delete catalogue_;
        } else {
            QCoreApplication::removeTranslator(&longer_);
        }
    }
    // A language's catalogue, or none for the source texts as they are.
    static std::unique_ptr<ViewLanguage> forLanguage(const QString &language) {
        return language.isEmpty() ? nullptr : std::make_unique<ViewLanguage>(language);
    }
    ViewLanguage(const ViewLanguage &) = delete;
    ViewLanguage &operator=(const ViewLanguage &) = delete;

    bool loaded() const { return catalogue_ || name == QLatin1String("longest"); }
    const QString name;

private:
    LongTextTranslator longer_;
    QTranslator *catalogue_ = nullptr;
};

// Calls fn on root and every item under it that is shown.
inline void forEachShown(QQuickItem *root, const std::function<void(QQuickItem *)> &fn) {
    if (!root->isVisible()) return;
    fn(root);
    for (QQuickItem *child : root->childItems())
        forEachShown(child, fn);
}

// Shown texts that are themselves an English message of the shared "Tidewell"
// context (where models mark the texts they hand to views) with another
// translation: a model that passed its text on without translating it.
inline QStringList untranslatedTexts(QQuickItem *root) {
    QStringList out;
    forEachShown(root, [&](QQuickItem *item) {
        const QString text = item->property("text").toString();
        if (!text.isEmpty() && QCoreApplication::translate("Tidewell", text.toUtf8().constData()) != text) out << text;
    });
    return out;
}

// Shown texts under root that are cut short: elided, or past their line limit.
inline QStringList cutTexts(QQuickItem *root) {
    QStringList out;
    forEachShown(root, [&](QQuickItem *item) {
        if (item->property("truncated").toBool()) out << item->property("text").toString();
    });
    return out;
}

// The shown texts with a word wider than their item: wrapping breaks it
// inside the word ("Fensterwechsle" over "r").
inline QStringList brokenWords(QQuickItem *root) {
    QStringList out;
    forEachShown(root, [&](QQuickItem *item) {
        const QVariant font = item->property("font");
        if (!font.canConvert<QFont>() || item->property("wrapMode").toInt() == 0) return;
        const QFontMetricsF metrics(font.value<QFont>());
        for (const QString &word : item->property("text").toString().split(' ', Qt::SkipEmptyParts))
            if (metrics.horizontalAdvance(word) > item->width() + 0.5)
                out << word + QStringLiteral(" (%1 px in %2)").arg(metrics.horizontalAdvance(word)).arg(item->width());
    });
    return out;
}

// Rows for a test run with texts made longer and in German, the longest
// shipped language: a "language" column for ViewLanguage.
inline void addLongLanguageRows() {
    QTest::addColumn<QString>("language");
    QTest::newRow("longer") << QString();
    QTest::newRow("de") << QStringLiteral("de");
}

// The shown items with a text that stand outside the area they are drawn in: past the
// window's edges, past a clipping parent's left or right edge (a Flickable's
// content may run on below its bottom), or a one-line text wider than its
// item with nothing to elide it.
inline QStringList itemsOutside(QQuickItem *root, const QRectF &window) {
    QStringList out;
    const auto name = [](QQuickItem *item) {
        const QString text = item->property("text").toString();
        return (item->objectName().isEmpty() ? QString::fromUtf8(item->metaObject()->className())
                                             : item->objectName()) +
               (text.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(text.left(40)));
    };
    const std::function<void(QQuickItem *, QRectF, bool)> walk = [&](QQuickItem *item, QRectF area, bool scrolled) {
        if (!item->isVisible() || item->opacity() <= 0.01) return;
        const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        // What carries a text (texts, buttons, fields); pictures may be cut by design.
        const bool hasText = !item->property("text").toString().isEmpty();
        if (hasText && r.width() > 0.5 && r.height() > 0.5) {
            const bool across = r.left() < area.left() - 1 || r.right() > area.right() + 1;
            const bool below = !scrolled && (r.top() < area.top() - 1 || r.bottom() > area.bottom() + 1);
            if (across || below)
                out << QStringLiteral("%1 at %2,%3 %4x%5")
                           .arg(name(item))
                           .arg(r.x())
                           .arg(r.y())
                           .arg(r.width())
                           .arg(r.height());
            const QVariant wrap = item->property("wrapMode");
            const QVariant elide = item->property("elide");
            const QVariant content = item->property("contentWidth");
            if (wrap.isValid() && elide.isValid() && content.isValid() && wrap.toInt() == 0 && elide.toInt() == 3 &&
                content.toReal() > item->width() + 1)
                out << name(item) + QStringLiteral(" is wider than its place");
        }
        if (item->clip()) {
            area = area.intersected(r);
            scrolled = scrolled || item->inherits("QQuickFlickable");
        }
        for (QQuickItem *child : item->childItems())
            walk(child, area, scrolled);
    };
    walk(root, window, false);
    return out;
}

} // namespace tw

// Fails the test, naming them, when items stand outside (see itemsOutside).
#define TW_VERIFY_INSIDE(root, window)                                                                                 \
    do {                                                                                                               \
        const QStringList outside_ = tw::itemsOutside(root, window);                                                   \
        QVERIFY2(outside_.isEmpty(), qPrintable(outside_.join(QStringLiteral("; "))));                                 \
    } while (false)
