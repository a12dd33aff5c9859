// The three ways of freeing a tree: the exact order and the most work cells
// alive at once on small trees, and on random and degenerate trees that every
// node is freed once, nothing is left alive, and the loop strategies never hold
// more cells than nodes to free, also when work cells cannot be allocated.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "frame/record_heap.h"
#include "tests/support/example_trees.h"
#include "tests/support/failing_allocations.h"
#include "tests/support/heap_log.h"
#include "trees/bst.h"
#include "trees/free_tree.h"

// A strategy parameter prints as its name, not as an address.
namespace trees {
void PrintTo(const FreeStrategy* strategy, std::ostream* os) { *os << strategy->Name; }
}  // namespace trees

namespace {

using testing_support::GrowTree;
using testing_support::HeapLog;
using trees::FreeStrategy;
using trees::TBSTNode;
using trees::TWorkCell;

constexpr std::string_view kNode = TBSTNode::TypeName;
constexpr std::string_view kBin = TWorkCell::TypeName;

std::vector<const TBSTNode*> NodesOf(const TBSTNode* root) {
    std::vector<const TBSTNode*> nodes, pending;
    if (root) pending.push_back(root);
    while (!pending.empty()) {
        const TBSTNode* n = pending.back();
        pending.pop_back();
        nodes.push_back(n);
        if (n->Left) pending.push_back(n->Left);
        if (n->Right) pending.push_back(n->Right);
    }
    return nodes;
}

bool UsesCells(const FreeStrategy& s) { return &s != &trees::FreeByRecursion; }

struct OrderCase {
    const char* Name;
    const FreeStrategy* Strategy;
    std::vector<int> Values;  // inserted in this order
    std::vector<int> Freed;   // values in the order their nodes are freed
    long PeakCells;           // work cells alive at once, at most
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.Name; }

class FreeTreeOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(FreeTreeOrder, FreesInTheStrategysOrder) {
    const OrderCase& c = GetParam();
    TBSTNode* root = GrowTree(c.Values);
    HeapLog log;
    log.WatchValuesOf<TBSTNode>();
    c.Strategy->FreeTree(root);
    EXPECT_EQ(log.FreedValues<TBSTNode>(), c.Freed);
    // One cell per node, each freed before the next is taken.
    const long cells = UsesCells(*c.Strategy) ? static_cast<long>(c.Values.size()) : 0;
    EXPECT_EQ(log.Allocations(kBin), cells);
    EXPECT_EQ(log.Frees(kBin), cells);
    EXPECT_EQ(log.PeakLive(kBin), c.PeakCells);
    EXPECT_EQ(frame::RecordHeap::Live(kNode), 0);
    EXPECT_EQ(frame::RecordHeap::Live(kBin), 0);
}

const std::vector<int> kOne{50};
const std::vector<int>& kThree = testing_support::kRootWithTwoChildren;
const std::vector<int>& kFive = testing_support::kFiveNodes;
const std::vector<int> kLeftChain{50, 40, 30};
const std::vector<int> kRightChain{50, 50, 50};

INSTANTIATE_TEST_SUITE_P(
    Cases, FreeTreeOrder,
    testing::Values(OrderCase{"RecursionOneNode", &trees::FreeByRecursion, kOne, {50}, 0},
                    OrderCase{"StackOneNode", &trees::FreeByStack, kOne, {50}, 1},
                    OrderCase{"QueueOneNode", &trees::FreeByQueue, kOne, {50}, 1},
                    OrderCase{"RecursionRootWithTwoChildren", &trees::FreeByRecursion, kThree, {30, 70, 50}, 0},
                    OrderCase{"StackRootWithTwoChildren", &trees::FreeByStack, kThree, {50, 70, 30}, 2},
                    OrderCase{"QueueRootWithTwoChildren", &trees::FreeByQueue, kThree, {50, 30, 70}, 2},
                    OrderCase{"RecursionFiveNodes", &trees::FreeByRecursion, kFive, {20, 40, 30, 70, 50}, 0},
                    OrderCase{"StackFiveNodes", &trees::FreeByStack, kFive, {50, 70, 30, 40, 20}, 2},
                    OrderCase{"QueueFiveNodes", &trees::FreeByQueue, kFive, {50, 30, 70, 20, 40}, 3},
                    OrderCase{"RecursionLeftChain", &trees::FreeByRecursion, kLeftChain, {30, 40, 50}, 0},
                    OrderCase{"StackLeftChain", &trees::FreeByStack, kLeftChain, {50, 40, 30}, 1},
                    OrderCase{"QueueRightChain", &trees::FreeByQueue, kRightChain, {50, 50, 50}, 1}),
    [](const testing::TestParamInfo<OrderCase>& info) { return info.param.Name; });

const auto& kAll = trees::kFreeStrategies;
const FreeStrategy* const kLoops[] = {&trees::FreeByStack, &trees::FreeByQueue};

// A test's name is plain ASCII: the strategy as its program's code names it.
std::string StrategyName(const testing::TestParamInfo<const FreeStrategy*>& info) {
    return info.param == &trees::FreeByRecursion ? "recursion" : info.param == &trees::FreeByStack ? "stack" : "queue";
}

// Watches one FreeTree: how often each node of the tree is freed, and whether
// the live cells ever outnumber the nodes still to free. Optionally makes cell
// allocations fail, starting after a given number of cells were allocated.
class FreeWatch : public frame::HeapObserver {
public:
    explicit FreeWatch(const TBSTNode* root, int cellsBeforeFailure = -1, int failures = 0)
        : cellsBeforeFailure_(cellsBeforeFailure), failures_(failures),
          failing_(cellsBeforeFailure == 0 ? failures : 0) {
        for (const TBSTNode* n : NodesOf(root)) timesFreed_[n] = 0;
        nodesLeft_ = static_cast<long>(timesFreed_.size());
        frame::RecordHeap::AddObserver(this);
    }
    ~FreeWatch() override { frame::RecordHeap::RemoveObserver(this); }

