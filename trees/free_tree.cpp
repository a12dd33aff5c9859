#include "trees/free_tree.h"

#include "frame/record_heap.h"
#include "frame/step_trace.h"
#include "trees/free_tree_steps.h"

namespace trees {
namespace {

namespace steps = free_tree_steps;
using frame::MarkStep;

// Frees a subtree using no memory beyond a few pointers, for when no work cell
// can be had. While the node has a left child, that child is rotated up in its
// place; once it has none, the node is freed and its right child comes next.
// Every rotation moves one node onto the right spine for good, so the work is
// linear in the size of the subtree.
void FreeWithoutCells(TBSTNode* node) {
    TBSTNode* L = nullptr;
    TBSTNode* R = nullptr;
    const frame::Watch watch{{"node", &node}, {"L", &L}, {"R", &R}};
    while (node) {
        if (node->Left) {
            L = node->Left;
            MarkStep(steps::WithoutCellsRotate);
            node->Left = L->Right;
            L->Right = node;
            node = L;
        } else {
            R = node->Right;
            frame::FreeRecord(node);
            MarkStep(steps::WithoutCellsFree);
            node = R;
        }
    }
}

// Makes a cell for node the new top of the stack. Returns false when the cell
// could not be had and the subtree was freed without one.
bool Push(TWorkCell*& Top, TBSTNode* node) {
    TWorkCell* C = frame::NewRecord<TWorkCell>();
    if (!C) {
        FreeWithoutCells(node);
        return false;
    }
    C->Node = node;
    C->Next = Top;
    Top = C;
    return true;
}

// Adds a cell for node at the rear of the queue. Emptiness is decided by Front
// alone, so a Rear left over from a cell already taken is never followed.
// Returns false as Push does.
bool Append(TWorkCell*& Front, TWorkCell*& Rear, TBSTNode* node) {
    TWorkCell* C = frame::NewRecord<TWorkCell>();
    if (!C) {
        FreeWithoutCells(node);
        return false;
    }
    C->Node = node;
    C->Next = nullptr;
    if (Front)
        Rear->Next = C;
    else
        Front = C;
    Rear = C;
    return true;
}

}  // namespace

namespace recursion {

void FreeTree(TBSTNode* node) {
    const frame::Watch watch{steps::kRecursionWork, {{"node", &node}}};
    MarkStep(steps::RecursionEnter);
    if (node->Left) {
        MarkStep(steps::RecursionLeft);
        FreeTree(node->Left);
    } else {
        MarkStep(steps::RecursionNoLeft);
    }
    if (node->Right) {
        MarkStep(steps::RecursionRight);
        FreeTree(node->Right);
    } else {
        MarkStep(steps::RecursionNoRight);
    }
    frame::FreeRecord(node);
    MarkStep(steps::RecursionFree);
}

}  // namespace recursion

namespace work_stack {

void FreeTree(TBSTNode* node) {
    TWorkCell* Top = nullptr;
    TWorkCell* C = nullptr;
    TBSTNode* T = nullptr;
    const frame::Watch watch{steps::kStackWork, {{"node", &node}, {"Top", &Top}, {"C", &C}, {"T", &T}}};
    if (node && Push(Top, node)) MarkStep(steps::StackFirst);
    while (Top) {
        C = Top;
        T = C->Node;
        Top = C->Next;
        frame::FreeRecord(C);
        MarkStep(steps::StackTake);
        if (!T->Left)
            MarkStep(steps::StackNoLeft);
        else if (Push(Top, T->Left))
            MarkStep(steps::StackPushLeft);
        if (!T->Right)
            MarkStep(steps::StackNoRight);
        else if (Push(Top, T->Right))
            MarkStep(steps::StackPushRight);
        frame::FreeRecord(T);
        MarkStep(steps::StackFree);
    }
}

}  // namespace work_stack

namespace work_queue {

void FreeTree(TBSTNode* node) {
    TWorkCell* Front = nullptr;
    TWorkCell* Rear = nullptr;
    TWorkCell* C = nullptr;
    TBSTNode* T = nullptr;
    const frame::Watch watch{steps::kQueueWork, {{"node", &node}, {"Front", &Front}, {"Rear", &Rear}, {"C", &C}, {"T", &T}}};
    if (node && Append(Front, Rear, node)) MarkStep(steps::QueueFirst);
    while (Front) {
        C = Front;
        T = C->Node;
        Front = C->Next;  // Rear is left as it is
        frame::FreeRecord(C);
        MarkStep(steps::QueueTake);
        if (!T->Left)
            MarkStep(steps::QueueNoLeft);
        else if (Append(Front, Rear, T->Left))
            MarkStep(steps::QueueAppendLeft);
        if (!T->Right)
            MarkStep(steps::QueueNoRight);
        else if (Append(Front, Rear, T->Right))
            MarkStep(steps::QueueAppendRight);
        frame::FreeRecord(T);
        MarkStep(steps::QueueFree);
    }
}

}  // namespace work_queue
}  // namespace trees
