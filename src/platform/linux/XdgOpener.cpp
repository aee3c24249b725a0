#include "XdgOpener.h"

#include "platform/Files.h"

#include <QCoroDBusPendingCall>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

#include <limits>

namespace tw::linux_desk {

namespace {

constexpr Millis openLimit{5000};
constexpr qint64 maxMimeappsBytes = 256 * 1024;

QStringList mimeappsFiles() {
    QStringList files;
    for (const QString &dir : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        files << dir + QStringLiteral("/mimeapps.list");
    for (const QString &dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        files << dir + QStringLiteral("/applications/mimeapps.list");
    return files;
}

std::optional<QString> lookUp(const QString &file, const QString &mimeType) {
    // Read without blocking: whatever sits at this path, a FIFO or a device, cannot hold the desk.
    const std::optional<QByteArray> bytes = readRegularFile(file, nullptr, maxMimeappsBytes);
    if (!bytes) return std::nullopt;
    bool inDefaults = false;
    for (const QByteArray &raw : bytes->split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inDefaults = line == QLatin1String("[Default Applications]");
            continue;
        }
        if (!inDefaults) continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0 || line.left(eq).trimmed() != mimeType) continue;
        for (QString id : line.mid(eq + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            id = id.trimmed();
            if (id.endsWith(QLatin1String(".desktop"))) id.chop(8);
            if (!id.isEmpty()) return id;
        }
    }
    return std::nullopt;
}

} // namespace

XdgOpener::XdgOpener(ChildProcesses &processes, Workspace *workspace, QStringList entryFolders, QDBusConnection bus,
                     QProcessEnvironment environment)
    : processes_(processes), workspace_(workspace), entries_(std::move(entryFolders)), bus_(std::move(bus)),
      environment_(std::move(environment)) {}

QCoro::Task<bool> XdgOpener::openUrl(QUrl url) {
    if (!url.isValid() || url.scheme().isEmpty()) co_return false;
    // gio starts the handler and returns once it has it, where xdg-open on a
    // desk it does not know waits for the handler to end.
    const bool gio = !QStandardPaths::findExecutable(QStringLiteral("gio")).isEmpty();
    QStringList arguments;
    if (gio) arguments << QStringLiteral("open");
    // A scheme always leads, so the argument can never read as an option.
    arguments << url.toString(QUrl::FullyEncoded);
    const ProcessRun run =
        co_await processes_.run(gio ? QStringLiteral("gio") : QStringLiteral("xdg-open"), arguments, openLimit);
    co_return run.succeeded();
}

QCoro::Task<bool> XdgOpener::reveal(QString path) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)} << QString();
    QDBusPendingCall pending = bus_.asyncCall(call, 3000);
    co_await pending;
    co_return !pending.isError();
}

std::optional<QString> XdgOpener::defaultFor(const QString &mimeType) {
    for (const QString &file : mimeappsFiles())
        if (auto id = lookUp(file, mimeType)) return id;
    return std::nullopt;
}

std::optional<QString> XdgOpener::applicationFor(const QUrl &url) {
    if (!url.isValid() || url.scheme().isEmpty()) return std::nullopt;
    if (!url.isLocalFile()) return defaultFor(QStringLiteral("x-scheme-handler/") + url.scheme().toLower());
    const QFileInfo info(url.toLocalFile());
    QMimeType type;
    if (info.isDir()) {
        type = QMimeDatabase().mimeTypeForName(QStringLiteral("inode/directory"));
    } else {
        // Only its start tells the type, whatever its size.
        const std::optional<QByteArray> start =
            readRegularFileStart(info.absoluteFilePath(), nullptr, std::numeric_limits<qint64>::max(), 4096);
        if (!start) return std::nullopt;
        type = QMimeDatabase().mimeTypeForFileNameAndData(info.fileName(), *start);
    }
    if (auto id = defaultFor(type.name())) return id;
    for (const QString &parent : type.allAncestors())
        if (auto id = defaultFor(parent)) return id;
    return std::nullopt;
}

std::optional<x11::DesktopEntry> XdgOpener::entry(const QString &bundleID) {
    if (auto e = entries_.byId(bundleID)) return e;
    entries_.reload();
    return entries_.byId(bundleID);
}

bool XdgOpener::isInstalled(const QString &bundleID) { return entry(bundleID).has_value(); }

bool XdgOpener::isRunning(const QString &bundleID) {
    if (!workspace_) return false;
    const QList<RunningApp> apps = workspace_->runningApplications();
    return std::any_of(apps.begin(), apps.end(),
                       [&](const RunningApp &a) { return !a.terminated && a.bundleID == bundleID; });
}

bool XdgOpener::openWith(const QString &bundleID, const QStringList &arguments) {
    return start(bundleID, arguments, {});
}

bool XdgOpener::startIn(const QString &bundleID, const QString &folder) { return start(bundleID, {}, folder); }

bool XdgOpener::start(const QString &bundleID, const QStringList &arguments, const QString &folder) {
    const std::optional<x11::DesktopEntry> found = entry(bundleID);
    if (!found) return false;
    std::optional<QStringList> argv = x11::execArguments(found->exec, arguments, *found);
    if (!argv || argv->isEmpty()) return false;
    QProcess process;
    process.setProgram(argv->takeFirst());
    process.setArguments(*argv);
    process.setWorkingDirectory(!folder.isEmpty() ? folder : found->workingDir);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessEnvironment(environment_);
    return process.startDetached();
}

} // namespace tw::linux_desk
