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

// Root 50 with left child 30 (children 20 and 40) and right child 70.
TEST(TreeShape, TheThreeStrategiesFreeOneTreeInTheirOwnOrder) {
    struct Case {
        const char* Name;
        const trees::DisposalStrategy* Strategy;
        std::vector<std::int32_t> Freed;
        std::vector<int> Numbers;  // on 20, 30, 40, 50, 70 as drawn
        int PeakCells;
        std::string Summary;
    };
    const Case cases[] = {
        {"bstrec", &trees::RecursiveDisposal, {20, 40, 30, 70, 50}, {1, 3, 2, 5, 4}, 0, "Nejhlubší rekurze: 3."},
        {"bstpile", &trees::StackDisposal, {50, 70, 30, 40, 20}, {5, 3, 4, 1, 2}, 2,
         "Nejvíc pomocných záznamů TWorkCell naráz: 2."},
        {"bstline", &trees::QueueDisposal, {50, 30, 70, 20, 40}, {4, 2, 5, 1, 3}, 3,
         "Nejvíc pomocných záznamů TWorkCell naráz: 3."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Tree tree;
        tree.Insert({50, 30, 70, 20, 40});
        const heapview::RecordId root = heapview::IdOf(tree.Root);
        const std::uint64_t seen = tree.Model.EventsSeen();
        c.Strategy->FreeTree(tree.Root);
        tree.Root = tree.Current = nullptr;
        tree.Model.Refresh();

        ASSERT_TRUE(tree.Model.LastDisposal().has_value());
        const heapview::TreeDisposal& disposal = *tree.Model.LastDisposal();
        std::vector<std::int32_t> freed;
        for (heapview::RecordId id : disposal.FreedOrder)
            for (const heapview::HeapRecord& record : disposal.Tree.Records)
                if (record.Id == id) freed.push_back(record.Value);
        EXPECT_EQ(freed, c.Freed);
        EXPECT_EQ(disposal.Order, c.Numbers);
        EXPECT_EQ(disposal.PeakHelpers, c.PeakCells);
        const std::string line = heapview::DisposalLine(disposal);
        EXPECT_EQ(line.substr(line.size() - c.Summary.size()), c.Summary) << line;

        // A work cell is logged with the node it held: the first holds the root.
        for (const heapview::HeapLogEntry& entry : tree.Model.Log())
            if (entry.Number > seen && entry.Type == trees::TWorkCell::TypeName) {
                EXPECT_EQ(entry.Detail, "uzel " + heapview::IdText(root));
                break;
            }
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
