// What the heap view's picture shows of the two lists' operations, step by
// step, laid out from real recordings: a record deleted leaves the row at the
// step that skips it and stays there as a ghost that says when it went; a new
// record stands apart until a link reaches it; labels stay clear and nothing
// moves that the step did not move.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "heapview/picture/layout.h"
#include "lists/cursor_list_steps.h"
#include "lists/sorted_list_steps.h"
#include "tests/support/picture_check.h"
#include "tests/support/recorded_operations.h"

namespace {

using heapview::BoxPlace;
using heapview::FieldShows;
using heapview::HeapBox;
using heapview::RecordId;
using testing_support::BoxOfId;
using testing_support::LaidOutStep;
using testing_support::LayOutSteps;
using testing_support::ReplayPtr;
using testing_support::StepOf;

namespace duo = lists::cursor_list_steps;
namespace sorted = lists::sorted_list_steps;

// The arrow from inside one rectangle to the edge of another.
const heapview::HeapArrow* ArrowBetween(const heapview::HeapPicture& picture, const heapview::HeapRect& from,
                                        const heapview::HeapRect& to) {
    for (const heapview::HeapArrow& arrow : picture.Arrows)
        if (from.Contains(arrow.X1, arrow.Y1) && to.Contains(arrow.X2, arrow.Y2)) return &arrow;
    return nullptr;
}

// Deleting a record from the middle of a row: at the step whose link skips
// it, it stands below its slot, the link from the record before to the one
// after passing straight over it; from the step that frees it on, it is a
// ghost there that names that step, and the pointer still holding it dangles.
TEST(ListPicture, ADeletedRecordLeavesTheRowWhereItIsSkippedAndStaysAsAGhost) {
    struct Case {
        const char* Name;
        std::function<ReplayPtr()> Record;
        const frame::StepMark* Skip;
        const frame::StepMark* Free;
        std::size_t Deleted;      // the record deleted, by its place in the row at the start
        std::string_view Holder;  // the local pointer left holding the freed record
    };
    const Case cases[] = {
        {"duolist",
         [] {
             testing_support::Duolist list({20, 30, 40}, 1);
             return list.Record([](lists::TDListNode*& c) { lists::DeleteAtCursor(c); });
         },
         &duo::DeletePrevNext, &duo::DeleteFree, 1, "D"},
        // The sorted list copies the successor's value in and frees the successor.
        {"sortlist",
         [] {
             testing_support::Sortlist list({20, 30, 40, 50}, 1);
             return list.Record([](lists::TSListNode*& h, lists::TSListNode*& c) { lists::DeleteAtCursor(h, c); });
         },
         &sorted::DeleteSkip, &sorted::DeleteFreeSuccessor, 2, "S"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const ReplayPtr replay = c.Record();
        ASSERT_NE(replay, nullptr);
        const std::vector<LaidOutStep> steps = LayOutSteps(replay);
        const std::size_t skip = StepOf(*replay, *c.Skip), freed = StepOf(*replay, *c.Free);
        const std::vector<heapview::HeapRecord>& row = steps[0].Snapshot.Records;
        const RecordId deleted = row[c.Deleted].Id;
        const HeapBox* slot = BoxOfId(steps[skip - 1], deleted);
        const HeapBox* out = BoxOfId(steps[skip], deleted);
        const HeapBox* before = BoxOfId(steps[skip], row[c.Deleted - 1].Id);
        const HeapBox* after = BoxOfId(steps[skip], row[c.Deleted + 1].Id);
        ASSERT_TRUE(slot && out && before && after);
        EXPECT_EQ(slot->Place, BoxPlace::InPlace);
        EXPECT_EQ(out->Place, BoxPlace::Out);
        EXPECT_EQ(out->Rect.X, slot->Rect.X);
        EXPECT_GT(out->Rect.Y, before->Rect.Bottom());
        // The skipping link runs straight through the empty slot, above the record.
        const heapview::HeapArrow* skipping = ArrowBetween(steps[skip].Picture, before->Rect, after->Rect);
        ASSERT_NE(skipping, nullptr);
        EXPECT_TRUE(skipping->Via.empty());
        EXPECT_EQ(skipping->Y1, skipping->Y2);
        EXPECT_LT(skipping->X1, out->Rect.X);
        EXPECT_GT(skipping->X2, out->Rect.Right());
        EXPECT_LT(skipping->Y1, out->Rect.Y);

        for (std::size_t i = skip; i < steps.size(); ++i) {
            SCOPED_TRACE(i);
            const HeapBox* box = BoxOfId(steps[i], deleted);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->Place, BoxPlace::Out);
            EXPECT_EQ(box->Freed, i >= freed);
        }
        const HeapBox* ghost = BoxOfId(steps[freed], deleted);
        EXPECT_EQ(ghost->Rect, out->Rect);
        EXPECT_EQ(ghost->FreedStep, static_cast<int>(freed) + 1);
        ASSERT_EQ(steps[freed].Picture.Notes.size(), 1u);
        EXPECT_EQ(steps[freed].Picture.Notes[0].Text, "uvolněn\nv kroku " + std::to_string(freed + 1));
        bool holderDangles = false;
        for (const heapview::HeapTag& tag : steps[freed].Picture.Tags)
            for (std::string_view line : tag.Lines)
                if (line == c.Holder) holderDangles = tag.Dangling && ghost->Rect.Contains(tag.Arrow.X2, tag.Arrow.Y2);
        EXPECT_TRUE(holderDangles);
    }
}

// A new record stands apart, right of the row, until the step whose link
// reaches it from the entry; then it takes its slot.
TEST(ListPicture, ANewRecordStandsApartUntilALinkReachesIt) {
    struct Case {
        const char* Name;
        std::function<ReplayPtr()> Record;
        const frame::StepMark* Linked;
    };
    const Case cases[] = {
        {"duolist, in the middle",
         [] {
             testing_support::Duolist list({10, 20, 30}, 1);
             return list.Record([](lists::TDListNode*& c) { lists::InsertBeforeCursor(c, 15); });
         },
         &duo::InsertPrevNext},
        // Nothing is before the cursor: the new record is reached once the cursor's Prev names it.
        {"duolist, at the front",
         [] {
             testing_support::Duolist list({10, 20}, 0);
             return list.Record([](lists::TDListNode*& c) { lists::InsertBeforeCursor(c, 5); });
         },
         &duo::InsertCursorPrev},
        {"sortlist, in the middle",
         [] {
             testing_support::Sortlist list({10, 50, 81}, 0);
             return list.Record([](lists::TSListNode*& h, lists::TSListNode*& c) { lists::InsertSorted(h, c, 27); });
         },
         &sorted::InsertLinkCurrent},
        {"sortlist, at the end",
         [] {
             testing_support::Sortlist list({10, 50}, 0);
             return list.Record([](lists::TSListNode*& h, lists::TSListNode*& c) { lists::InsertSorted(h, c, 90); });
         },
         &sorted::InsertAppend},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const ReplayPtr replay = c.Record();
        ASSERT_NE(replay, nullptr);
        const std::vector<LaidOutStep> steps = LayOutSteps(replay);
        const std::size_t linked = StepOf(*replay, *c.Linked);
        const RecordId added = replay->MarkedAt(1);  // the first step allocates it
        ASSERT_NE(added, heapview::kNilId);
        for (std::size_t i = 1; i < steps.size(); ++i) {
            SCOPED_TRACE(i);
            const HeapBox* box = BoxOfId(steps[i], added);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->Place, i < linked ? BoxPlace::Apart : BoxPlace::InPlace);
            if (i >= linked) continue;
            for (const HeapBox& other : steps[i].Picture.Boxes)
                if (&other != box) {
                    EXPECT_GT(box->Rect.X, other.Rect.Right());
                }
        }
        EXPECT_EQ(BoxOfId(steps[linked - 1], added)->Rect, BoxOfId(steps[1], added)->Rect);
    }
}

