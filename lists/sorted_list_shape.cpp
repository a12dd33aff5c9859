#include "lists/sorted_list_shape.h"

namespace lists {

void DescribeSortedList(const TSListNode* Head, const TSListNode* Current, heapview::HeapSnapshot& out) {
    out.Shape = heapview::HeapShape::Row;
    out.ReadValues<TSListNode>();
    for (const TSListNode* node = Head; node; node = node->Next) out.Add(node).Link("Next", node->Next);
    out.Point("Head", Head);
    out.Point("Current", Current, true);
}

}  // namespace lists
