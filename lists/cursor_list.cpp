#include "lists/cursor_list.h"

#include <unordered_set>

#include "frame/record_heap.h"
#include "frame/step_trace.h"
#include "frame/value_text.h"
#include "lists/cursor_list_steps.h"
#include "lists/move_next_steps.h"

namespace lists {
namespace {

namespace steps = cursor_list_steps;
using frame::Step;

std::string TextOrNil(const TDListNode* node) {
    return node ? frame::ValueText(node->Value) : std::string(frame::NilText);
}

const TDListNode* FirstOf(const TDListNode* node) {
    while (node->Prev) node = node->Prev;
    return node;
}

}  // namespace

bool InsertBeforeCursor(TDListNode*& Current, std::int32_t v) {
    TDListNode* N = frame::NewRecord<TDListNode>();
    if (!N) return false;
    N->Value = v;
    Step(steps::InsertNew, {{"Current", Current}, {"N", N}}, {v});
    if (Current) {
        if (Current->Prev) {
            Current->Prev->Next = N;
            Step(steps::InsertPrevNext, {{"Current", Current}, {"N", N}});
        }
        N->Prev = Current->Prev;
        Step(steps::InsertNewPrev, {{"Current", Current}, {"N", N}});
        N->Next = Current;
        Step(steps::InsertNewNext, {{"Current", Current}, {"N", N}});
        Current->Prev = N;
        Step(steps::InsertCursorPrev, {{"Current", Current}, {"N", N}});
    } else {
        N->Prev = nullptr;
        N->Next = nullptr;
        Step(steps::InsertAlone, {{"Current", Current}, {"N", N}});
    }
    Current = N;
    Step(steps::InsertCursor, {{"Current", Current}, {"N", N}});
    return true;
}

bool MoveNext(TDListNode*& Current) {
    if (!Current || !Current->Next) {
        Step(move_next_steps::Stays, {{"Current", Current}});
        return false;
    }
    Current = Current->Next;
    Step(move_next_steps::Moved, {{"Current", Current}});
    return true;
}

bool MovePrev(TDListNode*& Current) {
    if (!Current || !Current->Prev) {
        Step(steps::MovePrevStays, {{"Current", Current}});
        return false;
    }
    Current = Current->Prev;
    Step(steps::MovePrevMoved, {{"Current", Current}});
    return true;
}

void DeleteAtCursor(TDListNode*& Current) {
    if (!Current) {
        Step(steps::DeleteEmpty, {{"Current", Current}});
        return;
    }
    TDListNode* D = Current;
    TDListNode* P = D->Prev;
    TDListNode* N = D->Next;
    Step(steps::DeleteChosen, {{"Current", Current}, {"D", D}, {"P", P}, {"N", N}});
    if (P && N) {
        P->Next = N;
        Step(steps::DeletePrevNext, {{"Current", Current}, {"D", D}, {"P", P}, {"N", N}});
        N->Prev = P;
        Step(steps::DeleteNextPrev, {{"Current", Current}, {"D", D}, {"P", P}, {"N", N}});
        Current = N;
        Step(steps::DeleteToNext, {{"Current", Current}, {"D", D}, {"P", P}, {"N", N}});
    } else if (N) {
        N->Prev = nullptr;
        Current = N;
        Step(steps::DeleteFirst, {{"Current", Current}, {"D", D}, {"N", N}});
    } else if (P) {
        P->Next = nullptr;
        Current = P;
        Step(steps::DeleteLast, {{"Current", Current}, {"D", D}, {"P", P}});
    } else {
        Current = nullptr;
        Step(steps::DeleteOnly, {{"Current", Current}, {"D", D}});
    }
    Step(steps::DeleteFree, {{"Current", Current}, {"D", D}});
    frame::FreeRecord(D);
}

void FreeList(TDListNode* node) {
    if (!node) return;
    // Read each link before freeing the node that holds it.
    TDListNode* p = node->Prev;
    Step(steps::FreeStart, {{"node", node}, {"p", p}});
    while (p) {
        TDListNode* before = p->Prev;
        Step(steps::FreeBefore, {{"node", node}, {"p", p}, {"before", before}});
        frame::FreeRecord(p);
        p = before;
    }
    TDListNode* n = node->Next;
    Step(steps::FreeTurn, {{"node", node}, {"n", n}});
    while (n) {
        TDListNode* after = n->Next;
        Step(steps::FreeAfter, {{"node", node}, {"n", n}, {"after", after}});
        frame::FreeRecord(n);
        n = after;
    }
    Step(steps::FreeNode, {{"node", node}});
    frame::FreeRecord(node);
}

DListNeighbourhood Neighbourhood(const TDListNode* node) {
    if (!node) {
        const std::string nil(frame::NilText);
        return {nil, nil, nil};
    }
    return {frame::ValueText(node->Value), TextOrNil(node->Prev), TextOrNil(node->Next)};
}

std::vector<std::string> Listing(const TDListNode* node) {
    std::vector<std::string> lines;
    if (!node) return lines;
    for (const TDListNode* n = FirstOf(node); n; n = n->Next) lines.push_back(frame::ValueText(n->Value));
    return lines;
}

bool CheckInvariants(const TDListNode* Current) {
    if (!Current) return true;
    // A node met twice means a cycle: the walk stops there with false.
    std::unordered_set<const TDListNode*> seen;
    const TDListNode* first = Current;
    while (first->Prev) {
        if (!seen.insert(first).second) return false;
        first = first->Prev;
    }
    seen.clear();
    bool seenCursor = false;
    for (const TDListNode* n = first; n; n = n->Next) {
        if (!seen.insert(n).second) return false;
        if (n->Next && n->Next->Prev != n) return false;
        if (n == Current) seenCursor = true;
    }
    return seenCursor;
}

}  // namespace lists
