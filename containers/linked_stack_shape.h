// How the heap view sees the linked stack: a column from Top down through
// Next. Top is given by address, so that the view reads it at every step.
#pragma once

#include "containers/linked_stack.h"
#include "heapview/model/snapshot.h"

namespace containers {

void ReadFields(const TStackNode& node, heapview::RecordFields& out);

void DescribeStack(const TStackNode* const* Top, heapview::HeapSnapshot& out);

}  // namespace containers
