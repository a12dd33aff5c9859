// How the heap view sees a cursor list: a row from the first node to the
// last, each node with its Prev and Next, and the cursor marked. The window's
// cursor is given by address, so that the view reads it at every step.
#pragma once

#include "heapview/model/snapshot.h"
#include "lists/cursor_list.h"

namespace lists {

void ReadFields(const TDListNode& node, heapview::RecordFields& out);

void DescribeCursorList(const TDListNode* const* Current, heapview::HeapSnapshot& out);

}  // namespace lists
