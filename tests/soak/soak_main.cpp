// scripts/soak's runner. "tidewell-soak SEED COUNT" runs the seeded stream in
// a child process, so a sanitizer's report ends only the child, and shrinks a
// failing stream by halves, each try a child of its own.
// "tidewell-soak --replay FILE" runs the events a file lists; "--list SEED
// COUNT" prints a seed's events.

#include "Soak.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using namespace tw::soak;

// Exit code 0 means the events ran without a failure, 1 that something broke and 2 that the file
// could not be read. The "failed after event" line is also read back by the pattern in runChild,
// so the two must change together.
int replay(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return 2;
    }
    const Outcome out = run(parse(QString::fromUtf8(f.readAll())));
    std::printf("figures: %lld events, %lld switches, %lld faults injected, %lld invariants checked\n",
                out.figures.events, out.figures.switches, out.figures.faults, out.figures.checks);
    if (out.failure) {
        std::printf("failed after event %d: %s\n", out.failedAt, qPrintable(*out.failure));
        return 1;
    }
    return 0;
}

struct ChildRun {
    // Set by a crash or by any exit code other than 0, so a child that could not read its file
    // counts as failed too.
    bool failed = false;
    int failedAt = -1; // -1: not told (a sanitizer's report or a crash)
    QString invariant; // empty: not told
    QString output;
};

// With echo the child's stderr goes straight to the terminal and output holds stdout alone;
// without it both land in output, so a quiet try still keeps its error text.
ChildRun runChild(const QList<Event> &events, QTemporaryDir &dir, int n, bool echo) {
    const QString path = dir.filePath(QStringLiteral("events-%1.txt").arg(n));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(describe(events).toUtf8()) < 0 || !f.flush()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(2);
    }
    f.close();
    QProcess child;
    child.setProcessChannelMode(echo ? QProcess::ForwardedErrorChannel : QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--replay"), path});
    // -1 lifts QProcess's default limit of 30 seconds, which a long stream could outlast.
    child.waitForFinished(-1);
    ChildRun r;
    r.output = QString::fromUtf8(child.readAllStandardOutput());
    r.failed = child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0;
    // The second group stops at the first colon, which leaves the invariant without its details:
    // "failed after event 12: order: a before b" gives 12 and "order".
    static const QRegularExpression at(QStringLiteral("failed after event (\\d+): ([^:\\n]*)"));
    if (const auto m = at.match(r.output); m.hasMatch()) {
        r.failedAt = m.captured(1).toInt();
        r.invariant = m.captured(2);
    }
    QFile::remove(path);
    return r;
}

} // namespace

int main(int argc, char **argv) {
    // The platform is chosen while QApplication is constructed, so this has to come first. Child
    // processes inherit both variables.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // No session bus: the soak's entry points must not publish on the user's.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tidewell-soak-bus");
    QApplication qapp(argc, argv);
    const QStringList args = qapp.arguments().mid(1);
    if (args.size() == 2 && args[0] == QStringLiteral("--replay")) return replay(args[1]);
    if (args.size() == 3 && args[0] == QStringLiteral("--list")) {
        std::printf("%s\n", qPrintable(describe(generate(args[1].toULongLong(), args[2].toInt()))));
        return 0;
    }
    bool seedOk = false, countOk = false;
    // value() gives an empty string for a missing argument, which fails to convert, so a short
    // command line ends at the usage text.
    const quint64 seed = args.value(0).toULongLong(&seedOk);
    const int count = args.value(1).toInt(&countOk);
    if (args.size() != 2 || !seedOk || !countOk || count < 1) {
        std::fprintf(stderr, "usage: tidewell-soak SEED COUNT | --replay FILE | --list SEED COUNT\n");
        return 2;
    }
    std::printf("soak seed %llu, %d events\n", seed, count);
    // Flushed so that this line comes out ahead of anything the child writes to stderr.
    std::fflush(stdout);
    QTemporaryDir dir;
    const QList<Event> events = generate(seed, count);
    int tries = 0;
    const ChildRun first = runChild(events, dir, tries++, true);
    std::printf("%s", qPrintable(first.output));
    if (!first.failed) return 0;

    std::printf("seed %llu failed; shrinking...\n", seed);
    std::fflush(stdout);
    // failedAt is an index, so 12 keeps the 13 events 0 to 12. After a crash there is no index and
    // the whole list is shrunk.
    const QList<Event> tail = first.failedAt >= 0 ? events.mid(0, first.failedAt + 1) : events;
    const QList<Event> shortest = shrink(tail, [&](const QList<Event> &candidate) {
        const ChildRun r = runChild(candidate, dir, tries++, false);
        // Holding to the same invariant stops the search from drifting to a different failure.
        // When the first run named none, only tries that also name none match.
        return r.failed && r.invariant == first.invariant;
    });
    // One more run, to have the output that belongs to the shortest list; it is counted in the
    // total printed below.
    const ChildRun last = runChild(shortest, dir, tries++, false);
    std::printf("seed %llu: shortest failing events (%lld, %d runs):\n%s\n%s", seed, qlonglong(shortest.size()), tries,
                qPrintable(describe(shortest)), qPrintable(last.output));
    return 1;
}
