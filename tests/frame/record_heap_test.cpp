// The allocation helper: live counts per type, injected failures, and the order
// in which an observer sees allocations and frees.
#include <gtest/gtest.h>

#include <thread>

#include "frame/record_heap.h"
#include "tests/support/failing_allocations.h"
#include "tests/support/heap_log.h"

namespace {

struct TRecordA {
    static constexpr std::string_view TypeName = "TRecordA";
    TRecordA* Next;
    std::int32_t Value;
};

struct TRecordB {
    static constexpr std::string_view TypeName = "TRecordB";
    std::int32_t Value;
};

using frame::RecordHeap;

TEST(RecordHeap, CountsLiveRecordsOfEachTypeApart) {
    const long totalBefore = RecordHeap::LiveTotal();
    auto* a1 = frame::NewRecord<TRecordA>();
    auto* a2 = frame::NewRecord<TRecordA>();
    auto* b = frame::NewRecord<TRecordB>();
    EXPECT_EQ(RecordHeap::Live("TRecordA"), 2);
    EXPECT_EQ(RecordHeap::Live("TRecordB"), 1);
    EXPECT_EQ(RecordHeap::LiveTotal(), totalBefore + 3);
    frame::FreeRecord(a1);
    frame::FreeRecord(b);
    EXPECT_EQ(RecordHeap::Live("TRecordA"), 1);
    EXPECT_EQ(RecordHeap::Live("TRecordB"), 0);
    frame::FreeRecord(a2);
    EXPECT_EQ(RecordHeap::LiveTotal(), totalBefore);
    EXPECT_EQ(RecordHeap::Live("NeverAllocated"), 0);
}

TEST(RecordHeap, NewRecordIsValueInitialised) {
    auto* a = frame::NewRecord<TRecordA>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Next, nullptr);
    EXPECT_EQ(a->Value, 0);
    frame::FreeRecord(a);
}

TEST(RecordHeap, InjectedFailuresReturnNilAndCountNothing) {
    const long before = RecordHeap::Live("TRecordA");
    testing_support::FailingAllocations failing(2);
    EXPECT_EQ(frame::NewRecord<TRecordA>(), nullptr);
    EXPECT_EQ(frame::NewRecord<TRecordA>(), nullptr);
    EXPECT_EQ(RecordHeap::Live("TRecordA"), before);
    auto* a = frame::NewRecord<TRecordA>();  // the third succeeds again
    EXPECT_NE(a, nullptr);
    frame::FreeRecord(a);
}

// The guard the tests arm failures with: what it leaves unused dies with it.
TEST(RecordHeap, FailureGuardDisarmsWhatIsLeftWhenItEnds) {
    {
        testing_support::FailingAllocations failing(3);
        EXPECT_EQ(frame::NewRecord<TRecordA>(), nullptr);
    }
    auto* a = frame::NewRecord<TRecordA>();
    EXPECT_NE(a, nullptr);
    frame::FreeRecord(a);
}

TEST(RecordHeap, FreeingNilDoesNothing) {
    testing_support::HeapLog log;
    frame::FreeRecord<TRecordA>(nullptr);
    EXPECT_TRUE(log.Events().empty());
}

TEST(RecordHeap, ObserverSeesEveryEventInOrderWithStableIds) {
    testing_support::HeapLog log;
    log.WatchValuesOf<TRecordA>();
    auto* first = frame::NewRecord<TRecordA>();
    auto* second = frame::NewRecord<TRecordA>();
    first->Value = 11;
    second->Value = 22;
    frame::FreeRecord(second);
    frame::FreeRecord(first);

    const auto& events = log.Events();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].Kind, frame::HeapEventKind::Allocated);
    EXPECT_EQ(events[1].Kind, frame::HeapEventKind::Allocated);
    EXPECT_EQ(events[2].Kind, frame::HeapEventKind::Freed);
    EXPECT_EQ(events[3].Kind, frame::HeapEventKind::Freed);
    EXPECT_EQ(events[1].Id, events[0].Id + 1);
    EXPECT_EQ(events[2].Id, events[1].Id);  // a free names the allocation it ends
    EXPECT_EQ(events[3].Id, events[0].Id);
    EXPECT_EQ(events[0].Type, "TRecordA");
    // The record is still readable while the observer hears of its free.
    EXPECT_EQ(log.FreedValues<TRecordA>(), (std::vector<std::int32_t>{22, 11}));
}

