// How much work memory each way of freeing a tree needs at its most, found by
// running the real strategies on real trees: the deepest recursion, or the
// most work cells alive at once. For the plot that sets the height of a tree
// against its width.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <iterator>
#include <span>
#include <string_view>
#include <vector>

#include "trees/bst.h"
#include "trees/free_tree.h"

namespace trees {

// Frees the tree by the strategy and returns the most work memory it had at
// once: open calls for the recursion, live cells for the loops. Whoever
// watches the thread's steps hears nothing of it meanwhile.
int PeakWork(const FreeStrategy& strategy, TBSTNode* root);

// The trees the plot compares.
enum class TreeKind : std::uint8_t {
    Shuffled,   // 1..n added in a random order: distinct values, the random tree books analyse
    Random,     // values drawn from 1..100 as the programs draw them, repeating in a large tree
    Ascending,  // values added in ascending order: a path
    Complete,   // every level full but the last, filled from the left
};

// How the plot names the kind: "náhodné pořadí hodnot 1..n".
std::string_view KindName(TreeKind kind);
// Why the kind's curves look as they do, where that needs saying; empty otherwise.
std::string_view KindNote(TreeKind kind);

// Grows a tree of n nodes of that kind; Shuffled and Random draw from `seed`. The tree's
// records are the caller's to free. Returns nil when a node could not be had
// (what was grown is freed).
TBSTNode* GrowTree(TreeKind kind, int n, std::uint32_t seed);

// The average peak of each strategy, in the order of kFreeStrategies, over
// `trials` trees of each size.
struct PeakPoint {
    int Nodes = 0;
    double Peak[std::size(kFreeStrategies)] = {};
};

struct PeakSeries {
    TreeKind Kind = TreeKind::Random;
    std::vector<PeakPoint> Points;
};

// Every kind at each size; Shuffled and Random averaged over `trials` trees,
// the others shaped alike every time. Runs on a private heap, so that whoever
// watches the thread's heap sees nothing; fit for a worker thread. `progress`
// is told the share done (0..1); `cancel`, when set, stops the work early with
// what is done so far.
std::vector<PeakSeries> PeakCurves(std::span<const int> sizes, int trials,
                                   const std::function<void(double)>& progress = {},
                                   const std::atomic<bool>* cancel = nullptr);

// The sizes of tree the plot measures, and how many random trees of each size
// it averages.
inline constexpr int kPlotSizes[] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000};
inline constexpr int kPlotTrials = 5;

}  // namespace trees
