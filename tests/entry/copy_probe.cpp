// A stand-in for a starting copy of the program: elects, and while serving
// writes every item it is handed, its own first, to a file.
#include "entry/RunningCopy.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) return 64;
    tw::RunningCopy copy(args.at(1));
    QFile served(args.at(2));
    const auto note = [&](const QStringList &items) {
        if (!served.isOpen() && !served.open(QIODevice::Append | QIODevice::Text)) return;
        for (const QString &item : items)
            served.write(item.toUtf8() + '\n');
        served.flush();
    };
    QObject::connect(&copy, &tw::RunningCopy::received, &app,
                     [&](const tw::CopyRequest &request) { note(request.items); });
    switch (copy.elect({args.mid(4)})) {
    case tw::RunningCopy::Outcome::forwarded:
        std::puts("forwarded");
        return 0;
    case tw::RunningCopy::Outcome::failed:
        std::puts(qPrintable(copy.problem()));
        return 2;
    case tw::RunningCopy::Outcome::serving:
        break;
    }
    std::puts("serving");
    std::fflush(stdout);
    note(args.mid(4));
    QTimer::singleShot(args.at(3).toInt(), &app, &QCoreApplication::quit);
    return app.exec();
}
