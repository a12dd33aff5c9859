// Three ways of freeing a whole tree: by recursion, and by loops over an
// explicit stack or an explicit queue of work cells allocated one by one.
#pragma once

#include <string_view>

#include "trees/bst.h"
#include "trees/free_tree_steps.h"

namespace trees {

// One node still to be freed, in a linked stack or queue of work.
struct TWorkCell {
    static constexpr std::string_view TypeName = "TWorkCell";

    TBSTNode* Node;
    TWorkCell* Next;  // nil at the end of the list
};

// Post-order, left subtree first. node must not be nil. Uses call-stack space
// in proportion to the height of the tree.
namespace recursion {
void FreeTree(TBSTNode* node);
}

// Each node before its children, right subtree before left. Accepts nil.
namespace work_stack {
void FreeTree(TBSTNode* node);
}

// Level by level from the root down, left to right within a level. Accepts nil.
namespace work_queue {
void FreeTree(TBSTNode* node);
}

// The loop strategies hold at most one cell per node not yet freed. Should a
// cell not be allocated, they free that node's subtree at once by a method that
// needs no memory, so every node is still freed exactly once; only the order
// differs from the usual one.

// How a tree program frees its tree: a free strategy.
struct FreeStrategy {
    std::string_view Name;  // as the comparison and the plot name it: "rekurze"
    void (*FreeTree)(TBSTNode* node);
    // The strategy must not be given an empty tree. The window then frees only
    // a non-empty tree, and its destroy button does nothing at all on an empty one.
    bool GuardEmptyTree;
    // What it works with besides the tree, as its code declares it.
    const frame::WorkMemory* Work;
};

inline constexpr FreeStrategy FreeByRecursion{"rekurze", &recursion::FreeTree, true, &free_tree_steps::kRecursionWork};
inline constexpr FreeStrategy FreeByStack{"zásobník", &work_stack::FreeTree, false, &free_tree_steps::kStackWork};
inline constexpr FreeStrategy FreeByQueue{"fronta", &work_queue::FreeTree, false, &free_tree_steps::kQueueWork};
// Every free strategy, in the order the comparison and the plot show them.
inline constexpr const FreeStrategy* kFreeStrategies[] = {&FreeByRecursion, &FreeByStack, &FreeByQueue};

}  // namespace trees
