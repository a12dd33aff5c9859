#include "containers/linked_stack_shape.h"

namespace containers {

void DescribeStack(const TStackNode* Top, heapview::HeapSnapshot& out) {
    out.Shape = heapview::HeapShape::Column;
    out.ReadValues<TStackNode>();
    for (const TStackNode* node = Top; node; node = node->Next) out.Add(node).Link("Next", node->Next);
    out.Point("Top", Top);
}

}  // namespace containers
