// The whole application under a seeded stream of events on the simulated
// desk. TIDEWELL_SOAK_SEED and TIDEWELL_SOAK_EVENTS choose another stream.

#include "Soak.h"

#include <QtTest>

namespace tw::soak {

class TestSoak : public QObject {
    Q_OBJECT

private:
    // Runs the events inside the test process, so a crash here ends the test itself, with no
    // shrinking. Only a failure that run() returns gets shrunk and reported.
    static void runAndReport(const QList<Event> &events, const QString &name) {
        const Outcome out = run(events);
        if (!out.failure) {
            qInfo("%s: %lld events, %lld switches, %lld faults injected, %lld invariants checked", qPrintable(name),
                  out.figures.events, out.figures.switches, out.figures.faults, out.figures.checks);
            return;
        }
        const QString invariant = invariantOf(*out.failure);
        const QList<Event> shortest = shrink(events.mid(0, out.failedAt + 1), [&](const QList<Event> &candidate) {
            const std::optional<QString> failure = run(candidate).failure;
            // A candidate that breaks another invariant counts as passing, so the shortest list
            // still shows the failure first seen.
            return failure && invariantOf(*failure) == invariant;
        });
        qWarning("%s failed after event %d: %s\nShortest failing events (%lld):\n%s", qPrintable(name), out.failedAt,
                 qPrintable(*out.failure), qlonglong(shortest.size()), qPrintable(describe(shortest)));
        QFAIL(qPrintable(*out.failure));
    }

private slots:
    void seededStream() {
        bool ok = false;
        // An unset or non-numeric variable leaves ok false and the default is used; a seed of 0
        // converts and is kept.
        quint64 seed = qEnvironmentVariable("TIDEWELL_SOAK_SEED").toULongLong(&ok);
        if (!ok) seed = 20261216;
        int count = qEnvironmentVariableIntValue("TIDEWELL_SOAK_EVENTS", &ok);
        if (!ok) count = 1000;
        qInfo("soak seed %llu, %d events", seed, count);
        runAndReport(generate(seed, count), QStringLiteral("seed %1").arg(seed));
    }

    // The soak runner hands events to its children as describe()'s text, so a field lost here
    // would make a child run a different stream.
    void eventListsRoundTrip() {
        const QList<Event> events = generate(7, 200);
        QCOMPARE(parse(describe(events)), events);
    }

    // Shrinking keeps exactly the events a failure needs.
    void shrinkFindsTheNeededEvents() {
        const QList<Event> events = generate(11, 300);
        const Event a = events[40], b = events[250];
        const QList<Event> shortest = shrink(events, [&](const QList<Event> &list) {
            // Stands in for a real failure that needs a before b. Of the 300 events, shrinking
            // must drop all but these two and keep their order.
            return list.contains(a) && list.contains(b) && list.indexOf(a) < list.indexOf(b);
        });
        QCOMPARE(shortest, QList<Event>({a, b}));
    }
};

} // namespace tw::soak

QTEST_MAIN(tw::soak::TestSoak)
#include "tst_soak.moc"
