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
    const frame::Watch watch{{"Top", &Top}, {"N", &N}};
    if (!N) return false;
    N->Value = v;
    Step(steps::PushNew, {v});
    N->Next = Top;
    Step(steps::PushLink);
    Top = N;
    Step(steps::PushTop);
    return true;
}

std::int32_t Pop(TStackNode*& Top) {
    TStackNode* N = nullptr;
    const frame::Watch watch{{"Top", &Top}, {"N", &N}};
    if (!Top) {
        Step(steps::PopEmpty);
        return 0;
    }
    N = Top;
    Step(steps::PopTake);
    Top = N->Next;
    Step(steps::PopUnlink);
    const std::int32_t v = N->Value;
    Step(steps::PopFree, {v});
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
