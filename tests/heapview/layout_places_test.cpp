// Where a record stands at a step of a replay: in place where the links of
// the step put it, apart while nothing links it yet, beside its slot once
// unlinked, and as a ghost once freed, with the pointers that dangle.
#include <gtest/gtest.h>

#include "tests/heapview/hand_made_snapshots.h"

namespace {

using namespace layout_test;

// Where a record stands follows the links of the step: reached from the
// entry it is in place; not reached, it is apart if the operation allocated
// it and out beside its slot if not; a destroy moves nothing.
TEST(HeapLayout, ARecordStandsWhereTheLinksOfTheStepPutIt) {
    struct Case {
        const char* Name;
        HeapSnapshot Snapshot;
        RecordId FirstAllocated;
        std::vector<std::pair<RecordId, BoxPlace>> Places;
    };
    // 10 -> 20 -> 30, and 40 allocated by the operation, linked from nothing.
    HeapSnapshot added = SinglyLinkedRow({10, 20, 40, 30});
    Link(added, 20, "Next", 30);
    Link(added, 40, "Next", 30);
    // 10 -> 20 -> 40 with 30 skipped over.
    HeapSnapshot skipped = SinglyLinkedRow({10, 20, 30, 40});
    Link(skipped, 20, "Next", 40);
    // The same, freed: a ghost stays out.
    HeapSnapshot freed = skipped;
    RecordOf(freed, 30).State = heapview::RecordState::Freed;
    // A destroy half way: the head's record freed, the rest still linked.
    HeapSnapshot destroyed = SinglyLinkedRow({10, 20, 30});
    for (heapview::HeapRecord& record : destroyed.Records) record.Number = static_cast<int>(record.Id / 10);
    RecordOf(destroyed, 10).State = heapview::RecordState::Freed;
    destroyed.Pointers = {{"Head", kNilId, false, false, true}};
    // A doubly linked row rewired one link at a time: 2.Next already points
    // at the new record 9, whose Next is still nil; the cursor 3 and the
    // rest are still reached from it.
    HeapSnapshot rewired = DoublyLinkedRow(4, 3);
    AddRecord(rewired, 9, {{"Prev", kNilId}, {"Next", kNilId}});
    std::rotate(rewired.Records.begin() + 2, rewired.Records.end() - 1, rewired.Records.end());
    Link(rewired, 2, "Next", 9);
    // Deleting 2 from 1 <-> 2 <-> 3, the cursor still on 2: 1.Next skips it.
    HeapSnapshot unlinked = DoublyLinkedRow(3, 2);
    Link(unlinked, 1, "Next", 3);

    const Case cases[] = {
        {"allocated, not linked", added, 40, {{10, BoxPlace::InPlace}, {40, BoxPlace::Apart}, {30, BoxPlace::InPlace}}},
        {"skipped over", skipped, 50, {{30, BoxPlace::Out}, {40, BoxPlace::InPlace}}},
        {"skipped over and freed", freed, 50, {{30, BoxPlace::Out}}},
        {"destroyed in place", destroyed, 50, {{10, BoxPlace::InPlace}, {30, BoxPlace::InPlace}}},
        {"rewired one link at a time", rewired, 9,
         {{9, BoxPlace::InPlace}, {3, BoxPlace::InPlace}, {4, BoxPlace::InPlace}}},
        {"unlinked under the cursor", unlinked, 9, {{2, BoxPlace::Out}, {3, BoxPlace::InPlace}}},
        {"newest taken for allocated when not known", added, kNilId, {{40, BoxPlace::Apart}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const HeapPicture picture = heapview::LayOutHeap(c.Snapshot, {}, Allocating(c.FirstAllocated));
        for (const auto& [id, place] : c.Places) EXPECT_EQ(BoxOf(c.Snapshot, picture, id).Place, place) << id;
        EXPECT_TRUE(LabelsClear(picture));
    }
}

// A record apart stands right of the structure and below its line, the same
// wherever it will be linked; the records in place take no slot for it.
TEST(HeapLayout, ARecordApartGivesNothingAway) {
    std::vector<HeapRect> apart;
    std::vector<HeapRect> thirty;
    // 40 is to go between 20 and 30, or after 30: the snapshot orders it so.
    for (const bool between : {true, false}) {
        SCOPED_TRACE(between);
        HeapSnapshot s = between ? SinglyLinkedRow({10, 20, 40, 30}) : SinglyLinkedRow({10, 20, 30, 40});
        if (between) {
            Link(s, 20, "Next", 30);
        } else {
            Link(s, 30, "Next", kNilId);
        }
        s.Pointers.push_back({"N", 40, false, true});
        const HeapPicture picture = heapview::LayOutHeap(s, {}, Allocating(40));
        const HeapBox& n = BoxOf(s, picture, 40);
        ASSERT_EQ(n.Place, BoxPlace::Apart);
        for (const HeapBox& box : picture.Boxes) {
            if (&box == &n) continue;
            EXPECT_GT(n.Rect.X, box.Rect.Right());
            EXPECT_GT(n.Rect.Y, box.Rect.Bottom());
        }
        apart.push_back(n.Rect);
        thirty.push_back(BoxOf(s, picture, 30).Rect);
        ASSERT_EQ(picture.Captions.size(), 1u);
        EXPECT_EQ(picture.Captions[0].Text, "mimo strukturu");
        EXPECT_TRUE(LabelsClear(picture));
    }
    EXPECT_EQ(apart[0], apart[1]);
    EXPECT_EQ(thirty[0], thirty[1]);
}

// A record skipped over leaves its slot for the band below it, and the link
// that skips it runs straight through the slot, above it.
TEST(HeapLayout, ARecordUnlinkedStandsBelowItsSlotAndTheLinkPassesAboveIt) {
    HeapSnapshot s = DoublyLinkedRow(3, 2);
    const HeapPicture before = heapview::LayOutHeap(s, {}, Allocating(9));
    Link(s, 1, "Next", 3);
    const HeapPicture after = heapview::LayOutHeap(s, {}, Allocating(9));
    const HeapBox &out = BoxOf(s, after, 2), &slot = BoxOf(s, before, 2);
    const HeapBox &first = BoxOf(s, after, 1), &last = BoxOf(s, after, 3);
    EXPECT_EQ(out.Place, BoxPlace::Out);
    EXPECT_EQ(out.Rect.X, slot.Rect.X);
    EXPECT_GT(out.Rect.Y, first.Rect.Bottom());
    EXPECT_EQ(first.Rect, BoxOf(s, before, 1).Rect);
    EXPECT_EQ(last.Rect, BoxOf(s, before, 3).Rect);
    const HeapArrow* skip = ArrowBetween(after, first.Fields[2].Rect, last.Rect);
    ASSERT_NE(skip, nullptr);
    EXPECT_TRUE(skip->Via.empty());
    EXPECT_LT(skip->Y1, out.Rect.Y);
    // Its own links still lead back into the row.
    EXPECT_NE(ArrowBetween(after, out.Fields[0].Rect, first.Rect), nullptr);
    EXPECT_NE(ArrowBetween(after, out.Fields[2].Rect, last.Rect), nullptr);
    EXPECT_TRUE(LabelsClear(after));
}

// What a freed record and a pointer to freed memory look like: the ghost
// says when it went, its links are faint, a live record's link to it and a
// pointer at it dangle, and so does a pointer or link holding an address
// freed before, ending in a cross.
TEST(HeapLayout, GhostsAndDanglingPointers) {
    HeapSnapshot s = SinglyLinkedRow({10, 20, 30});
    RecordOf(s, 20).State = heapview::RecordState::Freed;
    RecordOf(s, 20).FreedStep = 3;
    Link(s, 30, "Next", kDanglingId);
    s.Pointers.push_back({"S", 20, false, true});
    s.Pointers.push_back({"Rear", kDanglingId, false, false});
    const HeapPicture picture = heapview::LayOutHeap(s, {}, Allocating(99));
    const HeapBox &head = BoxOf(s, picture, 10), &ghost = BoxOf(s, picture, 20), &last = BoxOf(s, picture, 30);
    EXPECT_TRUE(ghost.Freed);
    EXPECT_EQ(ghost.FreedStep, 3);

    const HeapArrow* intoGhost = ArrowBetween(picture, head.Fields[1].Rect, ghost.Rect);
    ASSERT_NE(intoGhost, nullptr);
    EXPECT_EQ(intoGhost->Look, ArrowLook::Dangling);
    const HeapArrow* ofGhost = ArrowBetween(picture, ghost.Fields[1].Rect, last.Rect);
    ASSERT_NE(ofGhost, nullptr);
    EXPECT_EQ(ofGhost->Look, ArrowLook::OfGhost);
    EXPECT_EQ(last.Fields[1].Shows, FieldShows::Dangling);
    const auto stub = std::find_if(picture.Arrows.begin(), picture.Arrows.end(), [&](const HeapArrow& a) {
        return last.Fields[1].Rect.Contains(a.X1, a.Y1) && a.Cross;
    });
    ASSERT_NE(stub, picture.Arrows.end());
    EXPECT_EQ(stub->Look, ArrowLook::Dangling);

    ASSERT_EQ(picture.Notes.size(), 1u);
    EXPECT_EQ(picture.Notes[0].Text, "uvolněn\nv kroku 3");
    const heapview::HeapRect& note = picture.Notes[0].Rect;
    const bool near = note.Y - ghost.Rect.Bottom() < 30 && ghost.Rect.Y - note.Bottom() < 30 &&
                      note.X - ghost.Rect.Right() < 30 && ghost.Rect.X - note.Right() < 30;
    EXPECT_TRUE(near);

    ASSERT_EQ(picture.Tags.size(), 3u);
    for (const heapview::HeapTag& tag : picture.Tags) {
        SCOPED_TRACE(std::string(tag.Lines.front()));
        const bool dangles = tag.Lines.front() != "Head";
        EXPECT_EQ(tag.Dangling, dangles);
        EXPECT_EQ(tag.Arrow.Look, dangles ? ArrowLook::Dangling : ArrowLook::Pointer);
        if (tag.Lines.front() == "S") {
            EXPECT_TRUE(ghost.Rect.Contains(tag.Arrow.X2, tag.Arrow.Y2));
        }
        // An address of nothing drawn: the tag below the structure, its arrow ending in a cross.
        if (tag.Lines.front() == "Rear") {
            EXPECT_TRUE(tag.Arrow.Cross);
            EXPECT_GT(tag.Rect.Y, last.Rect.Bottom());
        }
    }
    EXPECT_TRUE(LabelsClear(picture));
}

}  // namespace
