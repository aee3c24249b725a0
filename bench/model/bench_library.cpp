// A library of 1, 4 and 16 large Scenes (64 display sets of 920 window places
// each, every count within a Scene's bounds), as hand-overs of one large
// export leave it: how long the library takes to load at start and to make
// its first change, and the memory the process holds after each.
#include "../BenchSupport.h"
#include "model/SceneLibrary.h"
#include "model/SceneStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <malloc.h>

using namespace tw;

namespace {
DeskScene largeScene() {
    DeskScene s;
    s.id = QUuid::createUuid();
    s.name = QStringLiteral("Large");
    s.icon = QStringLiteral("book");
    s.colour = QStringLiteral("#10B981");
    s.apps = {QStringLiteral("org.example.app")};
    for (int set = 0; set < 64; ++set) {
        const QString display = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        QList<WindowSlot> places;
        for (int i = 0; i < 920; ++i)
            places.append({QStringLiteral("org.example.app%1").arg(i % 50), i / 50, display, QRectF(0.1, 0.1, 0.5, 0.5),
                           std::nullopt, quint32(i + 1)});
        s.layouts.insert(display, places);
    }
    return s;
}

// Resident memory of the process now, in MB, what is freed given back first.
double residentMB() {
    malloc_trim(0);
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = status.readAll().split(' ');
    return fields.size() > 1 ? double(fields.at(1).toLongLong()) * 4096 / (1 << 20) : 0;
}

// The Scenes file as the library would have written it, the bound aside.
bool writeLibrary(const QString &folder, int scenes) {
    QList<DeskScene> list;
    const DeskScene one = largeScene();
    for (int i = 0; i < scenes; ++i) {
        DeskScene copy = one;
        copy.id = QUuid::createUuid();
        copy.name = QStringLiteral("Large %1").arg(i + 1);
        list.append(copy);
    }
    QFile file(QDir(folder).filePath(QStringLiteral("scenes.json")));
    const QByteArray bytes = SceneStore::encode(list);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Until the library has what the file holds (a load in the background ends
// on the event loop).
void waitLoaded(SceneLibrary &library) {
    while (library.loading())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Start: the library made and loaded; "main thread" is how long its making
// kept the caller (the loop answers keys meanwhile otherwise).
void BM_LibraryStart(benchmark::State &state) {
    QTemporaryDir dir;
    if (!writeLibrary(dir.path(), int(state.range(0)))) return state.SkipWithError("cannot write the library");
    const double fileMB = double(QFileInfo(dir.filePath(QStringLiteral("scenes.json"))).size()) / (1 << 20);
    double blocked = 0, rss = 0;
    qsizetype held = 0;
    for (auto _ : state) {
        const double before = residentMB();
        const auto started = std::chrono::steady_clock::now();
        SceneLibrary library(dir.path(), nullptr, SceneLibrary::Loading::inBackground);
        blocked = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        waitLoaded(library);
        held = library.scenes().size();
        rss = residentMB() - before;
    }
    state.counters["file MB"] = fileMB;
    state.counters["Scenes held"] = double(held);
    state.counters["main thread s"] = blocked;
    state.counters["RSS growth MB"] = rss;
}
BENCHMARK(BM_LibraryStart)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->Iterations(1);

// First change: one Scene renamed after the start, written through.
void BM_LibraryFirstChange(benchmark::State &state) {
    QTemporaryDir dir;
    if (!writeLibrary(dir.path(), int(state.range(0)))) return state.SkipWithError("cannot write the library");
    double rss = 0;
    bool saved = false;
    for (auto _ : state) {
        state.PauseTiming();
        SceneLibrary library(dir.path(), nullptr, SceneLibrary::Loading::inBackground);
        waitLoaded(library);
        if (library.scenes().isEmpty()) return state.SkipWithError("nothing loaded");
        DeskScene renamed = library.scenes().first();
        renamed.name += QStringLiteral(" renamed");
        const double before = residentMB();
        state.ResumeTiming();
        saved = library.update(renamed);
        state.PauseTiming();
        rss = residentMB() - before;
        state.ResumeTiming();
    }
    state.counters["saved"] = saved ? 1 : 0;
    state.counters["RSS growth MB"] = rss;
}
BENCHMARK(BM_LibraryFirstChange)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace

int main(int argc, char **argv) { return tw::runBenchmarks(argc, argv); }
