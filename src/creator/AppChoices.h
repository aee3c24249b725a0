#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace tw {

// One application offered for a Scene; keyed by its bundle id (on Linux the
// desktop entry's id). Its icon is looked up by that id when drawn.
struct AppChoice {
    QString bundleID;
    QString name;

    bool operator==(const AppChoice &) const = default;
};

// The name as offered: every ".app" taken out.
QString appChoiceName(const QString &displayName);

// The order a file manager lists names in: case ignored, runs of digits by
// their value ("app 2" before "App 10"). Negative, zero or positive.
int compareAppNames(const QString &a, const QString &b);
// Stable sort by name in that order.
void sortAppChoices(QList<AppChoice> &choices);

// Index of the id in the ticked list, none when it is not ticked.
std::optional<qsizetype> launchPosition(const QStringList &picked, const QString &bundleID);
// Unticks every occurrence, or ticks it at the end.
void togglePicked(QStringList &picked, const QString &bundleID);
// New choices go to the end of the list (a listed one is left as it is);
// each is ticked at the end unless it is ticked already.
void mergeAppChoices(QList<AppChoice> &choices, QStringList &picked, const QList<AppChoice> &added);

// For the views: [{bundleID, name, order}] with the launch position (-1 when
// not ticked), and [{bundleID, name}] sorted by name.
QVariantList tilesForView(const QList<AppChoice> &choices, const QStringList &picked);
QVariantList appsForView(QList<AppChoice> apps);

// The ids to look for when a starter template names an application: the id
// itself, then the Linux desktop entries that stand for it, most likely first.
QStringList templateAppCandidates(const QString &bundleID);

} // namespace tw
