// The heap view's pages that compare the ways of freeing a tree: the page
// "Porovnání" made for a random tree of n nodes (three copies freed and
// recorded) and its first step drawn in all three panes; and the data of the
// page "Graf", every curve up to ten thousand nodes, which a worker thread
// computes once for each view. Goals: under 50 ms for 1000 nodes; under 1 s
// for the curves.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <atomic>

#include <memory>

#include "trees/compared_tree.h"
#include "trees/comparison_page.h"
#include "trees/free_comparison.h"
#include "trees/free_peaks.h"
#include "trees/peak_plot_page.h"

namespace {

void BM_ComparisonFirstStepDrawn(benchmark::State& state) {
    trees::TBSTNode* root = trees::GrowTree(trees::TreeKind::Random, static_cast<int>(state.range(0)), 7);
    trees::ComparisonPage page(std::make_shared<trees::ComparedTree>(&root));
    page.resize(860, 560);
    page.show();
    QApplication::processEvents();
    for (auto _ : state) {
        page.Show(trees::CompareFreeing(root));
        benchmark::DoNotOptimize(page.grab());
    }
    trees::work_stack::FreeTree(root);
}
BENCHMARK(BM_ComparisonFirstStepDrawn)->ArgName("nodes")->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_PlotCurvesUpTo10000(benchmark::State& state) {
    const std::atomic<bool> cancel = false;
    for (auto _ : state) benchmark::DoNotOptimize(trees::PlotCurves({}, cancel).size());
}
BENCHMARK(BM_PlotCurvesUpTo10000)->Unit(benchmark::kMillisecond);

}  // namespace
