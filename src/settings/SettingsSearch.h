#pragma once

#include "SettingsPages.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <optional>

namespace tw {

class SettingsView;
struct Feature;

// One setting the search finds: its words, the page (and Advanced section)
// that holds it, and the object name of its row there (none when the entry
// is a whole card or page that is always there).
struct SearchEntry {
    const char *title;
    const char *subtitle;
    SettingsPage page;
    const char *row = nullptr;
};
// The fixed index, in the order results show.
const QList<SearchEntry> &searchIndex();
// Entries outside the Advanced page that belong to the advanced features.
bool advancedOnly(const SearchEntry &entry);
// The Advanced section that holds the entry, none for most.
std::optional<QString> advancedSectionOf(const SearchEntry &entry);

// Whether a row of this object name is among the settings pages' rows; a
// row the desk's build leaves out is never a search result.
bool settingsRowExists(const QString &objectName);

// Every space-separated word of the query is in the text, ignoring case
// (a query of no words matches everything).
bool matchesQuery(const QString &text, const QString &query);

struct SearchResults {
    QList<SearchEntry> entries;
    QList<Feature> features;
};
SearchResults searchResults(const QString &query, bool advanced, bool canWriteToSupport = true);

// The results page over the frame's search text.
class SettingsSearch : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList settings READ settings NOTIFY resultsChanged)
    Q_PROPERTY(QVariantList features READ features NOTIFY resultsChanged)
    Q_PROPERTY(QString nothing READ nothing NOTIFY resultsChanged)
public:
    SettingsSearch(SettingsView &view, QObject *parent);

    // {title, subtitle, index}
    QVariantList settings() const;
    // {id, title, line}
    QVariantList features() const;
    // "Nothing matches “…”." when neither list has a result, else empty.
    QString nothing() const;

    // An index entry picked: its Advanced section stored, then its page opened.
    Q_INVOKABLE void openSetting(int index);
    Q_INVOKABLE void openFeature(const QString &id);

signals:
    void resultsChanged();

private:
    SearchResults results() const;

    SettingsView &view_;
};

} // namespace tw
