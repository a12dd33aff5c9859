#include "lists/sorted_list.h"

#include <unordered_set>

#include "frame/record_heap.h"
#include "frame/step_trace.h"
#include "frame/value_text.h"
#include "lists/move_next_steps.h"
#include "lists/sorted_list_steps.h"

namespace lists {
namespace {

namespace steps = sorted_list_steps;
using frame::Step;

}  // namespace

bool InsertSorted(TSListNode*& Head, TSListNode*& Current, std::int32_t v) {
    TSListNode* N = frame::NewRecord<TSListNode>();
    if (!N) return false;
    Step(steps::InsertNew, {{"Head", Head}, {"Current", Current}, {"N", N}}, {v});
    if (!Head) {
        N->Value = v;
        N->Next = nullptr;
        Head = N;
        Current = N;
        Step(steps::InsertFirst, {{"Head", Head}, {"Current", Current}, {"N", N}}, {v});
        return true;
    }
    // The cursor itself walks to the first greater value, or to the last node.
    Current = Head;
    Step(steps::InsertWalkStart, {{"Head", Head}, {"Current", Current}, {"N", N}}, {v});
    while (v >= Current->Value && Current->Next) {
        const std::int32_t passed = Current->Value;
        Current = Current->Next;
        Step(steps::InsertWalkOn, {{"Head", Head}, {"Current", Current}, {"N", N}}, {v, passed});
    }
    Step(steps::InsertWalkStop, {{"Head", Head}, {"Current", Current}, {"N", N}}, {v, Current->Value});

    if (v >= Current->Value) {  // only at the last node: append
        Current->Next = N;
        N->Value = v;
        N->Next = nullptr;
        Current = N;
        Step(steps::InsertAppend, {{"Head", Head}, {"Current", Current}, {"N", N}}, {v});
    } else if (Current == Head) {  // prepend
        N->Value = v;
        N->Next = Head;
        Head = N;
        Current = N;
        Step(steps::InsertPrepend, {{"Head", Head}, {"Current", Current}, {"N", N}}, {v});
    } else {  // in front of Current by exchange: its value moves into N behind it
        N->Next = Current->Next;
        Step(steps::InsertLinkNew, {{"Head", Head}, {"Current", Current}, {"N", N}});
        N->Value = Current->Value;
        Step(steps::InsertCopyValue, {{"Head", Head}, {"Current", Current}, {"N", N}}, {N->Value});
        Current->Next = N;
        Step(steps::InsertLinkCurrent, {{"Head", Head}, {"Current", Current}, {"N", N}});
        Current->Value = v;
        Step(steps::InsertExchange, {{"Head", Head}, {"Current", Current}, {"N", N}}, {v, N->Value});
    }
    return true;
}

bool MoveNext(TSListNode*& Current) {
    if (!Current || !Current->Next) {
        Step(move_next_steps::Stays, {{"Current", Current}});
        return false;
    }
    Current = Current->Next;
    Step(move_next_steps::Moved, {{"Current", Current}});
    return true;
}

void GoHead(TSListNode* Head, TSListNode*& Current) {
    Current = Head;
    Step(steps::GoHeadMoved, {{"Head", Head}, {"Current", Current}});
}

void DeleteAtCursor(TSListNode*& Head, TSListNode*& Current) {
    if (!Current) {
        Step(steps::DeleteEmpty, {{"Head", Head}, {"Current", Current}});
        return;
    }
    if (Current == Head) {
        Head = Current->Next;
        Step(steps::DeleteHead, {{"Head", Head}, {"Current", Current}});
        frame::FreeRecord(Current);
        Current = Head;
        Step(steps::DeleteHeadDone, {{"Head", Head}, {"Current", Current}});
    } else if (Current->Next) {  // copy the successor in and free its node
        TSListNode* S = Current->Next;
        Step(steps::DeleteSuccessor, {{"Head", Head}, {"Current", Current}, {"S", S}});
        Current->Value = S->Value;
        Step(steps::DeleteCopyValue, {{"Head", Head}, {"Current", Current}, {"S", S}}, {S->Value});
        Current->Next = S->Next;
        Step(steps::DeleteSkip, {{"Head", Head}, {"Current", Current}, {"S", S}});
        Step(steps::DeleteFreeSuccessor, {{"Head", Head}, {"Current", Current}, {"S", S}});
        frame::FreeRecord(S);
    } else {  // the last node: find its predecessor from the head
        TSListNode* P = Head;
        Step(steps::DeleteSearch, {{"Head", Head}, {"Current", Current}, {"P", P}});
        while (P->Next != Current) {
            P = P->Next;
            Step(steps::DeleteSearch, {{"Head", Head}, {"Current", Current}, {"P", P}});
        }
        P->Next = nullptr;
        Step(steps::DeleteLast, {{"Head", Head}, {"Current", Current}, {"P", P}});
        frame::FreeRecord(Current);
        Current = P;
        Step(steps::DeleteLastDone, {{"Head", Head}, {"Current", Current}, {"P", P}});
    }
}

void FreeList(TSListNode* node) {
    while (node) {
        TSListNode* next = node->Next;
        Step(steps::FreeNode, {{"node", node}, {"next", next}});
        frame::FreeRecord(node);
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
