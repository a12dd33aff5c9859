#include "containers/linked_stack_shape.h"

namespace containers {

void ReadFields(const TStackNode& node, heapview::RecordFields& out) { out.Holds(node.Value).Link("Next", node.Next); }

void DescribeStack(const TStackNode* const* Top, heapview::HeapSnapshot& out) {
    out.Shape = heapview::HeapShape::Column;
    out.DeclareNodes<TStackNode>({.Forward = {"Next"}});
    for (const TStackNode* node = *Top; node; node = node->Next) out.Add(node);
    out.Point("Top", Top, {.Entry = true});
}

}  // namespace containers
