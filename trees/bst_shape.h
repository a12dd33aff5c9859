// How the heap view sees a binary search tree: its nodes in order, each with
// its depth, Left and Right, with Root and the cursor marked (both given by
// address, so that the view reads them at every step); the work cells a way
// of freeing uses, each holding a node by its Node and linked by its Next.
#pragma once

#include "heapview/model/snapshot.h"
#include "trees/bst.h"
#include "trees/free_tree.h"

namespace trees {

void ReadFields(const TBSTNode& node, heapview::RecordFields& out);
void ReadFields(const TWorkCell& cell, heapview::RecordFields& out);

void DescribeTree(const TBSTNode* const* Root, const TBSTNode* const* Current, heapview::HeapSnapshot& out);

}  // namespace trees
