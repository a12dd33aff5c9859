// What the heap view's picture shows of the stack's and the queue's
// operations, step by step, laid out from real recordings: a node taken leaves
// its slot when the entry moves past it, a new node waits apart until linked,
// and a pointer left holding a freed node dangles.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "containers/linked_queue_steps.h"
#include "containers/linked_stack_steps.h"
#include "heapview/picture/layout.h"
#include "tests/support/picture_check.h"
#include "tests/support/recorded_operations.h"

namespace {

using heapview::BoxPlace;
using heapview::HeapBox;
using heapview::RecordId;
using testing_support::BoxOfId;
using testing_support::LaidOutStep;
using testing_support::LayOutSteps;
using testing_support::ReplayPtr;
using testing_support::StepOf;

namespace stack = containers::linked_stack_steps;
namespace queue = containers::linked_queue_steps;

// The node taken stands beside its slot from the step that moves the entry
// past it; the node put in waits apart until the step that links it.
TEST(ContainerPicture, ANodeLeavesWhenPassedAndJoinsWhenLinked) {
    struct Case {
        const char* Name;
        std::function<ReplayPtr()> Record;
        const frame::StepMark* Changes;  // the step it leaves or joins at
        BoxPlace Before, After;
    };
    const Case cases[] = {
        {"pop", [] { return testing_support::Stack({1, 2, 3}).Record([](auto& top) { containers::Pop(top); }); },
         &stack::PopUnlink, BoxPlace::InPlace, BoxPlace::Out},
        {"push", [] { return testing_support::Stack({1, 2}).Record([](auto& top) { containers::Push(top, 9); }); },
         &stack::PushTop, BoxPlace::Apart, BoxPlace::InPlace},
        {"take", [] { return testing_support::Queue({1, 2, 3}).Record([](auto& q) { containers::Dequeue(q.Front); }); },
         &queue::DequeueUnlink, BoxPlace::InPlace, BoxPlace::Out},
        {"put", [] { return testing_support::Queue({1, 2}).Record([](auto& q) { containers::Enqueue(q, 9); }); },
         &queue::EnqueueAfterRear, BoxPlace::Apart, BoxPlace::InPlace},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const ReplayPtr replay = c.Record();
        ASSERT_NE(replay, nullptr);
        testing_support::ExpectEveryStepClearAndSteady(replay);
        const std::vector<LaidOutStep> steps = LayOutSteps(replay);
        const std::size_t changes = StepOf(*replay, *c.Changes);
        // The node the operation is about: the one it allocates or frees.
        RecordId node = heapview::kNilId;
        for (std::size_t i = 0; i < replay->Size(); ++i)
            if (replay->MarkedAt(i) != heapview::kNilId) node = replay->MarkedAt(i);
        ASSERT_NE(node, heapview::kNilId);
        for (std::size_t i = 1; i < steps.size(); ++i) {
            const HeapBox* box = BoxOfId(steps[i], node);
            ASSERT_NE(box, nullptr) << i;
            EXPECT_EQ(box->Place, i < changes ? c.Before : c.After) << i;
        }
    }
}

// Taking the last node leaves Rear holding it: from the step that frees it,
// Rear dangles, at the ghost while the operation runs and, once it is over,
// at an address nothing is drawn for.
TEST(ContainerPicture, RearLeftHoldingTheLastNodeTakenDangles) {
    const ReplayPtr replay = testing_support::Queue({7}).Record([](auto& q) { containers::Dequeue(q.Front); });
    ASSERT_NE(replay, nullptr);
    const std::vector<LaidOutStep> steps = LayOutSteps(replay);
    const std::size_t freed = StepOf(*replay, queue::DequeueFree);
    for (std::size_t i = freed; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        const auto rear = std::find_if(steps[i].Picture.Tags.begin(), steps[i].Picture.Tags.end(),
                                       [](const heapview::HeapTag& tag) {
                                           return std::find(tag.Lines.begin(), tag.Lines.end(), "Rear") != tag.Lines.end();
                                       });
        ASSERT_NE(rear, steps[i].Picture.Tags.end());
        EXPECT_TRUE(rear->Dangling);
        EXPECT_EQ(rear->Arrow.Look, heapview::ArrowLook::Dangling);
        const HeapBox& ghost = steps[i].Picture.Boxes.front();
        EXPECT_TRUE(ghost.Freed);
        EXPECT_EQ(ghost.Rect.Contains(rear->Arrow.X2, rear->Arrow.Y2), !rear->Arrow.Cross);
    }
}

}  // namespace
