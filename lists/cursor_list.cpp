#include "lists/cursor_list.h"

#include <unordered_set>

#include "frame/record_heap.h"
#include "frame/step_trace.h"
#include "frame/value_text.h"
#include "lists/cursor_list_steps.h"
#include "lists/move_next.h"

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
    const frame::Watch watch{{"Current", &Current}, {"N", &N}, {"v", &v}};
    if (!N) return false;
    N->Value = v;
    Step(steps::InsertNew, {v});
    if (Current) {
        if (Current->Prev) {
            Current->Prev->Next = N;
            Step(steps::InsertPrevNext);
        } else {
            Step(steps::InsertNoPrev);
        }
        N->Prev = Current->Prev;
        Step(steps::InsertNewPrev);
        N->Next = Current;
        Step(steps::InsertNewNext);
        Current->Prev = N;
        Step(steps::InsertCursorPrev);
    } else {
        N->Prev = nullptr;
        N->Next = nullptr;
        Step(steps::InsertAlone);
    }
    Current = N;
    Step(steps::InsertCursor);
    return true;
}

bool MoveNext(TDListNode*& Current) { return MoveCursorNext(Current); }

bool MovePrev(TDListNode*& Current) {
    const frame::Watch watch{{"Current", &Current}};
    if (!Current || !Current->Prev) {
        Step(steps::MovePrevStays);
        return false;
    }
    Current = Current->Prev;
    Step(steps::MovePrevMoved);
    return true;
}

void DeleteAtCursor(TDListNode*& Current) {
    TDListNode* D = nullptr;
    TDListNode* P = nullptr;
    TDListNode* N = nullptr;
    const frame::Watch watch{{"Current", &Current}, {"D", &D}, {"P", &P}, {"N", &N}};
    if (!Current) {
        Step(steps::DeleteEmpty);
        return;
    }
    D = Current;
    P = D->Prev;
    N = D->Next;
    Step(steps::DeleteChosen);
    if (P && N) {
        P->Next = N;
        Step(steps::DeletePrevNext);
        N->Prev = P;
        Step(steps::DeleteNextPrev);
        Current = N;
        Step(steps::DeleteToNext);
    } else if (N) {
        N->Prev = nullptr;
        Current = N;
        Step(steps::DeleteFirst);
    } else if (P) {
        P->Next = nullptr;
        Current = P;
        Step(steps::DeleteLast);
    } else {
        Current = nullptr;
        Step(steps::DeleteOnly);
    }
    frame::FreeRecord(D);
    Step(steps::DeleteFree);
}

// Reads each link before freeing the node that holds it.
void FreeList(TDListNode* node) {
    TDListNode* p = nullptr;
    TDListNode* before = nullptr;
    TDListNode* n = nullptr;
    TDListNode* after = nullptr;
    const frame::Watch watch{{"node", &node}, {"p", &p}, {"before", &before}, {"n", &n}, {"after", &after}};
    if (!node) return;
    p = node->Prev;
    Step(steps::FreeStart);
    while (p) {
        before = p->Prev;
        frame::FreeRecord(p);
        Step(steps::FreeBefore);
        p = before;
    }
    n = node->Next;
    Step(steps::FreeTurn);
    while (n) {
        after = n->Next;
        frame::FreeRecord(n);
        Step(steps::FreeAfter);
        n = after;
    }
    frame::FreeRecord(node);
    Step(steps::FreeNode);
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
