// One running copy's library, changing Scenes at random for a while: adds,
// edits and deletes. Each change that took is written to standard output with
// the monotonic time before and after it, so the test can order the changes of
// two copies that overlap in time.
//
//   scenewriter FOLDER WRITER SECONDS SEED
//   add|update|remove <id> <note> <start ns> <end ns>
#include "model/SceneLibrary.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <ctime>

using namespace tw;

namespace {
qint64 now() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}
} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) return 2;
    const QString writer = args[2];
    const int seconds = args[3].toInt();
    QRandomGenerator random(args[4].toUInt());
    SceneLibrary library(args[1]);
    QTextStream out(stdout);
    qint64 sequence = 0;
    int refused = 0;

    const auto refuse = [&] {
        ++refused;
        std::fprintf(stderr, "%s: refused: %s\n", qPrintable(writer), qPrintable(library.problemText()));
    };
    QTimer step;
    QObject::connect(&step, &QTimer::timeout, [&] {
        const QString note = writer + QLatin1Char(':') + QString::number(++sequence);
        const QList<DeskScene> scenes = library.scenes();
        const int roll = int(random.bounded(10));
        const qint64 start = now();
        if (scenes.size() < 3 || roll < 3) {
            DeskScene s;
            s.id = QUuid::createUuid();
            s.name = note;
            s.icon = QStringLiteral("book");
            s.colour = QStringLiteral("#10B981");
            s.note = note;
            if (library.add(s))
                out << "add " << s.id.toString() << ' ' << note << ' ' << start << ' ' << now() << '\n';
            else
                refuse();
        } else if (roll < 8) {
            DeskScene s = scenes.at(random.bounded(int(scenes.size())));
            s.note = note;
            if (library.update(s))
                out << "update " << s.id.toString() << ' ' << note << ' ' << start << ' ' << now() << '\n';
            else
                refuse();
        } else {
            const QUuid id = scenes.at(random.bounded(int(scenes.size()))).id;
            library.remove(id);
            const bool gone = std::none_of(library.scenes().begin(), library.scenes().end(),
                                           [&](const DeskScene &s) { return s.id == id; });
            if (gone && !library.problem())
                out << "remove " << id.toString() << " - " << start << ' ' << now() << '\n';
            else
                refuse();
        }
        out.flush();
        // Now and then a pause, so the other copy's saves land while this one is idle.
        step.setInterval(int(random.bounded(random.bounded(8) == 0 ? 60 : 8)));
    });
    step.start(1);
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    app.exec();
    std::fprintf(stderr, "%s: %lld changes, %d refused\n", qPrintable(writer), static_cast<long long>(sequence),
                 refused);
    return 0;
}
