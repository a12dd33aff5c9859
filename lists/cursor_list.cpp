/*
 * Edits, walks, frees and checks a doubly linked list whose one handle is the cursor, so a nil
 * cursor stands for the empty list. Inserting, moving and deleting take the cursor by reference
 * and change it in place; FreeList and the readers get a copy and leave the caller's pointer
 * alone. The editing operations put their variables under a Watch and report progress with
 * MarkStep after the writes concerned, so the order of statements here has to agree with the code
 * lines and texts in cursor_list_steps.h.
 */
#include "lists/cursor_list.h"

#include <unordered_set>

#include "frame/cursor_move.h"
#include "frame/record_heap.h"
#include "frame/step_trace.h"
#include "frame/value_text.h"
#include "lists/cursor_list_steps.h"
#include "lists/move_next.h"

namespace lists {
namespace {

namespace steps = cursor_list_steps;
using frame::MarkStep;

std::string TextOrNil(const TDListNode* node) {
    return node ? frame::ValueText(node->Value) : std::string(frame::NilText);
}

// Needs a non-null node and a Prev chain without a cycle; Listing tests for null before calling.
const TDListNode* FirstOf(const TDListNode* node) {
    while (node->Prev) node = node->Prev;
    return node;
}

}  // namespace

// Inserting 1, 2, 3 into an empty list gives 3, 2, 1, since each new node becomes the cursor and
// the next one goes in front of it.
bool InsertBeforeCursor(TDListNode*& Current, std::int32_t v) {
    TDListNode* N = frame::NewRecord<TDListNode>();
    const frame::Watch watch{{"Current", &Current}, {"N", &N}, {"v", &v}};
    if (!N) return false;
    N->Value = v;
    MarkStep(steps::InsertNew, {v});
    if (Current) {
        if (Current->Prev) {
            // The predecessor is reachable only through Current->Prev, so this write and the copy
            // into N->Prev must come before Current->Prev is overwritten.
            Current->Prev->Next = N;
            MarkStep(steps::InsertPrevNext);
        } else {
            MarkStep(steps::InsertNoPrev);
        }
        N->Prev = Current->Prev;
        MarkStep(N->Prev ? steps::InsertNewPrev : steps::InsertNewFirst);
        N->Next = Current;
        MarkStep(steps::InsertNewNext);
        Current->Prev = N;
        MarkStep(steps::InsertCursorPrev);
    } else {
        N->Prev = nullptr;
        N->Next = nullptr;
        MarkStep(steps::InsertAlone);
    }
    Current = N;
    MarkStep(steps::InsertCursor);
    return true;
}

bool MoveNext(TDListNode*& Current) { return MoveCursorNext(Current); }

bool MovePrev(TDListNode*& Current) {
    return frame::MoveCursor<&TDListNode::Prev>(Current, steps::MovePrevStays, steps::MovePrevMoved);
}

void DeleteAtCursor(TDListNode*& Current) {
    TDListNode* D = nullptr;
    TDListNode* P = nullptr;
    TDListNode* N = nullptr;
    const frame::Watch watch{{"Current", &Current}, {"D", &D}, {"P", &P}, {"N", &N}};
    if (!Current) {
        MarkStep(steps::DeleteEmpty);
        return;
    }
    // All three pointers are taken before a link changes; D still names the node to free once
    // Current has moved on.
    D = Current;
    P = D->Prev;
    N = D->Next;
    MarkStep(steps::DeleteChosen);
    if (P && N) {
        P->Next = N;
        MarkStep(steps::DeletePrevNext);
        N->Prev = P;
        MarkStep(steps::DeleteNextPrev);
        Current = N;
        MarkStep(steps::DeleteToNext);
    } else if (N) {
        N->Prev = nullptr;
        Current = N;
        MarkStep(steps::DeleteFirst);
    } else if (P) {
        P->Next = nullptr;
        Current = P;
        MarkStep(steps::DeleteLast);
    } else {
        Current = nullptr;
        MarkStep(steps::DeleteOnly);
    }
    frame::FreeRecord(D);
    MarkStep(steps::DeleteFree);
}

// Reads each link before freeing the node that holds it.
void FreeList(TDListNode* node) {
    TDListNode* p = nullptr;
    TDListNode* before = nullptr;
    TDListNode* n = nullptr;
    TDListNode* after = nullptr;
    const frame::Watch watch{{"node", &node}, {"p", &p}, {"before", &before}, {"n", &n}, {"after", &after}};
    if (!node) return;
    // From 3 in 1, 2, 3, 4, 5 the nodes go in the order 2, 1, 4, 5, 3. The starting node is last
    // because its Next is still needed after the first loop.
    p = node->Prev;
    MarkStep(steps::FreeStart);
    while (p) {
        before = p->Prev;
        frame::FreeRecord(p);
        MarkStep(steps::FreeBefore);
        p = before;
    }
    n = node->Next;
    MarkStep(steps::FreeTurn);
    while (n) {
        after = n->Next;
        frame::FreeRecord(n);
        MarkStep(steps::FreeAfter);
        n = after;
    }
    frame::FreeRecord(node);
    MarkStep(steps::FreeNode);
}

frame::NeighbourTexts Neighbourhood(const TDListNode* node) {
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
    // The forward walk meets the same nodes again, which would otherwise look like a cycle.
    seen.clear();
    bool seenCursor = false;
    for (const TDListNode* n = first; n; n = n->Next) {
        if (!seen.insert(n).second) return false;
        if (n->Next && n->Next->Prev != n) return false;
        if (n == Current) seenCursor = true;
    }
    // False when the forward links bypass the cursor, as when Current->Prev is first but
    // first->Next leads to another node.
    return seenCursor;
}

}  // namespace lists
