#pragma once

#include "model/DeskScene.h"
#include "platform/Platform.h"

#include <QObject>
#include <QUrl>

#include <memory>
#include <optional>

namespace tw {

class DiagnosticsLog;

// The one small card that hangs from the top of a screen for a few seconds:
// the arrival card after a switch, and the "Scene restored" and "Window
// arrangement failed" toasts. Showing a card removes the one showing at once.
// Click-through, above every application, never takes the focus; without a
// compositor the card is drawn opaque, still and without its shadow. Main
// thread only.
class FloatingNotices : public QObject {
    Q_OBJECT
public:
    static const QUrl arrivalView;
    static const QUrl toastView;

    explicit FloatingNotices(const Platform &platform, DiagnosticsLog *log = nullptr, QObject *parent = nullptr);
    ~FloatingNotices() override;

    // Whether the switch picture will play (it then shows the arrival itself).
    std::function<bool()> sornPlays = [] { return false; };

    // After a switch: the Scene's map, name and note; 4 s with a note, 1.4 s
    // without, nothing without a note while the switch picture plays.
    void showArrival(const DeskScene &scene);
    // After re-arranging: the detail is composed by the caller. `screen` is
    // the display id of the preferred screen.
    void showSceneRestored(const DeskScene &scene, const QString &message, std::optional<quint32> screen);
    void showArrangementFailed(std::optional<quint32> screen);

    Panel *panel() const { return panel_.get(); }

    // The toast's width on a screen of this visible width.
    static double toastWidth(double visibleWidth);

private:
    struct Show {
        QUrl url;
        QVariantMap properties;
        QSizeF fallbackSize;
        Screen screen;
        bool fadeIn = false;
        Millis duration{0};
        double inset = 0;
    };
    void showPanel(const Show &show);
    void showToast(const QVariantMap &notice, const Millis duration, std::optional<quint32> screen);

    Platform p_;
    DiagnosticsLog *log_;
    bool toldNoCompositor_ = false;
    std::unique_ptr<Panel> panel_;
    quint64 generation_ = 0; // the latest show's; an older hiding step leaves the screen alone
    TimerHandle hiding_;
};

} // namespace tw
