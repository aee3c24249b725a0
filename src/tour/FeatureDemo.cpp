/*
 * Computes the miniature windows shown in each feature demo from nothing but a beat number and the
 * demo's kind. demoPanes picks the panes for the beat, demoStage adds the second screen, card and
 * bar, and toVariant turns the result into plain maps. No state is kept between beats, so the same
 * beat gives the same picture in whatever order beats are asked for.
 */
#include "tour/FeatureDemo.h"

namespace tw {

namespace {

const QString mail = QStringLiteral("com.apple.mail");
const QString safari = QStringLiteral("com.apple.Safari");
const QString notes = QStringLiteral("com.apple.Notes");
const QString calendar = QStringLiteral("com.apple.iCal");
const QString music = QStringLiteral("com.apple.Music");

// These three tile the stage with a 0.02 gap between left and right and 0.03 between top and
// bottom: the left pane ends at 0.49 and the right ones start at 0.51.
const QRectF leftHalf(0.02, 0.03, 0.47, 0.94);
const QRectF topRight(0.51, 0.03, 0.47, 0.455);
const QRectF bottomRight(0.51, 0.515, 0.47, 0.455);

// Takes lit before dim, the reverse of DemoPane's field order, so the return below swaps them
// back. A call that only dims must pass false for lit first.
DemoPane pane(const char *id, const QString &app, const QRectF &rect, bool lit = false, bool dim = false) {
    return {QString::fromLatin1(id), app, rect, dim, lit};
}

// Beat modulo n, also for a negative beat.
int phase(int beat, int n) { return ((beat % n) + n) % n; }

// Both arrangements use the same ids and apps, so only the rectangles differ between beats.
QList<DemoPane> tidyOrScattered(bool tidy) {
    static const QRectF scattered[] = {{0.06, 0.1, 0.5, 0.6}, {0.36, 0.3, 0.5, 0.55}, {0.2, 0.42, 0.42, 0.5}};
    return {pane("a", mail, tidy ? leftHalf : scattered[0]), pane("b", safari, tidy ? topRight : scattered[1]),
            pane("c", notes, tidy ? bottomRight : scattered[2], true)};
}

} // namespace

QList<DemoPane> demoPanes(int beat, Feature::Demo demo) {
    using D = Feature::Demo;
    const bool even = phase(beat, 2) == 0;
    const int k = phase(beat, 3);
    // Panes are listed back to front, so moving one in a list also changes what covers what. An id
    // reused across beats stands for the same window in a new place.
    switch (demo) {
    case D::switching:
    case D::picker:
        // The two Scenes share no id, so the whole set of windows is replaced rather than moved.
        if (even) return {pane("c", mail, leftHalf), pane("d", calendar, topRight), pane("e", music, bottomRight)};
        return {pane("a", safari, {0.02, 0.03, 0.62, 0.94}), pane("b", notes, {0.66, 0.03, 0.32, 0.94})};
    case D::undo:
        return tidyOrScattered(even);
    case D::tile:
        return tidyOrScattered(!even);
    case D::monitor:
        return {pane("a", mail, {0.03, 0.34, 0.36, 0.55}),
                pane("b", safari, even ? QRectF(0.46, 0.05, 0.5, 0.86) : QRectF(0.08, 0.38, 0.3, 0.5))};
    case D::display:
        return {pane("a", notes, {0.03, 0.34, 0.36, 0.55}),
                pane("b", safari, even ? QRectF(0.08, 0.4, 0.28, 0.45) : QRectF(0.48, 0.1, 0.46, 0.7), true)};
    case D::strip: {
        // s slides all three columns together, and k picks the lit one. At k = 1, s is -0.34, so
        // the middle column spans 0.18 to 0.84 while its neighbours run off both sides.
        const double s = k == 0 ? 0.02 : k == 1 ? -0.34 : -0.7;
        return {pane("a", mail, {s, 0.03, 0.5, 0.94}, k == 0), pane("b", safari, {s + 0.52, 0.03, 0.66, 0.94}, k == 1),
                pane("c", notes, {s + 1.2, 0.03, 0.5, 0.94}, k == 2)};
    }
    case D::windows:
        return {pane("a", safari, leftHalf, k == 0), pane("b", notes, topRight, k == 1),
                pane("c", mail, bottomRight, k == 2)};
    case D::cheat:
        return {pane("a", safari, leftHalf, false, !even), pane("b", notes, topRight, false, !even),
                pane("c", mail, bottomRight, false, !even)};
    case D::hover:
        return {pane("a", safari, leftHalf, true), pane("b", notes, topRight), pane("c", mail, bottomRight)};
    case D::noPeek:
        return {pane("a", safari, leftHalf, true), pane("b", notes, topRight, false, !even),
                pane("c", mail, bottomRight, false, !even)};
    case D::stack: {
        const QRectF behind(0.53, 0.56, 0.45, 0.41);
        // Notes and music trade both rectangle and list place, so the one in front is the last and
        // lit one.
        if (even)
            return {pane("a", safari, leftHalf), pane("b", mail, topRight), pane("d", music, behind),
                    pane("c", notes, bottomRight, true)};
        return {pane("a", safari, leftHalf), pane("b", mail, topRight), pane("c", notes, behind),
                pane("d", music, bottomRight, true)};
    }
    case D::focus:
        if (even) return {pane("b", notes, topRight), pane("c", mail, bottomRight), pane("a", safari, leftHalf, true)};
        return {pane("a", safari, {0.02, 0.03, 0.96, 0.94}, true)};
    case D::clean:
        if (even) return {pane("a", safari, leftHalf, true), pane("b", notes, topRight), pane("c", mail, bottomRight)};
        return {pane("a", safari, {0.18, 0.1, 0.64, 0.8}, true)};
    case D::stash:
        // On odd beats the pane starts at 0.97, leaving a 0.03 sliver on the stage.
        return {pane("a", safari, leftHalf),
                pane("b", notes, even ? QRectF(0.51, 0.2, 0.47, 0.6) : QRectF(0.97, 0.2, 0.47, 0.6), true)};
    }
    // Reached only for a value outside the cases above, which gives an empty stage.
    return {};
}

DemoStage demoStage(int beat, Feature::Demo demo) {
    using D = Feature::Demo;
    const bool odd = phase(beat, 2) == 1;
    DemoStage stage;
    stage.panes = demoPanes(beat, demo);
    if (demo == D::display) stage.screenOpacity = 0.22;
    // The second screen's outline fades to 0.06 on the odd beats, the same beats on which
    // demoPanes moves the Safari pane over beside mail.
    if (demo == D::monitor) stage.screenOpacity = odd ? 0.06 : 0.22;
    // The card appears on the beats in which demoPanes dims the panes behind it.
    stage.cheatCard = demo == D::cheat && odd;
    stage.hoverBar = demo == D::hover && odd;
    return stage;
}

// The list keeps the back to front order of the panes. The key strings are what a reader of the
// map looks up, so renaming one means changing its readers too.
QVariantMap DemoStage::toVariant() const {
    QVariantList list;
    for (const DemoPane &p : panes)
        list << QVariantMap{{QStringLiteral("id"), p.id},
                            {QStringLiteral("app"), p.app},
                            {QStringLiteral("rect"), p.rect},
                            {QStringLiteral("dim"), p.dim},
                            {QStringLiteral("lit"), p.lit}};
    return {{QStringLiteral("panes"), list},
            {QStringLiteral("screenOpacity"), screenOpacity},
            {QStringLiteral("cheatCard"), cheatCard},
            {QStringLiteral("hoverBar"), hoverBar}};
}

} // namespace tw
