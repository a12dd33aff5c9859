// sortlist's handlers on a list prepared through the core operations. Adding
// walks the list by design; the memo is written in one pass.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "lists/sorted_list.h"
#include "lists/sortlist_window.h"

namespace {

// The window with n values 1..100 prepared without n handler runs; the cursor
// rests in the middle.
class PreparedSortlist : public sortlist::TForm1 {
public:
    explicit PreparedSortlist(int n) : n_(n) {
        FormCreate();
        Rebuild();
        Show();
        QApplication::processEvents();
    }
    ~PreparedSortlist() override { FormClose(); }

    void Rebuild() {
        lists::FreeList(Head);
        Head = Current = nullptr;
        // Descending values are each prepended, so preparing stays linear.
        for (int i = 0; i < n_; ++i) lists::InsertSorted(Head, Current, 100 - (i * 100) / (n_ + 1));
        CursorToMiddle();
        ShowNode(Current);
        ShowList(Head);
    }
    void CursorToMiddle() {
        lists::GoHead(Head, Current);
        for (int i = 0; i < n_ / 2; ++i) lists::MoveNext(Current);
    }
    void CursorToLast() {
        while (lists::MoveNext(Current)) {
        }
    }
    void RemoveOne() { lists::DeleteAtCursor(Head, Current); }
    void PutOneBack() { lists::InsertSorted(Head, Current, 50); }

private:
    int n_;
};

void BM_SortlistAdd(benchmark::State& state) {
    PreparedSortlist form(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        form.Button1Click();
        state.PauseTiming();
        form.RemoveOne();  // keep the size
        form.CursorToMiddle();
        state.ResumeTiming();
    }
}

void BM_SortlistPlayAndStop(benchmark::State& state) {
    PreparedSortlist form(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        form.BitBtn1Click();
        form.BitBtn2Click();
    }
    state.SetItemsProcessed(2 * state.iterations());
}

// Deleting the last node searches from the head for its predecessor.
void BM_SortlistDeleteLast(benchmark::State& state) {
    PreparedSortlist form(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        form.PutOneBack();
        form.CursorToLast();
        state.ResumeTiming();
        form.BitBtn3Click();
    }
}

void BM_SortlistDestroy(benchmark::State& state) {
    PreparedSortlist form(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        form.Button2Click();
        state.PauseTiming();
        form.Rebuild();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_SortlistAdd)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortlistPlayAndStop)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_SortlistDeleteLast)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortlistDestroy)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
