// One tree freed by every free strategy, side by side: each strategy on a
// copy of its own, made on a private record heap and recorded as the heap
// view records any operation. The tree, its window and whoever watches the
// window's heap are untouched; the copies are freed before the comparison is
// handed over.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "heapview/model/replay.h"
#include "trees/bst.h"
#include "trees/free_tree.h"

namespace trees {

// One strategy's destroy of its copy, and the most work memory it had at once.
struct ComparedStrategy {
    const FreeStrategy* Strategy = nullptr;
    std::shared_ptr<const heapview::Replay> Destroy;
    int Peak = 0;
    // The step that freed each node, in the order they went.
    std::vector<std::size_t> FreeSteps;
};

// The tree freed every way, in the order of kFreeStrategies; a copy that
// could not be had leaves its strategy out, an empty tree all of them. Each
// copy's nodes carry the numbers of the tree's own, so #3 is the same node in
// each replay and in the tree.
struct FreeComparison {
    std::vector<ComparedStrategy> Strategies;
    int Nodes = 0;
};

FreeComparison CompareFreeing(const TBSTNode* root);

// "Nejvíc naráz: rekurze 4 volání, zásobník 3 buňky, fronta 4 buňky".
std::string PeaksLine(const FreeComparison& comparison);

// Records a destroy of the tree whose root `Root` holds, the window's cursor
// at `Current`, by the strategy, as the open heap view records it, on the
// thread's heap as it is; Root and Current are left nil. How the comparison,
// the benchmarks and the tests all record a destroy.
std::shared_ptr<const heapview::Replay> RecordDestroy(const FreeStrategy& strategy, TBSTNode*& Root,
                                                      TBSTNode*& Current);

}  // namespace trees
