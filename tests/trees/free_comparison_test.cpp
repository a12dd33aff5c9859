// One tree freed all three ways side by side, each on its own copy: the
// order and the peak of each, the copies numbered as the tree, and the tree itself
// and whoever watches its heap left alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/record_heap.h"
#include "heapview/model/replay_reader.h"
#include "tests/support/example_trees.h"
#include "tests/support/heap_log.h"
#include "trees/bst.h"
#include "trees/free_comparison.h"

namespace {

using Values = std::vector<int>;

TEST(FreeComparison, FreesCopiesOfTheTreeEachWayAndLeavesTheTreeAlone) {
    // Grown after other records, so that its numbers are not those a copy
    // would get anyway: 50 is #k+1, 30 #k+2 and so on.
    auto* before = frame::NewRecord<trees::TBSTNode>();
    trees::TBSTNode* root = testing_support::GrowTree(testing_support::kFiveNodes);
    frame::FreeRecord(before);
    std::vector<heapview::RecordId> ids(101, heapview::kNilId);
    for (const trees::TBSTNode* node : {root, root->Left, root->Right, root->Left->Left, root->Left->Right})
        ids[static_cast<std::size_t>(node->Value)] = frame::IdOf(node);
    const long live = frame::RecordHeap::LiveTotal();
    testing_support::HeapLog log;

    const trees::FreeComparison comparison = trees::CompareFreeing(root);

    struct Expected {
        const trees::FreeStrategy* Strategy;
        Values Order;
        int Peak;
    };
    const Expected expected[] = {{&trees::FreeByRecursion, {20, 40, 30, 70, 50}, 3},
                                 {&trees::FreeByStack, {50, 70, 30, 40, 20}, 2},
                                 {&trees::FreeByQueue, {50, 30, 70, 20, 40}, 3}};
    ASSERT_EQ(comparison.Strategies.size(), 3u);
    EXPECT_EQ(comparison.Nodes, 5);
    for (std::size_t s = 0; s < 3; ++s) {
        SCOPED_TRACE(expected[s].Strategy->Name);
        const trees::ComparedStrategy& compared = comparison.Strategies[s];
        EXPECT_EQ(compared.Strategy, expected[s].Strategy);
        const auto& replay = compared.Destroy;
        ASSERT_NE(replay, nullptr);
        heapview::ReplayReader reader(replay);
        Values order;
        for (heapview::RecordId id : replay->FreeOrder) order.push_back(reader.RecordAt(replay->Size() - 1, id)->Value);
        EXPECT_EQ(order, expected[s].Order);
        EXPECT_EQ(compared.Peak, expected[s].Peak);
        EXPECT_EQ(replay->WorkPeak(replay->Size() - 1), expected[s].Peak);
        // The step of each free, in order: the steps the replay marks freeing a node.
        ASSERT_EQ(compared.FreeSteps.size(), 5u);
        for (std::size_t k = 0; k < 5; ++k)
            EXPECT_EQ(replay->MarkedAt(compared.FreeSteps[k]), replay->FreeOrder[k]) << "free " << k;
        // Each copy's nodes numbered as the tree's own.
        EXPECT_EQ(replay->Initial.size(), 5u);
        for (const heapview::StoredRecord& record : replay->Initial)
            EXPECT_EQ(replay->IdOf(record), ids[static_cast<std::size_t>(record.Value)]) << record.Value;
    }
    EXPECT_EQ(trees::PeaksLine(comparison), "Nejvíc naráz: rekurze 3 volání, zásobník 2 buňky, fronta 3 buňky");

    EXPECT_TRUE(log.Events().empty()) << "the window's heap heard of the copies";
    EXPECT_EQ(frame::RecordHeap::LiveTotal(), live);
    EXPECT_TRUE(trees::CheckInvariants(root, root));
    EXPECT_EQ(root->Left->Right->Value, 40);
    trees::work_stack::FreeTree(root);
    EXPECT_TRUE(trees::CompareFreeing(nullptr).Strategies.empty());
}

}  // namespace
