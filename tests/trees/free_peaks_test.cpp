// The work memory each way of freeing needs at its most, as the plot shows
// it: measured by running the real strategies, checked against the same
// found here by other means (the height for the recursion; a plain stack or
// queue of nodes for the loops).
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <numeric>
#include <vector>

#include "frame/record_heap.h"
#include "trees/bst.h"
#include "trees/free_peaks.h"
#include "trees/free_tree.h"

namespace {

using trees::TBSTNode;
using trees::TreeKind;

// The most nodes a plain stack (or queue) of nodes holds at once while it
// visits the tree the way the loops do: take one, add its left and right child.
template <bool Stack>
int MostWaiting(const TBSTNode* root) {
    std::deque<const TBSTNode*> waiting;
    if (root) waiting.push_back(root);
    std::size_t most = waiting.size();
    while (!waiting.empty()) {
        const TBSTNode* t = Stack ? waiting.back() : waiting.front();
        if (Stack)
            waiting.pop_back();
        else
            waiting.pop_front();
        for (const TBSTNode* child : {t->Left, t->Right})
            if (child) waiting.push_back(child);
        most = std::max(most, waiting.size());
    }
    return static_cast<int>(most);
}

struct Expected {
    int Recursion, Stack, Queue;
};

// Grows the tree three times, frees it by each strategy, and compares.
Expected Measured(TreeKind kind, int n, std::uint32_t seed) {
    Expected measured{};
    int* peaks[] = {&measured.Recursion, &measured.Stack, &measured.Queue};
    const trees::FreeStrategy* strategies[] = {&trees::FreeByRecursion, &trees::FreeByStack, &trees::FreeByQueue};
    for (int s = 0; s < 3; ++s) *peaks[s] = trees::PeakWork(*strategies[s], trees::GrowTree(kind, n, seed));
    return measured;
}

Expected Independent(TreeKind kind, int n, std::uint32_t seed) {
    TBSTNode* root = trees::GrowTree(kind, n, seed);
    const Expected expected{trees::Height(root), MostWaiting<true>(root), MostWaiting<false>(root)};
    trees::work_stack::FreeTree(root);
    return expected;
}

TEST(FreePeaks, EachStrategyNeedsAsMuchAsItsWaitingNodesAtTheMost) {
    const long before = frame::RecordHeap::LiveTotal();
    for (TreeKind kind : {TreeKind::Shuffled, TreeKind::Random, TreeKind::Ascending, TreeKind::Complete})
        for (int n : {1, 2, 7, 31, 100, 600})
            for (std::uint32_t seed : {1u, 2u}) {
                SCOPED_TRACE(std::to_string(static_cast<int>(kind)) + ", " + std::to_string(n) + " nodes");
                const Expected measured = Measured(kind, n, seed), expected = Independent(kind, n, seed);
                EXPECT_EQ(measured.Recursion, expected.Recursion);
                EXPECT_EQ(measured.Stack, expected.Stack);
                EXPECT_EQ(measured.Queue, expected.Queue);
            }
    EXPECT_EQ(frame::RecordHeap::LiveTotal(), before);
}

// A path needs the recursion's whole height and one cell; a complete tree of
// 31 nodes is 5 levels high and 16 nodes wide at the bottom.
TEST(FreePeaks, APathIsAllHeightAndACompleteTreeHalfWidth) {
    struct Case {
        TreeKind Kind;
        int Nodes;
        Expected Peaks;
    };
    const Case cases[] = {
        {TreeKind::Ascending, 1000, {1000, 1, 1}},
        {TreeKind::Complete, 31, {5, 5, 16}},
        {TreeKind::Complete, 1, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        const Expected measured = Measured(c.Kind, c.Nodes, 0);
        EXPECT_EQ(measured.Recursion, c.Peaks.Recursion) << c.Nodes;
        EXPECT_EQ(measured.Stack, c.Peaks.Stack) << c.Nodes;
        EXPECT_EQ(measured.Queue, c.Peaks.Queue) << c.Nodes;
    }
}

// The random tree of the books holds 1..n once each, and is low; the tree of
// values drawn from 1..100, as the programs draw them, repeats its values and
// is far higher at ten thousand nodes, which the plot's note says.
TEST(FreePeaks, ShuffledTreesHoldDistinctValuesAndStayLow) {
    const frame::PrivateHeap heap;
    const auto inOrder = [](const trees::TBSTNode* root) {
        std::vector<int> values;
        std::vector<const trees::TBSTNode*> waiting;
        for (const trees::TBSTNode* node = root; node || !waiting.empty(); node = node->Right) {
            for (; node; node = node->Left) waiting.push_back(node);
            node = waiting.back();
            waiting.pop_back();
            values.push_back(node->Value);
        }
        return values;
    };
    trees::TBSTNode* shuffled = trees::GrowTree(TreeKind::Shuffled, 500, 3);
    std::vector<int> expected(500);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(inOrder(shuffled), expected);
    trees::work_stack::FreeTree(shuffled);

    shuffled = trees::GrowTree(TreeKind::Shuffled, 10000, 3);
    trees::TBSTNode* drawn = trees::GrowTree(TreeKind::Random, 10000, 3);
    EXPECT_LT(trees::Height(shuffled), 40);
    EXPECT_GT(trees::Height(drawn), 3 * trees::Height(shuffled));
    trees::work_stack::FreeTree(shuffled);
    trees::work_stack::FreeTree(drawn);
    EXPECT_FALSE(trees::KindNote(TreeKind::Random).empty());
    EXPECT_TRUE(trees::KindNote(TreeKind::Shuffled).empty());
}

// The curves hold one point a size for each kind, each the average of what
// the strategies need; done apart from the thread's heap, which sees nothing.
TEST(FreePeaks, TheCurvesAverageTheRealStrategiesOnAHeapOfTheirOwn) {
    const long live = frame::RecordHeap::LiveTotal();
    const std::uint64_t allocated = frame::RecordHeap::AllocationCount();
    const int sizes[] = {7, 31};
    double lastShare = 0;
    const std::vector<trees::PeakSeries> curves =
        trees::PeakCurves(sizes, 3, [&](double share) { lastShare = share; });
    EXPECT_DOUBLE_EQ(lastShare, 1.0);
    ASSERT_EQ(curves.size(), 4u);
    for (const trees::PeakSeries& series : curves) {
        ASSERT_EQ(series.Points.size(), 2u);
        EXPECT_EQ(series.Points[1].Nodes, 31);
        if (series.Kind == TreeKind::Complete) {
            EXPECT_DOUBLE_EQ(series.Points[1].Peak[0], 5);
            EXPECT_DOUBLE_EQ(series.Points[1].Peak[2], 16);
        }
        if (series.Kind == TreeKind::Ascending) {
            EXPECT_DOUBLE_EQ(series.Points[0].Peak[0], 7);
            EXPECT_DOUBLE_EQ(series.Points[0].Peak[1], 1);
        }
        for (const trees::PeakPoint& point : series.Points)
            for (double peak : point.Peak) EXPECT_GE(peak, 1);
    }
    EXPECT_EQ(frame::RecordHeap::LiveTotal(), live);
    EXPECT_EQ(frame::RecordHeap::AllocationCount(), allocated);

    std::atomic<bool> stop{true};
    EXPECT_TRUE(trees::PeakCurves(sizes, 3, {}, &stop).front().Points.empty());
}

}  // namespace
