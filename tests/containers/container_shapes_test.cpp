// What the heap view sees of the stack and the queue after a few puts and takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "containers/linked_queue.h"
#include "containers/linked_queue_shape.h"
#include "containers/linked_stack.h"
#include "containers/linked_stack_shape.h"
#include "frame/record_heap.h"
#include "heapview/model/model.h"
#include "heapview/model/record_texts.h"
#include "tests/support/heap_snapshot_text.h"

namespace {

using heapview::HeapModel;
using heapview::HeapSnapshot;
using testing_support::SnapshotLines;
using Lines = std::vector<std::string>;

TEST(StackShape, IsAColumnFromTheTop) {
    const std::uint64_t base = frame::RecordHeap::AllocationCount();
    containers::TStackNode* Top = nullptr;
    HeapModel model([&](HeapSnapshot& out) { containers::DescribeStack(&Top, out); });
    ASSERT_TRUE(containers::Push(Top, 5));
    ASSERT_TRUE(containers::Push(Top, 9));
    model.EndOperation();
    EXPECT_EQ(model.Snapshot().Arranged, heapview::Arrangement::Column);
    EXPECT_EQ(SnapshotLines(model.Snapshot(), base), (Lines{"2:9 Next=1 [Top]", "1:5 Next=nil"}));

    EXPECT_EQ(containers::Pop(Top), 9);
    model.EndOperation();
    EXPECT_EQ(SnapshotLines(model.Snapshot(), base), (Lines{"1:5 Next=nil [Top]"}));
    EXPECT_EQ(heapview::LogLine(model.Log().back()),
              std::to_string(model.EventsSeen()) + ". uvolnění TStackNode #" + std::to_string(base + 2) +
                  ", hodnota 9");
    containers::Pop(Top);
}

// Once the queue is empty, Rear still holds the freed node: it is shown as
// dangling and otherwise left alone (the sanitizer build reports any read of it).
TEST(QueueShape, IsARowFromFrontToRearAndNeverFollowsAStaleRear) {
    const std::uint64_t base = frame::RecordHeap::AllocationCount();
    containers::TQueueEnds Queue{};
    containers::InitQueue(Queue);
    HeapModel model([&](HeapSnapshot& out) { containers::DescribeQueue(Queue, out); });

    struct Step {
        const char* Name;
        void (*Do)(containers::TQueueEnds& Queue);
        Lines Records;
        std::string Pointers;
    };
    const Step steps[] = {
        {"two puts",
         [](containers::TQueueEnds& q) {
             containers::Enqueue(q, 5);
             containers::Enqueue(q, 9);
         },
         {"1:5 Next=2 [Front]", "2:9 Next=nil [Rear]"}, ""},
        {"take one", [](containers::TQueueEnds& q) { containers::Dequeue(q.Front); }, {"2:9 Next=nil [Front,Rear]"}, ""},
        {"take the last", [](containers::TQueueEnds& q) { containers::Dequeue(q.Front); }, {},
         "Front = nil   Rear = uvolněný"},
        {"put again", [](containers::TQueueEnds& q) { containers::Enqueue(q, 7); }, {"3:7 Next=nil [Front,Rear]"}, ""},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Name);
        step.Do(Queue);
        model.EndOperation();
        EXPECT_EQ(SnapshotLines(model.Snapshot(), base), step.Records);
        if (!step.Pointers.empty()) {
            EXPECT_EQ(heapview::PointerSummary(model.Snapshot()), step.Pointers);
        }
    }
    containers::Dequeue(Queue.Front);
}

}  // namespace
