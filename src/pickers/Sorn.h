#pragma once

#include "model/DeskScene.h"
#include "platform/Platform.h"
#include "ui/design/SceneTiles.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

namespace tw {

class DiagnosticsLog;

// Shared by every view of one presentation; `leaving` fades them out.
class SornState : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool leaving READ leaving NOTIFY leavingChanged)
public:
    using QObject::QObject;
    bool leaving() const { return leaving_; }
    void setLeaving(bool leaving) {
        if (leaving == leaving_) return;
        leaving_ = leaving;
        emit leavingChanged();
    }

signals:
    void leavingChanged();

private:
    bool leaving_ = false;
};

// One tile of the picture in panel points.
struct SornTile {
    QString id;
    QString bundleID;
    QRectF place;     // where the window goes, inset 4 points
    QPointF iconSpot; // fractions of the tile: the part least covered by later tiles
};
QList<SornTile> sornTiles(const QList<MapTile> &tiles, const QRectF &desk);

// The switch picture over every display: the Scene's saved windows fly in as
// frosted tiles in its colour and a title card names it; the whole fades out
// when the switch ends. Presentations within 30 s of the previous one take
// the quick form. Click-through panels above every application; without a
// compositor only the tiles and the card are drawn, opaque and still. The
// panels and their views are kept between presentations (a switch only sets
// their values) and let go a minute after the last one. One per process;
// main thread only.
class Sorn : public QObject {
    Q_OBJECT
public:
    enum class Pace { full, quick };
    static const QUrl view;
    static inline const QString settingKey = QStringLiteral("showSorn");
    static constexpr Millis quickWithin{30000};
    static constexpr Millis safety{2500};
    // Unused this long after a presentation ended, the panels go.
    static constexpr Millis keptFor{60000};
    // The longest a switch waits for the picture before it moves windows.
    static constexpr Millis drawnWithin{500};

    explicit Sorn(const Platform &platform, DiagnosticsLog *log = nullptr, QObject *parent = nullptr);
    ~Sorn() override;

    // The setting "showSorn": true unless stored as false.
    static bool showsSorn(const Settings *settings);
    // Whether a presentation would play now (the setting and Reduce Motion).
    bool plays() const;

    // Shows the picture for the Scene; with keepPace the pace of the last
    // presentation is kept (a switch asked for while one runs).
    void present(const DeskScene &scene, bool keepPace);
    // Holds what is shown for at least 0.2 s (quick) or 0.6 s (full) after it
    // came, fades it over 0.14 s or 0.22 s and takes the panels away.
    void close();
    // Over once every panel of the presentation has shown its first frame,
    // or after `within`, whichever comes first; at once when nothing shows.
    QCoro::Task<> untilDrawn(Millis within = drawnWithin);

    Pace pace() const { return quick_ ? Pace::quick : Pace::full; }
    // The panels of the presentation showing now.
    const std::vector<std::shared_ptr<Panel>> &panels() const { return panels_; }
    SornState *state() const { return state_.get(); }

private:
    Platform p_;
    DiagnosticsLog *log_;
    bool toldNoCompositor_ = false;
    // Every panel made and not yet let go, views loaded; panels_ are the
    // first of them.
    std::vector<std::shared_ptr<Panel>> kept_;
    std::vector<std::shared_ptr<Panel>> panels_;
    std::shared_ptr<SornState> state_;
    std::optional<Millis> last_;
    bool quick_ = false;
    TimerHandle safety_;
    TimerHandle release_;
};

} // namespace tw
