#include "lists/cursor_list_shape.h"

namespace lists {

void DescribeCursorList(const TDListNode* Current, heapview::HeapSnapshot& out) {
    out.Shape = heapview::HeapShape::Row;
    out.ReadValues<TDListNode>();
    const TDListNode* first = Current;
    while (first && first->Prev) first = first->Prev;
    for (const TDListNode* node = first; node; node = node->Next)
        out.Add(node).Link("Prev", node->Prev).Link("Next", node->Next);
    out.Point("Current", Current, true);
}

}  // namespace lists
