#pragma once

#include "engine/Display.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

namespace tw {

class Controls;
class Settings;

// What the tour's views (module Tidewell.Tour) read: the feature table, the
// how-to rows with the user's keys, the demos' beats, the layout preview and
// the introduction's pictures. The host makes one and hands it to each view
// as its `tour`; every piece it is made with may be missing.
class TourModel : public QObject {
    Q_OBJECT
    // Goes up whenever the user's keys change; bindings that show keys read it.
    Q_PROPERTY(int keysRevision READ keysRevision NOTIFY keysChanged)
public:
    TourModel(Settings *settings, Controls *controls, QObject *parent = nullptr);

    // The connected displays, for the introduction's picture Scenes.
    std::function<QList<Display>()> displays;

    int keysRevision() const { return keysRevision_; }

    // "all", "everyday" or "other", as lists of feature maps.
    Q_INVOKABLE QVariantList features(const QString &which) const;
    Q_INVOKABLE QVariantMap feature(const QString &id) const;
    // The first of the features (by id), less the dismissed ones, not yet tried.
    Q_INVOKABLE QVariantMap suggestion(const QStringList &dismissed) const;
    // {rows: [{key, title}], note}: each action's key label ("" when off) and
    // whether some action is off.
    Q_INVOKABLE QVariantMap how(const QString &id) const;
    Q_INVOKABLE QVariantMap demoStage(const QString &demo, int beat) const;
    // Window frames in the preview's own points, window 0 first.
    Q_INVOKABLE QVariantList previewFrames(const QString &kind, int count, double gap, int limit, double width,
                                           double height) const;
    Q_INVOKABLE QString previewLabel(const QString &kind, int count) const;
    // Work, Study and Personal on the displays connected now, as Scene JSON.
    Q_INVOKABLE QVariantList introScenes() const;
    // The label of the action's current key, "" when it has none.
    Q_INVOKABLE QString keyLabel(const QString &action) const;

signals:
    void keysChanged();

private:
    Settings *settings_;
    QPointer<Controls> controls_;
    int keysRevision_ = 0;
};

} // namespace tw
