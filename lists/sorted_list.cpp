#include "lists/sorted_list.h"

#include "frame/record_heap.h"
#include "frame/value_text.h"

namespace lists {

bool InsertSorted(TSListNode*& Head, TSListNode*& Current, std::int32_t v) {
    TSListNode* N = frame::NewRecord<TSListNode>();
    if (!N) return false;
    if (!Head) {
        N->Value = v;
        N->Next = nullptr;
        Head = N;
        Current = N;
        return true;
    }
    // The cursor itself walks to the first greater value, or to the last node.
    Current = Head;
    while (v >= Current->Value && Current->Next) Current = Current->Next;

    if (v >= Current->Value) {  // only at the last node: append
        Current->Next = N;
        N->Value = v;
        N->Next = nullptr;
        Current = N;
    } else if (Current == Head) {  // prepend
        N->Value = v;
        N->Next = Head;
        Head = N;
        Current = N;
    } else {  // in front of Current by exchange: its value moves into N behind it
        N->Next = Current->Next;
        N->Value = Current->Value;
        Current->Next = N;
        Current->Value = v;
    }
    return true;
}

bool MoveNext(TSListNode*& Current) {
    if (!Current || !Current->Next) return false;
    Current = Current->Next;
    return true;
}

void GoHead(TSListNode* Head, TSListNode*& Current) { Current = Head; }

void DeleteAtCursor(TSListNode*& Head, TSListNode*& Current) {
    if (!Current) return;
    if (Current == Head) {
        Head = Current->Next;
        frame::FreeRecord(Current);
        Current = Head;
    } else if (Current->Next) {  // copy the successor in and free its node
        TSListNode* S = Current->Next;
        Current->Value = S->Value;
        Current->Next = S->Next;
        frame::FreeRecord(S);
    } else {  // the last node: find its predecessor from the head
        TSListNode* P = Head;
        while (P->Next != Current) P = P->Next;
        P->Next = nullptr;
        frame::FreeRecord(Current);
        Current = P;
    }
}

void FreeList(TSListNode* node) {
    while (node) {
        TSListNode* next = node->Next;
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
    for (const TSListNode* n = Head; n; n = n->Next) {
        if (n->Next && n->Next->Value < n->Value) return false;
        if (n == Current) seenCursor = true;
    }
    return seenCursor;
}

}  // namespace lists
