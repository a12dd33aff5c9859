#include "lists/sorted_list_shape.h"

namespace lists {

void ReadFields(const TSListNode& node, heapview::RecordFields& out) { out.Holds(node.Value).Link("Next", node.Next); }

void DescribeSortedList(const TSListNode* const* Head, const TSListNode* const* Current, heapview::HeapSnapshot& out) {
    out.Shape = heapview::HeapShape::Row;
    out.DeclareNodes<TSListNode>({.Forward = {"Next"}});
    for (const TSListNode* node = *Head; node; node = node->Next) out.Add(node);
    out.Point("Head", Head, {.Entry = true});
    out.Point("Current", Current, {.Cursor = true});
}

}  // namespace lists
