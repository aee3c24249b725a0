#pragma once

#include "engine/WindowEngine.h"
#include "overlays/PointerHelpers.h"
#include "platform/Platform.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

namespace tw {

class DiagnosticsLog;

// Coloured frames around other applications' windows: the focused one, every
// visible one (the focused one brighter) or the focused one with a glow. Each
// is a click-through panel kept directly above its window, so windows in
// front still cover it. Main thread only.
class Borders : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString style READ styleName WRITE setStyleName NOTIFY styleChanged)
    Q_PROPERTY(QString colour READ colour WRITE setColour NOTIFY colourChanged)
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(QString explanation READ explanation NOTIFY styleChanged)
public:
    enum class Style { off, active, all, glow };
    static std::optional<Style> styleFromName(const QString &name);
    static QString nameOf(Style style);
    static const QUrl view;

    Borders(const Platform &platform, DiagnosticsLog *log = nullptr, QObject *parent = nullptr);

    Style style() const { return style_; }
    QString styleName() const { return nameOf(style_); }
    QString colour() const { return colour_; }
    double width() const { return width_; }
    double radius() const { return radius_; }
    // Every assignment writes its key and rebuilds, also of the same value.
    void setStyle(Style style);
    void setStyleName(const QString &name) { setStyle(styleFromName(name).value_or(Style::off)); }
    void setColour(const QString &colour);
    void setWidth(double width);
    void setRadius(double radius);
    // Why the glow draws as a plain frame on this desk; empty when it need not.
    QString explanation() const;

    // Binds the engine and rebuilds on each of its changes.
    void setEngine(WindowEngine *engine);
    void apply();

    const std::vector<std::unique_ptr<Panel>> &panels() const { return panels_; }

signals:
    void styleChanged();
    void colourChanged();
    void widthChanged();
    void radiusChanged();

private:
    Platform p_;
    DiagnosticsLog *log_;
    QPointer<WindowEngine> engine_;
    Style style_ = Style::off;
    QString colour_;
    double width_ = 3;
    double radius_ = 10;
    std::vector<std::unique_ptr<Panel>> panels_;
    EngineFollower follower_;
    bool toldNoCompositor_ = false;
};

} // namespace tw
