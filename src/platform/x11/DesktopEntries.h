#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tw::x11 {

// One application's desktop entry: what the desk uses of it.
struct DesktopEntry {
    QString id;   // file name without ".desktop", subfolders joined with "-"
    QString path; // the file
    QString name;
    QString exec;
    QString icon;
    QString startupWMClass;
    QString workingDir;
    bool noDisplay = false; // kept out of the desktop's menus
};

// Reads one desktop entry file's text. Nothing when it is not an
// application entry, is hidden (deleted), or has no Exec.
std::optional<DesktopEntry> parseDesktopEntry(const QString &text, const QString &id, const QString &path);

// The program and its arguments for an Exec value (already unescaped as a
// string value): quoting as the desktop-entry rules say, field codes removed,
// %f/%u replaced by the first argument and %F/%U by all of them; arguments
// with no field code to take them are appended. Nothing when the value is
// malformed (an open quote, an empty command).
std::optional<QStringList> execArguments(const QString &exec, const QStringList &arguments, const DesktopEntry &entry);

// The Exec value with its single-argument codes (%f, %u, as whole words) in
// their list forms (%F, %U): for a start that means every argument it is given.
QString listFieldCodes(QString exec);

// The name of the program an entry runs ("xterm" for "Exec=/usr/bin/xterm -e top",
// past an "env VAR=value" prefix); empty when the Exec value is malformed.
QString execName(const DesktopEntry &entry);

// The applications installed under the XDG data folders (earlier folders win).
class DesktopEntries {
public:
    // Empty means the XDG data folders' "applications" subfolders.
    explicit DesktopEntries(QStringList folders = {});

    void reload();
    std::optional<DesktopEntry> byId(const QString &id);
    // The entry for a window's WM_CLASS (instance, class): StartupWMClass
    // first, then the id (or its last part), then the program the entry
    // runs, then the entry's name.
    std::optional<DesktopEntry> forWindowClass(const QString &instance, const QString &cls);
    // The entry a table of application ids names by this id, as distributions
    // install it: the entry of that id, else one whose id is it with or
    // without a distribution's prefix ("debian-xterm" for "xterm"), else one
    // whose StartupWMClass or program is it (case ignored).
    std::optional<DesktopEntry> forAppId(const QString &id);
    // Every entry, in folder order.
    const QList<DesktopEntry> &all();

private:
    void ensureLoaded();

    QStringList folders_;
    bool loaded_ = false;
    QList<DesktopEntry> entries_;
    QHash<QString, qsizetype> byId_;
};

} // namespace tw::x11
