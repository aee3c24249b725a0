#include "X11Host.h"

#include "app/SwitchQuestionBox.h"
#include "engine/Accessibility.h"
#include "input/Controls.h"
#include "model/SceneLibrary.h"
#include "schedule/ScheduledSwitches.h"
#include "settings/SetupChecks.h"
#include "strip/StripTiler.h"
#include "tiling/AutoTiler.h"
#include "tiling/SystemHints.h"
#include "ui/design/Localisation.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QQuickWindow>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace tw {

X11Host::X11Host(QObject *parent) : QObject(parent) {}

X11Host::~X11Host() {
    shutDown();
    // The panel first, then the application's controllers, before the desk
    // whose services they hold.
    onboarding_.reset();
    menuBar_.reset();
    presentation_.reset();
    app_.reset();
    sessionSignals_.reset();
    extras_.reset();
    linuxExtras_.reset();
    log_.reset();
    deskLook_.reset();
}

bool X11Host::start(const Options &options, QString *problem) {
    desk_ = std::make_unique<x11::Desk>(options.display);
    if (!desk_->isValid()) {
        if (problem)
            *problem = options.display.isEmpty() && qEnvironmentVariableIsEmpty("DISPLAY")
                           ? tr("No X display: set DISPLAY or pass --display.")
                           : tr("Cannot connect to the X display.");
        return false;
    }
    options_ = options;
    connect(&desk_->connection(), &x11::Connection::broken, this, [this] { displayLost(); });
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(appData);
    QDir().mkpath(config);
    settings_ = std::make_unique<Settings>(QDir(config).filePath(QStringLiteral("settings.json")));
    // Before anything with text of its own is made.
    installTranslation(startLanguage(*settings_));
    loginItems_ =
        std::make_unique<XdgLoginItems>(XdgLoginItems::defaultFolder(), QCoreApplication::applicationFilePath());

    desk_->fill(platform_);
    // The desk's motion, contrast and appearance settings, followed while running.
    deskLook_ = std::make_unique<linux_desk::DeskPreferences>();
    linux_desk::followDeskLook(*deskLook_, desk_->feedback());
    deskLook_->start();
    // Mutter holds its keys so that another program's grab of them still
    // succeeds (and takes them from it): its own settings tell which they are.
    if (options.windowManager.contains(QLatin1String("mutter"), Qt::CaseInsensitive) ||
        options.windowManager.contains(QLatin1String("gnome shell"), Qt::CaseInsensitive)) {
        gnomeKeys_ = std::make_unique<linux_desk::GnomeKeys>();
        connect(gnomeKeys_.get(), &linux_desk::GnomeKeys::read, this,
                [this] { desk_->hotKeys().setDeskKeys(gnomeKeys_->accelerators()); });
        gnomeKeys_->start();
    }
    sounds_ =
        std::make_unique<linux_desk::SoundFeedback>(*platform_.feedback, [this](const QString &line) { report(line); });
    platform_.feedback = sounds_.get();
    platform_.clock = &clock_;
    platform_.settings = settings_.get();
    platform_.loginItems = loginItems_.get();
    platform_.appDataDir = appData;

    log_ = std::make_unique<DiagnosticsLog>(platform_);
    // Until a panel shows them, problems reach the user on standard error.
    log_->onLine = [](const QString &line) { std::fprintf(stderr, "tidewell: %s\n", qPrintable(line)); };
    report(QStringLiteral("Started Tidewell %1 on display %2 (%3): %4")
               .arg(QCoreApplication::applicationVersion(), QString::fromLocal8Bit(desk_->connection().displayName()),
                    options.windowManager.isEmpty() ? QStringLiteral("window manager without a name")
                                                    : options.windowManager,
                    displaysText()));
    if (waylandSession(QProcessEnvironment::systemEnvironment()))
        report(QStringLiteral("This is a Wayland session: Tidewell manages X11 windows, so it sees only programs "
                              "running through XWayland. Log in to an X11 session to manage every window"));
    if (!settings_->loadProblem().isEmpty()) report(settings_->loadProblem());
    if (platform_.displays)
        // One unplugging arrives as a monitor change, then a work-area change a
        // moment later: log the displays only when what the log says differs.
        connect(platform_.displays, &Displays::reconfigured, this, [this, last = displaysText()]() mutable {
            const QString now = displaysText();
            if (now == std::exchange(last, now)) return;
            report(QStringLiteral("Displays changed: ") + now);
        });

    const bool edgeTiling = desktopEdgeTiling(readDesktopTilingConfig(
        options.windowManager, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)));
    storeDesktopEdgeTiling(*settings_, edgeTiling);
    if (edgeTiling) report(QStringLiteral("The desktop tiles windows dragged to screen edges; snapping leaves them"));

    app_ = std::make_unique<TidewellApp>(platform_, log_.get());
    if (!app_->controls().loadProblem().isEmpty()) report(app_->controls().loadProblem());
    // Whose keys a refused shortcut may be: the desktop's names and the window manager's own.
    QStringList deskNames = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (!options.windowManager.isEmpty()) deskNames << options.windowManager;
    app_->controls().desk = deskNames;
    Controls *controls = &app_->controls();
    connect(controls, &Controls::takenChanged, this, [this, controls] {
        for (ShortcutAction action : allShortcutActions()) {
            const auto key = controls->shortcuts().shortcut(action);
            if (!key) continue;
            if (controls->taken().contains(action))
                report(QStringLiteral("Shortcut %1 is taken by another program: %2").arg(toRaw(action), label(*key)));
            else if (controls->missing().contains(action))
                report(QStringLiteral("Shortcut %1 is not on this keyboard: %2").arg(toRaw(action), label(*key)));
        }
    });
    linuxExtras_ = std::make_unique<linux_desk::LinuxExtras>(platform_.workspace, platform_.displays, options.display);
    extras_ = std::make_unique<DeskExtras>(platform_, linuxExtras_->services());
    app_->setExtras(extras_.get());
    // The setup wizard keeps the shortcuts paused until it is finished or skipped.
    app_->hooks.firstSetup = true;
    app_->hooks.openSetup = [this] {
        if (onboarding_) onboarding_->open();
    };
    // A Scene's playlist, after its switch; its Shortcuts are kept but not
    // run: the desk has no Shortcuts service.
    DeskExtras *extras = extras_.get();
    // A Scene set to "ask" at its switch time.
    app_->hooks.ask = [this](const DeskScene &scene, std::function<void(bool)> answer) {
        askToSwitch(scene.name, std::move(answer), this);
    };
    app_->hooks.playPlaylist = [extras](const QString &name, std::function<void(const QString &)> report) {
        extras->playPlaylist(name, std::move(report));
    };
    sessionSignals_ =
        std::make_unique<linux_desk::SessionSignals>(QDBusConnection::systemBus(), QDBusConnection::sessionBus());
    connect(sessionSignals_.get(), &linux_desk::SessionSignals::arrived, platform_.workspace, &Workspace::notified);
    sessionSignals_->start();
    SceneLibrary &library = app_->library();
    if (!library.problemText().isEmpty()) report(library.problemText());
    connect(&library, &SceneLibrary::problemChanged, this, [this, &library] {
        if (!library.problemText().isEmpty()) report(library.problemText());
    });
    // Start-up runs now and again whenever trust changes; on X11 trust is
    // always there, so this is once.
    connect(&app_->accessibility(), &Accessibility::isTrustedChanged, this, &X11Host::trustChanged);
    trustChanged();
    return true;
}

