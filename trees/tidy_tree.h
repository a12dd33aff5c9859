// Where each node of a binary tree stands in a compact drawing: a subtree
// pushed as close beside its sibling as their widest levels allow, rather
// than every node in a column of its own, so that a tree of a few dozen
// nodes fits a narrow pane. A left child still stands left of its parent
// and a right child right of it.
#pragma once

#include <vector>

namespace trees {

// A node and its children, by their places in the list; -1 for none.
struct NodeChildren {
    int Left = -1;
    int Right = -1;
};

struct NodePlace {
    double X = 0;   // in node widths: nodes on one level stand at least 1 apart
    int Depth = 0;  // the root is 0
};

// The places of the nodes reached from `root`, in the order of `nodes`;
// nodes not reached stay at 0. Two children stand 1 apart or as much more as
// their subtrees need, their parent midway over them; a single child half a
// width beside its parent. The leftmost node stands at X = 0. Without
// recursion: a tree of equal values is one long path.
std::vector<NodePlace> TidyLayout(const std::vector<NodeChildren>& nodes, int root);

}  // namespace trees
