#pragma once

#include "SettingsPages.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace tw {

class Settings;

// What the settings window reads of a feature: its card, the shortcut actions
// that drive it (raw values) and where it is set up. The feature tour's full
// records (demos, tips, search terms) extend this.
struct FeatureCard {
    QString id;
    QString title;
    QString line;
    QString symbol;
    QString colour;
    QStringList keys;
    bool everyday = false;
    SettingsPage page = SettingsPage::general;
    std::optional<QString> section;

    QVariantMap toVariant() const;
};

// Every feature, in tour order.
const QList<FeatureCard> &allFeatures();
const FeatureCard *featureById(const QString &id);
QList<FeatureCard> everydayFeatures();
QList<FeatureCard> otherFeatures();

// The first feature of the list that has keys, none of them ever fired by
// hot key (the activity log's used actions); none when every one was tried.
std::optional<FeatureCard> nextUntriedFeature(const QList<FeatureCard> &features, const Settings &settings);

} // namespace tw
