#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QSvgRenderer;

namespace tw {

// An icon name drawn through bundleOrSymbolImage, tinted with one colour.
// Shipped symbols keep their own opacities, so parts drawn fainter stay
// fainter (one tint in several opacities). An unknown name draws nothing.
class SymbolImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QColor colour READ colour WRITE setColour NOTIFY colourChanged)
    // Glyph size in points, like a font size; sets the implicit size.
    Q_PROPERTY(qreal pointSize READ pointSize WRITE setPointSize NOTIFY pointSizeChanged)
    Q_PROPERTY(bool found READ found NOTIFY nameChanged)
public:
    explicit SymbolImage(QQuickItem *parent = nullptr);
    ~SymbolImage() override;
    void paint(QPainter *painter) override;

    QString name() const { return name_; }
    void setName(const QString &name);
    QColor colour() const { return colour_; }
    void setColour(const QColor &colour);
    qreal pointSize() const { return pointSize_; }
    void setPointSize(qreal size);
    bool found() const;

signals:
    void nameChanged();
    void colourChanged();
    void pointSizeChanged();

private:
    QString name_;
    QColor colour_{Qt::black};
    qreal pointSize_ = 13;
    std::unique_ptr<QSvgRenderer> svg_;
    QImage bitmap_;
};

} // namespace tw
