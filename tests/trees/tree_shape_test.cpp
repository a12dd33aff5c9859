// What the heap view sees of the tree: nodes in order with their depth, links
// and marks, and, once the tree is freed, enough for the model to note how.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/record_heap.h"
#include "heapview/model/model.h"
#include "heapview/model/replay_reader.h"
#include "heapview/model/record_texts.h"
#include "tests/support/example_trees.h"
#include "tests/support/heap_snapshot_text.h"
#include "trees/bst.h"
#include "trees/bst_shape.h"
#include "trees/free_tree.h"

namespace {

using heapview::HeapModel;
using heapview::HeapSnapshot;
using testing_support::SnapshotLines;
using trees::TBSTNode;
using Lines = std::vector<std::string>;

struct Tree {
    TBSTNode* Root = nullptr;
    TBSTNode* Current = nullptr;
    HeapModel Model{[this](HeapSnapshot& out) { trees::DescribeTree(&Root, &Current, out); }};

    void Insert(const std::vector<int>& values) {
        for (int v : values) {
            ASSERT_TRUE(trees::InsertValue(Root, Current, v));
            Model.EndOperation();
        }
    }
};

TEST(TreeShape, ShowsNodesInOrderByLevelWithRootAndCursor) {
    const std::uint64_t base = frame::RecordHeap::AllocationCount();
    Tree tree;
    EXPECT_EQ(heapview::PointerSummary(tree.Model.Snapshot()), "Root = nil   Current = nil");
    tree.Insert(testing_support::kFiveNodes);
    trees::MoveLeft(tree.Current);
    tree.Model.EndOperation();
    EXPECT_EQ(tree.Model.Snapshot().Arranged, heapview::Arrangement::Tree);
    EXPECT_EQ(SnapshotLines(tree.Model.Snapshot(), base), (Lines{
                                                             "4:20 Left=nil Right=nil L2",
                                                             "2:30 Left=4 Right=5 L1 [Current]",
                                                             "5:40 Left=nil Right=nil L2",
                                                             "1:50 Left=2 Right=3 L0 [Root]",
                                                             "3:70 Left=nil Right=nil L1",
                                                         }));
    trees::work_stack::FreeTree(tree.Root);
}

// What the shape gives is enough for the model to record how a tree went:
// the tree as it stood, level by level, every node of it numbered, and each
// work cell read as a helper holding a node. Which order the strategy takes is
// not the shape's business; one strategy with work cells serves.
TEST(TreeShape, LetsTheModelRecordAFreedTreeAndItsWorkCells) {
    const std::uint64_t base = frame::RecordHeap::AllocationCount();
    Tree tree;
    tree.Insert(testing_support::kFiveNodes);
    const heapview::RecordId root = frame::IdOf(tree.Root);
    const std::uint64_t seen = tree.Model.EventsSeen();
    tree.Model.BeginOperation({});
    trees::work_stack::FreeTree(tree.Root);
    tree.Root = tree.Current = nullptr;
    tree.Model.EndOperation();

    const auto destroyed = tree.Model.LastDestroy();
    ASSERT_NE(destroyed, nullptr);
    HeapSnapshot before = heapview::ViewOf(destroyed, 0).Shown;
    before.Pointers.clear();
    EXPECT_EQ(SnapshotLines(before, base), (Lines{
                                               "4:20 Left=nil Right=nil L2",
                                               "2:30 Left=4 Right=5 L1",
                                               "5:40 Left=nil Right=nil L2",
                                               "1:50 Left=2 Right=3 L0",
                                               "3:70 Left=nil Right=nil L1",
                                           }));
    std::vector<int> numbers;
    for (const heapview::HeapRecord& record : before.Records) numbers.push_back(record.Number);
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(destroyed->WorkType()->Name, trees::TWorkCell::TypeName);

    // Each cell is logged, when freed, with the node it held.
    std::vector<std::string> cells;
    for (const heapview::HeapLogEntry& entry : tree.Model.Log())
        if (entry.Number > seen && entry.Type == trees::TWorkCell::TypeName && entry.Kind == heapview::LogKind::Freed)
            cells.push_back(heapview::LogDetail(entry));
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_EQ(cells.front(), "Node " + heapview::IdText(root) + ", Next nil");  // the first cell holds the root
    for (const std::string& cell : cells) {
        bool aNode = false;
        for (const heapview::HeapRecord& record : before.Records)
            aNode |= cell.rfind("Node " + heapview::IdText(record.Id) + ",", 0) == 0;
        EXPECT_TRUE(aNode) << cell;
    }
    EXPECT_EQ(frame::RecordHeap::Live(trees::TWorkCell::TypeName), 0);
}

// Equal values make one long path; the shape walks it without recursion.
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
    trees::DescribeTree(&root, &root, snapshot);
    ASSERT_EQ(snapshot.Records.size(), static_cast<std::size_t>(kDepth));
    EXPECT_EQ(snapshot.Records.front().Level, 0);
    EXPECT_EQ(snapshot.Records.back().Level, kDepth - 1);
    trees::work_stack::FreeTree(root);
}

}  // namespace
