// How the heap view sees a binary search tree: its nodes in order, each with
// its depth, Left and Right, with Root and the cursor marked; the work cells
// a disposal uses are read as helper records, each with the node it holds.
#pragma once

#include "heapview/snapshot.h"
#include "trees/bst.h"
#include "trees/tree_disposal.h"

namespace trees {

void ReadFields(const TBSTNode& node, heapview::RecordFields& out);
void ReadFields(const TWorkCell& cell, heapview::RecordFields& out);

void DescribeTree(const TBSTNode* Root, const TBSTNode* Current, heapview::HeapSnapshot& out);

}  // namespace trees
