#include "lists/sorted_list_shape.h"

#include "frame/nouns.h"

namespace lists {

void ReadFields(const TSListNode& node, heapview::RecordFields& out) { out.Value(node.Value).Link("Next", node.Next); }

void DescribeSortedList(const TSListNode* const* Head, const TSListNode* const* Current, heapview::HeapSnapshot& out) {
    out.Arranged = heapview::Arrangement::Row;
    out.Structure = frame::nouns::List;
    out.DeclareNodes<TSListNode>(frame::nouns::Node);
    for (const TSListNode* node = *Head; node; node = node->Next) out.Add(node);
    out.Point("Head", Head, {.Entry = true});
    out.Point("Current", Current, {.Cursor = true});
}

}  // namespace lists
