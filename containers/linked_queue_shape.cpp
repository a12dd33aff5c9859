#include "containers/linked_queue_shape.h"

namespace containers {

void ReadFields(const TQueueNode& node, heapview::RecordFields& out) { out.Holds(node.Value).Link("Next", node.Next); }

void DescribeQueue(const TQueueEnds& Queue, heapview::HeapSnapshot& out) {
    out.Shape = heapview::HeapShape::Row;
    out.DeclareNodes<TQueueNode>({.Forward = {"Next"}});
    for (const TQueueNode* node = Queue.Front; node; node = node->Next) out.Add(node);
    out.Point("Front", &Queue.Front, {.Entry = true});
    out.Point("Rear", &Queue.Rear);
}

}  // namespace containers
