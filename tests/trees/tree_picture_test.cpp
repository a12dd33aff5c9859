// What the heap view's picture shows of the tree's operations, step by step,
// laid out from real recordings: a new node apart until its parent links it,
// a tree freed in place with its ghosts where its nodes were, the links of
// live nodes into ghosts dangling, and the work cells of a long destroy in
// one column; labels stay clear and nothing moves that the step did not move.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "heapview/picture/layout.h"
#include "tests/support/picture_check.h"
#include "tests/support/recorded_operations.h"
#include "trees/bst_steps.h"
#include "trees/free_tree_steps.h"

namespace {

using heapview::ArrowLook;
using heapview::BoxKind;
using heapview::BoxPlace;
using heapview::HeapBox;
using heapview::RecordId;
using testing_support::BoxOfId;
using testing_support::LaidOutStep;
using testing_support::LayOutSteps;
using testing_support::ReplayPtr;
using testing_support::StepOf;
using testing_support::Tree;

namespace steps = trees::bst_steps;

const std::vector<int> kSevenNodes{50, 30, 70, 20, 40, 60, 80};

// Until the step that links it, the new node stands apart: right of the whole
// tree, on none of its levels, the same whatever its place will be; from that
// step on it hangs under its parent.
TEST(TreePicture, ANewNodeStandsApartUntilItsParentLinksIt) {
    struct Case {
        int Value;
        const frame::StepMark* Linked;
    };
    std::vector<heapview::HeapRect> apart;
    for (const Case& c : {Case{45, &steps::InsertAsRight}, Case{5, &steps::InsertAsLeft}, Case{55, &steps::InsertAsLeft}}) {
        SCOPED_TRACE(c.Value);
        const ReplayPtr replay = Tree(kSevenNodes).Insert(c.Value);
        ASSERT_NE(replay, nullptr);
        const std::vector<LaidOutStep> laid = LayOutSteps(replay);
        const std::size_t linked = StepOf(*replay, *c.Linked);
        const RecordId added = replay->MarkedAt(1);
        for (std::size_t i = 1; i < laid.size(); ++i) {
            SCOPED_TRACE(i);
            const HeapBox* n = BoxOfId(laid[i], added);
            ASSERT_NE(n, nullptr);
            EXPECT_EQ(n->Place, i < linked ? BoxPlace::Apart : BoxPlace::InPlace);
            if (i >= linked) continue;
            for (const HeapBox& box : laid[i].Picture.Boxes) {
                if (&box == n) continue;
                EXPECT_GT(n->Rect.X, box.Rect.Right());
                if (box.Rect.Y != n->Rect.Y) continue;
                ADD_FAILURE() << "on the level of " << heapview::IdText(laid[i].Snapshot.Records[box.Index].Id);
            }
            apart.push_back(n->Rect);
        }
        // Linked: under its parent, the parent's link ending on its top.
        const heapview::HeapRecord* parent = nullptr;
        for (const heapview::HeapRecord& record : laid[linked].Snapshot.Records)
            if (heapview::LinkTarget(record, "Left") == added || heapview::LinkTarget(record, "Right") == added) parent = &record;
        ASSERT_NE(parent, nullptr);
        const HeapBox* n = BoxOfId(laid[linked], added);
        const HeapBox* above = BoxOfId(laid[linked], parent->Id);
        EXPECT_GT(n->Rect.Y, above->Rect.Bottom());
        bool hangs = false;
        for (const heapview::HeapArrow& arrow : laid[linked].Picture.Arrows)
            hangs |= above->Rect.Contains(arrow.X1, arrow.Y1) && arrow.X2 == n->Rect.CentreX() && arrow.Y2 == n->Rect.Y;
        EXPECT_TRUE(hangs);
    }
    // Wherever it went, it waited in the same place.
    for (const heapview::HeapRect& rect : apart) EXPECT_EQ(rect, apart.front());
}

// Freed by recursion, by a stack or by a queue of cells: the nodes stay where
// they were as they go, each ghost saying in which step it went. Recursion
// frees children first: a live node's link to a freed child dangles until
// its own turn.
TEST(TreePicture, ATreeIsFreedInPlace) {
    for (const trees::FreeStrategy* strategy : {&trees::FreeByRecursion, &trees::FreeByStack, &trees::FreeByQueue}) {
        SCOPED_TRACE(strategy->Name);
        const ReplayPtr replay = Tree(kSevenNodes).Destroy(*strategy);
        ASSERT_NE(replay, nullptr);
        testing_support::ExpectEveryStepClearAndSteady(replay);
        const std::vector<LaidOutStep> laid = LayOutSteps(replay);
        bool danglingLink = false;
        for (const LaidOutStep& step : laid) {
            for (const HeapBox& box : step.Picture.Boxes) {
                if (box.Kind != BoxKind::Record) continue;
                EXPECT_EQ(box.Place, BoxPlace::InPlace);
                EXPECT_EQ(box.Rect, BoxOfId(laid[0], step.Snapshot.Records[box.Index].Id)->Rect);
            }
            for (const heapview::HeapArrow& arrow : step.Picture.Arrows) danglingLink |= arrow.Look == ArrowLook::Dangling;
        }
        EXPECT_EQ(danglingLink, strategy == &trees::FreeByRecursion);
        const LaidOutStep& last = laid.back();
        EXPECT_EQ(last.Picture.Notes.size(), kSevenNodes.size());
        for (const HeapBox& box : last.Picture.Boxes) EXPECT_GT(box.FreedStep, 0);
    }
}

// A work cell taken and freed stays as a ghost beside its line while C still
// holds it, saying when it went, and C's tag dangles at it, as a freed node's
// pointers do.
TEST(TreePicture, AFreedWorkCellStaysAGhostThatCDanglesAt) {
    struct Case {
        const trees::FreeStrategy* Strategy;
        const frame::StepMark* Take;
    };
    for (const Case& c : {Case{&trees::FreeByStack, &trees::free_tree_steps::StackTake},
                          Case{&trees::FreeByQueue, &trees::free_tree_steps::QueueTake}}) {
        SCOPED_TRACE(c.Strategy->Name);
        const ReplayPtr replay = Tree(kSevenNodes).Destroy(*c.Strategy);
        ASSERT_NE(replay, nullptr);
        const std::vector<LaidOutStep> laid = LayOutSteps(replay);
        int takes = 0;
        for (std::size_t i = 0; i < laid.size(); ++i) {
            if (replay->MarkAt(i) != c.Take) continue;
            SCOPED_TRACE(i);
            ++takes;
            const heapview::HeapPicture& picture = laid[i].Picture;
            const auto held = std::find_if(laid[i].Snapshot.Pointers.begin(), laid[i].Snapshot.Pointers.end(),
                                           [](const heapview::HeapPointer& p) { return p.Name == "C"; });
            ASSERT_NE(held, laid[i].Snapshot.Pointers.end());
            const auto ghost = std::find_if(picture.Boxes.begin(), picture.Boxes.end(), [&](const HeapBox& box) {
                return box.Kind == BoxKind::Work && box.Freed && box.Id == held->Target;
            });
            ASSERT_NE(ghost, picture.Boxes.end()) << "C points at empty space";
            EXPECT_TRUE(ghost->Marked);
            const auto tag = std::find_if(picture.Tags.begin(), picture.Tags.end(), [](const heapview::HeapTag& t) {
                return std::find(t.Lines.begin(), t.Lines.end(), "C") != t.Lines.end();
            });
            ASSERT_NE(tag, picture.Tags.end());
            EXPECT_TRUE(tag->Dangling);
            EXPECT_FALSE(tag->Arrow.Cross);
            const heapview::HeapRect near{ghost->Rect.X - 1, ghost->Rect.Y - 1, ghost->Rect.Width + 2, ghost->Rect.Height + 2};
            EXPECT_TRUE(near.Contains(tag->Arrow.X2, tag->Arrow.Y2));
            const std::string note = "uvolněn\nv kroku " + std::to_string(i + 1);
            EXPECT_TRUE(std::any_of(picture.Notes.begin(), picture.Notes.end(),
                                    [&](const heapview::HeapCaption& n) { return n.Text == note; }));
            EXPECT_TRUE(testing_support::LabelsClear(picture));
        }
        EXPECT_EQ(takes, static_cast<int>(kSevenNodes.size()));
    }
}

// A stack of twelve cells and more stays one column, top first, under its
// heading, its links running down it.
TEST(TreePicture, ALongStackOfCellsStaysOneColumn) {
    // A right spine whose every node has a left child: each left child waits
    // in a cell while the spine goes on.
    std::vector<int> values;
    for (int v = 5; v <= 75; v += 5) {
        values.push_back(v);
        values.push_back(v - 2);
    }
    const ReplayPtr replay = Tree(values).Destroy(trees::FreeByStack);
    ASSERT_NE(replay, nullptr);
    std::size_t most = 0;
    for (std::size_t i = 0; i < replay->Size(); ++i)
        if (replay->WorkInUse(i) > replay->WorkInUse(most)) most = i;
    ASSERT_GE(replay->WorkInUse(most), 12);
    const heapview::HeapSnapshot snapshot = heapview::ViewOf(replay, most).Shown;
    const heapview::HeapPicture picture = heapview::LayOutHeap(snapshot, {}, heapview::SceneOf(*replay));
    std::vector<const HeapBox*> cells;
    for (const HeapBox& box : picture.Boxes)
        if (box.Kind == BoxKind::Work && !box.Freed) cells.push_back(&box);
    ASSERT_EQ(cells.size(), static_cast<std::size_t>(replay->WorkInUse(most)));
    ASSERT_EQ(picture.Captions.size(), 1u);
    const heapview::HeapRect& heading = picture.Captions[0].Rect;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        EXPECT_EQ(cells[k]->Rect.X, cells[0]->Rect.X);
        EXPECT_GE(cells[k]->Rect.Y, heading.Bottom());
        if (k > 0) {
            EXPECT_GT(cells[k]->Rect.Y, cells[k - 1]->Rect.Bottom());
        }
    }
    EXPECT_TRUE(testing_support::LabelsClear(picture));
}

ReplayPtr MovedLeft() {
    Tree tree(kSevenNodes);
    return tree.Record([&] { trees::MoveLeft(tree.Current); });
}

// Every step of inserts and moves: labels clear, nothing moved that the step
// did not move.
TEST(TreePicture, EveryStepOfAnInsertOrAMoveKeepsItsLabelsClear) {
    const std::vector<ReplayPtr> replays{
        Tree({}).Insert(50),
        Tree(kSevenNodes).Insert(55),
        MovedLeft(),
        Tree({10, 20, 30, 40, 50, 60}).Insert(70),
    };
    for (const ReplayPtr& replay : replays) {
        ASSERT_NE(replay, nullptr);
        SCOPED_TRACE(replay->Operation + " of " + std::to_string(replay->Size()) + " steps");
        testing_support::ExpectEveryStepClearAndSteady(replay);
    }
}

}  // namespace
