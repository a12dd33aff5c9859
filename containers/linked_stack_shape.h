// How the heap view sees the linked stack: a column from Top down through Next.
#pragma once

#include "containers/linked_stack.h"
#include "frame/heap_snapshot.h"

namespace containers {

void DescribeStack(const TStackNode* Top, frame::HeapSnapshot& out);

}  // namespace containers
