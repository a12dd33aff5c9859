// A singly linked list kept in ascending order, with a head pointer and a
// cursor. Without back pointers, it inserts in front of a node by adding a node
// behind it and exchanging values, and deletes by copying in the successor or
// by searching from the head for the predecessor.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frame/neighbour_texts.h"

namespace lists {

struct TSListNode {
    static constexpr std::string_view TypeName = "TSListNode";

    std::int32_t Value;
    TSListNode* Next;  // nil on the last node
};

// Puts v after every stored value not greater than it and leaves the cursor on
// the node that now holds v. Returns false, changing nothing, when no node
// could be allocated.
bool InsertSorted(TSListNode*& Head, TSListNode*& Current, std::int32_t v);

// Moves the cursor to the next node and reports whether it moved.
bool MoveNext(TSListNode*& Current);

// Head is the window's own, named by reference.
void GoHead(TSListNode* const& Head, TSListNode*& Current);

// Removes the value under the cursor.
void DeleteAtCursor(TSListNode*& Head, TSListNode*& Current);

// Frees node and every node after it.
void FreeList(TSListNode* node);

// Texts for the two value labels: the node and its successor (Right).
frame::NeighbourTexts Neighbourhood(const TSListNode* node);

// The values from Head to the end.
std::vector<std::string> Listing(const TSListNode* Head);

// True when the values never decrease from Head, the list ends (no cycle),
// and Current is one of the nodes (or both are nil).
bool CheckInvariants(const TSListNode* Head, const TSListNode* Current);

}  // namespace lists
