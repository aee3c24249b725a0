#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace tw {

// A blurred rounded-rectangle shadow, drawn without shaders so it renders
// with the software backend too. The item is the shadow's full extent: the
// caster's rectangle grown by `blur` on every side. Only a shown shadow is
// drawn (a hidden one has no picture in the scene at all), and a picture
// once blurred is kept for every shadow of its size and look.
class SoftShadow : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor colour READ colour WRITE setColour NOTIFY changed)
    Q_PROPERTY(qreal blur READ blur WRITE setBlur NOTIFY changed)
    Q_PROPERTY(qreal cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY changed)
public:
    explicit SoftShadow(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

    QColor colour() const { return colour_; }
    void setColour(const QColor &c);
    qreal blur() const { return blur_; }
    void setBlur(qreal b);
    qreal cornerRadius() const { return radius_; }
    void setCornerRadius(qreal r);

    // How many pictures were blurred in this process so far.
    static int blurs();
    // How many times a shadow was painted in this process so far.
    static int paints();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *data) override;

signals:
    void changed();

private:
    QColor colour_{0, 0, 0, 80};
    qreal blur_ = 4;
    qreal radius_ = 0;
};

// Box blur of an ARGB32 premultiplied image, three passes (close to Gaussian).
void blurImage(QImage &image, int radius);

} // namespace tw
