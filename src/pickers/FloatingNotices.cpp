/*
 * Shows one small card at a time near the top of a screen and takes it down again by timer. An
 * arrival chooses its own length of stay, while both toasts go through showToast, which announces
 * the text and settles screen and width. The two paths meet in showPanel, which removes the card
 * that is up, builds the new panel and starts the hiding timer. Successive cards share the panel,
 * the timer handle and the generation counter, so a hiding step acts only while its own card is
 * the latest.
 */
#include "pickers/FloatingNotices.h"

#include "engine/DiagnosticsLog.h"
#include "pickers/PickerRules.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

namespace tw {

const QUrl FloatingNotices::arrivalView(QStringLiteral("qrc:/tidewell/pickers/ArrivalView.qml"));
const QUrl FloatingNotices::toastView(QStringLiteral("qrc:/tidewell/pickers/ToastView.qml"));

namespace {
constexpr Millis fadeInTime{180};

// The screen the user works on, as the pickers choose it: the focused
// window's, else the pointer's.
Screen screenInUse(const Platform &platform, const QList<Screen> &screens) {
    // openingArea gives only a rectangle, so the screen is found again by its exact visible frame.
    // The list must not be empty: when nothing matches, the first screen is taken.
    const QRectF area = openingArea(platform);
    for (const Screen &s : screens)
        if (s.visibleFrame == area) return s;
    return screens.first();
}

constexpr Millis toastFadeOut{140};
constexpr Millis arrivalFadeOut{250};
} // namespace

FloatingNotices::FloatingNotices(const Platform &platform, DiagnosticsLog *log, QObject *parent)
    : QObject(parent), p_(platform), log_(log) {}

FloatingNotices::~FloatingNotices() { hiding_.cancel(); }

double FloatingNotices::toastWidth(double visibleWidth) { return std::min(visibleWidth - 32, 315.0); }

void FloatingNotices::showArrival(const DeskScene &scene) {
    const QList<Screen> screens = p_.displays ? p_.displays->screens() : QList<Screen>{};
    if (screens.isEmpty()) return;
    // A note of blanks only counts as no note, which shortens the stay and picks the smaller
    // fallback size.
    const QString note = scene.note.value_or(QString()).trimmed();
    Millis duration{4000};
    if (note.isEmpty()) {
        if (sornPlays && sornPlays()) return;
        duration = Millis(1400);
    }
    showPanel({arrivalView,
               {{QStringLiteral("scene"), QVariant::fromValue(scene)},
                {QStringLiteral("name"), scene.name},
                {QStringLiteral("colour"), scene.colour},
                {QStringLiteral("note"), note}},
               QSizeF(note.isEmpty() ? 300 : 500, note.isEmpty() ? 104 : 120),
               screenInUse(p_, screens),
               false,
               duration,
               0});
}

void FloatingNotices::showSceneRestored(const DeskScene &scene, const QString &message, std::optional<quint32> screen) {
    showToast({{QStringLiteral("title"), QCoreApplication::translate("Tidewell", "Scene restored")},
               {QStringLiteral("detail"), message},
               {QStringLiteral("symbol"), QStringLiteral("checkmark.circle.fill")},
               {QStringLiteral("tone"), 0},
               {QStringLiteral("scene"), QVariant::fromValue(scene)},
               {QStringLiteral("accent"), false}},
              Millis(3000), screen);
}

void FloatingNotices::showArrangementFailed(std::optional<quint32> screen) {
    showToast({{QStringLiteral("title"), QCoreApplication::translate("Tidewell", "Window arrangement failed")},
               {QStringLiteral("detail"),
                QCoreApplication::translate("Tidewell", "Open Tidewell from its tray icon to retry.")},
               {QStringLiteral("symbol"), QStringLiteral("exclamationmark.triangle.fill")},
               {QStringLiteral("tone"), 3},
               {QStringLiteral("accent"), true}},
              Millis(4000), screen);
}

void FloatingNotices::showToast(const QVariantMap &notice, const Millis duration, std::optional<quint32> screen) {
    const QString title = notice.value(QStringLiteral("title")).toString();
    const QString detail = notice.value(QStringLiteral("detail")).toString();
    // Said even when there is no screen to show it on.
    if (p_.feedback) p_.feedback->announce(title + QStringLiteral(". ") + detail);
    const QList<Screen> screens = p_.displays ? p_.displays->screens() : QList<Screen>{};
    if (screens.isEmpty()) return;
    Screen chosen = screenInUse(p_, screens);
    // An id that matches no listed screen leaves the screen in use as the choice, so the toast
    // still appears.
    if (screen)
        for (const Screen &s : screens)
            if (s.displayId == *screen) chosen = s;
    // A visible width of 1440 gives 315, while 320 gives 288, which leaves 16 points free on
    // either side.
    const double width = toastWidth(chosen.visibleFrame.width());
    QVariantMap properties = notice;
    properties.insert(QStringLiteral("noticeWidth"), width);
    showPanel({toastView, properties, QSizeF(width + 16, 76), chosen, true, duration, 8});
}

void FloatingNotices::showPanel(const Show &show) {
    hiding_.cancel();
    if (panel_) panel_->orderOut();
    // The old card goes before the check below, so even a show that cannot draw clears the screen.
    // The clock is needed as well as the panels, because without it nothing would take the new
    // card down.
    panel_.reset();
    if (!p_.panels || !p_.clock) return;
    const quint64 generation = ++generation_;
    // Fading over a desk without a compositor darkens to black instead.
    const bool composited = p_.panels->compositing();
    if (!composited && !toldNoCompositor_ && log_)
        log_->logDiagnostic(QStringLiteral("Notices drawn plain: no compositing manager draws translucent panels"));
    // Cleared once a compositor is back, so its next loss is logged again, while repeated notices
    // without one log a single line.
    toldNoCompositor_ = !composited;
    // Governs the glide in and the fade out alike: without it the card is placed at rest and
    // removed at once when its time is up.
    const bool animate = composited && !(p_.feedback && p_.feedback->reduceMotion());
    const bool fadeIn = show.fadeIn && animate;

    panel_ = p_.panels->createPanel(PanelOptions{.clickThrough = true, .allDesktops = true, .activates = false});
    panel_->setLevel(panellevel::statusBar);
    panel_->setTitle(show.url == arrivalView ? QCoreApplication::translate("Tidewell", "Scene arrival")
                                             : QCoreApplication::translate("Tidewell", "Notice"));
    QVariantMap properties = show.properties;
    properties.insert(QStringLiteral("fadeIn"), fadeIn);
    properties.insert(QStringLiteral("composited"), composited);
    panel_->setContent(show.url, properties);
    QSizeF size = panel_->contentSize();
    if (size.isEmpty()) size = show.fallbackSize;
    const QRectF &area = show.screen.visibleFrame;
    // Centred across and hung from the top: a toast of 331 by 76 on a visible frame at 0,0 and
    // 1440 wide rests at x 554.5, y 8.
    const QRectF rest(area.center().x() - size.width() / 2, area.top() + show.inset, size.width(), size.height());
    if (fadeIn) {
        // From 4 points higher, gliding down while the content fades in.
        panel_->setFrame(rest.translated(0, -4));
        panel_->orderFront();
        panel_->setFrame(rest, fadeInTime);
    } else {
        panel_->setFrame(rest);
        panel_->orderFront();
    }

    QPointer<FloatingNotices> self(this);
    Clock *clock = p_.clock;
    const Millis fadeOut = show.fadeIn ? toastFadeOut : arrivalFadeOut;
    // Hiding takes two steps: after the duration the view is told it is leaving, and after fadeOut
    // the panel is removed. Each step first checks that the object still lives, that no newer card
    // was shown and that a panel remains.
    hiding_ = clock->after(show.duration, [self, clock, generation, animate, fadeOut] {
        if (!self || self->generation_ != generation || !self->panel_) return;
        const auto remove = [self, generation] {
            if (!self || self->generation_ != generation || !self->panel_) return;
            self->panel_->orderOut();
            self->panel_.reset();
        };
        if (!animate) {
            remove();
            return;
        }
        self->panel_->setContent(self->panel_->contentUrl(), {{QStringLiteral("leaving"), true}});
        // Keeping the second timer in hiding_ lets a new card or the destructor cancel the removal
        // too.
        self->hiding_ = clock->after(fadeOut, remove);
    });
}

} // namespace tw
