#include "trees/tree_disposal.h"

#include "frame/record_heap.h"
#include "frame/step_trace.h"
#include "trees/tree_disposal_steps.h"

namespace trees {
namespace {

namespace steps = tree_disposal_steps;
using frame::Step;

// Frees a subtree using no memory beyond a few pointers, for when no work cell
// can be had. While the node has a left child, that child is rotated up in its
// place; once it has none, the node is freed and its right child comes next.
// Every rotation moves one node onto the right spine for good, so the work is
// linear in the size of the subtree.
void FreeWithoutCells(TBSTNode* node) {
    while (node) {
        if (TBSTNode* L = node->Left) {
            Step(steps::WithoutCellsRotate, {{"node", node}, {"L", L}});
            node->Left = L->Right;
            L->Right = node;
            node = L;
        } else {
            TBSTNode* R = node->Right;
            Step(steps::WithoutCellsFree, {{"node", node}, {"R", R}});
            frame::FreeRecord(node);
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
    Step(steps::RecursionEnter, {{"node", node}});
    if (node->Left) {
        Step(steps::RecursionLeft, {{"node", node}});
        FreeTree(node->Left);
    }
    if (node->Right) {
        Step(steps::RecursionRight, {{"node", node}});
        FreeTree(node->Right);
    }
    Step(steps::RecursionFree, {{"node", node}});
    frame::FreeRecord(node);
}

}  // namespace recursion

namespace work_stack {

void FreeTree(TBSTNode* node) {
    TWorkCell* Top = nullptr;
    if (node && Push(Top, node)) Step(steps::StackFirst, {{"node", node}, {"Top", Top}});
    while (Top) {
        TWorkCell* C = Top;
        TBSTNode* T = C->Node;
        Top = C->Next;
        Step(steps::StackTake, {{"T", T}, {"C", C}, {"Top", Top}});
        frame::FreeRecord(C);
        if (T->Left && Push(Top, T->Left)) Step(steps::StackPushLeft, {{"T", T}, {"Top", Top}, {"T.Left", T->Left}});
        if (T->Right && Push(Top, T->Right))
            Step(steps::StackPushRight, {{"T", T}, {"Top", Top}, {"T.Right", T->Right}});
        Step(steps::StackFree, {{"T", T}, {"Top", Top}});
        frame::FreeRecord(T);
    }
}

}  // namespace work_stack

namespace work_queue {

void FreeTree(TBSTNode* node) {
    TWorkCell* Front = nullptr;
    TWorkCell* Rear = nullptr;
    if (node && Append(Front, Rear, node)) Step(steps::QueueFirst, {{"node", node}, {"Front", Front}, {"Rear", Rear}});
    while (Front) {
        TWorkCell* C = Front;
        TBSTNode* T = C->Node;
        Front = C->Next;  // Rear is left as it is
        Step(steps::QueueTake, {{"T", T}, {"C", C}, {"Front", Front}, {"Rear", Rear}});
        frame::FreeRecord(C);
        if (T->Left && Append(Front, Rear, T->Left))
            Step(steps::QueueAppendLeft, {{"T", T}, {"Front", Front}, {"Rear", Rear}, {"T.Left", T->Left}});
        if (T->Right && Append(Front, Rear, T->Right))
            Step(steps::QueueAppendRight, {{"T", T}, {"Front", Front}, {"Rear", Rear}, {"T.Right", T->Right}});
        Step(steps::QueueFree, {{"T", T}, {"Front", Front}, {"Rear", Rear}});
        frame::FreeRecord(T);
    }
}

}  // namespace work_queue
}  // namespace trees
