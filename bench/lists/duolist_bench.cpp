// duolist's handlers on a list prepared through the core operations, and the
// memo written in one pass against the per-line way.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <string>
#include <vector>

#include "lists/cursor_list.h"
#include "lists/duolist_window.h"

namespace {

// The window with a list of n values prepared without n handler runs; the
// cursor rests in the middle, away from the ends.
class PreparedDuolist : public duolist::TForm1 {
public:
    // The list is built and written to the window before Show, and the events are processed here,
    // so the first showing stays out of the timed loops.
    explicit PreparedDuolist(int n) : n_(n) {
        FormCreate();
        Rebuild();
        Show();
        QApplication::processEvents();
    }
    ~PreparedDuolist() override { FormClose(); }

    // Starts over from an empty list whatever the last iteration left. For n_ = 1000 the values
    // run 1 to 100 ten times and the cursor is then moved 500 times; for n_ = 0 both loops are
    // skipped and the list stays empty.
    void Rebuild() {
        lists::FreeList(Current);
        Current = nullptr;
        for (int i = 0; i < n_; ++i) lists::InsertBeforeCursor(Current, 1 + i % 100);
        for (int i = 0; i < n_ / 2; ++i) lists::MoveNext(Current);
        ShowNode(Current);
        ShowList(Current);
    }
    // Works on the list alone: neither ShowNode nor ShowList is called, so the window is not
    // rewritten between timed clicks.
    void RemoveOne() { lists::DeleteAtCursor(Current); }
    void PutOneBack() { lists::InsertBeforeCursor(Current, 50); }

private:
    int n_;
};

void BM_Add(benchmark::State& state) {
    PreparedDuolist form(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        form.Button1Click();
        state.PauseTiming();
        form.RemoveOne();  // keep the size
        state.ResumeTiming();
    }
}

void BM_Step(benchmark::State& state) {
    PreparedDuolist form(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        form.BitBtn1Click();
        form.BitBtn3Click();
    }
    // Two clicks make one iteration, so the item rate is per click while the reported time covers
    // the pair.
    state.SetItemsProcessed(2 * state.iterations());
}

void BM_Delete(benchmark::State& state) {
    PreparedDuolist form(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        form.BitBtn4Click();
        state.PauseTiming();
        // The value put back is 50 whatever was deleted, so the size holds but the values near the
        // cursor drift from the 1 to 100 pattern.
        form.PutOneBack();
        state.ResumeTiming();
    }
}

void BM_Destroy(benchmark::State& state) {
    PreparedDuolist form(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        form.Button2Click();
        state.PauseTiming();
        form.Rebuild();
        state.ResumeTiming();
    }
}

std::vector<std::string> Lines(int n) {
    std::vector<std::string> lines;
    // The same cycle as the list's values: i = 99 gives "100" and i = 100 gives "1" again.
    for (int i = 0; i < n; ++i) lines.push_back(std::to_string(1 + i % 100));
    return lines;
}

void BM_MemoOnePass(benchmark::State& state) {
    PreparedDuolist form(0);
    const std::vector<std::string> lines = Lines(static_cast<int>(state.range(0)));
    for (auto _ : state) form.Memo1->Lines.Assign(lines);
}

void BM_MemoLineByLine(benchmark::State& state) {
    PreparedDuolist form(0);
    const std::vector<std::string> lines = Lines(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Timed with the adds; without it every iteration would append to the lines of the one
        // before.
        form.Memo1->Clear();
        for (const std::string& line : lines) form.Memo1->Lines.Add(line);
    }
}

}  // namespace

BENCHMARK(BM_Add)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
// With no Unit given, the times are reported in nanoseconds, unlike the others here.
BENCHMARK(BM_Step)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_Delete)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Destroy)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemoOnePass)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoLineByLine)->Arg(10000)->Unit(benchmark::kMillisecond);