void X11Host::trustChanged() {
    const bool trusted = app_->accessibility().isTrusted();
    app_->startUp(trusted);
    if (trusted && !presentation_) presentation_ = std::make_unique<PresentationHost>(*app_);
    if (trusted && !menuBar_) {
        menuBar_ = makeMenuBar(*app_, desk_->connection().displayName(), linuxExtras_->services().opener);
        menuBar_->settings->sound = linuxExtras_->services().sound;
        menuBar_->settings->switchFeedback = &presentation_->feedback();
        presentation_->panelWindow = [extra = QPointer<MenuBarExtra>(menuBar_->extra.get())]() -> QWindow * {
            return extra ? extra->window() : nullptr;
        };
    }
    if (trusted && !onboarding_ && !trayShown())
        report(QStringLiteral("No system tray found on this display, so Tidewell shows no icon. Open its settings with "
                              "\"tidewell tidewell://settings\" (or by starting tidewell again); its keyboard "
                              "shortcuts work as usual"));
    if (trusted && !onboarding_) {
        onboarding_ = std::make_unique<OnboardingHost>(*app_, menuBar_->tray.get());
        onboarding_->captureTabs = [this](const QUuid &id, const QStringList &apps) {
            extras_->captureTabs(id, apps, &app_->library());
        };
    }
    if (trusted) onboarding_->startUp();
    if (!trusted || optionsApplied_) return;
    optionsApplied_ = true;
    if (options_.autoTile) app_->tiler().setIsOn(*options_.autoTile);
    if (options_.strip && !options_.autoTile.value_or(false)) app_->strip().setOn(true);
}

bool X11Host::trayShown() const { return menuBar_ && menuBar_->tray && menuBar_->tray->available(); }

void X11Host::shutDown() {
    if (!desk_ || !desk_->isValid() || shutDown_ || !app_) return;
    shutDown_ = true;
    report(QStringLiteral("Quitting"));
    app_->shutDown([this] { desk_->connection().stopEvents(); });
}

void X11Host::displayLost() {
    const QString display = desk_ ? QString::fromLocal8Bit(desk_->connection().displayName()) : QString();
    if (log_)
        report(QStringLiteral("Lost the connection to the X display %1; quitting").arg(display));
    else
        std::fprintf(stderr, "tidewell: Lost the connection to the X display %s; quitting\n", qPrintable(display));
    std::fflush(stderr);
    std::_Exit(1);
}

void X11Host::report(const QString &line) {
    if (log_) log_->logDiagnostic(line);
}

QString X11Host::displaysText() const {
    const QList<Screen> screens = platform_.displays ? platform_.displays->screens() : QList<Screen>{};
    QStringList parts;
    for (const Screen &s : screens)
        parts << QStringLiteral("%1x%2 at %3,%4")
                     .arg(s.frame.width())
                     .arg(s.frame.height())
                     .arg(s.frame.x())
                     .arg(s.frame.y());
    return QString::number(screens.size()) + QStringLiteral(" display(s)") +
           (parts.isEmpty() ? QString() : QStringLiteral(" (") + parts.join(QStringLiteral("; ")) + QLatin1Char(')'));
}

} // namespace tw
