/*
 * Answers the tour views' questions by turning C++ values into variants that QML can read.
 * Features and demos are looked up by text, and text that matches nothing gives an empty result
 * instead of an error. Key labels are read from Controls at each call and not stored; when
 * shortcuts change, keysRevision goes up so that bindings ask again.
 */
#include "tour/TourModel.h"

#include "input/Controls.h"
#include "input/ShortcutModel.h"
#include "tour/FeatureDemo.h"
#include "tour/FeatureTable.h"
#include "tour/IntroDemo.h"
#include "tour/LayoutPreview.h"

#include <QCoreApplication>

namespace tw {

namespace {

QVariantList toVariants(const QList<Feature> &features) {
    QVariantList out;
    for (const Feature &f : features)
        out << f.toVariant();
    return out;
}

} // namespace

// controls_ is a QPointer and turns null when the Controls object is destroyed. settings_ is a
// plain pointer, so a Settings passed here must outlive the model.
TourModel::TourModel(Settings *settings, Controls *controls, QObject *parent)
    : QObject(parent), settings_(settings), controls_(controls) {
    if (controls)
        connect(controls, &Controls::shortcutsChanged, this, [this] {
            // Raised before the signal, so a binding that reads keysRevision again sees the new
            // number.
            ++keysRevision_;
            emit keysChanged();
        });
}

QVariantList TourModel::features(const QString &which) const {
    if (which == QLatin1String("everyday")) return toVariants(everydayFeatures());
    if (which == QLatin1String("other")) return toVariants(otherFeatures());
    // Not only "all" ends here: whatever is neither "everyday" nor "other" gets the whole table.
    return toVariants(Feature::all());
}

QVariantMap TourModel::feature(const QString &id) const {
    const Feature *f = featureById(id);
    return f ? f->toVariant() : QVariantMap();
}

QVariantMap TourModel::suggestion(const QStringList &dismissed) const {
    if (!settings_) return {};
    QList<Feature> candidates;
    // The candidates keep tour order, which decides the result, since the first untried feature
    // wins.
    for (const Feature &f : Feature::all())
        if (!dismissed.contains(f.id)) candidates << f;
    const std::optional<Feature> next = nextFeatureToTry(candidates, *settings_);
    return next ? next->toVariant() : QVariantMap();
}

QVariantMap TourModel::how(const QString &id) const {
    const Feature *f = featureById(id);
    if (!f) return {};
    QVariantList rows;
    bool off = false;
    for (ShortcutAction action : f->keys) {
        const QString key = keyLabel(toRaw(action));
        // One action without a key label is enough to set the note. A feature with no actions
        // gives no rows and a false note.
        off = off || key.isEmpty();
        rows << QVariantMap{{QStringLiteral("key"), key}, {QStringLiteral("title"), shortcutTitleText(action)}};
    }
    return {{QStringLiteral("rows"), rows}, {QStringLiteral("note"), off}};
}

QVariantMap TourModel::demoStage(const QString &demo, int beat) const {
    const std::optional<Feature::Demo> d = demoFromName(demo);
    // The tw:: is needed: inside the class the plain name finds this method, not the free
    // function.
    return d ? tw::demoStage(beat, *d).toVariant() : QVariantMap();
}

QVariantList TourModel::previewFrames(const QString &kind, int count, double gap, int limit, double width,
                                      double height) const {
    const std::optional<TileKind> k = tileKindFromText(kind);
    if (!k) return {};
    const LayoutPreviewPicture picture = layoutPreview(*k, count, gap, limit, QSizeF(width, height));
    QVariantList out;
    // One scale serves both axes: at 0.2 a frame 720 points wide becomes 144.
    for (const QRectF &r : picture.frames)
        out << QRectF(r.x() * picture.scale, r.y() * picture.scale, r.width() * picture.scale,
                      r.height() * picture.scale);
    return out;
}

QString TourModel::previewLabel(const QString &kind, int count) const {
    const std::optional<TileKind> k = tileKindFromText(kind);
    return QCoreApplication::translate("Tidewell", "Preview: %1 windows in %2")
        .arg(count)
        .arg(k ? tileKindName(*k) : kind);
}

QVariantList TourModel::introScenes() const {
    QVariantList out;
    // The function may be unset, and calling an empty std::function throws. With no displays the
    // Scenes come without layouts.
    for (const DeskScene &scene : introDemoScenes(displays ? displays() : QList<Display>{}))
        out << toJson(scene).toVariantMap();
    return out;
}

QString TourModel::keyLabel(const QString &action) const {
    const std::optional<ShortcutAction> a = fromRaw<ShortcutAction>(action);
    if (!a) return {};
    const ShortcutSet set = controls_ ? controls_->shortcuts() : ShortcutSet{};
    const std::optional<Shortcut> shortcut = set.shortcut(*a);
    return shortcut ? label(*shortcut) : QString();
}

} // namespace tw
