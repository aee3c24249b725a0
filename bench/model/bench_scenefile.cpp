// Reading large Scene files: an export with 100,000 window places and one with
// a 50 MB note. Each must be refused or cut within 2 s, also in the sanitizer
// build; the figures here are the Release ones.
#include "../BenchSupport.h"
#include "model/SceneStore.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace tw;

namespace {
DeskScene base() {
    DeskScene s;
    s.id = QUuid::createUuid();
    s.name = QStringLiteral("Large");
    s.icon = QStringLiteral("book");
    s.colour = QStringLiteral("#10B981");
    return s;
}

QByteArray manySlots(int count) {
    DeskScene s = base();
    QList<WindowSlot> places;
    for (int i = 0; i < count; ++i)
        places.append({QStringLiteral("org.example.app%1").arg(i % 50), i / 50, QStringLiteral("DISPLAY-1"),
                       QRectF(0.1, 0.1, 0.5, 0.5), std::nullopt, quint32(i + 1)});
    s.layouts.insert(QStringLiteral("DISPLAY-1"), places);
    return SceneFile::data(s);
}

QByteArray longNote(qsizetype bytes) {
    DeskScene s = base();
    s.note = QString(bytes, QLatin1Char('n'));
    return SceneFile::data(s);
}

void readExport(benchmark::State &state, const QByteArray &bytes) {
    for (auto _ : state) {
        QStringList cut;
        const DeskScene scene = SceneFile::read(bytes, {}, &cut);
        benchmark::DoNotOptimize(scene);
        state.counters["cut"] = double(cut.size());
    }
    state.counters["MB"] = double(bytes.size()) / (1 << 20);
}

void BM_ExportWithManySlots(benchmark::State &state) { readExport(state, manySlots(int(state.range(0)))); }
BENCHMARK(BM_ExportWithManySlots)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ExportWithLongNote(benchmark::State &state) { readExport(state, longNote(state.range(0))); }
BENCHMARK(BM_ExportWithLongNote)->Arg(50 << 20)->Unit(benchmark::kMillisecond);

void BM_ScenesFileWithManySlots(benchmark::State &state) {
    DeskScene s = SceneFile::read(manySlots(int(state.range(0))), {});
    const QByteArray bytes = SceneStore::encode({s});
    for (auto _ : state)
        benchmark::DoNotOptimize(SceneStore::decode(bytes));
}
BENCHMARK(BM_ScenesFileWithManySlots)->Arg(100000)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv) { return tw::runBenchmarks(argc, argv); }
