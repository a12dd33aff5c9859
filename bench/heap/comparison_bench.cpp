// The heap view's pages that compare the ways of freeing a tree: the page
// "Porovnání" made for a random tree of n nodes (three copies freed and
// recorded, each pane's picture fitted) and its first step drawn in all three
// panes; a step of it drawn on a 3840x2160 screen; and the data of the page
// "Graf", every curve up to ten thousand nodes, which a worker thread
// computes once for each view. Goals: under 20 ms for the 31 nodes the panes
// show whole on a small screen, under 50 ms for 1000 nodes; a step at
// 3840x2160 within a frame of a replay played (under 100 ms); under 1 s for
// the curves.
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
BENCHMARK(BM_ComparisonFirstStepDrawn)->ArgName("nodes")->Arg(31)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// One step forward, all three panes drawn anew, on a screen that large.
void BM_ComparisonStepDrawnAt3840x2160(benchmark::State& state) {
    trees::TBSTNode* root = trees::GrowTree(trees::TreeKind::Random, 31, 7);
    trees::ComparisonPage page(std::make_shared<trees::ComparedTree>(&root));
    page.resize(3840, 2160);
    page.show();
    page.Show(trees::CompareFreeing(root));
    QApplication::processEvents();
    for (auto _ : state) {
        if (page.Position() + 1 >= trees::Positions(page.Compared(), page.CurrentStepping())) page.First();
        page.Forward();
        benchmark::DoNotOptimize(page.grab());
    }
    trees::work_stack::FreeTree(root);
}
BENCHMARK(BM_ComparisonStepDrawnAt3840x2160)->Unit(benchmark::kMillisecond);

void BM_PlotCurvesUpTo10000(benchmark::State& state) {
    const std::atomic<bool> cancel = false;
    for (auto _ : state) benchmark::DoNotOptimize(trees::PlotCurves({}, cancel).size());
}
BENCHMARK(BM_PlotCurvesUpTo10000)->Unit(benchmark::kMillisecond);

}  // namespace
