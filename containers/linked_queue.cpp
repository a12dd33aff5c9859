#include "containers/linked_queue.h"

#include "containers/linked_queue_steps.h"
#include "frame/record_heap.h"
#include "frame/step_trace.h"

namespace containers {
namespace {

namespace steps = linked_queue_steps;
using frame::MarkStep;

}  // namespace

void InitQueue(TQueueEnds& Queue) {
    Queue.Front = nullptr;
    Queue.Rear = nullptr;
}

bool Enqueue(TQueueEnds& Queue, std::int32_t v) {
    TQueueNode* N = frame::NewRecord<TQueueNode>();
    const frame::Watch watch{{"Front", &Queue.Front}, {"Rear", &Queue.Rear}, {"N", &N}, {"v", &v}};
    if (!N) return false;
    N->Value = v;
    N->Next = nullptr;
    MarkStep(steps::EnqueueNew, {v});
    if (Queue.Front) {
        Queue.Rear->Next = N;
        MarkStep(steps::EnqueueAfterRear);
    } else {
        Queue.Front = N;
        MarkStep(steps::EnqueueFirst);
    }
    Queue.Rear = N;
    MarkStep(steps::EnqueueRear);
    return true;
}

std::int32_t Dequeue(TQueueNode*& Front) {
    TQueueNode* N = nullptr;
    std::int32_t v = 0;
    const frame::Watch watch{{"Front", &Front}, {"N", &N}, {"v", &v}};
    if (!Front) {
        MarkStep(steps::DequeueEmpty);
        return 0;
    }
    N = Front;
    MarkStep(steps::DequeueTake);
    Front = N->Next;
    MarkStep(Front ? steps::DequeueUnlink : steps::DequeueUnlinkLast);
    v = N->Value;
    frame::FreeRecord(N);
    MarkStep(steps::DequeueFree, {v});
    return v;
}

bool CheckInvariants(const TQueueEnds& Queue, int Count) {
    if (!Queue.Front) return Count == 0;
    // Counting no further than Count + 1 keeps a cycle from running forever.
    int length = 0;
    const TQueueNode* last = nullptr;
    for (const TQueueNode* n = Queue.Front; n && length <= Count; n = n->Next) {
        last = n;
        ++length;
    }
    return length == Count && last == Queue.Rear;
}

}  // namespace containers
