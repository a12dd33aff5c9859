#include "lists/cursor_list.h"

#include "frame/record_heap.h"
#include "frame/value_text.h"

namespace lists {
namespace {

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
    if (Current) {
        if (Current->Prev) Current->Prev->Next = N;
        N->Prev = Current->Prev;
        N->Next = Current;
        Current->Prev = N;
    } else {
        N->Prev = nullptr;
        N->Next = nullptr;
    }
    Current = N;
    return true;
}

bool MoveNext(TDListNode*& Current) {
    if (!Current || !Current->Next) return false;
    Current = Current->Next;
    return true;
}

bool MovePrev(TDListNode*& Current) {
    if (!Current || !Current->Prev) return false;
    Current = Current->Prev;
    return true;
}

void DeleteAtCursor(TDListNode*& Current) {
    if (!Current) return;
    TDListNode* D = Current;
    TDListNode* P = D->Prev;
    TDListNode* N = D->Next;
    if (P && N) {
        P->Next = N;
        N->Prev = P;
        Current = N;
    } else if (N) {
        N->Prev = nullptr;
        Current = N;
    } else if (P) {
        P->Next = nullptr;
        Current = P;
    } else {
        Current = nullptr;
    }
    frame::FreeRecord(D);
}

void FreeList(TDListNode* node) {
    if (!node) return;
    // Read each link before freeing the node that holds it.
    for (TDListNode* p = node->Prev; p;) {
        TDListNode* before = p->Prev;
        frame::FreeRecord(p);
        p = before;
    }
    for (TDListNode* n = node->Next; n;) {
        TDListNode* after = n->Next;
        frame::FreeRecord(n);
        n = after;
    }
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
    const TDListNode* first = FirstOf(Current);
    if (first->Prev) return false;
    bool seenCursor = false;
    for (const TDListNode* n = first; n; n = n->Next) {
        if (n->Next && n->Next->Prev != n) return false;
        if (n == Current) seenCursor = true;
    }
    return seenCursor;
}

}  // namespace lists
