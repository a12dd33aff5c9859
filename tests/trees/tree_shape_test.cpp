// What the heap view sees of the tree: nodes in order with their depth, links
// and marks, and how each of the three strategies freed the same tree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/record_heap.h"
#include "heapview/model.h"
#include "tests/support/heap_snapshot_text.h"
#include "trees/bst.h"
#include "trees/bst_shape.h"
#include "trees/tree_disposal.h"

namespace {

using heapview::HeapModel;
using heapview::HeapSnapshot;
using testing_support::SnapshotLines;
using trees::TBSTNode;
using Lines = std::vector<std::string>;

struct Tree {
    TBSTNode* Root = nullptr;
    TBSTNode* Current = nullptr;
    HeapModel Model{[this](HeapSnapshot& out) { trees::DescribeTree(Root, Current, out); }};

    void Insert(std::initializer_list<int> values) {
        for (int v : values) {
            ASSERT_TRUE(trees::InsertValue(Root, Current, v));
            Model.Refresh();
        }
    }
};

TEST(TreeShape, ShowsNodesInOrderByLevelWithRootAndCursor) {
    const std::uint64_t base = frame::RecordHeap::AllocationCount();
    Tree tree;
    EXPECT_EQ(heapview::PointerSummary(tree.Model.Snapshot()), "Root = nil   Current = nil");
    tree.Insert({50, 30, 70, 20, 40});
    trees::MoveLeft(tree.Current);
    tree.Model.Refresh();
    EXPECT_EQ(tree.Model.Snapshot().Shape, heapview::HeapShape::Tree);
    EXPECT_EQ(SnapshotLines(tree.Model.Snapshot(), base), (Lines{
                                                             "4:20 Left=nil Right=nil L2",
                                                             "2:30 Left=4 Right=5 L1 [Current]",
                                                             "5:40 Left=nil Right=nil L2",
                                                             "1:50 Left=2 Right=3 L0 [Root]",
                                                             "3:70 Left=nil Right=nil L1",
                                                         }));
    trees::work_stack::FreeTree(tree.Root);
}

// Root 50 with left child 30 (children 20 and 40) and right child 70, freed
// by each strategy: the replay numbers each node as it goes, leaves it as a
// ghost, and shows the memory the strategy uses on the way.
TEST(TreeShape, TheReplayOfADestroyShowsEachStrategysWork) {
    struct Case {
        const char* Name;
        const trees::DisposalStrategy* Strategy;
        std::vector<int> Numbers;  // on 20, 30, 40, 50, 70 as drawn
        int Peak;
        std::string Summary;
        std::string FirstHelpers;  // the memory in use at its first frame
    };
    const Case cases[] = {
        {"bstrec", &trees::RecursiveDisposal, {1, 3, 2, 5, 4}, 3, "Nejhlubší rekurze: 3.",
         "Otevřená volání od nejvnějšího: FreeTree(#R (50))"},
        {"bstpile", &trees::StackDisposal, {5, 3, 4, 1, 2}, 2, "Nejvíc buněk TWorkCell naráz: 2.",
         "Zásobník buněk od vrcholu: #C → uzel #R (50)"},
        {"bstline", &trees::QueueDisposal, {4, 2, 5, 1, 3}, 3, "Nejvíc buněk TWorkCell naráz: 3.",
         "Fronta buněk od čela: #C → uzel #R (50)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Tree tree;
        tree.Insert({50, 30, 70, 20, 40});
        const std::string root = std::to_string(heapview::IdOf(tree.Root));
        const std::uint64_t firstCell = frame::RecordHeap::AllocationCount() + 1;
        tree.Model.BeginOperation({});
        c.Strategy->FreeTree(tree.Root);
        tree.Root = tree.Current = nullptr;
        tree.Model.EndOperation();

        const auto replay = tree.Model.LastDestroy();
        ASSERT_NE(replay, nullptr);
        std::vector<int> numbers;
        for (const heapview::HeapRecord& record : replay->At(0).Records) numbers.push_back(record.Number);
        EXPECT_EQ(numbers, c.Numbers);
        const std::string text = replay->FreeOrderText();
        EXPECT_EQ(text.substr(text.size() - c.Summary.size()), c.Summary) << text;
        EXPECT_EQ(replay->MemoryPeak(replay->Size() - 1), c.Peak);

        // The first step that uses memory names what it holds.
        std::size_t first = 0;
        while (first < replay->Size() &&
               (replay->MemoryUse(first) == 0 || replay->Frames[first].What != heapview::ReplayFrame::Kind::Step))
            ++first;
        ASSERT_LT(first, replay->Size());
        std::string expected = c.FirstHelpers;
        expected.replace(expected.find("#R"), 2, "#" + root);
        if (const auto cell = expected.find("#C"); cell != std::string::npos)
            expected.replace(cell, 2, "#" + std::to_string(firstCell));
        EXPECT_EQ(replay->HelpersText(first), expected);

        // At the end every node is a ghost and no memory is in use.
        for (const heapview::HeapRecord& record : replay->At(replay->Size() - 1).Records)
            EXPECT_EQ(record.State, heapview::RecordState::Freed);
        EXPECT_EQ(replay->MemoryUse(replay->Size() - 1), 0);
        EXPECT_EQ(frame::RecordHeap::Live(trees::TWorkCell::TypeName), 0);
    }
}

// Equal values make one long path; the describer walks it without recursion.
TEST(TreeShape, DescribesAVeryDeepTree) {
    constexpr int kDepth = 50000;
    TBSTNode* root = nullptr;
    TBSTNode** place = &root;
    for (int i = 0; i < kDepth; ++i) {
        *place = frame::NewRecord<TBSTNode>();
        ASSERT_NE(*place, nullptr);
        (*place)->Value = 7;
        place = &(*place)->Right;
    }
    HeapSnapshot snapshot;
    trees::DescribeTree(root, root, snapshot);
    ASSERT_EQ(snapshot.Records.size(), static_cast<std::size_t>(kDepth));
    EXPECT_EQ(snapshot.Records.front().Level, 0);
    EXPECT_EQ(snapshot.Records.back().Level, kDepth - 1);
    trees::work_stack::FreeTree(root);
}

}  // namespace