// Every step of the lists' operations: no label covered, nothing moved that
// the step did not move, and a nil link always a slash, once it is set.
TEST(ListPicture, EveryStepKeepsItsLabelsClearAndItsRecordsStill) {
    struct Case {
        const char* Name;
        std::function<ReplayPtr()> Record;
    };
    using testing_support::Duolist;
    using testing_support::Sortlist;
    const Case cases[] = {
        {"duolist delete first", [] { return Duolist({1, 2, 3}, 0).Record([](auto& c) { lists::DeleteAtCursor(c); }); }},
        {"duolist delete last", [] { return Duolist({1, 2, 3}, 2).Record([](auto& c) { lists::DeleteAtCursor(c); }); }},
        {"duolist delete only", [] { return Duolist({7}, 0).Record([](auto& c) { lists::DeleteAtCursor(c); }); }},
        {"duolist insert", [] { return Duolist({1, 2, 3, 4}, 2).Record([](auto& c) { lists::InsertBeforeCursor(c, 9); }); }},
        {"duolist move", [] { return Duolist({1, 2, 3}, 0).Record([](auto& c) { lists::MoveNext(c); }); }},
        {"duolist destroy",
         [] {
             return Duolist({1, 2, 3, 4, 5}, 2).Record(
                 [](auto& c) {
                     lists::FreeList(c);
                     c = nullptr;
                 },
                 true);
         }},
        {"sortlist delete head",
         [] { return Sortlist({1, 2, 3}, 0).Record([](auto& h, auto& c) { lists::DeleteAtCursor(h, c); }); }},
        {"sortlist delete last",
         [] { return Sortlist({1, 2, 3}, 2).Record([](auto& h, auto& c) { lists::DeleteAtCursor(h, c); }); }},
        {"sortlist insert first",
         [] { return Sortlist({5, 6}, 0).Record([](auto& h, auto& c) { lists::InsertSorted(h, c, 1); }); }},
        {"sortlist destroy",
         [] {
             return Sortlist({1, 2, 3, 4}, 0).Record(
                 [](auto& h, auto& c) {
                     lists::FreeList(h);
                     h = c = nullptr;
                 },
                 true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const ReplayPtr replay = c.Record();
        ASSERT_NE(replay, nullptr);
        testing_support::ExpectEveryStepClearAndSteady(replay);
        for (const LaidOutStep& step : LayOutSteps(replay))
            for (const HeapBox& box : step.Picture.Boxes) {
                if (box.Kind != heapview::BoxKind::Record || box.Empty) continue;
                const heapview::HeapRecord& record = step.Snapshot.Records[box.Index];
                for (std::size_t f = 0; f < box.Fields.size(); ++f)
                    if (!box.Fields[f].IsValue) {
                        const heapview::HeapLink& link = record.Links[box.Fields[f].Link];
                        const bool unset = (record.Unset & heapview::LinkField(box.Fields[f].Link)) != 0;
                        EXPECT_EQ(box.Fields[f].Shows == FieldShows::Nil, link.Target == heapview::kNilId && !unset);
                        EXPECT_EQ(box.Fields[f].Shows == FieldShows::Unknown, unset);
                    }
            }
    }
}

// A destroy keeps the row's shape: each record stays in its slot as it goes.
TEST(ListPicture, ADestroyedListKeepsItsShape) {
    const ReplayPtr replay = testing_support::Duolist({1, 2, 3, 4}, 1).Record(
        [](lists::TDListNode*& c) {
            lists::FreeList(c);
            c = nullptr;
        },
        true);
    ASSERT_NE(replay, nullptr);
    const std::vector<LaidOutStep> steps = LayOutSteps(replay);
    const LaidOutStep& last = steps.back();
    ASSERT_EQ(last.Picture.Notes.size(), 4u);
    for (const HeapBox& box : last.Picture.Boxes) {
        EXPECT_TRUE(box.Freed);
        EXPECT_EQ(box.Place, BoxPlace::InPlace);
        EXPECT_EQ(box.Rect, BoxOfId(steps[0], last.Snapshot.Records[box.Index].Id)->Rect);
    }
}

}  // namespace
