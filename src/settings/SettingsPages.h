#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace tw {

// The settings window's pages, in sidebar order. The key is the stored and
// QML name; the title is the sidebar's English source text.
enum class SettingsPage { features, general, scenes, shortcuts, setup, advanced, activity, about };

QList<SettingsPage> allSettingsPages();
QString pageKey(SettingsPage page);
QString pageTitle(SettingsPage page);
QString pageSymbol(SettingsPage page);
std::optional<SettingsPage> pageFromKey(const QString &key);
// The sidebar rows: every page, the advanced one only while advanced is on.
QList<SettingsPage> sidebarPages(bool advanced);

// The advanced page's sections, stored under "advancedSection".
QStringList advancedSections();

} // namespace tw
