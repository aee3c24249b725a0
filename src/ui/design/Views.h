#pragma once

#include "platform/Clock.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <optional>

namespace tw {

class DesignContext;

// The ticking counter behind Beat: adds one every `seconds` while `active`
// (the window is visible) and Reduce Motion is off, on the desk's clock.
// A change of `active` ends the running ticker and starts a new one; the
// interval is taken when a ticker starts. The counter is never reset.
class BeatTicker : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(double seconds READ seconds WRITE setSeconds NOTIFY secondsChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    // Beats after a wake (activation or wake()) before it rests; 0 never rests.
    Q_PROPERTY(int restAfter READ restAfter WRITE setRestAfter NOTIFY restAfterChanged)
    Q_PROPERTY(int beat READ beat NOTIFY beatChanged)
public:
    explicit BeatTicker(QObject *parent = nullptr);
    ~BeatTicker() override;

    double seconds() const { return seconds_; }
    void setSeconds(double seconds);
    bool active() const { return active_; }
    void setActive(bool active);
    int restAfter() const { return restAfter_; }
    void setRestAfter(int beats);
    int beat() const { return beat_; }
    // Ticks again for restAfter beats.
    Q_INVOKABLE void wake();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void secondsChanged();
    void activeChanged();
    void restAfterChanged();
    void beatChanged();

private:
    void restart();
    void arm(Millis interval);

    double seconds_ = 2;
    bool active_ = false;
    int restAfter_ = 0;
    int beat_ = 0;
    int sinceWake_ = 0;
    bool complete_ = false;
    TimerHandle timer_;
};

// State of the launch-at-login switch: read from the login item when made,
// changed through it, flipped back to what the system then reports.
class LaunchAtLoginState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool on READ on NOTIFY changed)
    Q_PROPERTY(QString problem READ problem NOTIFY changed)
public:
    explicit LaunchAtLoginState(QObject *parent = nullptr);
    bool on() const { return on_; }
    QString problem() const { return problem_.value_or(QString()); }
    Q_INVOKABLE void setEnabled(bool value);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void changed();

private:
    DesignContext *context() const;
    bool on_ = false;
    std::optional<QString> problem_;
};

// Background of a Scene map: the desktop thumbnail (or a gradient in the
// Scene colour over grey) clipped to the map's rounded shape, with the
// menu-bar strip.
class MapBackdrop : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor colour READ colour WRITE setColour NOTIFY changed)
    Q_PROPERTY(qreal cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY changed)
public:
    explicit MapBackdrop(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;
    void componentComplete() override;

    QColor colour() const { return colour_; }
    void setColour(const QColor &c);
    qreal cornerRadius() const { return radius_; }
    void setCornerRadius(qreal r);

signals:
    void changed();

private:
    QColor colour_{0x6B, 0x72, 0x80};
    qreal radius_ = 5;
    QPointer<DesignContext> context_;
};

// The three drifting glow circles of Aura at time `time` (seconds since
// 1 January 2001), blurred by 46 points.
class AuraGlow : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor colour READ colour WRITE setColour NOTIFY changed)
    Q_PROPERTY(double time READ time WRITE setTime NOTIFY changed)
public:
    explicit AuraGlow(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

    QColor colour() const { return colour_; }
    void setColour(const QColor &c);
    double time() const { return time_; }
    void setTime(double t);

    struct Circle {
        double opacity;
        double diameter;
        QPointF centre;
    };
    static std::array<Circle, 3> circles(double t, double w, double h);

signals:
    void changed();

private:
    QColor colour_{0x3B, 0x82, 0xF6};
    double time_ = 0;
};

// A rounded rectangle outlined just inside its edge with a vertical
// gradient (the rims of badges and buttons).
class GradientRim : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor topColour READ topColour WRITE setTopColour NOTIFY changed)
    Q_PROPERTY(QColor bottomColour READ bottomColour WRITE setBottomColour NOTIFY changed)
    Q_PROPERTY(qreal cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY changed)
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY changed)
public:
    explicit GradientRim(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

    QColor topColour() const { return top_; }
    void setTopColour(const QColor &c);
    QColor bottomColour() const { return bottom_; }
    void setBottomColour(const QColor &c);
    qreal cornerRadius() const { return radius_; }
    void setCornerRadius(qreal r);
    qreal lineWidth() const { return lineWidth_; }
    void setLineWidth(qreal w);

signals:
    void changed();

private:
    QColor top_{255, 255, 255, 115};
    QColor bottom_{255, 255, 255, 13};
    qreal radius_ = 0;
    qreal lineWidth_ = 1;
};

// Seconds since 1 January 2001 UTC, the epoch the glow's drift is counted from.
double referenceSeconds(const QDateTime &now);

} // namespace tw
