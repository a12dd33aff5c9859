// One tree freed all three ways, side by side: each way on a copy of its own,
// made on a private record heap and recorded as the heap view records any
// operation. The tree, its window and whoever watches the window's heap are
// untouched; the copies are freed before the comparison is handed over.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "heapview/comparison.h"
#include "heapview/replay.h"
#include "trees/bst.h"
#include "trees/free_tree.h"

namespace trees {

struct FreeComparison {
    // By recursion, by a stack of cells, by a queue of cells; nullptr for an
    // empty tree. The copies' records are numbered alike in all three, in
    // the order a walk from the root meets them, so #3 is the same node in each.
    std::array<std::shared_ptr<const heapview::Replay>, 3> Ways;
    std::array<const FreeStrategy*, 3> Strategies{&FreeByRecursion, &FreeByStack, &FreeByQueue};
};

FreeComparison CompareFreeing(const TBSTNode* root);

// "Nejvíc naráz: rekurze 4 volání, zásobník 3 buňky, fronta 4 buňky".
std::string PeaksLine(const FreeComparison& comparison);

// The sizes of tree the plot of peaks measures, and how many random trees of
// each size it averages.
inline constexpr int kPlotSizes[] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000};
inline constexpr int kPlotTrials = 5;

// The heap view's pages "Porovnání" and "Graf" for the tree whose root the
// window keeps at *root: the tree is read each time the view asks, and only
// copies of it are freed. The curves are the three kinds of tree from
// free_peaks.h, each freed all three ways: nine curves, kind after kind.
heapview::ComparisonSource ComparisonPages(TBSTNode* const* root);

}  // namespace trees
