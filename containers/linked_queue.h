// The queue behind fronta: a singly linked chain from the node taken next to
// the node put in last. Whether it is empty is decided by Front alone; Rear is
// left stale when the last node is taken and is never read while Front is nil.
#pragma once

#include <cstdint>
#include <string_view>

namespace containers {

struct TQueueNode {
    static constexpr std::string_view TypeName = "TQueueNode";

    std::int32_t Value;
    TQueueNode* Next;  // the node put in after this one; nil at the rear
};

struct TQueueEnds {
    TQueueNode* Front;  // taken next; nil when the queue is empty
    TQueueNode* Rear;   // put in last; meaningless while Front is nil
};

void InitQueue(TQueueEnds& Queue);

// Appends v at the rear. Returns false, changing nothing, when no node could
// be allocated.
bool Enqueue(TQueueEnds& Queue, std::int32_t v);

// Takes the front value and frees its node at once; 0 when the queue is empty.
// Works on the front pointer alone, so taking the last node leaves Rear as it was.
std::int32_t Dequeue(TQueueNode*& Front);

// True when the chain from Front holds exactly Count nodes and, unless it is
// empty, ends at Rear.
bool CheckInvariants(const TQueueEnds& Queue, int Count);

}  // namespace containers
