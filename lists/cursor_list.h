// A doubly linked list reached only through its cursor: there is no head or
// tail pointer, both ends are found by walking from the cursor.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frame/neighbour_texts.h"

namespace lists {

struct TDListNode {
    static constexpr std::string_view TypeName = "TDListNode";

    TDListNode* Prev;  // nil on the first node
    std::int32_t Value;
    TDListNode* Next;  // nil on the last node
};

// Adds a node holding v just before the cursor and moves the cursor onto it.
// Returns false, changing nothing, when no node could be allocated.
bool InsertBeforeCursor(TDListNode*& Current, std::int32_t v);

// Each moves the cursor one node along and reports whether it moved.
bool MoveNext(TDListNode*& Current);
bool MovePrev(TDListNode*& Current);

// Removes the cursor node; the cursor goes to the successor, else the
// predecessor, else nil.
void DeleteAtCursor(TDListNode*& Current);

// Frees every node of the list that contains node.
void FreeList(TDListNode* node);

// Texts for the three value labels: the node, its predecessor (Left), its
// successor (Right).
frame::NeighbourTexts Neighbourhood(const TDListNode* node);

// The values of the whole list containing node, first to last.
std::vector<std::string> Listing(const TDListNode* node);

// True when the links of the list containing Current agree both ways and
// hold no cycle.
bool CheckInvariants(const TDListNode* Current);

}  // namespace lists
