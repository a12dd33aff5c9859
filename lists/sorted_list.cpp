#include "lists/sorted_list.h"

#include <unordered_set>

#include "frame/record_heap.h"
#include "frame/step_trace.h"
#include "frame/value_text.h"
#include "lists/move_next.h"
#include "lists/sorted_list_steps.h"

namespace lists {
namespace {

namespace steps = sorted_list_steps;
using frame::Step;

}  // namespace

bool InsertSorted(TSListNode*& Head, TSListNode*& Current, std::int32_t v) {
    TSListNode* N = frame::NewRecord<TSListNode>();
    const frame::Watch watch{{"Head", &Head}, {"Current", &Current}, {"N", &N}, {"v", &v}};
    if (!N) return false;
    Step(steps::InsertNew, {v});
    if (!Head) {
        N->Value = v;
        N->Next = nullptr;
        Head = N;
        Current = N;
        Step(steps::InsertFirst, {v});
        return true;
    }
    // The cursor itself walks to the first greater value, or to the last node.
    Current = Head;
    Step(steps::InsertWalkStart, {v});
    while (v >= Current->Value && Current->Next) {
        const std::int32_t passed = Current->Value;
        Current = Current->Next;
        Step(steps::InsertWalkOn, {v, passed});
    }
    Step(steps::InsertWalkStop, {v, Current->Value});

    if (v >= Current->Value) {  // only at the last node: append
        Current->Next = N;
        N->Value = v;
        N->Next = nullptr;
        Current = N;
        Step(steps::InsertAppend, {v});
    } else if (Current == Head) {  // prepend
        N->Value = v;
        N->Next = Head;
        Head = N;
        Current = N;
        Step(steps::InsertPrepend, {v});
    } else {  // in front of Current by exchange: its value moves into N behind it
        N->Next = Current->Next;
        Step(steps::InsertLinkNew);
        N->Value = Current->Value;
        Step(steps::InsertCopyValue, {N->Value});
        Current->Next = N;
        Step(steps::InsertLinkCurrent);
        Current->Value = v;
        Step(steps::InsertExchange, {v, N->Value});
    }
    return true;
}

bool MoveNext(TSListNode*& Current) { return MoveCursorNext(Current); }

void GoHead(TSListNode* const& Head, TSListNode*& Current) {
    const frame::Watch watch{{"Head", &Head}, {"Current", &Current}};
    Current = Head;
    Step(steps::GoHeadMoved);
}

void DeleteAtCursor(TSListNode*& Head, TSListNode*& Current) {
    TSListNode* S = nullptr;
    TSListNode* P = nullptr;
    const frame::Watch watch{{"Head", &Head}, {"Current", &Current}, {"S", &S}, {"P", &P}};
    if (!Current) {
        Step(steps::DeleteEmpty);
        return;
    }
    if (Current == Head) {
        Head = Current->Next;
        frame::FreeRecord(Current);
        Step(steps::DeleteHead);
        Current = Head;
        Step(steps::DeleteHeadDone);
    } else if (Current->Next) {  // copy the successor in and free its node
        S = Current->Next;
        Step(steps::DeleteSuccessor);
        Current->Value = S->Value;
        Step(steps::DeleteCopyValue, {S->Value});
        Current->Next = S->Next;
        Step(steps::DeleteSkip);
        frame::FreeRecord(S);
        Step(steps::DeleteFreeSuccessor);
    } else {  // the last node: find its predecessor from the head
        P = Head;
        Step(steps::DeleteSearch);
        while (P->Next != Current) {
            P = P->Next;
            Step(steps::DeleteSearch);
        }
        P->Next = nullptr;
        frame::FreeRecord(Current);
        Step(steps::DeleteLast);
        Current = P;
        Step(steps::DeleteLastDone);
    }
}

void FreeList(TSListNode* node) {
    TSListNode* next = nullptr;
    const frame::Watch watch{{"node", &node}, {"next", &next}};
    while (node) {
        next = node->Next;
        frame::FreeRecord(node);
        Step(steps::FreeNode);
        node = next;
    }
}

SListNeighbourhood Neighbourhood(const TSListNode* node) {
    if (!node) return {std::string(frame::NilText), std::string(frame::NilText)};
    return {frame::ValueText(node->Value),
            node->Next ? frame::ValueText(node->Next->Value) : std::string(frame::NilText)};
}

std::vector<std::string> Listing(const TSListNode* Head) {
    std::vector<std::string> lines;
    for (const TSListNode* n = Head; n; n = n->Next) lines.push_back(frame::ValueText(n->Value));
    return lines;
}

bool CheckInvariants(const TSListNode* Head, const TSListNode* Current) {
    if (!Head) return !Current;
    bool seenCursor = false;
    std::unordered_set<const TSListNode*> seen;  // a node met twice means a cycle
    for (const TSListNode* n = Head; n; n = n->Next) {
        if (!seen.insert(n).second) return false;
        if (n->Next && n->Next->Value < n->Value) return false;
        if (n == Current) seenCursor = true;
    }
    return seenCursor;
}

}  // namespace lists
