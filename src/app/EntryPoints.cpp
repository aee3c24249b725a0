/*
 * Brings command-line items, requests from later copies and calls on the session bus to the
 * application's scenes, switcher, tiler and sleeping. Items go into one mailbox, which hands out
 * files through one callback and actions through another, both set in start once the library has
 * loaded. Files then pass through two queues: imports run one at a time, and each outcome joins a
 * list of alerts shown one at a time. The queues advance separately, so an unanswered alert does
 * not hold up the next import.
 */
#include "app/EntryPoints.h"

#include "app/SwitchQuestionBox.h"

#include "app/Sleeping.h"
#include "app/TidewellApp.h"
#include "engine/DiagnosticsLog.h"
#include "entry/PerformAction.h"
#include "entry/SceneImport.h"
#include "model/SceneLibrary.h"
#include "platform/Feedback.h"
#include "switching/SceneSwitcher.h"
#include "tiling/AutoTiler.h"

#include <QDBusConnection>
#include <QDir>
#include <QMessageBox>
#include <QTimer>

namespace tw {

EntryPoints::EntryPoints(TidewellApp &app, RunningCopy &copy, QObject *parent) : QObject(parent), app_(app) {
    // Feedback is looked up at each beep and may be null, which makes the beep silent. start hands
    // this same closure on to the action targets.
    mailbox_.beep = [this] {
        if (app_.platform().feedback) app_.platform().feedback->beep();
    };
    // A later copy made its paths absolute before it handed them over.
    connect(&copy, &RunningCopy::received, this, [this](const CopyRequest &request) {
        mailbox_.receive(request.items, QDir::rootPath());
        if (request.newScene) app_.openNewScene();
        // Both closures are set from outside and may be empty, so each is tested before it is
        // called.
        if (request.items.isEmpty() && !request.newScene && noTray && noTray() && app_.hooks.openSettings)
            app_.hooks.openSettings();
    });
}

// An alert still open goes with its owner. One that has already deleted itself left the QPointer
// null, and deleting null does nothing.
EntryPoints::~EntryPoints() { delete alert_.data(); }

void EntryPoints::start(const QStringList &items) {
    // Links and files name Scenes and add them: they wait for the library's
    // load (what comes meanwhile waits in the mailbox).
    if (app_.library().loading()) {
        // The load signal runs start again with the same items, from the top, and the connection
        // ends after that one call.
        connect(
            &app_.library(), &SceneLibrary::loadedChanged, this, [this, items] { start(items); },
            Qt::SingleShotConnection);
        return;
    }
    mailbox_.receive(items, QDir::currentPath());
    mailbox_.setOpenFile([this](const QString &path) { importFile(path); });
    // Files that came before the callback was set are collected here; later ones reach importFile
    // through it.
    for (const QString &path : mailbox_.takePendingFiles())
        importFile(path);

    TidewellApp *app = &app_;
    // The action is looked up when it is run, not when the closure is made, so a later change to
    // the controls' map is followed. A missing or empty entry does nothing.
    const auto entry = [app](ShortcutAction action) -> std::function<void()> {
        return [app, action] {
            const auto it = app->controls().actions.find(action);
            if (it != app->controls().actions.end() && it->second) it->second();
        };
    };
    // These closures hold the application pointer rather than values, so scenes, pause and tiling
    // are read as they are when an action arrives.
    const ActionTargets targets{
        .paused = [app] { return app->controls().paused(); },
        .setPaused = [app](bool paused) { app->controls().setPaused(paused); },
        .scenes = [app] { return app->library().scenes(); },
        .previous = [app] { return app->switcher().previous(); },
        .switchTo = [app](const DeskScene &scene) { app->switchTo(scene, false); },
        .undo = entry(ShortcutAction::undo),
        .nextDisplay = entry(ShortcutAction::nextDisplay),
        .previousDisplay = entry(ShortcutAction::previousDisplay),
        .autoTileIsOn = [app] { return app->tiler().isOn(); },
        .setDeskAutoTile = [app](bool on) { app->switcher().toggleDeskAutoTile(on); },
        .openSettings = [app] { return app->hooks.openSettings && app->hooks.openSettings(); },
        .beep = mailbox_.beep,
    };
    mailbox_.setHandle([targets](const TidewellAction &action) { performAction(action, targets); });

    intents_.sceneLookupHook = [app] { return app->library().scenes(); };
    intents_.sceneSuggestionHook = [app] { return app->library().activeScenes(); };
    intents_.switchHook = [app](const QUuid &id) -> Intents::Answer {
        const IntentTarget target = intentTarget(app->library().scenes(), id, app->controls().paused());
        if (target.scene) app->switchTo(*target.scene, false);
        return target.refusal;
    };
    intents_.sleepHook = [app](const QUuid &id, std::function<void(Intents::SleepAnswer)> done) {
        // Sleeping does not wait for a pause to end.
        const IntentTarget target = intentTarget(app->library().scenes(), id, false);
        // done is called on this path too, at once, so a refused request also gets its answer.
        if (!target.scene) {
            done({target.refusal, {}});
            return;
        }
        // Answered once the sleep has ended, not when the quits are asked for.
        app->sleeping().putSceneToSleep(*target.scene, [done = std::move(done)](const Sleeping::Outcome &end) {
            done({end.problem, end.note});
        });
    };
    // Publishing comes after the hooks are set, so a call from the bus finds them in place. A
    // failure is only logged, and links and files still work.
    QString problem;
    if (!intents_.publish(QDBusConnection::sessionBus(), &problem) && app_.log())
        app_.log()->logDiagnostic(QStringLiteral("Other programs can't reach Tidewell on the bus: ") + problem);
}

void EntryPoints::importFile(const QString &path) {
    imports_.append(path);
    importNext();
}

// Called after a file is queued and again after each import ends. importing_ lets one import run
// at a time, which keeps the files in order.
void EntryPoints::importNext() {
    if (importing_ || imports_.isEmpty()) return;
    importing_ = true;
    // Imported now, so nothing waits on the user; the alert waits its turn.
    QCoro::connect(importSceneFileAside(&app_.library(), imports_.takeFirst()), this,
                   [this](const ImportOutcome &outcome) {
                       // Cleared before importNext is called, which would otherwise return at once
                       // and leave the remaining files waiting.
                       importing_ = false;
                       alerts_.append(outcome);
                       showNextAlert();
                       importNext();
                   });
}

void EntryPoints::showNextAlert() {
    // While an alert is up the outcome stays in the list, and the finished handler below comes
    // back for it.
    if (alert_ || alerts_.isEmpty()) return;
    const ImportOutcome outcome = alerts_.takeFirst();
    auto *alert = plainMessageBox(outcome.message, outcome.informative);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->setWindowFlag(Qt::WindowStaysOnTopHint);
    // The next alert once this one is answered, from the loop rather than
    // from inside the dialog's own signal.
    connect(alert, &QDialog::finished, this, [this] {
        // If the dialog were still alive when the timer fires, a pointer left set would pass for
        // an open alert and showNextAlert would return without showing the next.
        alert_ = nullptr; // it deletes itself
        QTimer::singleShot(0, this, &EntryPoints::showNextAlert);
    });
    alert_ = alert;
    alert->open();
    alert->raise();
    alert->activateWindow();
}

} // namespace tw
