// The heap view's costs a person could notice: pressing F2 on a large
// structure, a handler while the view is open, and choosing an operation to
// replay, and a step drawn while presenting on a large screen (goal: under
// 16 ms, a frame at 60 Hz). Each includes the repaint that follows, so it is
// the whole time until the screen shows the result.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>

#include "bench/heap/recorded_destroy.h"
#include "frame/value_source.h"
#include "heapview/model/model.h"
#include "heapview/window/picture_widget.h"
#include "heapview/window/replay_view.h"
#include "heapview/window/view_window.h"
#include "lists/cursor_list.h"
#include "lists/duolist_window.h"
#include "lists/sorted_list.h"
#include "lists/sortlist_window.h"
#include "trees/bst_shape.h"
#include "trees/free_comparison.h"
#include "trees/free_tree.h"
#include "trees/tree_window.h"
#include "viewer/heap_view.h"

namespace {

// duolist with n values made through the core operations, the cursor in the
// middle of the list, as a student's window after n adds.
class PreparedDuolist : public duolist::TForm1 {
public:
    explicit PreparedDuolist(int n) {
        FormCreate();
        for (int i = 0; i < n; ++i) lists::InsertBeforeCursor(Current, 1 + i % 100);
        for (int i = 0; i < n / 2; ++i) lists::MoveNext(Current);
        ShowNode(Current);
        ShowList(Current);
        Show();
        QApplication::processEvents();
    }
    ~PreparedDuolist() override { FormClose(); }

    // F2: the view shows or hides, made the first time.
    void ToggleHeapView() { heap_.Toggle(); }

