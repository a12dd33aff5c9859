// The heap picture of one step of a large replay: laid out alone, and laid
// out and painted in its widget, as stepping through the replay does. The
// step is half way through bstpile's destroy of a tree of n nodes, half of
// them ghosts with their notes, its stack of cells beside it, and two records
// apart, as an insert would have them.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>
#include <random>

#include "bench/heap/recorded_destroy.h"
#include "heapview/model/model.h"
#include "heapview/model/replay_reader.h"
#include "heapview/picture/layout.h"
#include "heapview/window/picture_widget.h"
#include "trees/bst.h"
#include "trees/bst_shape.h"
#include "trees/free_tree.h"

namespace {

struct Step {
    heapview::HeapSnapshot Snapshot;
    heapview::HeapScene Scene;
};

Step HalfWayThroughADestroy(int n) {
    const std::shared_ptr<const heapview::Replay> recorded = bench_support::RecordedDestroy(n, trees::FreeByStack);
    const heapview::Replay& replay = *recorded;
    Step step;
    step.Snapshot = heapview::ViewOf(recorded, replay.Size() / 2).Shown;
    step.Scene = heapview::SceneOf(replay);
    // Two records apart: allocated after all the others, linked from nothing.
    heapview::RecordId next = 0;
    for (const heapview::HeapRecord& record : step.Snapshot.Records) next = std::max(next, record.Id + 1);
    for (const heapview::WorkItem& item : step.Snapshot.WorkItems) next = std::max(next, item.Record.Id + 1);
    step.Scene.FirstAllocated = next;
    for (int k = 0; k < 2; ++k) {
        heapview::HeapRecord added = step.Snapshot.Records.front();
        added.Id = next++;
        added.State = heapview::RecordState::Live;
        added.Number = 0;
        added.FreedStep = 0;
        for (std::size_t l = 0; l < added.Links.size(); ++l) added.Links[l].Target = heapview::kNilId;
        step.Snapshot.Records.push_back(added);
        step.Snapshot.Pointers.push_back({k == 0 ? "N" : "M", added.Id, false, true});
    }
    return step;
}

void BM_PictureLaidOut(benchmark::State& state) {
    const Step step = HalfWayThroughADestroy(static_cast<int>(state.range(0)));
    heapview::HeapLayoutLimits limits;
    limits.AreaWidth = 860;
    limits.AreaHeight = 280;
    std::size_t ghosts = 0;
    for (auto _ : state) {
        const heapview::HeapPicture picture = heapview::LayOutHeap(step.Snapshot, limits, step.Scene);
        ghosts = picture.Notes.size();
        benchmark::DoNotOptimize(picture.Width);
    }
    state.counters["ghosts"] = static_cast<double>(ghosts);
}

// The first step of bstpile's destroy of a tree of n nodes, as the view
// turns to it after the press: the whole tree, each node with its badge in
// the free order, laid out at the view's designed size.
void BM_DestroyFirstStepLaidOut(benchmark::State& state) {
    const std::shared_ptr<const heapview::Replay> replay =
        bench_support::RecordedDestroy(static_cast<int>(state.range(0)), trees::FreeByStack);
    const heapview::HeapSnapshot first = heapview::ViewOf(replay, 0).Shown;
    const heapview::HeapScene scene = heapview::SceneOf(*replay);
    heapview::HeapLayoutLimits limits;
    limits.AreaWidth = 860;
    limits.AreaHeight = 280;
    for (auto _ : state) benchmark::DoNotOptimize(heapview::LayOutHeap(first, limits, scene).Width);
    state.counters["records"] = static_cast<double>(first.Records.size());
}

// The live picture of a tree of n nodes, as the view shows it between
// operations: nothing freed, nothing apart, the root's and the cursor's tags.
void BM_PictureOfATree(benchmark::State& state) {
    trees::TBSTNode* Root = nullptr;
    trees::TBSTNode* Current = nullptr;
    std::mt19937 random(7);
    for (int i = 0; i < state.range(0); ++i) trees::InsertValue(Root, Current, 1 + static_cast<int>(random() % 100));
    heapview::HeapSnapshot snapshot;
    trees::DescribeTree(&Root, &Current, snapshot);
    heapview::HeapLayoutLimits limits;
    limits.AreaWidth = 860;
    limits.AreaHeight = 280;
    for (auto _ : state) benchmark::DoNotOptimize(heapview::LayOutHeap(snapshot, limits).Width);
    trees::work_stack::FreeTree(Root);
}

// The widget at the view's designed size, the step set again as the next
// step of its scene and the visible part painted.
void BM_PictureLaidOutAndDrawn(benchmark::State& state) {
    const Step step = HalfWayThroughADestroy(static_cast<int>(state.range(0)));
    heapview::HeapPictureWidget widget;
    widget.resize(866, 304);
    widget.show();
    QApplication::processEvents();
    widget.SetStep(step.Snapshot, step.Scene, true);
    for (auto _ : state) {
        widget.SetStep(step.Snapshot, step.Scene, false);
        widget.viewport()->repaint();
    }
    state.counters["scale"] = widget.Scale();
}

}  // namespace

BENCHMARK(BM_PictureLaidOut)->ArgName("nodes")->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PictureLaidOutAndDrawn)->ArgName("nodes")->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DestroyFirstStepLaidOut)->ArgName("nodes")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PictureOfATree)->ArgName("nodes")->Arg(10000)->Unit(benchmark::kMillisecond);
