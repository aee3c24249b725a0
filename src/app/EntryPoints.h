#pragma once

#include "entry/Intents.h"
#include "entry/RunningCopy.h"
#include "entry/URLActions.h"

#include <QObject>
#include <QStringList>

namespace tw {

class TidewellApp;

// Where links, opened Scene files and other programs' requests reach the
// running application: from its own command line, from later copies over
// the running-copy socket, and on the session bus.
class EntryPoints : public QObject {
    Q_OBJECT
public:
    EntryPoints(TidewellApp &app, RunningCopy &copy, QObject *parent = nullptr);

    // Takes this copy's own items; call once the application has started.
    void start(const QStringList &items);

    URLActions &mailbox() { return mailbox_; }
    Intents &intents() { return intents_; }

private:
    void importFile(const QString &path);

    TidewellApp &app_;
    URLActions mailbox_;
    Intents intents_;
};

} // namespace tw
