/*
 * Turns the list behind a window's cursor into a heap snapshot: DescribeCursorList adds the nodes
 * from first to last, and ReadFields names the links and value of a single node.
 */
#include "lists/cursor_list_shape.h"

#include "frame/nouns.h"

namespace lists {

void ReadFields(const TDListNode& node, heapview::RecordFields& out) {
    out.BackLink("Prev", node.Prev).Value(node.Value).Link("Next", node.Next);
}

void DescribeCursorList(const TDListNode* const* Current, heapview::HeapSnapshot& out) {
    out.Arranged = heapview::Arrangement::Row;
    out.Structure = frame::nouns::List;
    out.DeclareNodes<TDListNode>(frame::nouns::Node);
    const TDListNode* first = *Current;
    while (first && first->Prev) first = first->Prev;
    for (const TDListNode* node = first; node; node = node->Next) out.Add(node);
    // Passes the address of the cursor, not its value; with an empty list no node is added, but
    // the pointer is still declared.
    out.Point("Current", Current, {.Cursor = true, .Entry = true});
}

}  // namespace lists
