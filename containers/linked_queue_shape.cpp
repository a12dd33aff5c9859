#include "containers/linked_queue_shape.h"

namespace containers {

void DescribeQueue(const TQueueEnds& Queue, heapview::HeapSnapshot& out) {
    out.Shape = heapview::HeapShape::Row;
    out.ReadValues<TQueueNode>();
    for (const TQueueNode* node = Queue.Front; node; node = node->Next) out.Add(node).Link("Next", node->Next);
    out.Point("Front", Queue.Front);
    if (Queue.Front) out.Point("Rear", Queue.Rear);
}

}  // namespace containers
