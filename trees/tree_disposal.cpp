#include "trees/tree_disposal.h"

#include "frame/record_heap.h"

namespace trees {
namespace {

// Frees a subtree using no memory beyond a few pointers, for when no work cell
// can be had. While the node has a left child, that child is rotated up in its
// place; once it has none, the node is freed and its right child comes next.
// Every rotation moves one node onto the right spine for good, so the work is
// linear in the size of the subtree.
void FreeWithoutCells(TBSTNode* node) {
    while (node) {
        if (TBSTNode* L = node->Left) {
            node->Left = L->Right;
            L->Right = node;
            node = L;
        } else {
            TBSTNode* R = node->Right;
            frame::FreeRecord(node);
            node = R;
        }
    }
}

// Makes a cell for node the new top of the stack.
void Push(TWorkCell*& Top, TBSTNode* node) {
    TWorkCell* C = frame::NewRecord<TWorkCell>();
    if (!C) {
        FreeWithoutCells(node);
        return;
    }
    C->Node = node;
    C->Next = Top;
    Top = C;
}

// Adds a cell for node at the rear of the queue. Emptiness is decided by Front
// alone, so a Rear left over from a cell already taken is never followed.
void Append(TWorkCell*& Front, TWorkCell*& Rear, TBSTNode* node) {
    TWorkCell* C = frame::NewRecord<TWorkCell>();
    if (!C) {
        FreeWithoutCells(node);
        return;
    }
    C->Node = node;
    C->Next = nullptr;
    if (Front)
        Rear->Next = C;
    else
        Front = C;
    Rear = C;
}

}  // namespace

namespace recursion {

void FreeTree(TBSTNode* node) {
    if (node->Left) FreeTree(node->Left);
    if (node->Right) FreeTree(node->Right);
    frame::FreeRecord(node);
}

}  // namespace recursion

namespace work_stack {

void FreeTree(TBSTNode* node) {
    TWorkCell* Top = nullptr;
    if (node) Push(Top, node);
    while (Top) {
        TWorkCell* taken = Top;
        TBSTNode* T = taken->Node;
        Top = taken->Next;
        frame::FreeRecord(taken);
        if (T->Left) Push(Top, T->Left);
        if (T->Right) Push(Top, T->Right);
        frame::FreeRecord(T);
    }
}

}  // namespace work_stack

namespace work_queue {

void FreeTree(TBSTNode* node) {
    TWorkCell* Front = nullptr;
    TWorkCell* Rear = nullptr;
    if (node) Append(Front, Rear, node);
    while (Front) {
        TWorkCell* taken = Front;
        TBSTNode* T = taken->Node;
        Front = taken->Next;  // Rear is left as it is
        frame::FreeRecord(taken);
        if (T->Left) Append(Front, Rear, T->Left);
        if (T->Right) Append(Front, Rear, T->Right);
        frame::FreeRecord(T);
    }
}

}  // namespace work_queue
}  // namespace trees
