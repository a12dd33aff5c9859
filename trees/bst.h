// An unbalanced binary search tree of values with one cursor. Values are only
// inserted; the whole tree is freed at once (trees/free_tree.h).
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/neighbour_texts.h"

namespace trees {

struct TBSTNode {
    static constexpr std::string_view TypeName = "TBSTNode";

    TBSTNode* Left;  // values less than Value
    std::int32_t Value;
    TBSTNode* Right;  // values greater than or equal to Value
};

// Adds a leaf holding v where the ordering puts it (equal values go right) and
// returns the cursor to the root. Returns false, changing nothing, when no
// node could be allocated.
bool InsertValue(TBSTNode*& Root, TBSTNode*& Current, std::int32_t v);

// Each moves the cursor to that child, if there is one, and reports whether it moved.
bool MoveLeft(TBSTNode*& Current);
bool MoveRight(TBSTNode*& Current);

// Root is the window's own, named by reference.
void GoRoot(TBSTNode* const& Root, TBSTNode*& Current);

// Texts for the three value labels: the node, its left child, its right child.
frame::NeighbourTexts Neighbourhood(const TBSTNode* node);

// True when every node is reached once from Root, every left subtree holds
// smaller values and every right subtree values at least as large, and Current
// is a node of the tree (nil exactly when the tree is empty).
bool CheckInvariants(const TBSTNode* Root, const TBSTNode* Current);

// Levels from Root down to the deepest leaf; 0 for an empty tree. Works without
// recursion, so it is safe on trees of any depth.
int Height(const TBSTNode* Root);

}  // namespace trees
