#include "trees/bst_shape.h"

#include <string>
#include <utility>
#include <vector>

#include "trees/tree_disposal.h"

namespace trees {

// In order without recursion: equal values make long right paths, and the
// view must not be the thing that runs out of stack.
void DescribeTree(const TBSTNode* Root, const TBSTNode* Current, heapview::HeapSnapshot& out) {
    out.Shape = heapview::HeapShape::Tree;
    out.ReadValues<TBSTNode>();
    out.ReadWith(TWorkCell::TypeName, [](const void* record) {
        return "uzel " + heapview::IdText(heapview::IdOf(static_cast<const TWorkCell*>(record)->Node));
    });
    std::vector<std::pair<const TBSTNode*, int>> path;
    const TBSTNode* node = Root;
    int level = 0;
    while (node || !path.empty()) {
        for (; node; node = node->Left) path.emplace_back(node, level++);
        const auto [next, depth] = path.back();
        path.pop_back();
        out.Add(next, depth).Link("Left", next->Left).Link("Right", next->Right);
        node = next->Right;
        level = depth + 1;
    }
    out.Point("Root", Root);
    out.Point("Current", Current, true);
}

}  // namespace trees
