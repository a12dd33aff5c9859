/*
 * Walks the chain from the top node down, adding each node to the heap snapshot with its value and
 * Next link.
 */
#include "containers/linked_stack_shape.h"

#include "frame/nouns.h"

namespace containers {

void ReadFields(const TStackNode& node, heapview::RecordFields& out) { out.Value(node.Value).Link("Next", node.Next); }

void DescribeStack(const TStackNode* const* Top, heapview::HeapSnapshot& out) {
    out.Arranged = heapview::Arrangement::Column;
    out.OneLine = true;
    out.Structure = frame::nouns::Stack;
    out.DeclareNodes<TStackNode>(frame::nouns::Node);
    for (const TStackNode* node = *Top; node; node = node->Next) out.Add(node);
    // Added for an empty stack too, where the loop adds no node.
    out.Point("Top", Top, {.Entry = true});
}

}  // namespace containers
