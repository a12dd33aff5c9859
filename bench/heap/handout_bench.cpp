// The PDF handout of a replay of about 100 steps, one page to a step: bstpile
// destroying a small tree, each step laid out for the page and drawn with its
// narration and code. The goal is under 2 s.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <memory>

#include "bench/heap/recorded_destroy.h"
#include "heapview/picture/handout.h"
#include "trees/free_tree.h"

namespace {

// The destroy of the smallest tree whose replay has at least `steps` steps.
std::shared_ptr<const heapview::Replay> DestroyOfAbout(std::size_t steps) {
    for (int n = 2;; ++n)
        if (auto replay = bench_support::RecordedDestroy(n, trees::FreeByStack); replay->Size() >= steps) return replay;
}

void BM_HandoutPdf(benchmark::State& state) {
    const auto replay = DestroyOfAbout(static_cast<std::size_t>(state.range(0)));
    QTemporaryDir dir;
    const QString path = dir.filePath("kroky.pdf");
    for (auto _ : state) {
        const QString failed = heapview::SaveStepsPdf(replay, QStringLiteral("Zruš strom"), path);
        if (!failed.isEmpty()) state.SkipWithError(failed.toStdString().c_str());
    }
    state.counters["steps"] = static_cast<double>(replay->Size());
}

}  // namespace

BENCHMARK(BM_HandoutPdf)->ArgName("steps")->Arg(100)->Unit(benchmark::kMillisecond);
