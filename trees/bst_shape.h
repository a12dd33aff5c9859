// How the heap view sees a binary search tree: its nodes in order, each with
// its depth, Left and Right, with Root and the cursor marked; work cells of a
// disposal are logged with the node they hold.
#pragma once

#include "heapview/snapshot.h"
#include "trees/bst.h"

namespace trees {

void DescribeTree(const TBSTNode* Root, const TBSTNode* Current, heapview::HeapSnapshot& out);

}  // namespace trees
