// The stack and queue at a million values, and the windows' handlers with a
// hundred thousand: a scroll redraw walks past Position nodes, so its cost
// grows with the position, while a take always starts at the first node.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "containers/fronta_window.h"
#include "containers/lifoview_window.h"
#include "containers/linked_queue.h"
#include "containers/linked_stack.h"

namespace {

constexpr int kMillion = 1'000'000;
constexpr int kWindowValues = 100'000;

void BM_PushPop(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    containers::TStackNode* Top;
    containers::InitStack(Top);
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) containers::Push(Top, i % 100 + 1);
        std::int64_t sum = 0;
        for (int i = 0; i < n; ++i) sum += containers::Pop(Top);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_PushPop)->Arg(kMillion)->Unit(benchmark::kMillisecond);

void BM_EnqueueDequeue(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    containers::TQueueEnds Queue;
    containers::InitQueue(Queue);
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) containers::Enqueue(Queue, i % 100 + 1);
        std::int64_t sum = 0;
        for (int i = 0; i < n; ++i) sum += containers::Dequeue(Queue.Front);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_EnqueueDequeue)->Arg(kMillion)->Unit(benchmark::kMillisecond);

// One shown window per program, filled once through its own button and kept
// for every benchmark that needs it.
template <class Form>
Form& FilledWindow() {
    static Form* form = [] {
        auto* made = new Form;  // lives until the process ends, like the program's window
        made->FormCreate();
        made->Show();
        for (int i = 0; i < kWindowValues; ++i) made->Button1Click();
        return made;
    }();
    return *form;
}

// range(0): the scroll position in percent of Max.
template <class Form>
void ScrollAt(benchmark::State& state) {
    Form& form = FilledWindow<Form>();
    form.ScrollBar1->SetPosition(static_cast<int>(form.ScrollBar1->Max() * state.range(0) / 100));
    for (auto _ : state) form.ScrollBar1Scroll();
}

void BM_StackScroll(benchmark::State& state) { ScrollAt<lifoview::TForm1>(state); }
void BM_QueueScroll(benchmark::State& state) { ScrollAt<fronta::TForm1>(state); }
BENCHMARK(BM_StackScroll)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QueueScroll)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

// A take, with the value put back outside the timing.
template <class Form>
void Take(benchmark::State& state) {
    Form& form = FilledWindow<Form>();
    for (auto _ : state) {
        form.Button2Click();
        state.PauseTiming();
        form.Button1Click();
        state.ResumeTiming();
    }
}

void BM_StackTake(benchmark::State& state) { Take<lifoview::TForm1>(state); }
void BM_QueueTake(benchmark::State& state) { Take<fronta::TForm1>(state); }
BENCHMARK(BM_StackTake)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QueueTake)->Unit(benchmark::kMicrosecond);

// The queue's put redraws at the rear, walking past all but the last ten.
void BM_QueuePut(benchmark::State& state) {
    fronta::TForm1& form = FilledWindow<fronta::TForm1>();
    for (auto _ : state) {
        form.Button1Click();
        state.PauseTiming();
        form.Button2Click();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_QueuePut)->Unit(benchmark::kMicrosecond);

}  // namespace
