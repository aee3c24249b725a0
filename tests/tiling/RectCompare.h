#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <cmath>

// Frames are compared to two decimals, the precision the worked examples are written in.
inline bool nearlyEqual(const QRectF &a, const QRectF &b, double eps = 0.01) {
    return std::abs(a.x() - b.x()) <= eps && std::abs(a.y() - b.y()) <= eps && std::abs(a.width() - b.width()) <= eps &&
           std::abs(a.height() - b.height()) <= eps;
}

inline QString rectsText(const QList<QRectF> &rects) {
    QStringList parts;
    for (const QRectF &r : rects)
        parts << QStringLiteral("(%1, %2, %3, %4)")
                     .arg(r.x(), 0, 'f', 2)
                     .arg(r.y(), 0, 'f', 2)
                     .arg(r.width(), 0, 'f', 2)
                     .arg(r.height(), 0, 'f', 2);
    return parts.join(", ");
}

#define COMPARE_RECTS(actual, expected)                                                                                \
    do {                                                                                                               \
        const QList<QRectF> a_ = (actual), e_ = (expected);                                                            \
        bool same_ = a_.size() == e_.size();                                                                           \
        for (qsizetype i_ = 0; same_ && i_ < a_.size(); ++i_)                                                          \
            same_ = nearlyEqual(a_.at(i_), e_.at(i_));                                                                 \
        if (!same_) QFAIL(qPrintable("got " + rectsText(a_) + "\nwanted " + rectsText(e_)));                           \
    } while (false)
