#include "containers/linked_queue.h"

#include "frame/record_heap.h"

namespace containers {

void InitQueue(TQueueEnds& Queue) {
    Queue.Front = nullptr;
    Queue.Rear = nullptr;
}

bool Enqueue(TQueueEnds& Queue, std::int32_t v) {
    TQueueNode* N = frame::NewRecord<TQueueNode>();
    if (!N) return false;
    N->Value = v;
    N->Next = nullptr;
    if (Queue.Front)
        Queue.Rear->Next = N;
    else
        Queue.Front = N;
    Queue.Rear = N;
    return true;
}

std::int32_t Dequeue(TQueueNode*& Front) {
    if (!Front) return 0;
    TQueueNode* N = Front;
    Front = N->Next;
    const std::int32_t v = N->Value;
    frame::FreeRecord(N);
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
