#include "trees/free_tree.h"

#include "frame/record_heap.h"
#include "frame/step_trace.h"
#include "trees/free_tree_steps.h"

namespace trees {
namespace {

namespace steps = free_tree_steps;
using frame::Step;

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
            Step(steps::WithoutCellsRotate);
            node->Left = L->Right;
            L->Right = node;
            node = L;
        } else {
            R = node->Right;
            frame::FreeRecord(node);
            Step(steps::WithoutCellsFree);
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
    const frame::Watch watch{{"node", &node}};
    Step(steps::RecursionEnter);
    if (node->Left) {
        Step(steps::RecursionLeft);
        FreeTree(node->Left);
    } else {
        Step(steps::RecursionNoLeft);
    }
    if (node->Right) {
        Step(steps::RecursionRight);
        FreeTree(node->Right);
    } else {
        Step(steps::RecursionNoRight);
    }
    frame::FreeRecord(node);
    Step(steps::RecursionFree);
}

}  // namespace recursion

namespace work_stack {

void FreeTree(TBSTNode* node) {
    TWorkCell* Top = nullptr;
    TWorkCell* C = nullptr;
    TBSTNode* T = nullptr;
    const frame::Watch watch{{"node", &node}, {"Top", &Top}, {"C", &C}, {"T", &T}};
    if (node && Push(Top, node)) Step(steps::StackFirst);
    while (Top) {
        C = Top;
        T = C->Node;
        Top = C->Next;
        frame::FreeRecord(C);
        Step(steps::StackTake);
        if (!T->Left)
            Step(steps::StackNoLeft);
        else if (Push(Top, T->Left))
            Step(steps::StackPushLeft);
        if (!T->Right)
            Step(steps::StackNoRight);
        else if (Push(Top, T->Right))
            Step(steps::StackPushRight);
        frame::FreeRecord(T);
        Step(steps::StackFree);
    }
}

}  // namespace work_stack

namespace work_queue {

void FreeTree(TBSTNode* node) {
    TWorkCell* Front = nullptr;
    TWorkCell* Rear = nullptr;
    TWorkCell* C = nullptr;
    TBSTNode* T = nullptr;
    const frame::Watch watch{{"node", &node}, {"Front", &Front}, {"Rear", &Rear}, {"C", &C}, {"T", &T}};
    if (node && Append(Front, Rear, node)) Step(steps::QueueFirst);
    while (Front) {
        C = Front;
        T = C->Node;
        Front = C->Next;  // Rear is left as it is
        frame::FreeRecord(C);
        Step(steps::QueueTake);
        if (!T->Left)
            Step(steps::QueueNoLeft);
        else if (Append(Front, Rear, T->Left))
            Step(steps::QueueAppendLeft);
        if (!T->Right)
            Step(steps::QueueNoRight);
        else if (Append(Front, Rear, T->Right))
            Step(steps::QueueAppendRight);
        frame::FreeRecord(T);
        Step(steps::QueueFree);
    }
}

}  // namespace work_queue
}  // namespace trees
