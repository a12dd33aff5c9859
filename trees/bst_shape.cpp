#include "trees/bst_shape.h"

#include <string>
#include <utility>
#include <vector>

#include "frame/nouns.h"

namespace trees {

void ReadFields(const TBSTNode& node, heapview::RecordFields& out) {
    out.Link("Left", node.Left).Value(node.Value).Link("Right", node.Right);
}

void ReadFields(const TWorkCell& cell, heapview::RecordFields& out) { out.Holding("Node", cell.Node).Link("Next", cell.Next); }

// In order without recursion: equal values make long right paths, and the
// view must not be the thing that runs out of stack.
void DescribeTree(const TBSTNode* const* Root, const TBSTNode* const* Current, heapview::HeapSnapshot& out) {
    out.Arranged = heapview::Arrangement::Tree;
    out.Structure = frame::nouns::Tree;
    out.DestroyAhead = true;
    out.DeclareNodes<TBSTNode>(frame::nouns::Node);
    out.DeclareWorkRecords<TWorkCell>(frame::nouns::WorkCell);
    std::vector<std::pair<const TBSTNode*, int>> path;
    const TBSTNode* node = *Root;
    int level = 0;
    while (node || !path.empty()) {
        for (; node; node = node->Left) path.emplace_back(node, level++);
        const auto [next, depth] = path.back();
        path.pop_back();
        out.Add(next, depth);
        node = next->Right;
        level = depth + 1;
    }
    out.Point("Root", Root, {.Entry = true});
    out.Point("Current", Current, {.Cursor = true});
}

}  // namespace trees