// The heap view names records by the serial kept in front of them; records of
// a type with a stricter alignment keep it further ahead.
struct alignas(32) TWideRecord {
    static constexpr std::string_view TypeName = "TWideRecord";
    std::int32_t Value;
};

TEST(RecordHeap, IdOfReadsTheIdOfItsEvents) {
    testing_support::HeapLog log;
    auto* a = frame::NewRecord<TRecordA>();
    auto* wide = frame::NewRecord<TWideRecord>();
    auto* b = frame::NewRecord<TRecordB>();
    ASSERT_EQ(log.Events().size(), 3u);
    EXPECT_EQ(frame::IdOf(a), log.Events()[0].Id);
    EXPECT_EQ(frame::IdOf(wide), log.Events()[1].Id);
    EXPECT_EQ(frame::IdOf(b), log.Events()[2].Id);
    frame::FreeRecord(b);
    frame::FreeRecord(wide);
    frame::FreeRecord(a);
}

// A private heap counts and numbers its records apart and tells no observer
// of the heap it stands in for; private heaps nest, and each thread has a
// heap of its own, so a worker's records never reach the window's observers.
TEST(RecordHeap, APrivateHeapOrAnotherThreadKeepsItsRecordsToItself) {
    auto* outer = frame::NewRecord<TRecordA>();
    const long live = RecordHeap::LiveTotal();
    const std::uint64_t allocated = RecordHeap::AllocationCount();
    testing_support::HeapLog log;
    {
        const frame::PrivateHeap heap;
        EXPECT_EQ(RecordHeap::LiveTotal(), 0);
        auto* a = frame::NewRecord<TRecordA>();
        EXPECT_EQ(frame::IdOf(a), 1u);
        EXPECT_EQ(RecordHeap::Live("TRecordA"), 1);
        {
            const frame::PrivateHeap inner;
            auto* b = frame::NewRecord<TRecordA>();
            EXPECT_EQ(frame::IdOf(b), 1u);
            frame::FreeRecord(b);
        }
        EXPECT_EQ(RecordHeap::Live("TRecordA"), 1);
        frame::FreeRecord(a);
    }
    std::thread worker([] {
        auto* c = frame::NewRecord<TRecordA>();
        frame::FreeRecord(c);
    });
    worker.join();
    EXPECT_TRUE(log.Events().empty());
    EXPECT_EQ(RecordHeap::LiveTotal(), live);
    EXPECT_EQ(RecordHeap::AllocationCount(), allocated);
    frame::FreeRecord(outer);
}

// A private heap numbers its records from a given number on, as a copy of
// records numbered as their originals needs, and never gives a number twice.
TEST(RecordHeap, APrivateHeapNumbersFromTheNumberItIsGiven) {
    const frame::PrivateHeap heap;
    auto* first = frame::NewRecord<TRecordA>();
    heap.NumberNext(7);
    auto* seventh = frame::NewRecord<TRecordB>();
    auto* eighth = frame::NewRecord<TRecordA>();
    heap.NumberNext(5);  // passed already
    auto* ninth = frame::NewRecord<TRecordA>();
    heap.NumberNext(10);  // the very next one anyway
    auto* tenth = frame::NewRecord<TRecordA>();
    EXPECT_EQ(frame::IdOf(first), 1u);
    EXPECT_EQ(frame::IdOf(seventh), 7u);
    EXPECT_EQ(frame::IdOf(eighth), 8u);
    EXPECT_EQ(frame::IdOf(ninth), 9u);
    EXPECT_EQ(frame::IdOf(tenth), 10u);
    EXPECT_EQ(RecordHeap::AllocationCount(), 10u);
    for (auto* record : {first, eighth, ninth, tenth}) frame::FreeRecord(record);
    frame::FreeRecord(seventh);
}

}  // namespace
