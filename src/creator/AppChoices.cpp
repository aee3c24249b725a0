#include "creator/AppChoices.h"

#include <QCollator>
#include <QHash>

#include <algorithm>

namespace tw {

QString appChoiceName(const QString &displayName) {
    QString name = displayName;
    name.remove(QStringLiteral(".app"));
    return name;
}

int compareAppNames(const QString &a, const QString &b) {
    // Runs of digits compare by value, the text between them by the locale's
    // order with case ignored.
    static const QCollator collator = [] {
        QCollator c;
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        const bool da = a.at(i).isDigit();
        const bool db = b.at(j).isDigit();
        qsizetype ei = i;
        qsizetype ej = j;
        while (ei < a.size() && a.at(ei).isDigit() == da)
            ++ei;
        while (ej < b.size() && b.at(ej).isDigit() == db)
            ++ej;
        const QStringView ra = QStringView(a).mid(i, ei - i);
        const QStringView rb = QStringView(b).mid(j, ej - j);
        int order = 0;
        if (da && db) {
            // Leading zeros aside, the longer run is the larger number.
            auto strip = [](QStringView v) {
                while (v.size() > 1 && v.front() == u'0')
                    v = v.mid(1);
                return v;
            };
            const QStringView na = strip(ra);
            const QStringView nb = strip(rb);
            order = na.size() != nb.size() ? (na.size() < nb.size() ? -1 : 1) : na.compare(nb);
        } else {
            order = collator.compare(ra.toString().toCaseFolded(), rb.toString().toCaseFolded());
        }
        if (order != 0) return order < 0 ? -1 : 1;
        i = ei;
        j = ej;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

void sortAppChoices(QList<AppChoice> &choices) {
    std::stable_sort(choices.begin(), choices.end(),
                     [](const AppChoice &a, const AppChoice &b) { return compareAppNames(a.name, b.name) < 0; });
}

std::optional<qsizetype> launchPosition(const QStringList &picked, const QString &bundleID) {
    const qsizetype i = picked.indexOf(bundleID);
    if (i < 0) return std::nullopt;
    return i;
}

void togglePicked(QStringList &picked, const QString &bundleID) {
    if (picked.contains(bundleID))
        picked.removeAll(bundleID);
    else
        picked.append(bundleID);
}

void mergeAppChoices(QList<AppChoice> &choices, QStringList &picked, const QList<AppChoice> &added) {
    for (const AppChoice &choice : added) {
        const bool listed = std::any_of(choices.cbegin(), choices.cend(),
                                        [&](const AppChoice &c) { return c.bundleID == choice.bundleID; });
        if (!listed) choices.append(choice);
        if (!picked.contains(choice.bundleID)) picked.append(choice.bundleID);
    }
}

QVariantList tilesForView(const QList<AppChoice> &choices, const QStringList &picked) {
    QVariantList list;
    for (const AppChoice &c : choices) {
        const auto position = launchPosition(picked, c.bundleID);
        list.append(QVariantMap{{"bundleID", c.bundleID}, {"name", c.name}, {"order", position ? int(*position) : -1}});
    }
    return list;
}

QVariantList appsForView(QList<AppChoice> apps) {
    sortAppChoices(apps);
    QVariantList list;
    for (const AppChoice &c : apps)
        list.append(QVariantMap{{"bundleID", c.bundleID}, {"name", c.name}});
    return list;
}

QStringList templateAppCandidates(const QString &bundleID) {
    // The starter templates name macOS applications; these are the desktop
    // entries of the programs that do the same job on a Linux desk.
    static const QHash<QString, QStringList> table{
        {"com.apple.Safari", {"firefox-esr", "firefox", "org.mozilla.firefox", "chromium", "google-chrome"}},
        {"com.apple.mail", {"thunderbird", "org.mozilla.Thunderbird", "org.gnome.Evolution"}},
        {"com.apple.iCal", {"org.gnome.Calendar", "org.kde.korganizer"}},
        {"com.apple.Notes", {"org.gnome.TextEditor", "org.gnome.gedit", "mousepad", "org.kde.kate"}},
        {"com.apple.Preview", {"org.gnome.Evince", "org.gnome.Papers", "okularApplication_pdf", "org.kde.okular"}},
        {"com.apple.finder", {"org.gnome.Nautilus", "thunar", "org.kde.dolphin", "pcmanfm"}},
        {"com.apple.Pages", {"libreoffice-writer"}},
        {"com.apple.Numbers", {"libreoffice-calc"}},
        {"com.apple.Keynote", {"libreoffice-impress"}},
        {"com.apple.Terminal", {"org.gnome.Terminal", "xfce4-terminal", "org.kde.konsole", "xterm"}},
        {"com.apple.Music", {"org.gnome.Rhythmbox3", "rhythmbox", "org.gnome.Music"}},
        {"com.apple.Photos", {"org.gnome.Shotwell", "shotwell", "org.gnome.eog"}},
        {"com.microsoft.VSCode", {"code", "codium"}},
        {"com.tinyspeck.slackmacgap", {"slack", "com.slack.Slack"}},
        {"us.zoom.xos", {"Zoom", "us.zoom.Zoom"}},
        {"com.figma.Desktop", {"figma-linux"}},
    };
    QStringList ids{bundleID};
    ids += table.value(bundleID);
    return ids;
}

} // namespace tw
