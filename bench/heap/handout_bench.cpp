// The PDF handout of a replay of about 100 steps, one page to a step: bstpile
// destroying a small tree, each step laid out for the page and drawn with its
// narration and code. The goal is under 2 s.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <memory>
#include <random>

#include "heapview/model.h"
#include "heapview/picture_export.h"
#include "trees/bst.h"
#include "trees/bst_shape.h"
#include "trees/free_tree.h"

namespace {

// The destroy of the smallest tree whose replay has at least `steps` steps.
std::shared_ptr<const heapview::Replay> DestroyOfAbout(std::size_t steps) {
    for (int n = 2;; ++n) {
        trees::TBSTNode* Root = nullptr;
        trees::TBSTNode* Current = nullptr;
        heapview::HeapModel model([&](heapview::HeapSnapshot& out) { trees::DescribeTree(&Root, &Current, out); });
        model.StopWatching();
        std::mt19937 random(7);
        for (int i = 0; i < n; ++i) trees::InsertValue(Root, Current, 1 + static_cast<int>(random() % 100));
        model.StartWatching();
        model.BeginOperation("Zruš strom");
        trees::FreeByStack.FreeTree(Root);
        Root = Current = nullptr;
        model.EndOperation();
        if (model.LastDestroy()->Size() >= steps) return model.LastDestroy();
    }
}

void BM_HandoutPdf(benchmark::State& state) {
    const auto replay = DestroyOfAbout(static_cast<std::size_t>(state.range(0)));
    QTemporaryDir dir;
    const QString path = dir.filePath("kroky.pdf");
    for (auto _ : state) {
        const QString failed = heapview::SaveStepsPdf(*replay, QStringLiteral("Zruš strom"), path);
        if (!failed.isEmpty()) state.SkipWithError(failed.toStdString().c_str());
    }
    state.counters["steps"] = static_cast<double>(replay->Size());
}

}  // namespace

BENCHMARK(BM_HandoutPdf)->ArgName("steps")->Arg(100)->Unit(benchmark::kMillisecond);
