#include "containers/linked_stack.h"

#include "frame/record_heap.h"

namespace containers {

void InitStack(TStackNode*& Top) { Top = nullptr; }

bool Push(TStackNode*& Top, std::int32_t v) {
    TStackNode* N = frame::NewRecord<TStackNode>();
    if (!N) return false;
    N->Value = v;
    N->Next = Top;
    Top = N;
    return true;
}

std::int32_t Pop(TStackNode*& Top) {
    if (!Top) return 0;
    TStackNode* N = Top;
    Top = N->Next;
    const std::int32_t v = N->Value;
    frame::FreeRecord(N);
    return v;
}

bool CheckInvariants(const TStackNode* Top, int Count) {
    // Counting no further than Count + 1 keeps a cycle from running forever.
    int length = 0;
    for (const TStackNode* n = Top; n && length <= Count; n = n->Next) ++length;
    return length == Count;
}

}  // namespace containers
