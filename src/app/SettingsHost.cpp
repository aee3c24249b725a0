/*
 * Keeps one settings window for the host's whole life and makes its content anew for each showing.
 * `open()` calls `build()` when there is no content, which gathers the services, makes the view
 * and hands it to the QML item. Hiding the window leads to `closed()`, which drops both. The item
 * uses the view, so wherever the two are torn down the item goes first.
 */
#include "app/SettingsHost.h"

#include "app/Appearance.h"
#include "app/TidewellApp.h"
#include "creator/PlatformCreatorDesk.h"
#include "engine/DiagnosticsLog.h"
#include "engine/Updater.h"
#include "extras/DeskExtras.h"
#include "onboarding/LanguageChoice.h"
#include "overlays/Overlays.h"
#include "platform/Settings.h"
#include "settings/SettingsView.h"
#include "settings/X11DeskFacts.h"
#include "strip/StripTiler.h"
#include "ui/design/DesignContext.h"
#include "ui/design/WindowFit.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QFileDialog>
#include <QProcess>
#include <QQmlComponent>

namespace tw {

QLocale startLanguage(const Settings &settings) {
    // Only the first entry counts: a list of "de", "en" gives the "de" locale. A missing list, an
    // empty one or a blank first entry falls back to the default locale.
    const std::optional<QStringList> chosen = settings.textList(QStringLiteral("AppleLanguages"));
    if (chosen && !chosen->isEmpty() && !chosen->first().isEmpty()) return QLocale(chosen->first());
    return QLocale();
}

SettingsHost::SettingsHost(TidewellApp &app, QByteArray xDisplay, Opener *opener, QObject *parent)
    : QObject(parent), app_(app), opener_(opener) {
    // Without an X display `facts_` stays null, and the view is given default `DeskFacts` instead.
    if (!xDisplay.isEmpty()) {
        facts_ = std::make_unique<X11DeskFacts>(xDisplay, app.platform().settings);
        facts_->watchBus(QDBusConnection::sessionBus());
    }
    DesignContext *design = &app.overlays().design;
    DesignContext::install(engine_, design);
    window_ = std::make_unique<QQuickWindow>();
    window_->setTitle(tr("Tidewell Settings"));
    fit_ = new WindowFit(window_.get(), QSize(1000, 632), QSize(720, 440), [design] { return design->workAreas(); });
    window_->setColor(design->windowBackground());
    // `close()` merely hides the window, so it and a close by the user share this one way to the
    // teardown.
    connect(window_.get(), &QWindow::visibleChanged, this, [this](bool visible) {
        if (!visible) closed();
    });
}

SettingsHost::~SettingsHost() {
    // The item may still be there if the window is open; it has to go while the view it was given
    // exists. Deleting null does nothing.
    delete item_;
    view_.reset();
}

void SettingsHost::build() {
    // Errors of an earlier attempt would otherwise be reported by `open()` as this one's.
    errors_.clear();
    SettingsServices s;
    s.platform = app_.platform();
    s.controls = &app_.controls();
    s.strip = &app_.strip();
    s.log = app_.log();
    s.opener = opener_;
    s.updater = &Updater::shared();
    X11DeskFacts *facts = facts_.get();
    s.deskFacts = [facts] { return facts ? facts->gather() : DeskFacts{}; };
    s.showSetup = [this] { showSetup(); };
    s.applyAppearance = [this](const QString &appearance) { applyAppearance(appearance); };
    s.relauncher = Relauncher{QCoreApplication::applicationFilePath(), QCoreApplication::applicationPid(),
                              [](const QString &program, const QStringList &arguments) {
                                  return QProcess::startDetached(program, arguments);
                              },
                              [] { QCoreApplication::quit(); }, launchArguments()};
    s.shortVersion = QCoreApplication::applicationVersion();
    s.library = &app_.library();
    s.engine = &app_.engine();
    // Null when the application's extras are of another type.
    s.extras = dynamic_cast<DeskExtras *>(app_.extras());
    s.sound = sound;
    s.creatorDesk = &app_.creatorDesk();
    s.openNewScene = [this] { app_.openNewScene(false); };
    s.tiler = &app_.tiler();
    Overlays &overlays = app_.overlays();
    s.hoverBar = &overlays.hoverBar;
    s.dimmer = &overlays.dimmer;
    s.borders = &overlays.borders;
    s.mouseFocus = &overlays.mouseFocus;
    s.switchFeedback = switchFeedback;
    s.chooseFileToOpen = [this](const QString &filter) -> std::optional<QString> {
        const QString path = QFileDialog::getOpenFileName(nullptr, QString(), QString(), filter);
        // The dialog returns an empty path when the user cancels.
        if (path.isEmpty()) return std::nullopt;
        return path;
    };
    // Made before the component, which takes it as an initial property. `s` has been moved from
    // and must not be used below.
    view_ = std::make_unique<SettingsView>(std::move(s));

    QQmlComponent component(&engine_, content);
    // A component that failed to load is never asked to create: Qt would crash.
    QObject *object =
        component.isReady()
            ? component.createWithInitialProperties({{"view", QVariant::fromValue<QObject *>(view_.get())}})
            : nullptr;
    item_ = qobject_cast<QQuickItem *>(object);
    // Two cases meet here: the component did not load and `object` is null, or its root is not a
    // `QQuickItem` and has to be deleted. In the second the error list may be empty, hence the
    // fallback text in `open()`. `view_` is left for `closed()` to drop.
    if (!item_) {
        for (const QQmlError &e : component.errors())
            errors_.append(e.toString());
        delete object;
        return;
    }
    item_->setParentItem(window_->contentItem());
    fillParent(item_);
}

bool SettingsHost::open() {
    // Content still present means the window is in use: it is only raised, and keeps its state.
    if (!item_) build();
    // An empty window would look like a hang: the caller beeps instead.
    if (!item_) {
        if (app_.log())
            app_.log()->logDiagnostic(QStringLiteral("The settings window could not be made: ") +
                                      errors_.value(0, QStringLiteral("no content")));
        // The window was never shown, so no visibility change will come to clear away the view
        // that `build()` left.
        closed();
        return false;
    }
    // A window already on screen is not fitted again under the user's hands.
    if (!window_->isVisible()) fit_->fit();
    window_->show();
    window_->raise();
    window_->requestActivate();
    return true;
}

void SettingsHost::close() { window_->hide(); }

void SettingsHost::closed() {
    if (view_) view_->hidden();
    // The content goes on the next turn (a close may come from inside it); the
    // next opening makes it afresh.
    if (item_) {
        item_->setVisible(false);
        item_->deleteLater();
        // Cleared at once, not when the deletion runs: a second `closed()` then skips this block,
        // and an `open()` in between builds new content.
        item_ = nullptr;
    }
    // Released so that the pointer does not delete it right here. Deferred deletions run in the
    // order they were posted, so the item above still goes before its view.
    if (view_) view_.release()->deleteLater();
}

} // namespace tw
