/*
 * Keeps a stack as a chain of separately allocated nodes, reporting each step of a push or pop so
 * that it can be replayed. Each mark comes after the change it describes, and Top still tells
 * which case applies when the mark is chosen.
 */
#include "containers/linked_stack.h"

#include "containers/linked_stack_steps.h"
#include "frame/record_heap.h"
#include "frame/step_trace.h"

namespace containers {
namespace {

namespace steps = linked_stack_steps;
using frame::MarkStep;

}  // namespace

void InitStack(TStackNode*& Top) { Top = nullptr; }

bool Push(TStackNode*& Top, std::int32_t v) {
    TStackNode* N = frame::NewRecord<TStackNode>();
    const frame::Watch watch{{"Top", &Top}, {"N", &N}, {"v", &v}};
    if (!N) return false;
    N->Value = v;
    MarkStep(steps::PushNew, {v});
    // Linked before Top moves: afterwards nothing would lead to the old chain.
    N->Next = Top;
    MarkStep(Top ? steps::PushLink : steps::PushOnEmpty);
    Top = N;
    MarkStep(steps::PushTop);
    return true;
}

std::int32_t Pop(TStackNode*& Top) {
    TStackNode* N = nullptr;
    std::int32_t v = 0;
    const frame::Watch watch{{"Top", &Top}, {"N", &N}, {"v", &v}};
    if (!Top) {
        MarkStep(steps::PopEmpty);
        return 0;
    }
    N = Top;
    MarkStep(steps::PopTake);
    Top = N->Next;
    MarkStep(Top ? steps::PopUnlink : steps::PopUnlinkLast);
    // Read before the node is freed.
    v = N->Value;
    frame::FreeRecord(N);
    MarkStep(steps::PopFree, {v});
    return v;
}

bool CheckInvariants(const TStackNode* Top, int Count) {
    // Counting no further than Count + 1 keeps a cycle from running forever.
    int length = 0;
    // A negative Count gives false, even for an empty chain.
    for (const TStackNode* n = Top; n && length <= Count; n = n->Next) ++length;
    return length == Count;
}

}  // namespace containers
