// How the heap view sees a sorted list: a row from Head through Next, with
// Head and the cursor marked.
#pragma once

#include "heapview/snapshot.h"
#include "lists/sorted_list.h"

namespace lists {

void ReadFields(const TSListNode& node, heapview::RecordFields& out);

void DescribeSortedList(const TSListNode* Head, const TSListNode* Current, heapview::HeapSnapshot& out);

}  // namespace lists
