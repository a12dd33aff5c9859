#include "containers/linked_queue_shape.h"

#include "frame/nouns.h"

namespace containers {

void ReadFields(const TQueueNode& node, heapview::RecordFields& out) { out.Value(node.Value).Link("Next", node.Next); }

void DescribeQueue(const TQueueEnds& Queue, heapview::HeapSnapshot& out) {
    out.Arranged = heapview::Arrangement::Row;
    out.OneLine = true;
    out.Structure = frame::nouns::Queue;
    out.DeclareNodes<TQueueNode>(frame::nouns::Node);
    for (const TQueueNode* node = Queue.Front; node; node = node->Next) out.Add(node);
    out.Point("Front", &Queue.Front, {.Entry = true});
    out.Point("Rear", &Queue.Rear);
}

}  // namespace containers
