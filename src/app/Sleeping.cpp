#include "app/Sleeping.h"

#include "extras/ExtrasTables.h"
#include "model/SceneLibrary.h"
#include "switching/SceneSleep.h"
#include "switching/SceneSwitcher.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSet>

#include <utility>

namespace tw {

// Tells a sleep's end once: with what it is given, or, when the last holder
// drops it untold (the wait for the applications gave up), with `untold`.
class SleepEnd {
public:
    SleepEnd(Sleeping::Ended ended, std::function<Sleeping::Outcome()> untold)
        : ended_(std::move(ended)), untold_(std::move(untold)) {}
    ~SleepEnd() {
        if (ended_) ended_(untold_());
    }
    SleepEnd(const SleepEnd &) = delete;
    SleepEnd &operator=(const SleepEnd &) = delete;
    void tell(const Sleeping::Outcome &outcome) {
        if (const Sleeping::Ended ended = std::exchange(ended_, {})) ended(outcome);
    }

private:
    Sleeping::Ended ended_;
    std::function<Sleeping::Outcome()> untold_;
};

Sleeping::Sleeping(const Platform &platform, SceneLibrary &library, SceneSwitcher &switcher, WindowEngine *engine)
    : p_(platform), library_(library), switcher_(switcher), sleeper_(std::make_unique<SceneSleeper>(platform, engine)) {
}

Sleeping::~Sleeping() { *alive_ = false; }

bool Sleeping::canSleep(const DeskScene &scene) const {
    return scene.id != switcher_.current() && !scene.asleep.value_or(false);
}

Sleeping::Answer Sleeping::busy(const DeskScene &scene) const {
    if (scene.id == switcher_.current())
        return scene.name + QCoreApplication::translate("Tidewell", " is the current Scene; switch away first.");
    // Quitting its applications now would only make the switch launch them again.
    if (scene.id == switcher_.switchingTo() || scene.id == switcher_.parkedScene())
        return scene.name +
               QCoreApplication::translate("Tidewell", " is being switched to; put it to sleep after the switch.");
    return std::nullopt;
}

std::optional<DeskScene> Sleeping::currentScene() const {
    const std::optional<QUuid> current = switcher_.current();
    if (!current) return std::nullopt;
    for (const DeskScene &s : library_.scenes())
        if (s.id == *current) return s;
    return std::nullopt;
}

QString Sleeping::appName(const QString &bundleID) const {
    if (p_.workspace)
        for (const RunningApp &app : runningApps(*p_.workspace, {bundleID}))
            if (app.localizedName && !app.localizedName->isEmpty()) return *app.localizedName;
    return bundleID;
}

QCoro::Task<Sleeping::Answer> Sleeping::putSceneToSleep(DeskScene scene, Ended ended) {
    const auto alive = alive_;
    // Untold at the end: those asked to quit that still run kept it awake.
    const auto asked = std::make_shared<QStringList>();
    const auto end = std::make_shared<SleepEnd>(std::move(ended), [this, alive, asked, name = scene.name] {
        QStringList names;
        if (*alive && p_.workspace)
            for (const RunningApp &app : runningApps(*p_.workspace, *asked))
                names << app.localizedName.value_or(app.bundleID.value_or(QString()));
        names.removeDuplicates();
        if (names.isEmpty()) names << name;
        return Outcome{didntQuitMessage(names), {}};
    });
    const auto refuse = [&end](const Answer &why) {
        end->tell({why, {}});
        return why;
    };
    if (const Answer refusal = busy(scene)) co_return refuse(refusal);
    const std::optional<DeskScene> before = currentScene();
    const QStringList apps = appsToSleep(scene.apps, before ? before->apps : QStringList());

    TabReading reading;
    if (readTabs) {
        reading = co_await readTabs(apps);
        if (!*alive) co_return std::nullopt;
    } else if (p_.workspace) {
        for (const QString &id : apps)
            if (browserKind(id, p_.workspace) && !runningApps(*p_.workspace, {id}).isEmpty() &&
                !reading.failedIDs.contains(id)) {
                reading.failedIDs << id;
                reading.failed << appName(id);
            }
    }
    if (const Answer refusal = busy(scene)) co_return refuse(refusal);

    // Browsers that keep running: those not read, and those whose tabs could not be stored.
    QStringList held = reading.failedIDs;
    QStringList heldNames = reading.failed;
    if (!reading.tabs.isEmpty()) {
        bool saved = false;
        for (const DeskScene &s : library_.scenes()) {
            if (s.id != scene.id) continue;
            DeskScene updated = s;
            QMap<QString, QStringList> tabs = s.tabs.value_or(QMap<QString, QStringList>{});
            for (auto it = reading.tabs.cbegin(); it != reading.tabs.cend(); ++it)
                tabs.insert(it.key(), it.value());
            updated.tabs = tabs;
            saved = library_.update(updated);
            break;
        }
        if (!saved)
            for (const QString &id : reading.tabs.keys())
                if (!held.contains(id)) {
                    held << id;
                    heldNames << appName(id);
                }
    }

    // Named in the Scene's order.
    QStringList heldInOrder;
    for (const QString &id : scene.apps)
        if (held.contains(id) && !heldInOrder.contains(id)) heldInOrder << id;
    QStringList namesInOrder;
    for (const QString &id : std::as_const(heldInOrder))
        namesInOrder << heldNames.value(held.indexOf(id));

    // Quit all the same: the Scene's sleep is what was asked for; what will
    // not come back is said, not lost in silence. Named while they still run.
    QStringList lostLines;
    QSet<QString> told;
    for (const QString &id : scene.apps) {
        const QStringList lost = reading.lost.value(id);
        if (lost.isEmpty() || held.contains(id) || told.contains(id)) continue;
        told.insert(id);
        lostLines << lostLine(appName(id), lost);
    }

    DeskScene quitting = scene;
    quitting.apps.removeIf([&held](const QString &id) { return held.contains(id); });
    // Some of its applications stay: the Scene is not asleep, and waking it would open them twice.
    // The browsers read, to read again once they have quit.
    QStringList readBrowsers;
    if (readTabs && p_.workspace)
        for (const QString &id : std::as_const(quitting.apps))
            if (browserKind(id, p_.workspace) && !reading.failedIDs.contains(id) && !readBrowsers.contains(id) &&
                !runningApps(*p_.workspace, {id}).isEmpty())
                readBrowsers << id;
    // Named while they still run: once quit they have no name on the desk.
    QMap<QString, QString> names;
    for (const QString &id : std::as_const(readBrowsers))
        names.insert(id, appName(id));
    std::function<void()> done;
    if (held.isEmpty())
        done = [this, alive, id = scene.id, names, lost = reading.lost, lostLines, end] {
            if (*alive) finishSleep(id, names, lost, lostLines, end);
        };
    const std::optional<DeskScene> now = currentScene();
    *asked = appsToSleep(quitting.apps, now ? now->apps : QStringList());
    const QStringList refused = sleeper_->sleepScene(quitting, now, std::move(done));

    QStringList message;
    if (!namesInOrder.isEmpty())
        message << QCoreApplication::translate("Tidewell", "%1 kept running so no tabs are lost.")
                       .arg(QLocale().createSeparatedList(namesInOrder));
    if (!refused.isEmpty()) message << didntQuitMessage(refused);
    // Something keeps running: the Scene will not sleep, and that is the answer now.
    if (!message.isEmpty()) end->tell({(message + lostLines).join(QLatin1Char(' ')), {}});
    message << lostLines;
    if (message.isEmpty()) co_return std::nullopt;
    co_return message.join(QLatin1Char(' '));
}

QCoro::Task<> Sleeping::sleepFromMenu(DeskScene scene) {
    const auto alive = alive_;
    const Answer answer = co_await putSceneToSleep(std::move(scene));
    if (*alive) switcher_.setProblem(answer);
}

QString Sleeping::lostLine(const QString &name, const QStringList &lost) {
    constexpr qsizetype shown = 5;
    QString pages = lost.mid(0, shown).join(QStringLiteral(", "));
    if (lost.size() > shown) pages += QStringLiteral(", …");
    return QCoreApplication::translate("Tidewell", "These %1 tabs won't reopen when the Scene wakes: %2.")
        .arg(name, pages);
}

QCoro::Task<> Sleeping::finishSleep(QUuid id, QMap<QString, QString> names, QMap<QString, QStringList> told,
                                    QStringList said, std::shared_ptr<SleepEnd> end) {
    const auto alive = alive_;
    const QStringList browsers = names.keys();
    if (readQuitTabs && !browsers.isEmpty()) {
        const TabReading after = co_await readQuitTabs(browsers);
        if (!*alive) co_return;
        // What a browser wrote as it quit replaces what was read while it ran;
        // one not read now keeps that.
        if (!after.tabs.isEmpty())
            for (const DeskScene &s : library_.scenes()) {
                if (s.id != id) continue;
                DeskScene updated = s;
                QMap<QString, QStringList> tabs = s.tabs.value_or(QMap<QString, QStringList>{});
                for (auto it = after.tabs.cbegin(); it != after.tabs.cend(); ++it)
                    tabs.insert(it.key(), it.value());
                updated.tabs = tabs;
                if (updated.tabs != s.tabs) library_.update(updated);
                break;
            }
        // Pages opened since the browser last wrote its session were not
        // named before it quit: they are named now, late but not in silence.
        QStringList lines;
        for (const QString &browser : std::as_const(browsers)) {
            QStringList lost = after.lost.value(browser);
            lost.removeIf([&](const QString &page) { return told.value(browser).contains(page); });
            if (!lost.isEmpty()) lines << lostLine(names.value(browser), lost);
        }
        if (!lines.isEmpty()) {
            said << lines;
            const std::optional<QString> shown = switcher_.problem();
            if (shown) lines.prepend(*shown);
            switcher_.setProblem(lines.join(QLatin1Char(' ')));
        }
    }
    const Answer awake = markAsleep(id);
    end->tell({awake, awake ? QString() : said.join(QLatin1Char(' '))});
}

Sleeping::Answer Sleeping::markAsleep(const QUuid &id) {
    for (const DeskScene &s : library_.scenes())
        if (s.id == id) {
            if (s.id == switcher_.current()) return busy(s);
            DeskScene asleep = s;
            asleep.asleep = true;
            if (library_.update(asleep)) return std::nullopt;
            const QString why = library_.problemText();
            return why.isEmpty() ? QCoreApplication::translate("Tidewell", "This Scene couldn't be saved.") : why;
        }
    return QCoreApplication::translate("Intents", "That Scene was deleted.");
}

} // namespace tw