    void OnHeapEvent(const frame::HeapEvent& e) override {
        const bool allocated = e.Kind == frame::HeapEventKind::Allocated;
        if (e.Type == kNode) {
            if (allocated) {
                ++strayNodes_;
            } else {
                auto found = timesFreed_.find(static_cast<const TBSTNode*>(e.Address));
                if (found == timesFreed_.end())
                    ++strayNodes_;
                else
                    ++found->second, --nodesLeft_;
            }
        } else if (e.Type == kBin) {
            cellsLive_ += allocated ? 1 : -1;
            if (allocated && ++cellsAllocated_ == cellsBeforeFailure_) failing_.Rearm(failures_);
        }
        peakExcess_ = std::max(peakExcess_, cellsLive_ - nodesLeft_);
    }

    // Each node of the tree freed exactly once, and no other node touched.
    void ExpectEveryNodeFreedOnce() const {
        EXPECT_EQ(strayNodes_, 0);
        long wrong = 0;
        for (const auto& [node, times] : timesFreed_) wrong += times != 1;
        EXPECT_EQ(wrong, 0) << "of " << timesFreed_.size() << " nodes";
    }
    long PeakExcessOfCells() const { return peakExcess_; }
    long CellsAllocated() const { return cellsAllocated_; }
    long Nodes() const { return static_cast<long>(timesFreed_.size()); }

private:
    std::map<const TBSTNode*, int> timesFreed_;
    long nodesLeft_ = 0;
    long cellsLive_ = 0;
    long cellsAllocated_ = 0;
    long strayNodes_ = 0;
    long peakExcess_ = 0;
    int cellsBeforeFailure_;
    int failures_;
    testing_support::FailingAllocations failing_;
};

// Trees the programs can grow, and the degenerate ones that make them deep.
struct TreeShape {
    const char* Name;
    std::vector<int> (*Values)(std::mt19937&);
};

std::vector<int> Draw(std::mt19937& random, int count, int low, int high) {
    std::uniform_int_distribution<int> value(low, high);
    std::vector<int> values(count);
    for (int& v : values) v = value(random);
    return values;
}

const TreeShape kShapes[] = {
    {"WideRange", [](std::mt19937& r) { return Draw(r, 3000, -1000000000, 1000000000); }},
    {"ProgramValues", [](std::mt19937& r) { return Draw(r, 3000, 1, 100); }},
    {"OneValueRepeated", [](std::mt19937&) { return std::vector<int>(3000, 7); }},
    {"Descending",
     [](std::mt19937&) {
         std::vector<int> values(2000);
         for (int i = 0; i < 2000; ++i) values[i] = 2000 - i;
         return values;
     }},
    // 1, 1000, 2, 999, ...: each value hangs on the previous one from alternate sides.
    {"ZigZag",
     [](std::mt19937&) {
         std::vector<int> values;
         for (int i = 0; i < 1000; ++i) values.insert(values.end(), {1 + i, 2000 - i});
         return values;
     }},
};

class FreeTreeRandomized : public testing::TestWithParam<const FreeStrategy*> {};

TEST_P(FreeTreeRandomized, FreesEveryNodeOnceAndLeavesNothingAlive) {
    std::mt19937 random(7);
    for (const TreeShape& shape : kShapes) {
        SCOPED_TRACE(shape.Name);
        TBSTNode* root = GrowTree(shape.Values(random));
        ASSERT_TRUE(trees::CheckInvariants(root, root));
        FreeWatch watch(root);
        GetParam()->FreeTree(root);
        watch.ExpectEveryNodeFreedOnce();
        EXPECT_LE(watch.PeakExcessOfCells(), 0);
        EXPECT_EQ(watch.CellsAllocated(), UsesCells(*GetParam()) ? watch.Nodes() : 0);
        EXPECT_EQ(frame::RecordHeap::Live(kNode), 0);
        EXPECT_EQ(frame::RecordHeap::Live(kBin), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Strategies, FreeTreeRandomized, testing::ValuesIn(kAll), StrategyName);

class FreeTreeLoops : public testing::TestWithParam<const FreeStrategy*> {};

TEST_P(FreeTreeLoops, EmptyTreeTakesNoCell) {
    HeapLog log;
    GetParam()->FreeTree(nullptr);
    EXPECT_TRUE(log.Events().empty());
}

// When a work cell cannot be allocated, the node it was for is freed with its
// subtree at once; the rest goes on as usual.
TEST_P(FreeTreeLoops, CellFailuresStillFreeEveryNodeOnce) {
    struct Plan {
        int CellsBeforeFailure;
        int Failures;
    };
    constexpr int kEveryCell = 1000000;
    const Plan plans[] = {{0, 1}, {1, 1}, {2, 1}, {5, 3}, {40, 1}, {10, 1000}, {0, kEveryCell}};
    std::mt19937 random(11);
    for (const TreeShape& shape : kShapes)
        for (const Plan& plan : plans) {
            SCOPED_TRACE(std::string(shape.Name) + ", failing " + std::to_string(plan.Failures) + " after " +
                         std::to_string(plan.CellsBeforeFailure) + " cells");
            TBSTNode* root = GrowTree(shape.Values(random));
            FreeWatch watch(root, plan.CellsBeforeFailure, plan.Failures);
            GetParam()->FreeTree(root);
            watch.ExpectEveryNodeFreedOnce();
            EXPECT_LE(watch.PeakExcessOfCells(), 0);
            EXPECT_LT(watch.CellsAllocated(), watch.Nodes());  // the failure did happen
            if (plan.Failures == kEveryCell) {
                EXPECT_EQ(watch.CellsAllocated(), 0);
            }
            EXPECT_EQ(frame::RecordHeap::Live(kNode), 0);
            EXPECT_EQ(frame::RecordHeap::Live(kBin), 0);
        }
}

INSTANTIATE_TEST_SUITE_P(Strategies, FreeTreeLoops, testing::ValuesIn(kLoops), StrategyName);

}  // namespace
