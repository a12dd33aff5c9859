// How the heap view sees the linked queue: a row from Front through Next to
// Rear. The queue's ends are the window's own, read by their addresses at
// every step. While the queue is empty Rear still holds the last node taken,
// long freed: the view shows it so, and never follows it.
#pragma once

#include "containers/linked_queue.h"
#include "heapview/model/snapshot.h"

namespace containers {

void ReadFields(const TQueueNode& node, heapview::RecordFields& out);

void DescribeQueue(const TQueueEnds& Queue, heapview::HeapSnapshot& out);

}  // namespace containers
