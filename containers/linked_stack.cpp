#include "containers/linked_stack.h"

#include "containers/linked_stack_steps.h"
#include "frame/record_heap.h"
#include "frame/step_trace.h"

namespace containers {
namespace {

namespace steps = linked_stack_steps;
using frame::Step;

}  // namespace

void InitStack(TStackNode*& Top) { Top = nullptr; }

bool Push(TStackNode*& Top, std::int32_t v) {
    TStackNode* N = frame::NewRecord<TStackNode>();
    if (!N) return false;
    N->Value = v;
    Step(steps::PushNew, {{"Top", Top}, {"N", N}}, {v});
    N->Next = Top;
    Step(steps::PushLink, {{"Top", Top}, {"N", N}});
    Top = N;
    Step(steps::PushTop, {{"Top", Top}, {"N", N}});
    return true;
}

std::int32_t Pop(TStackNode*& Top) {
    if (!Top) {
        Step(steps::PopEmpty, {{"Top", Top}});
        return 0;
    }
    TStackNode* N = Top;
    Step(steps::PopTake, {{"Top", Top}, {"N", N}});
    Top = N->Next;
    Step(steps::PopUnlink, {{"Top", Top}, {"N", N}});
    const std::int32_t v = N->Value;
    Step(steps::PopFree, {{"Top", Top}, {"N", N}}, {v});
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
