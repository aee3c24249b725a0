/*
 * Maps each settings page to its key, title and symbol, and decides which pages the sidebar lists.
 * allSettingsPages sets the order and is also what pageFromKey searches and sidebarPages filters.
 * A new page therefore needs an entry there as well as a case in each of the three switches.
 */
#include "SettingsPages.h"

#include <QStringList>
#include <QtGlobal>

namespace tw {

QList<SettingsPage> allSettingsPages() {
    return {SettingsPage::features, SettingsPage::general,  SettingsPage::scenes,   SettingsPage::shortcuts,
            SettingsPage::setup,    SettingsPage::advanced, SettingsPage::activity, SettingsPage::about};
}

// pageFromKey compares against these keys, so each must be unique and not empty.
QString pageKey(SettingsPage page) {
    switch (page) {
    case SettingsPage::features:
        return QStringLiteral("features");
    case SettingsPage::general:
        return QStringLiteral("general");
    case SettingsPage::scenes:
        return QStringLiteral("scenes");
    case SettingsPage::shortcuts:
        return QStringLiteral("shortcuts");
    case SettingsPage::setup:
        return QStringLiteral("setup");
    case SettingsPage::advanced:
        return QStringLiteral("advanced");
    case SettingsPage::activity:
        return QStringLiteral("activity");
    case SettingsPage::about:
        return QStringLiteral("about");
    }
    // Reached just for a value outside the enum, which gets an empty key; the title and symbol
    // lookups end the same way.
    return {};
}

QString pageTitle(SettingsPage page) {
    switch (page) {
    case SettingsPage::features:
        // The macro marks the text for translation but returns it unchanged, so a caller has to
        // translate the result in the "Tidewell" context to show it in another language.
        return QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "What it can do"));
    case SettingsPage::general:
        return QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "General"));
    case SettingsPage::scenes:
        return QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Scenes"));
    case SettingsPage::shortcuts:
        return QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Shortcuts"));
    // The desk's own settings that work against a window manager.
    case SettingsPage::setup:
        return QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Desk Setup"));
    case SettingsPage::advanced:
        return QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Advanced"));
    case SettingsPage::activity:
        return QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Activity"));
    case SettingsPage::about:
        return QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "About"));
    }
    return {};
}

QString pageSymbol(SettingsPage page) {
    switch (page) {
    case SettingsPage::features:
        return QStringLiteral("sparkles");
    case SettingsPage::general:
        return QStringLiteral("gearshape");
    case SettingsPage::scenes:
        return QStringLiteral("rectangle.3.group");
    case SettingsPage::shortcuts:
        return QStringLiteral("keyboard");
    case SettingsPage::setup:
        return QStringLiteral("checklist");
    case SettingsPage::advanced:
        return QStringLiteral("slider.horizontal.3");
    case SettingsPage::activity:
        return QStringLiteral("hourglass");
    case SettingsPage::about:
        return QStringLiteral("book");
    }
    return {};
}

std::optional<SettingsPage> pageFromKey(const QString &key) {
    // The match is exact and case-sensitive: "general" finds its page, while "General" and an
    // empty key give none. The advanced page is found even when the sidebar leaves it out.
    for (SettingsPage page : allSettingsPages())
        if (pageKey(page) == key) return page;
    return std::nullopt;
}

QList<SettingsPage> sidebarPages(bool advanced) {
    QList<SettingsPage> pages = allSettingsPages();
    // Removing it from the full list keeps the order of the other seven pages.
    if (!advanced) pages.removeAll(SettingsPage::advanced);
    return pages;
}

QStringList advancedSections() {
    return {QStringLiteral("Tiling"), QStringLiteral("Apps"), QStringLiteral("Strip"), QStringLiteral("Windows"),
            QStringLiteral("Switching")};
}

} // namespace tw
