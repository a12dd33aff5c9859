// How the heap view sees a sorted list: a row from Head through Next, with
// Head and the cursor marked. The window's pointers are given by address, so
// that the view reads them at every step.
#pragma once

#include "heapview/model/snapshot.h"
#include "lists/sorted_list.h"

namespace lists {

void ReadFields(const TSListNode& node, heapview::RecordFields& out);

void DescribeSortedList(const TSListNode* const* Head, const TSListNode* const* Current, heapview::HeapSnapshot& out);

}  // namespace lists
