// The heap view's model on a small chain of records of its own: the event log
// and the values it can read, the counters, what it keeps while not watching,
// and the operations it keeps to replay.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/heapview/chain.h"

namespace {

using namespace chain_test;

// Each event is logged when it happens, with nothing from later: a record is
// allocated empty, and what goes into it follows as writes.
TEST(HeapModel, LogsEveryEventWhenItHappens) {
    Chain chain;
    chain.Push(5);
    HeapModel model([&](HeapSnapshot& out) { chain.Describe(out); });
    int told = 0;
    model.SetOnEvent([&] { ++told; });

    // Code outside a handler allocates and fills in a record: the allocation
    // is logged empty, the value as a write once the code is done.
    TItem* a = frame::NewRecord<TItem>();
    a->Value = 10;
    a->Next = chain.First;
    chain.First = a;
    const std::string idA = Id(a), idFive = Id(a->Next);
    EXPECT_EQ(LogLines(model), (Lines{"1. alokace TItem " + idA}));
    model.EndOperation();
    EXPECT_EQ(LogLines(model), (Lines{"1. alokace TItem " + idA, "2. zápis TItem " + idA + ": hodnota 10",
                                      "3. zápis TItem " + idA + ": Next nil → " + idFive}));

    // Within a handler, each step logs the writes it finds: a copy into a new
    // record, and a value written over another.
    model.BeginOperation({});
    chain.Push(7);
    const std::string idB = Id(chain.First);
    model.EndOperation();
    model.BeginOperation({});
    chain.First->Value = 8;
    chain.Mark(PushFirst);
    // A record allocated and freed unread is logged with what it held; a type
    // no shape declares, without.
    auto* other = frame::NewRecord<TNoReader>();
    const std::string idOther = "#" + std::to_string(frame::IdOf(other));
    frame::FreeRecord(other);
    model.EndOperation();

    EXPECT_EQ(LogLines(model), (Lines{
                                   "1. alokace TItem " + idA,
                                   "2. zápis TItem " + idA + ": hodnota 10",
                                   "3. zápis TItem " + idA + ": Next nil → " + idFive,
                                   "4. alokace TItem " + idB,
                                   "5. zápis TItem " + idB + ": hodnota 7",
                                   "6. zápis TItem " + idB + ": Next nil → " + idA,
                                   "7. zápis TItem " + idB + ": hodnota 7 → 8",
                                   "8. alokace TNoReader " + idOther,
                                   "9. uvolnění TNoReader " + idOther,
                               }));
    EXPECT_EQ(told, 1);  // the one event outside a handler
    EXPECT_EQ(model.EventsSeen(), 9u);
}

TEST(HeapModel, LogKeepsTheNewestEventsAndCountsThemAll) {
    Chain chain;
    HeapModel model([&](HeapSnapshot& out) { chain.Describe(out); }, 3);
    std::vector<TItem*> items;
    for (int i = 1; i <= 4; ++i) items.push_back(frame::NewRecord<TItem>());
    for (TItem* item : items) item->Value = 7;
    frame::FreeRecord(items[0]);
    model.EndOperation();  // the other three are read: a write each
    ASSERT_EQ(model.Log().size(), 3u);
    EXPECT_EQ(model.Log().front().Number, 6u);
    EXPECT_EQ(model.Log().back().Number, 8u);
    EXPECT_EQ(model.EventsSeen(), 8u);
    EXPECT_EQ(heapview::LogDetail(model.Log().back()), "hodnota 7");
    for (std::size_t i = 1; i < items.size(); ++i) frame::FreeRecord(items[i]);
}

TEST(HeapModel, CountersFollowTheRecordHeap) {
    const heapview::HeapCounts before = heapview::CountHeap();
    TItem* a = frame::NewRecord<TItem>();
    TItem* b = frame::NewRecord<TItem>();
    frame::FreeRecord(a);
    const heapview::HeapCounts after = heapview::CountHeap();
    EXPECT_EQ(after.Allocated - before.Allocated, 2u);
    EXPECT_EQ(after.Freed - before.Freed, 1u);
    EXPECT_EQ(after.Live - before.Live, 1);
    EXPECT_EQ(heapview::CountsLine({12, 3, 9}), "Alokováno: 12   Uvolněno: 3   Živé: 9");
    frame::FreeRecord(b);
}

// Not watching, the model is told of nothing: no log, no steps, no cost.
TEST(HeapModel, KeepsNothingWhileNotWatchingAndStopsWhenDestroyed) {
    Chain chain;
    auto model = std::make_unique<HeapModel>([&](HeapSnapshot& out) { chain.Describe(out); });
    model->StopWatching();
    EXPECT_EQ(frame::detail::stepObserver, nullptr);
    chain.Push(5);
    EXPECT_EQ(model->EventsSeen(), 0u);
    EXPECT_EQ(model->LastOperation(), nullptr);

    model->StartWatching();  // reads the structure afresh
    ASSERT_EQ(model->Snapshot().Records.size(), 1u);
    EXPECT_EQ(model->Snapshot().Records[0].Value, 5);
    model.reset();
    EXPECT_EQ(frame::detail::stepObserver, nullptr);
    chain.Push(6);  // would reach the freed model
}

// While the model watches, every operation with anything to replay is kept,
// oldest first, the destroy among them; the oldest go once there are too
// many, the destroy last of all; a pause in watching keeps them.
TEST(HeapModel, KeepsTheOperationsSinceItBeganWatchingWithinItsBound) {
    Chain chain;
    chain.Push(5);
    HeapModel model([&](HeapSnapshot& out) { chain.Describe(out); });
    model.BeginOperation("Zruš");
    chain.FreeAll();
    model.EndOperation();
    const auto destroy = model.LastDestroy();
    for (int i = 0; i < 3; ++i) {
        model.BeginOperation("Vlož");
        chain.Push(i + 1);
        model.EndOperation();
    }
    ASSERT_EQ(model.History().size(), 4u);
    EXPECT_EQ(model.History().front().Operation, destroy);
    EXPECT_EQ(model.History().back().Operation, model.LastOperation());
    std::size_t bytes = 0;
    for (const heapview::HistoryEntry& entry : model.History()) {
        EXPECT_EQ(entry.Bytes, entry.Operation->Bytes());
        bytes += entry.Bytes;
    }
    EXPECT_EQ(model.HistoryBytes(), bytes);

    for (std::size_t i = 0; i < heapview::kHistoryOperations; ++i) {
        model.BeginOperation("Vlož");
        chain.Push(7);
        model.EndOperation();
    }
    EXPECT_EQ(model.History().size(), heapview::kHistoryOperations);
    EXPECT_EQ(model.History().front().Operation, destroy);
    EXPECT_EQ(model.History()[1].Operation->Operation, "Vlož");

    // Hidden and shown again, the view still offers them.
    model.StopWatching();
    model.StartWatching();
    EXPECT_EQ(model.History().size(), heapview::kHistoryOperations);
    EXPECT_EQ(model.History().front().Operation, destroy);
}

TEST(HeapModel, AnOperationThatDoesNothingLeavesTheLastReplay) {
    Chain chain;
    HeapModel model([&](HeapSnapshot& out) { chain.Describe(out); });
    model.BeginOperation({});
    chain.Push(1);
    model.EndOperation();
    const auto pushed = model.LastOperation();
    model.BeginOperation("scroll");
    model.EndOperation();
    EXPECT_EQ(model.LastOperation(), pushed);
}

}  // namespace
