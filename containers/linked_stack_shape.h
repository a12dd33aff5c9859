// How the heap view sees the linked stack: a column from Top down through Next.
#pragma once

#include "containers/linked_stack.h"
#include "heapview/snapshot.h"

namespace containers {

void ReadFields(const TStackNode& node, heapview::RecordFields& out);

void DescribeStack(const TStackNode* Top, heapview::HeapSnapshot& out);

}  // namespace containers
