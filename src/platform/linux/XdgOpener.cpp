#include "XdgOpener.h"

#include "platform/Files.h"

#include <QCoroDBusPendingCall>
#include <QCoroSignal>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusUnixFileDescriptor>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <fcntl.h>
#include <limits>
#include <unistd.h>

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

namespace {

const QString openerPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString openerPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
constexpr int openerPortalMs = 5000;

} // namespace

void PortalResponse::take(uint response, const QVariantMap &) {
    code = response;
    emit responded();
}

QCoro::Task<std::optional<bool>> XdgOpener::openThroughPortal(QUrl url) {
    if (!bus_.isConnected()) co_return std::nullopt;
    // The request object's path is known before the call, so its answer
    // cannot come before it is listened for.
    const QString token = QStringLiteral("tidewell%1").arg(++requests_);
    QString sender = bus_.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    QString requestPath = openerPortalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
    PortalResponse response;
    const auto listen = [&](const QString &path) {
        return bus_.connect(openerPortal, path, QStringLiteral("org.freedesktop.portal.Request"),
                            QStringLiteral("Response"), &response, SLOT(take(uint, QVariantMap)));
    };
    const auto stopListening = [&](const QString &path) {
        bus_.disconnect(openerPortal, path, QStringLiteral("org.freedesktop.portal.Request"),
                        QStringLiteral("Response"), &response, SLOT(take(uint, QVariantMap)));
    };
    listen(requestPath);
    const QVariantMap options{{QStringLiteral("handle_token"), token}};
    QDBusMessage call;
    if (url.isLocalFile()) {
        // Local files go by descriptor; O_PATH opens without reading, so
        // whatever sits at the path cannot hold the desk.
        const int fd = ::open(QFile::encodeName(url.toLocalFile()).constData(), O_PATH | O_CLOEXEC);
        if (fd < 0) {
            stopListening(requestPath);
            co_return std::nullopt;
        }
        call = QDBusMessage::createMethodCall(openerPortal, openerPortalPath,
                                              QStringLiteral("org.freedesktop.portal.OpenURI"),
                                              QStringLiteral("OpenFile"));
        call << QString() << QVariant::fromValue(QDBusUnixFileDescriptor(fd)) << options;
        ::close(fd);
    } else {
        call =
            QDBusMessage::createMethodCall(openerPortal, openerPortalPath,
                                           QStringLiteral("org.freedesktop.portal.OpenURI"), QStringLiteral("OpenURI"));
        call << QString() << url.toString(QUrl::FullyEncoded) << options;
    }
    QDBusPendingCall pending = bus_.asyncCall(call, openerPortalMs);
    co_await pending;
    if (pending.isError() || pending.reply().arguments().isEmpty()) {
        // No portal, or one without OpenURI: the desk's other ways.
        stopListening(requestPath);
        co_return std::nullopt;
    }
    const QString handle = qdbus_cast<QDBusObjectPath>(pending.reply().arguments().constFirst()).path();
    if (!handle.isEmpty() && handle != requestPath && !response.code) {
        // An older portal chose its own path.
        stopListening(requestPath);
        requestPath = handle;
        listen(requestPath);
    }
    // The portal has it. It answers once the handler is started; a chooser
    // it shows may wait on the user, who then has the last word.
    if (!response.code)
        co_await qCoro(&response, &PortalResponse::responded, std::chrono::milliseconds(openerPortalMs));
    stopListening(requestPath);
    co_return response.code.value_or(0) == 0;
}

QCoro::Task<bool> XdgOpener::openUrl(QUrl url) {
    if (!url.isValid() || url.scheme().isEmpty()) co_return false;
    if (const std::optional<bool> portal = co_await openThroughPortal(url)) co_return *portal;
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

bool XdgOpener::openAllWith(const QString &bundleID, const QStringList &arguments) {
    return start(bundleID, arguments, {}, true);
}

bool XdgOpener::start(const QString &bundleID, const QStringList &arguments, const QString &folder, bool all) {
    std::optional<x11::DesktopEntry> found = entry(bundleID);
    if (!found) return false;
    if (all) found->exec = x11::listFieldCodes(found->exec);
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
