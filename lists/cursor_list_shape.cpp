#include "lists/cursor_list_shape.h"

namespace lists {

void ReadFields(const TDListNode& node, heapview::RecordFields& out) {
    out.Link("Prev", node.Prev).Holds(node.Value).Link("Next", node.Next);
}

void DescribeCursorList(const TDListNode* const* Current, heapview::HeapSnapshot& out) {
    out.Shape = heapview::HeapShape::Row;
    out.DeclareNodes<TDListNode>({.Forward = {"Next"}, .Backward = "Prev"});
    const TDListNode* first = *Current;
    while (first && first->Prev) first = first->Prev;
    for (const TDListNode* node = first; node; node = node->Next) out.Add(node);
    out.Point("Current", Current, {.Cursor = true, .Entry = true});
}

}  // namespace lists
