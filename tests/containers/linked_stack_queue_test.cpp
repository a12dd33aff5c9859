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

// The stack and the queue through one set of names, with what tells them
// apart: the order of taking, and what a failed put must leave as it was.
// Named outside the anonymous namespace, so that the test names read them.
namespace linked {

using Values = std::vector<std::int32_t>;

struct Stack {
    using Node = containers::TStackNode;
    using Chain = containers::TStackNode*;
    static void Init(Chain& chain) { containers::InitStack(chain); }
    static bool Put(Chain& chain, std::int32_t v) { return containers::Push(chain, v); }
    static std::int32_t Take(Chain& chain) { return containers::Pop(chain); }
    static const Node* First(const Chain& chain) { return chain; }
    // Put 5 then 9: taken newest first.
    static Values TakenAfterFiveThenNine() { return {9, 5}; }
    static void ExpectSame(const Chain& chain, const Chain& before) { EXPECT_EQ(chain, before); }
};

struct Queue {
    using Node = containers::TQueueNode;
    using Chain = containers::TQueueEnds;
    static void Init(Chain& chain) { containers::InitQueue(chain); }
    static bool Put(Chain& chain, std::int32_t v) { return containers::Enqueue(chain, v); }
    static std::int32_t Take(Chain& chain) { return containers::Dequeue(chain.Front); }
    static const Node* First(const Chain& chain) { return chain.Front; }
    // Put 5 then 9: taken oldest first.
    static Values TakenAfterFiveThenNine() { return {5, 9}; }
    static void ExpectSame(const Chain& chain, const Chain& before) {
        EXPECT_EQ(chain.Front, before.Front);
        EXPECT_EQ(chain.Rear, before.Rear);
        EXPECT_EQ(chain.Rear->Next, nullptr);
    }
};

}  // namespace linked

namespace {

using containers::TQueueEnds;
using containers::TQueueNode;
using containers::TStackNode;
using linked::Values;
using testing_support::HeapLog;

long LiveStackNodes() { return frame::RecordHeap::Live(TStackNode::TypeName); }
long LiveQueueNodes() { return frame::RecordHeap::Live(TQueueNode::TypeName); }

template <class Kind>
class LinkedContainer : public testing::Test {
protected:
    static long LiveNodes() { return frame::RecordHeap::Live(Kind::Node::TypeName); }
};

using Kinds = testing::Types<linked::Stack, linked::Queue>;
TYPED_TEST_SUITE(LinkedContainer, Kinds);

TYPED_TEST(LinkedContainer, TakeOnEmptyReturnsZeroAndTouchesNothing) {
    typename TypeParam::Chain chain;
    TypeParam::Init(chain);
    HeapLog log;
    EXPECT_EQ(TypeParam::Take(chain), 0);
    EXPECT_EQ(TypeParam::First(chain), nullptr);
    EXPECT_TRUE(log.Events().empty());
}

TYPED_TEST(LinkedContainer, TakesInItsOrderFreeingEachNodeAtOnce) {
    using Node = typename TypeParam::Node;
    HeapLog log;
    log.WatchValuesOf<Node>();
    typename TypeParam::Chain chain;
    TypeParam::Init(chain);
    ASSERT_TRUE(TypeParam::Put(chain, 5));
    ASSERT_TRUE(TypeParam::Put(chain, 9));
    EXPECT_EQ(this->LiveNodes(), 2);

    Values taken;
    for (int i = 0; i < 3; ++i) taken.push_back(TypeParam::Take(chain));
    const Values order = TypeParam::TakenAfterFiveThenNine();
    EXPECT_EQ(taken, (Values{order[0], order[1], 0}));
    EXPECT_EQ(log.FreedValues<Node>(), order);
    EXPECT_EQ(TypeParam::First(chain), nullptr);
    EXPECT_EQ(this->LiveNodes(), 0);
}

TYPED_TEST(LinkedContainer, FailedPutChangesNothing) {
    typename TypeParam::Chain chain;
    TypeParam::Init(chain);
    ASSERT_TRUE(TypeParam::Put(chain, 5));
    const typename TypeParam::Chain before = chain;
    {
        testing_support::FailingAllocations failing(1);
        EXPECT_FALSE(TypeParam::Put(chain, 9));
    }
    TypeParam::ExpectSame(chain, before);
    EXPECT_TRUE(containers::CheckInvariants(chain, 1));
    EXPECT_EQ(TypeParam::Take(chain), 5);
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
