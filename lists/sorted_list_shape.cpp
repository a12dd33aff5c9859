#include "lists/sorted_list_shape.h"

namespace lists {

void DescribeSortedList(const TSListNode* Head, const TSListNode* Current, frame::HeapSnapshot& out) {
    out.Shape = frame::HeapShape::Row;
    out.ReadValues<TSListNode>();
    for (const TSListNode* node = Head; node; node = node->Next) out.Add(node).Link("Next", node->Next);
    out.Point("Head", Head);
    out.Point("Current", Current, true);
}

}  // namespace lists
