#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include <array>

class QPainter;

namespace tw {

// The product mark: a left panel and a right part that is either a second
// flat panel or a page turned towards the viewer.
struct SornMarkGeometry {
    QRectF leftPanel;
    double cornerRadius = 0;
    double gap = 0;
    bool flat = false;
    QRectF rightPanel;                  // when flat
    std::array<QPointF, 4> rightPage{}; // when turned, clockwise from the inner top
};

SornMarkGeometry sornMarkGeometry(bool flat, const QRectF &rect);
QPainterPath sornMarkPath(bool flat, const QRectF &rect);

// Fills the mark in black into the rectangle inset by one point; returns true.
bool drawSornMark(QPainter &painter, bool flat, const QRectF &rect);

// The 18 by 16 point menu-bar image (black on transparent, meant as a template).
QImage menuBarMarkImage(bool flat, qreal devicePixelRatio = 1);
// The application's icon (what AppMark shows): the mark, white, on the
// rounded tile, `size` pixels square.
QImage appMarkImage(int size);

// The mark as a shape that a view fills with any colour.
class SornMarkItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(SornMark)
    Q_PROPERTY(bool flat READ flat WRITE setFlat NOTIFY flatChanged)
    Q_PROPERTY(QColor colour READ colour WRITE setColour NOTIFY colourChanged)
public:
    explicit SornMarkItem(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

    bool flat() const { return flat_; }
    void setFlat(bool flat);
    QColor colour() const { return colour_; }
    void setColour(const QColor &colour);

signals:
    void flatChanged();
    void colourChanged();

private:
    bool flat_ = false;
    QColor colour_{Qt::black};
};

} // namespace tw
