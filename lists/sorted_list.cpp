/*
 * Keeps a singly linked list in ascending order, held by Head and a cursor Current that is nil
 * exactly when the list is empty. As nodes have no link back, inserting before a node and deleting
 * a middle one move values between neighbouring nodes instead of searching for the predecessor. A
 * node may therefore hold a different value after an edit, and a pointer kept from before need not
 * lead to the same value. Steps are reported through Watch and MarkStep as the links and values
 * change.
 */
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
using frame::MarkStep;

}  // namespace

// On success the cursor ends on the node holding v, in every branch. An equal value goes behind
// those already there: 5 put into 3, 5, 8 passes the old 5 and stops at 8.
bool InsertSorted(TSListNode*& Head, TSListNode*& Current, std::int32_t v) {
    TSListNode* N = frame::NewRecord<TSListNode>();
    const frame::Watch watch{{"Head", &Head}, {"Current", &Current}, {"N", &N}, {"v", &v}};
    if (!N) return false;
    MarkStep(steps::InsertNew, {v});
    if (!Head) {
        N->Value = v;
        N->Next = nullptr;
        Head = N;
        Current = N;
        MarkStep(steps::InsertFirst, {v});
        return true;
    }
    // The cursor itself walks to the first greater value, or to the last node.
    Current = Head;
    MarkStep(steps::InsertWalkStart, {v});
    // The test of Next keeps Current from running off the end, so it is non-null after the loop.
    while (v >= Current->Value && Current->Next) {
        // Saved because Current has already moved when the step is marked.
        const std::int32_t passed = Current->Value;
        Current = Current->Next;
        MarkStep(steps::InsertWalkOn, {v, passed});
    }
    MarkStep(steps::InsertWalkStop, {v, Current->Value});

    if (v >= Current->Value) {  // only at the last node: append
        Current->Next = N;
        N->Value = v;
        N->Next = nullptr;
        Current = N;
        MarkStep(steps::InsertAppend, {v});
    } else if (Current == Head) {  // prepend
        N->Value = v;
        N->Next = Head;
        Head = N;
        Current = N;
        MarkStep(steps::InsertPrepend, {v});
    } else {  // in front of Current by exchange: its value moves into N behind it
        // With 2, 7, 9 and v = 4 the cursor stops at 7: N takes the link to 9 and the value 7, the
        // list briefly reads 2, 7, 7, 9, then the cursor's node becomes 4. N must copy both fields
        // before Current's are overwritten.
        N->Next = Current->Next;
        MarkStep(steps::InsertLinkNew);
        N->Value = Current->Value;
        MarkStep(steps::InsertCopyValue, {N->Value});
        Current->Next = N;
        MarkStep(steps::InsertLinkCurrent);
        Current->Value = v;
        MarkStep(steps::InsertExchange, {v, N->Value});
    }
    return true;
}

bool MoveNext(TSListNode*& Current) { return MoveCursorNext(Current); }

void GoHead(TSListNode* const& Head, TSListNode*& Current) {
    const frame::Watch watch{{"Head", &Head}, {"Current", &Current}};
    Current = Head;
    MarkStep(steps::GoHeadMoved);
}

void DeleteAtCursor(TSListNode*& Head, TSListNode*& Current) {
    TSListNode* S = nullptr;
    TSListNode* P = nullptr;
    const frame::Watch watch{{"Head", &Head}, {"Current", &Current}, {"S", &S}, {"P", &P}};
    if (!Current) {
        MarkStep(steps::DeleteEmpty);
        return;
    }
    if (Current == Head) {
        // Head moves on first, since the successor can no longer be read once the node is freed.
        Head = Current->Next;
        frame::FreeRecord(Current);
        MarkStep(steps::DeleteHead);
        Current = Head;
        MarkStep(Current ? steps::DeleteHeadDone : steps::DeleteOnlyDone);
    } else if (Current->Next) {  // copy the successor in and free its node
        // Deleting 4 from 1, 4, 6, 9 writes 6 into the cursor's node, links it to 9 and frees the
        // node that held 6. The cursor keeps its address and now shows the successor's value.
        S = Current->Next;
        MarkStep(steps::DeleteSuccessor);
        Current->Value = S->Value;
        MarkStep(steps::DeleteCopyValue, {S->Value});
        Current->Next = S->Next;
        MarkStep(steps::DeleteSkip);
        frame::FreeRecord(S);
        MarkStep(steps::DeleteFreeSuccessor);
    } else {  // the last node: find its predecessor from the head
        P = Head;
        MarkStep(steps::DeleteSearch);
        // Ends only if Current is in the list; as it is not Head, P starts at a node before it.
        while (P->Next != Current) {
            P = P->Next;
            MarkStep(steps::DeleteSearch);
        }
        P->Next = nullptr;
        frame::FreeRecord(Current);
        MarkStep(steps::DeleteLast);
        // With no successor left, the cursor falls back to the predecessor.
        Current = P;
        MarkStep(steps::DeleteLastDone);
    }
}

// Frees from node to the end only, so the whole list goes only when the head is passed; the
// caller's pointers still have to be cleared.
void FreeList(TSListNode* node) {
    TSListNode* next = nullptr;
    const frame::Watch watch{{"node", &node}, {"next", &next}};
    while (node) {
        next = node->Next;
        frame::FreeRecord(node);
        MarkStep(steps::FreeNode);
        node = next;
    }
}

frame::NeighbourTexts Neighbourhood(const TSListNode* node) {
    // Left stays empty rather than nil: these nodes have no predecessor link to show.
    if (!node) return {.Centre = std::string(frame::NilText), .Left = {}, .Right = std::string(frame::NilText)};
    return {.Centre = frame::ValueText(node->Value),
            .Left = {},
            .Right = node->Next ? frame::ValueText(node->Next->Value) : std::string(frame::NilText)};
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
        // Equal neighbours pass, since InsertSorted accepts duplicates.
        if (n->Next && n->Next->Value < n->Value) return false;
        if (n == Current) seenCursor = true;
    }
    return seenCursor;
}

}  // namespace lists
