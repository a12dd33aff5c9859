// The pages the tree programs add to their heap view: "Porovnání", the tree
// freed every way side by side, and "Graf", the work memory each way needs.
// Only the tree programs link them, and with them the chart library.
#pragma once

#include "heapview/window/page.h"
#include "trees/bst.h"

namespace trees {

// For the tree whose root the window keeps at *root: the tree is read each
// time a page in sight asks after it changed.
heapview::PageMaker TreePages(TBSTNode* const* root);

}  // namespace trees
