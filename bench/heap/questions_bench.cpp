// Making the questions of a replay: a whole destroy of a random tree of n
// nodes by each way of freeing (0 recursion, 1 stack, 2 queue), recorded as
// the open view records it; timed is MakeQuestions alone.
#include <benchmark/benchmark.h>

#include <random>

#include "heapview/model.h"
#include "heapview/questions.h"
#include "trees/bst.h"
#include "trees/bst_shape.h"
#include "trees/free_tree.h"

namespace {

void BM_MakeQuestionsOfADestroy(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const trees::FreeStrategy strategies[] = {trees::FreeByRecursion, trees::FreeByStack, trees::FreeByQueue};
    trees::TBSTNode* Root = nullptr;
    trees::TBSTNode* Current = nullptr;
    std::mt19937 random(7);
    for (int i = 0; i < n; ++i) trees::InsertValue(Root, Current, 1 + static_cast<int>(random() % 100));
    heapview::HeapModel model([&](heapview::HeapSnapshot& out) { trees::DescribeTree(&Root, &Current, out); });
    model.BeginOperation("Zruš strom");
    strategies[state.range(1)].FreeTree(Root);
    Root = Current = nullptr;
    model.EndOperation();
    const heapview::Replay& replay = *model.LastDestroy();
    std::size_t asked = 0;
    for (auto _ : state) {
        const std::vector<heapview::Question> questions = heapview::MakeQuestions(replay);
        asked = questions.size();
        benchmark::DoNotOptimize(questions.data());
    }
    state.counters["questions"] = static_cast<double>(asked);
    state.counters["steps"] = static_cast<double>(replay.Size());
}

}  // namespace

BENCHMARK(BM_MakeQuestionsOfADestroy)
    ->ArgNames({"nodes", "strategy"})
    ->ArgsProduct({{1000, 10000}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);
