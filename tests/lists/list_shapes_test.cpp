// What the heap view sees of the two lists: records in list order with their
// links and the window's pointers, and the event log, after a few operations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/record_heap.h"
#include "heapview/model/model.h"
#include "heapview/model/record_texts.h"
#include "lists/cursor_list.h"
#include "lists/cursor_list_shape.h"
#include "lists/sorted_list.h"
#include "lists/sorted_list_shape.h"
#include "tests/support/heap_snapshot_text.h"

namespace {

using heapview::HeapModel;
using heapview::HeapSnapshot;
using testing_support::RelativeId;
using testing_support::SnapshotLines;
using Lines = std::vector<std::string>;

// The log since `from`: "+2" for an allocation, "-2 hodnota 20" for a free,
// "=2 Next nil → #1" for a write; ids counted from the base.
Lines LogSince(const HeapModel& model, std::uint64_t from, std::uint64_t base) {
    Lines lines;
    for (const heapview::HeapLogEntry& entry : model.Log()) {
        if (entry.Number <= from) continue;
        const char* kind = entry.Kind == heapview::LogKind::Allocated ? "+"
                           : entry.Kind == heapview::LogKind::Freed   ? "-"
                                                                      : "=";
        const std::string detail = heapview::LogDetail(entry);
        lines.push_back(kind + std::string(entry.Type) + " " + RelativeId(entry.Id, base) +
                        (detail.empty() ? "" : " " + testing_support::RelativeIds(detail, base)));
    }
    return lines;
}

TEST(CursorListShape, ShowsTheRowTheCursorAndEveryRewiredLink) {
    const std::uint64_t base = frame::RecordHeap::AllocationCount();
    lists::TDListNode* Current = nullptr;
    HeapModel model([&](HeapSnapshot& out) { lists::DescribeCursorList(&Current, out); });
    EXPECT_TRUE(model.Snapshot().Records.empty());
    EXPECT_EQ(heapview::PointerSummary(model.Snapshot()), "Current = nil");

    for (int v : {10, 20, 30}) {
        ASSERT_TRUE(lists::InsertBeforeCursor(Current, v));
        model.EndOperation();
    }
    lists::MoveNext(Current);
    model.EndOperation();
    EXPECT_EQ(model.Snapshot().Arranged, heapview::Arrangement::Row);
    EXPECT_EQ(SnapshotLines(model.Snapshot(), base), (Lines{
                                                         "3:30 Prev=nil Next=2",
                                                         "2:20 Prev=3 Next=1 [Current]",
                                                         "1:10 Prev=2 Next=nil",
                                                     }));

    const std::uint64_t seen = model.EventsSeen();
    lists::DeleteAtCursor(Current);
    model.EndOperation();
    EXPECT_EQ(SnapshotLines(model.Snapshot(), base), (Lines{
                                                         "3:30 Prev=nil Next=1",
                                                         "1:10 Prev=3 Next=nil [Current]",
                                                     }));
    EXPECT_EQ(LogSince(model, seen, base),
              (Lines{"=TDListNode 3 Next #2 → #1", "=TDListNode 1 Prev #2 → #3", "-TDListNode 2 hodnota 20"}));

    lists::FreeList(Current);
    Current = nullptr;
    model.EndOperation();
    EXPECT_TRUE(model.Snapshot().Records.empty());
    // Each event when it happened: a record allocated empty, then what was
    // written into it, and each link rewired.
    EXPECT_EQ(LogSince(model, 0, base), (Lines{
                                            "+TDListNode 1",
                                            "=TDListNode 1 hodnota 10",
                                            "+TDListNode 2",
                                            "=TDListNode 2 hodnota 20",
                                            "=TDListNode 2 Next nil → #1",
                                            "=TDListNode 1 Prev nil → #2",
                                            "+TDListNode 3",
                                            "=TDListNode 3 hodnota 30",
                                            "=TDListNode 3 Next nil → #2",
                                            "=TDListNode 2 Prev nil → #3",
                                            "=TDListNode 3 Next #2 → #1",
                                            "=TDListNode 1 Prev #2 → #3",
                                            "-TDListNode 2 hodnota 20",
                                            "-TDListNode 3 hodnota 30",
                                            "-TDListNode 1 hodnota 10",
                                        }));
}

// Insertion by exchange leaves a new record holding an old value, and deletion
// by copying frees the successor's record rather than the cursor's; every
// value and link written is in the log ("="), the copy into a new record too.
TEST(SortedListShape, ShowsWhichRecordsHoldWhichValues) {
    const std::uint64_t base = frame::RecordHeap::AllocationCount();
    lists::TSListNode* Head = nullptr;
    lists::TSListNode* Current = nullptr;
    HeapModel model([&](HeapSnapshot& out) { lists::DescribeSortedList(&Head, &Current, out); });
    EXPECT_EQ(heapview::PointerSummary(model.Snapshot()), "Head = nil   Current = nil");

    for (int v : {40, 20, 30, 20}) {
        ASSERT_TRUE(lists::InsertSorted(Head, Current, v));
        model.EndOperation();
    }
    EXPECT_EQ(SnapshotLines(model.Snapshot(), base), (Lines{
                                                         "2:20 Next=1 [Head]",
                                                         "1:20 Next=4 [Current]",
                                                         "4:30 Next=3",
                                                         "3:40 Next=nil",
                                                     }));
    EXPECT_EQ(LogSince(model, 0, base), (Lines{
                                            "+TSListNode 1",
                                            "=TSListNode 1 hodnota 40",
                                            "+TSListNode 2",
                                            "=TSListNode 2 hodnota 20",
                                            "=TSListNode 2 Next nil → #1",
                                            "+TSListNode 3",
                                            "=TSListNode 3 hodnota 40",
                                            "=TSListNode 1 Next nil → #3",
                                            "=TSListNode 1 hodnota 40 → 30",
                                            "+TSListNode 4",
                                            "=TSListNode 4 Next nil → #3",
                                            "=TSListNode 4 hodnota 30",
                                            "=TSListNode 1 Next #3 → #4",
                                            "=TSListNode 1 hodnota 30 → 20",
                                        }));

    struct Step {
        const char* Name;
        void (*Do)(lists::TSListNode*& Head, lists::TSListNode*& Current);
        Lines Records;
        Lines Log;
    };
    const Step steps[] = {
        {"delete in the middle copies the successor",
         [](lists::TSListNode*& H, lists::TSListNode*& C) { lists::DeleteAtCursor(H, C); },
         {"2:20 Next=1 [Head]", "1:30 Next=3 [Current]", "3:40 Next=nil"},
         {"=TSListNode 1 hodnota 20 → 30", "=TSListNode 1 Next #4 → #3", "-TSListNode 4 hodnota 30"}},
        {"delete at the end steps back from the head",
         [](lists::TSListNode*& H, lists::TSListNode*& C) {
             lists::MoveNext(C);
             lists::DeleteAtCursor(H, C);
         },
         {"2:20 Next=1 [Head]", "1:30 Next=nil [Current]"},
         {"=TSListNode 1 Next #3 → nil", "-TSListNode 3 hodnota 40"}},
        {"delete at the head frees the head record",
         [](lists::TSListNode*& H, lists::TSListNode*& C) {
             lists::GoHead(H, C);
             lists::DeleteAtCursor(H, C);
         },
         {"1:30 Next=nil [Head,Current]"},
         {"-TSListNode 2 hodnota 20"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Name);
        const std::uint64_t seen = model.EventsSeen();
        step.Do(Head, Current);
        model.EndOperation();
        EXPECT_EQ(SnapshotLines(model.Snapshot(), base), step.Records);
        EXPECT_EQ(LogSince(model, seen, base), step.Log);
    }
    lists::FreeList(Head);
}

}  // namespace
