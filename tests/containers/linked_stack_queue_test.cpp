// The linked stack and queue: order of taking, 0 for an empty take, one node
// per value freed at once, the stale Rear, and allocation failure.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

#include "containers/linked_queue.h"
#include "containers/linked_stack.h"
#include "frame/record_heap.h"
#include "tests/support/failing_allocations.h"
#include "tests/support/heap_log.h"

namespace {

using containers::TQueueEnds;
using containers::TQueueNode;
using containers::TStackNode;
using testing_support::HeapLog;
using Values = std::vector<std::int32_t>;

long LiveStackNodes() { return frame::RecordHeap::Live(TStackNode::TypeName); }
long LiveQueueNodes() { return frame::RecordHeap::Live(TQueueNode::TypeName); }

TEST(LinkedStack, PopOnEmptyReturnsZeroAndTouchesNothing) {
    TStackNode* Top;
    containers::InitStack(Top);
    HeapLog log;
    EXPECT_EQ(containers::Pop(Top), 0);
    EXPECT_EQ(Top, nullptr);
    EXPECT_TRUE(log.Events().empty());
}

TEST(LinkedStack, PopsInReverseOrderFreeingEachNodeAtOnce) {
    HeapLog log;
    log.WatchValuesOf<TStackNode>();
    TStackNode* Top;
    containers::InitStack(Top);
    ASSERT_TRUE(containers::Push(Top, 5));
    ASSERT_TRUE(containers::Push(Top, 9));
    EXPECT_EQ(LiveStackNodes(), 2);

    Values popped;
    for (int i = 0; i < 3; ++i) popped.push_back(containers::Pop(Top));
    EXPECT_EQ(popped, (Values{9, 5, 0}));
    EXPECT_EQ(log.FreedValues<TStackNode>(), (Values{9, 5}));
    EXPECT_EQ(Top, nullptr);
    EXPECT_EQ(LiveStackNodes(), 0);
}

TEST(LinkedStack, FailedPushChangesNothing) {
    TStackNode* Top;
    containers::InitStack(Top);
    ASSERT_TRUE(containers::Push(Top, 5));
    TStackNode* const before = Top;
    {
        testing_support::FailingAllocations failing(1);
        EXPECT_FALSE(containers::Push(Top, 9));
    }
    EXPECT_EQ(Top, before);
    EXPECT_TRUE(containers::CheckInvariants(Top, 1));
    EXPECT_EQ(containers::Pop(Top), 5);
}

TEST(LinkedQueue, DequeueOnEmptyReturnsZeroAndTouchesNothing) {
    TQueueEnds Queue;
    containers::InitQueue(Queue);
    HeapLog log;
    EXPECT_EQ(containers::Dequeue(Queue.Front), 0);
    EXPECT_EQ(Queue.Front, nullptr);
    EXPECT_TRUE(log.Events().empty());
}

TEST(LinkedQueue, TakesInOrderOfPuttingFreeingEachNodeAtOnce) {
    HeapLog log;
    log.WatchValuesOf<TQueueNode>();
    TQueueEnds Queue;
    containers::InitQueue(Queue);
    ASSERT_TRUE(containers::Enqueue(Queue, 5));
    ASSERT_TRUE(containers::Enqueue(Queue, 9));
    EXPECT_EQ(LiveQueueNodes(), 2);

    Values taken;
    for (int i = 0; i < 3; ++i) taken.push_back(containers::Dequeue(Queue.Front));
    EXPECT_EQ(taken, (Values{5, 9, 0}));
    EXPECT_EQ(log.FreedValues<TQueueNode>(), (Values{5, 9}));
    EXPECT_EQ(Queue.Front, nullptr);
    EXPECT_EQ(LiveQueueNodes(), 0);
}

// Taking the last node leaves Rear stale; the next put must decide by Front
// alone and never write through Rear.
TEST(LinkedQueue, PutAfterEmptyingNeverFollowsTheStaleRear) {
    TQueueEnds Queue;
    containers::InitQueue(Queue);
    ASSERT_TRUE(containers::Enqueue(Queue, 5));
    ASSERT_EQ(containers::Dequeue(Queue.Front), 5);
    ASSERT_EQ(Queue.Front, nullptr);

    TQueueNode decoy{};  // stands in for the freed node, so a write through Rear shows
    Queue.Rear = &decoy;
    ASSERT_TRUE(containers::Enqueue(Queue, 7));
    EXPECT_EQ(decoy.Next, nullptr);
    ASSERT_NE(Queue.Front, nullptr);
    EXPECT_EQ(Queue.Front, Queue.Rear);
    EXPECT_EQ(Queue.Front->Value, 7);
    EXPECT_EQ(Queue.Front->Next, nullptr);
    EXPECT_EQ(containers::Dequeue(Queue.Front), 7);
}

TEST(LinkedQueue, FailedPutChangesNothing) {
    TQueueEnds Queue;
    containers::InitQueue(Queue);
    ASSERT_TRUE(containers::Enqueue(Queue, 5));
    const TQueueEnds before = Queue;
    {
        testing_support::FailingAllocations failing(1);
        EXPECT_FALSE(containers::Enqueue(Queue, 9));
    }
    EXPECT_EQ(Queue.Front, before.Front);
    EXPECT_EQ(Queue.Rear, before.Rear);
    EXPECT_EQ(Queue.Rear->Next, nullptr);
    EXPECT_EQ(containers::Dequeue(Queue.Front), 5);
}

// Long random runs against a model, checking the chain after every step.
TEST(LinkedStackQueue, RandomRunsAgreeWithAModel) {
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> value(1, 100), coin(0, 2);
    TStackNode* Top;
    containers::InitStack(Top);
    TQueueEnds Queue;
    containers::InitQueue(Queue);
    std::vector<std::int32_t> stackModel;
    std::deque<std::int32_t> queueModel;

    for (int step = 0; step < 3000; ++step) {
        if (coin(random) != 0) {  // as many takes as puts: the chains keep running empty
            const int v = value(random);
            ASSERT_TRUE(containers::Push(Top, v));
            ASSERT_TRUE(containers::Enqueue(Queue, v));
            stackModel.push_back(v);
            queueModel.push_back(v);
        }
        if (coin(random) != 0) {
            const std::int32_t fromStack = stackModel.empty() ? 0 : stackModel.back();
            const std::int32_t fromQueue = queueModel.empty() ? 0 : queueModel.front();
            if (!stackModel.empty()) stackModel.pop_back();
            if (!queueModel.empty()) queueModel.pop_front();
            ASSERT_EQ(containers::Pop(Top), fromStack) << "step " << step;
            ASSERT_EQ(containers::Dequeue(Queue.Front), fromQueue) << "step " << step;
        }
        const int count = static_cast<int>(stackModel.size());
        ASSERT_TRUE(containers::CheckInvariants(Top, count)) << "step " << step;
        ASSERT_TRUE(containers::CheckInvariants(Queue, count)) << "step " << step;
        ASSERT_EQ(LiveStackNodes(), count);
        ASSERT_EQ(LiveQueueNodes(), count);
    }
    while (containers::Pop(Top) != 0) {
    }
    while (containers::Dequeue(Queue.Front) != 0) {
    }
    EXPECT_EQ(LiveStackNodes(), 0);
    EXPECT_EQ(LiveQueueNodes(), 0);
}

}  // namespace
