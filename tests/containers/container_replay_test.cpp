// What the stack and the queue report of their operations, as a replay shows
// it: every recorded put and take ends where the container is, and the queue's
// Rear, left behind when the last node goes, is never followed.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "containers/linked_queue.h"
#include "containers/linked_queue_shape.h"
#include "containers/linked_stack.h"
#include "containers/linked_stack_shape.h"
#include "frame/record_heap.h"
#include "heapview/model/model.h"
#include "heapview/model/replay_reader.h"
#include "heapview/model/step_texts.h"
#include "tests/support/replay_check.h"

namespace {

using heapview::HeapModel;
using heapview::HeapSnapshot;
using heapview::ReplayStep;
using testing_support::Recorded;

// Random puts and takes on a container that starts with as many records as
// the parameter says, each recorded and checked.
class ContainerReplay : public testing::TestWithParam<int> {};

TEST_P(ContainerReplay, EveryPutAndTakeEndsWhereTheStackIs) {
    containers::TStackNode* Top = nullptr;
    std::mt19937 random(5);
    for (int i = 0; i < GetParam(); ++i) containers::Push(Top, 1 + static_cast<int>(random() % 100));
    HeapModel model([&](HeapSnapshot& out) { containers::DescribeStack(&Top, out); });
    for (int i = 0; i < 200; ++i) {
        SCOPED_TRACE(i);
        if (random() % 3 != 0)
            Recorded(model, [&] { containers::Push(Top, 1 + static_cast<int>(random() % 100)); });
        else
            Recorded(model, [&] { containers::Pop(Top); });
    }
    while (containers::Pop(Top) != 0) {
    }
}

TEST_P(ContainerReplay, EveryPutAndTakeEndsWhereTheQueueIs) {
    containers::TQueueEnds Queue{};
    std::mt19937 random(9);
    for (int i = 0; i < GetParam(); ++i) containers::Enqueue(Queue, 1 + static_cast<int>(random() % 100));
    HeapModel model([&](HeapSnapshot& out) { containers::DescribeQueue(Queue, out); });
    for (int i = 0; i < 200; ++i) {
        SCOPED_TRACE(i);
        if (random() % 3 == 0)
            Recorded(model, [&] { containers::Enqueue(Queue, 1 + static_cast<int>(random() % 100)); });
        else
            Recorded(model, [&] { containers::Dequeue(Queue.Front); });
    }
    while (containers::Dequeue(Queue.Front) != 0) {
    }
}

INSTANTIATE_TEST_SUITE_P(StartingSizes, ContainerReplay, testing::Values(0, 30, 600));

// After the last node is taken, Rear still holds its address. The next put
// reports Rear as it is, and the replay never reads the record it names.
TEST(ContainerSteps, TheQueuesStaleRearIsShownButNeverFollowed) {
    containers::TQueueEnds Queue{};
    containers::Enqueue(Queue, 5);
    const heapview::RecordId taken = frame::IdOf(Queue.Front);
    HeapModel model([&](HeapSnapshot& out) { containers::DescribeQueue(Queue, out); });
    model.BeginOperation({});
    containers::Dequeue(Queue.Front);
    model.EndOperation();
    model.BeginOperation({});
    containers::Enqueue(Queue, 9);
    model.EndOperation();

    const auto replay = model.LastOperation();
    const heapview::RecordId added = frame::IdOf(Queue.Front);
    bool saidSo = false;
    for (std::size_t i = 0; i < replay->Size(); ++i) {
        if (replay->Steps[i].What != ReplayStep::Kind::StepMark) continue;
        saidSo |= heapview::ViewOf(replay, i).Narration.find("Starý Rear se nečte") != std::string::npos;
        for (const heapview::HeapPointer& pointer : replay->PointersAt(i))
            if (pointer.Name == "Rear") {
                EXPECT_TRUE(pointer.Target == heapview::kDanglingId || pointer.Target == added)
                    << "Rear names #" << pointer.Target << "; the record it held, #" << taken << ", is gone";
            }
    }
    EXPECT_TRUE(saidSo);
    containers::Dequeue(Queue.Front);
}

}  // namespace