    void RemoveOne() { lists::DeleteAtCursor(Current); }

private:
    heapview::HeapViewAttachment& heap_ = viewer::AttachHeapView(*this);
};

// Presses a button as the user does: the handler, then the view's refresh.
void Press(const platform::TButton* button) { static_cast<QPushButton*>(button->Widget())->click(); }

void BM_OpenViewOnList(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<PreparedDuolist>(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        form->ToggleHeapView();  // F2, the first time: the view is made
        QApplication::processEvents();
        state.PauseTiming();
        form.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

// The second argument opens the view; without it, the handler's own cost.
void BM_AddOnList(benchmark::State& state) {
    PreparedDuolist form(static_cast<int>(state.range(0)));
    if (state.range(1)) form.ToggleHeapView();
    QApplication::processEvents();
    for (auto _ : state) {
        Press(form.Button1);
        QApplication::processEvents();
        state.PauseTiming();
        form.RemoveOne();  // keep the size
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

// bstpile grown to n values through its own button; a tree is drawn whole.
std::unique_ptr<treeview::TForm1> GrownTree(int n) {
    auto form = std::make_unique<treeview::TForm1>(trees::FreeByStack);
    form->FormCreate();
    form->Show();
    for (int i = 0; i < n; ++i) Press(form->Button1);
    QApplication::processEvents();
    return form;
}

void BM_ShowViewOnTree(benchmark::State& state) {
    auto form = GrownTree(static_cast<int>(state.range(0)));
    heapview::HeapViewAttachment& heap = viewer::AttachHeapView(*form);
    heap.Toggle();
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        heap.Toggle();  // hidden
        QApplication::processEvents();
        state.ResumeTiming();
        heap.Toggle();  // F2 again: the tree is read and drawn afresh
        QApplication::processEvents();
    }
    form->FormClose();
}

void BM_StepWithViewOpenOnTree(benchmark::State& state) {
    auto form = GrownTree(static_cast<int>(state.range(0)));
    viewer::AttachHeapView(*form).Toggle();
    QApplication::processEvents();
    for (auto _ : state) {
        Press(form->BitBtn3);  // left child, if any
        QApplication::processEvents();
        Press(form->BitBtn4);  // back to the root
        QApplication::processEvents();
    }
    state.SetItemsProcessed(2 * state.iterations());
    form->FormClose();
}

// sortlist with n values, the view open or not: an add walks the list, and
// with the view open every step of the walk is recorded.
class PreparedSortlist : public sortlist::TForm1 {
public:
    explicit PreparedSortlist(int n) {
        FormCreate();
        for (int i = 0; i < n; ++i) lists::InsertSorted(Head, Current, 1 + i % 100);
        ShowNode(Current);
        ShowList(Head);
        Show();
        QApplication::processEvents();
    }
    ~PreparedSortlist() override { FormClose(); }

    void ToggleHeapView() { heap_.Toggle(); }
    heapview::HeapViewWindow* View() const { return heap_.View(); }
    void RemoveLast() {
        lists::GoHead(Head, Current);
        while (lists::MoveNext(Current)) {
        }
        lists::DeleteAtCursor(Head, Current);
    }

private:
    heapview::HeapViewAttachment& heap_ = viewer::AttachHeapView(*this);
};

// 100 walks to the end of the list, the longest walk there is.
class AlwaysHundred : public frame::ValueSource {
public:
    int Next() override { return frame::kMaxValue; }
};

void BM_SortlistAddWalkingTheList(benchmark::State& state) {
    PreparedSortlist form(static_cast<int>(state.range(0)));
    if (state.range(1)) form.ToggleHeapView();
    QApplication::processEvents();
    AlwaysHundred hundred;
    frame::ValueSource* previous = frame::SetValueSource(&hundred);
    for (auto _ : state) {
        Press(form.Button1);
        QApplication::processEvents();
        state.PauseTiming();
        form.RemoveLast();  // keep the size
        QApplication::processEvents();
        state.ResumeTiming();
    }
    frame::SetValueSource(previous);
}

// Values spread over the whole range: each add walks a part of the list.
class SpreadValues : public frame::ValueSource {
public:
    int Next() override { return 1 + static_cast<int>(random_() % frame::kMaxValue); }

private:
    std::mt19937 random_{11};
};

// Choosing an operation from the view's list of those since it opened, and
// drawing its first step: sortlist of n records, the view open through 100
// adds, each walking the list step by step. Reports the operations kept and
// the memory each holds.
void BM_ChooseFromHistory(benchmark::State& state) {
    PreparedSortlist form(static_cast<int>(state.range(0)));
    form.ToggleHeapView();
    QApplication::processEvents();
    SpreadValues spread;
    frame::ValueSource* previous = frame::SetValueSource(&spread);
    for (int i = 0; i < 100; ++i) Press(form.Button1);
    QApplication::processEvents();
    frame::SetValueSource(previous);
    heapview::HeapViewWindow& view = *form.View();
    auto* list = view.findChild<QListWidget*>("heapHistory");
    int row = 0;
    for (auto _ : state) {
        row = (row + 37) % list->count();  // another one each time
        list->setCurrentRow(row);
        view.CurrentView()->repaint();
    }
    const auto& kept = view.Model().History();
    state.counters["operations"] = static_cast<double>(kept.size());
    state.counters["bytes_per_operation"] =
        static_cast<double>(view.Model().HistoryBytes()) / static_cast<double>(std::max<std::size_t>(kept.size(), 1));
}

// "Zruš strom" on bstpile's tree of n nodes, recorded step by step with the
// view open, and the view turning to the freed tree; side by side, the same
// press with the view closed. The tree is grown anew for each press with the
// view closed, as a teacher grows it before opening the view.
void BM_DestroyTreeWithView(benchmark::State& state) {
    auto form = GrownTree(static_cast<int>(state.range(0)));
    heapview::HeapViewAttachment& heap = viewer::AttachHeapView(*form);
    if (state.range(1)) heap.Toggle();
    QApplication::processEvents();
    for (auto _ : state) {
        Press(form->Button2);
        QApplication::processEvents();
        state.PauseTiming();
        if (state.range(1)) heap.Toggle();
        for (int i = 0; i < state.range(0); ++i) Press(form->Button1);
        if (state.range(1)) heap.Toggle();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    form->FormClose();
}

// Each iteration one step forward, painted before the next; at the end the
// replay starts again.
void StepThrough(benchmark::State& state, heapview::ReplayView& replayView, std::size_t steps) {
    std::size_t at = 0;
    for (auto _ : state) {
        if (++at == steps) {
            at = 0;
            replayView.First();
        } else {
            replayView.Forward();
        }
        replayView.repaint();
    }
    state.counters["steps"] = static_cast<double>(steps);
}

// One step of the replay drawn: bstpile's tree of n nodes destroyed with the
// view open, then the destroy stepped through one step at a time, each
// painted before the next; at the end it starts again.
void BM_ReplayStepDrawn(benchmark::State& state) {
    auto form = GrownTree(static_cast<int>(state.range(0)));
    heapview::HeapViewAttachment& heap = viewer::AttachHeapView(*form);
    heap.Toggle();
    QApplication::processEvents();
    Press(form->Button2);
    QApplication::processEvents();
    heapview::ReplayView& replayView = *heap.View()->DestroyView();
    const std::size_t steps = heap.View()->Model().LastDestroy()->Size();
    StepThrough(state, replayView, steps);
    form->FormClose();
}

// One step of the destroy drawn while presenting (F11) on a 3840x2160
// screen: bstpile's tree of n nodes, the replay's picture zoomed to fill the
// screen, the narration and the lit code in large type. scripts/bench gives
// the offscreen platform such a screen beside the usual one (screens.json).
void BM_PresentedStepAt3840x2160(benchmark::State& state) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    const auto large = std::find_if(screens.begin(), screens.end(),
                                    [](const QScreen* s) { return s->geometry().width() == 3840; });
    if (large == screens.end()) {
        state.SkipWithError("no 3840x2160 screen: run through scripts/bench");
        return;
    }
    auto form = GrownTree(static_cast<int>(state.range(0)));
    heapview::HeapViewAttachment& heap = viewer::AttachHeapView(*form);
    heap.Toggle();
    QApplication::processEvents();
    Press(form->Button2);
    QApplication::processEvents();
    heapview::HeapViewWindow& view = *heap.View();
    view.setScreen(*large);
    view.move((*large)->geometry().topLeft());
    QApplication::processEvents();
    view.SetPresenting(true);
    QApplication::processEvents();
    heapview::ReplayView& replayView = *view.DestroyView();
    const std::size_t steps = view.Model().LastDestroy()->Size();
    StepThrough(state, replayView, steps);
    state.counters["width"] = replayView.width();
    state.counters["scale"] = replayView.Picture()->Scale();
    view.SetPresenting(false);
    form->FormClose();
}

// Recording a whole destroy, as the open view does, against freeing the same
// tree plainly, side by side in each iteration: a random tree of n nodes
// freed by each strategy (0 recursion, 1 stack, 2 queue), grown anew and
// alike for both. Timed is the recording as the comparison makes it, a model
// made for the tree and dropped after; reported are the plain free's time,
// the ratio of the two, the steps, and what the replay holds per step, and
// beside them what a press adds where the view watched already: the
// operation alone, from its beginning to its end (watched_ms, watched_ratio).
void BM_RecordTreeDestroy(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const trees::FreeStrategy& strategy = *trees::kFreeStrategies[state.range(1)];
    using Clock = std::chrono::steady_clock;
    Clock::duration plain{}, recorded{}, watched{};
    std::size_t steps = 0, bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        trees::TBSTNode* Current = nullptr;
        trees::TBSTNode* Root = bench_support::RandomTree(n, Current);
        const Clock::time_point plainStart = Clock::now();
        strategy.FreeTree(Root);
        plain += Clock::now() - plainStart;
        Root = bench_support::RandomTree(n, Current);
        {
            heapview::HeapModel model([&](heapview::HeapSnapshot& out) { trees::DescribeTree(&Root, &Current, out); });
            const Clock::time_point watchedStart = Clock::now();
            model.BeginOperation("Zruš strom");
            strategy.FreeTree(Root);
            Root = Current = nullptr;
            model.EndOperation();
            watched += Clock::now() - watchedStart;
        }
        Root = bench_support::RandomTree(n, Current);
        const Clock::time_point recordStart = Clock::now();
        state.ResumeTiming();
        const std::shared_ptr<const heapview::Replay> replay = trees::RecordDestroy(strategy, Root, Current);
        state.PauseTiming();
        recorded += Clock::now() - recordStart;
        steps = replay->Size();
        bytes = replay->Bytes();
        state.ResumeTiming();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["plain_ms"] = std::chrono::duration<double, std::milli>(plain).count() / iterations;
    state.counters["ratio"] = std::chrono::duration<double>(recorded) / std::chrono::duration<double>(plain);
    state.counters["watched_ms"] = std::chrono::duration<double, std::milli>(watched).count() / iterations;
    state.counters["watched_ratio"] = std::chrono::duration<double>(watched) / std::chrono::duration<double>(plain);
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["bytes_per_step"] = static_cast<double>(bytes) / static_cast<double>(std::max<std::size_t>(steps, 1));
}

}  // namespace

BENCHMARK(BM_ChooseFromHistory)->ArgName("records")->Arg(30)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplayStepDrawn)->ArgName("nodes")->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresentedStepAt3840x2160)->ArgName("nodes")->Arg(31)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordTreeDestroy)
    ->ArgNames({"nodes", "strategy"})
    ->ArgsProduct({{1000, 3000, 10000}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenViewOnList)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddOnList)
    ->ArgNames({"records", "view"})
    ->ArgsProduct({{1000, 10000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowViewOnTree)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepWithViewOpenOnTree)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortlistAddWalkingTheList)
    ->ArgNames({"records", "view"})
    ->ArgsProduct({{30, 500, 1000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DestroyTreeWithView)
    ->ArgNames({"nodes", "view"})
    ->ArgsProduct({{30, 1000, 10000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
