/*
 * Grows a binary search tree by leaf insertion, moves one cursor over it and checks or measures
 * the result. Changes go through references to the caller's Root and Current, so the caller's own
 * pointers are updated in place. Insertion and cursor moves report steps while they run, and a
 * watch over the addresses of the pointers accompanies those reports. The checking and measuring
 * functions only read, and walk with a vector as their stack, so a degenerate tree costs heap
 * memory rather than call depth.
 */
#include "trees/bst.h"

#include <cstdint>
#include <limits>
#include <string>
#include <unordered_set>
#include <vector>

#include "frame/cursor_move.h"
#include "frame/record_heap.h"
#include "frame/step_trace.h"
#include "frame/value_text.h"
#include "trees/bst_steps.h"

namespace trees {
namespace {

namespace steps = bst_steps;
using frame::MarkStep;

std::string TextOrNil(const TBSTNode* node) {
    return node ? frame::ValueText(node->Value) : std::string(frame::NilText);
}

}  // namespace

bool InsertValue(TBSTNode*& Root, TBSTNode*& Current, std::int32_t v) {
    TBSTNode* N = frame::NewRecord<TBSTNode>();
    TBSTNode* Parent = nullptr;
    const frame::Watch watch{{"Root", &Root}, {"Current", &Current}, {"N", &N}, {"Parent", &Parent}, {"v", &v}};
    // Leaves before Root or Current is written, so a failed allocation keeps both tree and cursor.
    if (!N) return false;
    N->Value = v;
    N->Left = nullptr;
    N->Right = nullptr;
    MarkStep(steps::InsertNew, {v});

    // The cursor itself walks down to the leaf position; it returns to the root below.
    Current = Root;
    Parent = nullptr;
    MarkStep(Current ? steps::InsertWalkStart : steps::InsertIntoEmpty, {v});
    while (Current) {
        // Parent trails one node behind, so when Current runs off the tree Parent is the node to
        // hang N on. Inserting 5 into 5 with children 3 and 8: 5 < 5 fails, go right to 8; 5 < 8
        // holds, go left to nil; N becomes the left child of 8.
        Parent = Current;
        if (v < Current->Value) {
            Current = Current->Left;
            MarkStep(steps::InsertLeft, {v, Parent->Value});
        } else {
            Current = Current->Right;
            MarkStep(steps::InsertRight, {v, Parent->Value});
        }
    }
    // The test against Parent must be the same as in the walk, or N would overwrite a subtree
    // instead of filling the nil link just reached.
    if (!Parent) {
        Root = N;
        MarkStep(steps::InsertRoot);
    } else if (v < Parent->Value) {
        Parent->Left = N;
        MarkStep(steps::InsertAsLeft);
    } else {
        Parent->Right = N;
        MarkStep(steps::InsertAsRight);
    }
    Current = Root;
    MarkStep(steps::InsertBackToRoot);
    return true;
}

bool MoveLeft(TBSTNode*& Current) {
    return frame::MoveCursor<&TBSTNode::Left>(Current, steps::MoveLeftStays, steps::MoveLeftMoved);
}

bool MoveRight(TBSTNode*& Current) {
    return frame::MoveCursor<&TBSTNode::Right>(Current, steps::MoveRightStays, steps::MoveRightMoved);
}

void GoRoot(TBSTNode* const& Root, TBSTNode*& Current) {
    const frame::Watch watch{{"Root", &Root}, {"Current", &Current}};
    Current = Root;
    MarkStep(steps::GoRootMoved);
}

frame::NeighbourTexts Neighbourhood(const TBSTNode* node) {
    if (!node) {
        const std::string nil(frame::NilText);
        return {nil, nil, nil};
    }
    return {frame::ValueText(node->Value), TextOrNil(node->Left), TextOrNil(node->Right)};
}

bool CheckInvariants(const TBSTNode* Root, const TBSTNode* Current) {
    // An empty tree has no node for a cursor to stand on.
    if (!Root) return !Current;
    // Each pending node carries the half-open range [Low, High) its value must
    // lie in; 64-bit bounds leave room beyond every 32-bit value.
    struct Pending {
        const TBSTNode* Node;
        std::int64_t Low;
        std::int64_t High;
    };
    std::vector<Pending> pending{{Root, std::numeric_limits<std::int64_t>::min(),
                                  std::numeric_limits<std::int64_t>::max()}};
    std::unordered_set<const TBSTNode*> seen;
    bool cursorFound = false;
    while (!pending.empty()) {
        const Pending p = pending.back();
        pending.pop_back();
        // Checked before the children are pushed, which is what ends the loop on a cyclic
        // structure.
        if (!seen.insert(p.Node).second) return false;  // shared node or cycle
        if (p.Node->Value < p.Low || p.Node->Value >= p.High) return false;
        if (p.Node == Current) cursorFound = true;
        // Under a node 5 the left side gets High 5 and the right side Low 5, so a second 5 passes
        // on the right and fails on the left. Bounds from higher ancestors are passed on
        // unchanged.
        if (p.Node->Left) pending.push_back({p.Node->Left, p.Low, p.Node->Value});
        if (p.Node->Right) pending.push_back({p.Node->Right, p.Node->Value, p.High});
    }
    return cursorFound;
}

int Height(const TBSTNode* Root) {
    struct Pending {
        const TBSTNode* Node;
        int Depth;
    };
    std::vector<Pending> pending;
    if (Root) pending.push_back({Root, 1});
    int height = 0;
    while (!pending.empty()) {
        const Pending p = pending.back();
        pending.pop_back();
        // The root counts as level 1, so inserting 1, 2, 3 in that order gives height 3.
        if (p.Depth > height) height = p.Depth;
        if (p.Node->Left) pending.push_back({p.Node->Left, p.Depth + 1});
        if (p.Node->Right) pending.push_back({p.Node->Right, p.Depth + 1});
    }
    return height;
}

}  // namespace trees
