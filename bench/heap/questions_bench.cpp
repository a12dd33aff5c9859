// Making the questions of a replay: a whole destroy of a random tree of n
// nodes by each way of freeing (0 recursion, 1 stack, 2 queue), recorded as
// the open view records it; timed is MakeQuestions alone. The questions of
// each of n adds that grow a tree from nothing, each add recorded as the open
// view records it (its replay holds every node there was); timed is
// MakeQuestions over all n replays, against a goal of 10 ms for a thousand.
// And answering one of them in the replay view: the answer checked and the
// step it asked about laid out and painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollArea>

#include <memory>
#include <random>
#include <vector>

#include "bench/heap/recorded_destroy.h"
#include "heapview/model/model.h"
#include "heapview/model/questions.h"
#include "heapview/window/picture_widget.h"
#include "heapview/window/replay_view.h"
#include "trees/bst.h"
#include "trees/bst_shape.h"
#include "trees/free_tree.h"

namespace {

using bench_support::RecordedDestroy;

void BM_MakeQuestionsOfADestroy(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::shared_ptr<const heapview::Replay> recorded =
        RecordedDestroy(n, *trees::kFreeStrategies[state.range(1)]);
    const heapview::Replay& replay = *recorded;
    std::size_t asked = 0;
    for (auto _ : state) {
        const std::vector<heapview::Question> questions = heapview::MakeQuestions(replay);
        asked = questions.size();
        benchmark::DoNotOptimize(questions.data());
    }
    state.counters["questions"] = static_cast<double>(asked);
    state.counters["steps"] = static_cast<double>(replay.Size());
}

void BM_MakeQuestionsOfInserts(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    trees::TBSTNode* Root = nullptr;
    trees::TBSTNode* Current = nullptr;
    std::vector<std::shared_ptr<const heapview::Replay>> replays;
    {
        heapview::HeapModel model([&](heapview::HeapSnapshot& out) { trees::DescribeTree(&Root, &Current, out); });
        std::mt19937 random(7);  // the values the programs draw, as bench_support::RandomTree does
        for (int i = 0; i < n; ++i) {
            model.BeginOperation("Přidej prvek");
            trees::InsertValue(Root, Current, 1 + static_cast<int>(random() % 100));
            model.EndOperation();
            replays.push_back(model.LastOperation());
        }
    }
    std::size_t asked = 0;
    std::size_t steps = 0;
    for (const auto& replay : replays) steps += replay->Size();
    for (auto _ : state) {
        asked = 0;
        for (const auto& replay : replays) {
            const std::vector<heapview::Question> questions = heapview::MakeQuestions(*replay);
            asked += questions.size();
            benchmark::DoNotOptimize(questions.data());
        }
    }
    state.counters["questions"] = static_cast<double>(asked);
    state.counters["steps"] = static_cast<double>(steps);
    trees::work_stack::FreeTree(Root);
}

// The question before the middle free of a destroy by a stack, answered rightly.
void BM_AnswerAndDraw(benchmark::State& state) {
    const std::shared_ptr<const heapview::Replay> replay =
        RecordedDestroy(static_cast<int>(state.range(0)), trees::FreeByStack);

    heapview::ReplayView replayView(QStringLiteral("benchPicture"));
    replayView.resize(1000, 700);
    replayView.show();
    QApplication::processEvents();
    replayView.SetGuessing(true);
    replayView.Show(replay, 0);
    const std::vector<heapview::Question>& questions = replayView.CurrentExercise()->Questions();
    const heapview::Question question = questions[questions.size() / 2];
    for (auto _ : state) {
        state.PauseTiming();
        replayView.SetGuessing(false);  // a fresh exercise, its question open again
        replayView.SetGuessing(true);
        replayView.Show(replay, question.Step - 1);
        replayView.Forward();
        if (!replayView.Asked()) state.SkipWithError("no question asked");
        state.ResumeTiming();
        replayView.Answer(question.Answer);
        replayView.Picture()->widget()->repaint();
    }
    state.counters["steps"] = static_cast<double>(replay->Size());
}

}  // namespace

BENCHMARK(BM_AnswerAndDraw)->ArgName("nodes")->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeQuestionsOfInserts)->ArgName("adds")->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeQuestionsOfADestroy)
    ->ArgNames({"nodes", "strategy"})
    ->ArgsProduct({{1000, 10000}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);
