#pragma once

#include "engine/Shortcut.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace tw {

class Settings;

// One thing Tidewell can do, written for its users. Texts are English
// sources looked up in the "Tidewell" context when shown; id, symbol, colour
// and terms are never translated.
struct Feature {
    // Which looping demo shows it, in tour order.
    enum class Demo {
        switching,
        picker,
        undo,
        monitor,
        strip,
        cheat,
        tile,
        stack,
        hover,
        focus,
        noPeek,
        stash,
        clean,
        windows,
        display
    };

    QString id;
    QString title;
    QString line;
    QString symbol;
    // "#" and six upper-case hexadecimal digits.
    QString colour;
    // The actions that drive it, in the order shown; may be empty.
    QList<ShortcutAction> keys;
    QString mouse;
    bool everyday = false;
    Demo demo = Demo::switching;
    // Search words only: some name other window managers and are never shown.
    QString terms;
    bool advanced = false;
    QString when;
    QStringList tips;
    // The settings page's key ("scenes", "shortcuts", "general", "advanced").
    QString page;
    // The section of the advanced page; none elsewhere.
    std::optional<QString> section;

    // Every feature, in tour order; built once.
    static const QList<Feature> &all();

    // What the views read; keys as their raw values, no search terms.
    QVariantMap toVariant() const;
};

QString demoName(Feature::Demo demo);
std::optional<Feature::Demo> demoFromName(const QString &name);

const Feature *featureById(const QString &id);
// The features with `everyday`, and the others, each in tour order.
QList<Feature> everydayFeatures();
QList<Feature> otherFeatures();

// The first feature of the list that has keys, none of them ever fired by
// hot key (the activity log's used actions); none when every one was tried.
// Reads the log afresh on every call.
std::optional<Feature> nextFeatureToTry(const QList<Feature> &features, const Settings &settings);

} // namespace tw
