#pragma once

#include "entry/Intents.h"
#include "entry/RunningCopy.h"
#include "entry/URLActions.h"

#include "entry/SceneImport.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class QMessageBox;

namespace tw {

class TidewellApp;

// Where links, opened Scene files and other programs' requests reach the
// running application: from its own command line, from later copies over
// the running-copy socket, and on the session bus.
class EntryPoints : public QObject {
    Q_OBJECT
public:
    EntryPoints(TidewellApp &app, RunningCopy &copy, QObject *parent = nullptr);
    ~EntryPoints() override;

    // Takes this copy's own items; call once the application has started.
    void start(const QStringList &items);

    // Whether this desk shows no tray icon: a later bare start then opens the
    // settings window, the one way in left.
    std::function<bool()> noTray;

    URLActions &mailbox() { return mailbox_; }
    Intents &intents() { return intents_; }

private:
    void importFile(const QString &path);
    void importNext();
    void showNextAlert();

    TidewellApp &app_;
    // Import alerts, shown one after another; none runs a loop of its own.
    QList<ImportOutcome> alerts_;
    // Files wait their turn: each is read aside, then added, in order.
    QStringList imports_;
    bool importing_ = false;
    QPointer<QMessageBox> alert_;
    URLActions mailbox_;
    Intents intents_;
};

} // namespace tw
