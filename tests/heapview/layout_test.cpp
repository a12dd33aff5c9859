// Where the heap view puts boxes, fields, arrows and pointer tags, checked on
// hand-made snapshots without drawing anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "heapview/layout.h"
#include "heapview/texts.h"
#include "tests/support/picture_check.h"

namespace {

using heapview::ArrowLook;
using heapview::BoxPlace;
using heapview::FieldShows;
using heapview::HeapArrow;
using heapview::HeapBox;
using heapview::HeapPicture;
using heapview::HeapRect;
using heapview::HeapShape;
using heapview::HeapSnapshot;
using heapview::kDanglingId;
using heapview::kNilId;
using heapview::RecordId;
using testing_support::LabelsClear;

using Links = std::initializer_list<std::pair<std::string_view, RecordId>>;

void AddRecord(HeapSnapshot& s, RecordId id, Links links, int level = 0) {
    heapview::HeapRecord& record = s.Records.emplace_back();
    record.Type = "TRec";
    record.Id = id;
    record.Value = static_cast<std::int32_t>(id);
    record.Level = level;
    for (const auto& [name, target] : links) record.Links[record.LinkCount++] = {name, target};
    // The value between two links (Prev, value, Next; Left, value, Right),
    // else first, as the structures' readers give it.
    record.ValueAt = static_cast<std::uint8_t>(record.LinkCount / 2);
}

// The node type as a shape declares it: the links it is walked along.
void DeclareNodes(HeapSnapshot& s, std::array<std::string_view, 2> forward, std::string_view backward = {}) {
    heapview::RecordType type;
    type.Name = "TRec";
    type.Role = heapview::RecordRole::Node;
    type.Node = {forward, backward};
    s.Types.push_back(type);
}

// A doubly linked row of ids 1..n reached from its cursor, the cursor on `cursor`.
HeapSnapshot DoublyLinkedRow(RecordId n, RecordId cursor) {
    HeapSnapshot s;
    DeclareNodes(s, {"Next"}, "Prev");
    for (RecordId id = 1; id <= n; ++id) AddRecord(s, id, {{"Prev", id == 1 ? kNilId : id - 1}, {"Next", id == n ? kNilId : id + 1}});
    s.Pointers.push_back({"Current", cursor, true, false, true});
    return s;
}

// A singly linked row of the ids in order, reached from Head.
HeapSnapshot SinglyLinkedRow(std::initializer_list<RecordId> ids) {
    HeapSnapshot s;
    DeclareNodes(s, {"Next"});
    const std::vector<RecordId> order(ids);
    for (std::size_t i = 0; i < order.size(); ++i) AddRecord(s, order[i], {{"Next", i + 1 < order.size() ? order[i + 1] : kNilId}});
    s.Pointers.push_back({"Head", order.empty() ? kNilId : order.front(), false, false, true});
    return s;
}

// The record's id, set where it is linked from.
void Link(HeapSnapshot& s, RecordId from, std::string_view name, RecordId to) {
    for (heapview::HeapRecord& record : s.Records)
        if (record.Id == from)
            for (std::size_t l = 0; l < record.LinkCount; ++l)
                if (record.Links[l].Name == name) record.Links[l].Target = to;
}

heapview::HeapRecord& RecordOf(HeapSnapshot& s, RecordId id) {
    return *std::find_if(s.Records.begin(), s.Records.end(), [&](const heapview::HeapRecord& r) { return r.Id == id; });
}

const HeapBox& BoxOf(const HeapSnapshot& s, const HeapPicture& picture, RecordId id) {
    for (std::size_t i = 0; i < s.Records.size(); ++i)
        if (s.Records[i].Id == id) return *picture.BoxOf(i);
    ADD_FAILURE() << "no record " << id;
    return picture.Boxes.front();
}

// The field of a box by what it shows first, in declaration order.
std::vector<FieldShows> FieldsShown(const HeapBox& box) {
    std::vector<FieldShows> shown;
    for (std::size_t f = 0; f < box.FieldCount; ++f) shown.push_back(box.Fields[f].Shows);
    return shown;
}

// The arrow that starts inside `from` and ends on the edge of `to`, if any.
const HeapArrow* ArrowBetween(const HeapPicture& picture, const HeapRect& from, const HeapRect& to) {
    for (const HeapArrow& arrow : picture.Arrows)
        if (from.Contains(arrow.X1, arrow.Y1) && to.Contains(arrow.X2, arrow.Y2) && !from.Contains(arrow.X2, arrow.Y2))
            return &arrow;
    return nullptr;
}

// A scene whose operation allocated the records from `first` on.
heapview::HeapScene Allocating(RecordId first) {
    heapview::HeapScene scene;
    scene.FirstAllocated = first;
    return scene;
}

heapview::HeapScene Wrapping(std::size_t perLine) {
    heapview::HeapScene scene;
    scene.PerLine = perLine;
    return scene;
}

std::vector<RecordId> DrawnIds(const HeapSnapshot& s, const HeapPicture& picture) {
    std::vector<RecordId> ids;
    for (const HeapBox& box : picture.Boxes) ids.push_back(box.Record == heapview::kGapBox ? 0 : s.Records[box.Record].Id);
    return ids;
}

TEST(HeapLayout, ARowOfDoublyLinkedRecordsShowsEachFieldAndTwoArrowsBetweenNeighbours) {
    const HeapSnapshot s = DoublyLinkedRow(3, 2);
    const HeapPicture picture = heapview::LayOutHeap(s);
    ASSERT_EQ(picture.Boxes.size(), 3u);
    const HeapBox &a = picture.Boxes[0], &b = picture.Boxes[1], &c = picture.Boxes[2];
    EXPECT_EQ(b.Rect.Y, a.Rect.Y);
    EXPECT_GT(b.Rect.X, a.Rect.Right());

    // Prev, the value, Next, left to right, filling the box; nil is a slash.
    EXPECT_EQ(FieldsShown(a), (std::vector<FieldShows>{FieldShows::Nil, FieldShows::Value, FieldShows::Arrow}));
    EXPECT_EQ(FieldsShown(b), (std::vector<FieldShows>{FieldShows::Arrow, FieldShows::Value, FieldShows::Arrow}));
    EXPECT_EQ(FieldsShown(c), (std::vector<FieldShows>{FieldShows::Arrow, FieldShows::Value, FieldShows::Nil}));
    EXPECT_EQ(a.Fields[0].Rect.X, a.Rect.X);
    EXPECT_EQ(a.Fields[1].Rect.X, a.Fields[0].Rect.Right());
    EXPECT_EQ(a.Fields[2].Rect.Right(), a.Rect.Right());

    // Next leaves its field to the right and ends on the next box; Prev
    // leaves its field to the left and ends on the box before, lower down:
    // two arrows a reader tells apart.
    ASSERT_EQ(picture.Arrows.size(), 4u);
    const HeapArrow* next = ArrowBetween(picture, a.Fields[2].Rect, b.Rect);
    const HeapArrow* prev = ArrowBetween(picture, b.Fields[0].Rect, a.Rect);
    ASSERT_NE(next, nullptr);
    ASSERT_NE(prev, nullptr);
    EXPECT_EQ(next->X2, b.Rect.X);
    EXPECT_EQ(prev->X2, a.Rect.Right());
    for (const HeapArrow* arrow : {next, prev}) {
        EXPECT_EQ(arrow->Y1, arrow->Y2);
        EXPECT_TRUE(arrow->Via.empty());
    }
    EXPECT_GE(prev->Y1 - next->Y1, 8);

    EXPECT_TRUE(b.Cursor);
    EXPECT_EQ(picture.CursorBox(), &b);
    // The cursor's tag stands above its box, its arrow ending on the box.
    ASSERT_EQ(picture.Tags.size(), 1u);
    const heapview::HeapTag& tag = picture.Tags[0];
    EXPECT_EQ(tag.Lines, (std::vector<std::string_view>{"Current"}));
    EXPECT_LE(tag.Rect.Bottom(), b.Rect.Y);
    EXPECT_EQ(tag.Arrow.Y2, b.Rect.Y);
    EXPECT_TRUE(b.Rect.Contains(tag.Arrow.X2, tag.Arrow.Y2));
    EXPECT_TRUE(LabelsClear(picture));
}

TEST(HeapLayout, LongRowKeepsTheEndsAndTheCursorAndCountsWhatItLeavesOut) {
    const HeapSnapshot s = DoublyLinkedRow(1000, 500);
    const HeapPicture picture = heapview::LayOutHeap(s);
    EXPECT_EQ(DrawnIds(s, picture),
              (std::vector<RecordId>{1, 2, 3, 0, 497, 498, 499, 500, 501, 502, 503, 0, 998, 999, 1000}));
    EXPECT_EQ(picture.Boxes[3].Skipped, 493u);
    EXPECT_EQ(picture.Boxes[11].Skipped, 494u);
    EXPECT_EQ(heapview::GapText(493), "vynecháno 493");
    EXPECT_TRUE(picture.CursorBox() && s.Records[picture.CursorBox()->Record].Id == 500);

    // Links into a left-out run end on its gap box, and the run links on
    // from it to the next box.
    const HeapRect three = picture.Boxes[2].Rect, gap = picture.Boxes[3].Rect, after = picture.Boxes[4].Rect;
    EXPECT_NE(ArrowBetween(picture, three, gap), nullptr);
    EXPECT_NE(ArrowBetween(picture, gap, after), nullptr);
    EXPECT_NE(ArrowBetween(picture, after, gap), nullptr);
    EXPECT_LT(picture.Width, 2500);
}

TEST(HeapLayout, ShortRowsAndEveryPointerTargetAreDrawnWhole) {
    struct Case {
        const char* Name;
        RecordId Length;
        std::vector<std::pair<std::string_view, RecordId>> Pointers;
        std::size_t Boxes;
    };
    const Case cases[] = {
        {"at the limit", 40, {{"Current", 20}}, 40},
        {"empty", 0, {{"Current", kNilId}}, 0},
        {"head and cursor apart", 200, {{"Head", 1}, {"Current", 100}}, 4 + 1 + 7 + 1 + 3},
        {"cursor at the end", 200, {{"Current", 200}}, 3 + 1 + 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        HeapSnapshot s = DoublyLinkedRow(c.Length, kNilId);
        s.Pointers.clear();
        for (const auto& [name, target] : c.Pointers) s.Pointers.push_back({name, target, name == "Current", false, true});
        const HeapPicture picture = heapview::LayOutHeap(s);
        EXPECT_EQ(picture.Boxes.size(), c.Boxes);
        std::size_t records = 0;
        for (const HeapBox& box : picture.Boxes) records += box.Record == heapview::kGapBox ? box.Skipped : 1;
        EXPECT_EQ(records, c.Length);
        const std::vector<RecordId> drawn = DrawnIds(s, picture);
        for (const auto& [name, target] : c.Pointers)
            if (target != kNilId) {
                EXPECT_NE(std::find(drawn.begin(), drawn.end(), target), drawn.end()) << name;
            }
    }
}

TEST(HeapLayout, AColumnRunsDownWithTagsOnTheLeft) {
    HeapSnapshot s = SinglyLinkedRow({3, 2, 1});
    s.Shape = HeapShape::Column;
    s.Pointers = {{"Top", 3, false, false, true}};
    const HeapPicture picture = heapview::LayOutHeap(s);
    ASSERT_EQ(picture.Boxes.size(), 3u);
    const HeapBox &top = picture.Boxes[0], &second = picture.Boxes[1];
    EXPECT_EQ(second.Rect.X, top.Rect.X);
    EXPECT_GT(second.Rect.Y, top.Rect.Bottom());
    // The value, then Next, which runs straight down from its field.
    EXPECT_EQ(FieldsShown(top), (std::vector<FieldShows>{FieldShows::Value, FieldShows::Arrow}));
    EXPECT_EQ(FieldsShown(picture.Boxes[2]), (std::vector<FieldShows>{FieldShows::Value, FieldShows::Nil}));
    const HeapArrow* next = ArrowBetween(picture, top.Fields[1].Rect, second.Rect);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->X1, next->X2);
    EXPECT_EQ(next->Y2, second.Rect.Y);
    EXPECT_EQ(picture.CursorBox(), nullptr);  // a stack has no cursor
    ASSERT_EQ(picture.Tags.size(), 1u);
    EXPECT_LE(picture.Tags[0].Rect.Right(), top.Rect.X);
    EXPECT_GE(picture.Tags[0].Rect.X, 0);
}

// 50 with children 30 and 70, 30 with children 20 and 40, given in order.
HeapSnapshot FiveNodeTree() {
    HeapSnapshot s;
    s.Shape = HeapShape::Tree;
    DeclareNodes(s, {"Left", "Right"});
    AddRecord(s, 20, {{"Left", 0}, {"Right", 0}}, 2);
    AddRecord(s, 30, {{"Left", 20}, {"Right", 40}}, 1);
    AddRecord(s, 40, {{"Left", 0}, {"Right", 0}}, 2);
    AddRecord(s, 50, {{"Left", 30}, {"Right", 70}}, 0);
    AddRecord(s, 70, {{"Left", 0}, {"Right", 0}}, 1);
    s.Pointers = {{"Root", 50, false, false, true}, {"Current", 30, true}};
    return s;
}

TEST(HeapLayout, ATreeStandsInOrderOneLevelABand) {
    HeapSnapshot s = FiveNodeTree();
    const int numbers[] = {5, 3, 4, 1, 2};  // a free order
    for (std::size_t i = 0; i < 5; ++i) s.Records[i].Number = numbers[i];
    const HeapPicture picture = heapview::LayOutHeap(s);
    ASSERT_EQ(picture.Boxes.size(), 5u);
    // In order left to right, each level a band below the one above.
    for (std::size_t i = 1; i < 5; ++i) EXPECT_GT(picture.Boxes[i].Rect.X, picture.Boxes[i - 1].Rect.X);
    EXPECT_LT(picture.Boxes[3].Rect.Y, picture.Boxes[1].Rect.Y);  // the root on top
    EXPECT_EQ(picture.Boxes[1].Rect.Y, picture.Boxes[4].Rect.Y);
    EXPECT_GT(picture.Boxes[0].Rect.Y, picture.Boxes[1].Rect.Bottom());
    // Records on one level never overlap.
    EXPECT_GT(picture.Boxes[2].Rect.X, picture.Boxes[0].Rect.Right());

    // Left, value, Right; each child hangs from its field by the top of its box.
    const HeapBox &root = picture.Boxes[3], &left = picture.Boxes[1], &right = picture.Boxes[4];
    EXPECT_EQ(FieldsShown(picture.Boxes[0]), (std::vector<FieldShows>{FieldShows::Nil, FieldShows::Value, FieldShows::Nil}));
    ASSERT_EQ(picture.Arrows.size(), 4u);
    const HeapArrow* toLeft = ArrowBetween(picture, root.Fields[0].Rect, left.Rect);
    const HeapArrow* toRight = ArrowBetween(picture, root.Fields[2].Rect, right.Rect);
    ASSERT_NE(toLeft, nullptr);
    ASSERT_NE(toRight, nullptr);
    EXPECT_EQ((heapview::HeapPoint{toLeft->X2, toLeft->Y2}), (heapview::HeapPoint{left.Rect.CentreX(), left.Rect.Y}));
    EXPECT_EQ(toRight->Y2, right.Rect.Y);
    EXPECT_TRUE(left.Cursor);
    EXPECT_EQ(root.Number, 1);
    EXPECT_EQ(picture.Boxes[0].Number, 5);
    ASSERT_EQ(picture.Tags.size(), 2u);
    EXPECT_TRUE(LabelsClear(picture));
}

// Given the area it is shown in, a long row wraps into lines so that it fits
// at a larger scale; links to the next line turn along the gap between lines.
TEST(HeapLayout, ARowWrapsToFitItsAreaAndItsArrowsTurnBetweenLines) {
    const HeapSnapshot s = DoublyLinkedRow(30, 1);
    const HeapPicture oneLine = heapview::LayOutHeap(s);
    heapview::HeapLayoutLimits limits;
    limits.AreaWidth = 860;
    limits.AreaHeight = 330;
    const HeapPicture wrapped = heapview::LayOutHeap(s, limits);
    ASSERT_EQ(wrapped.Boxes.size(), 30u);
    const double before = heapview::FitScale(oneLine, 860, 330), after = heapview::FitScale(wrapped, 860, 330);
    EXPECT_GT(after, 2 * before);
    EXPECT_GE(after, 0.45) << "30 records must stay readable";

    // Reading order stays: left to right, then the next line below.
    int lines = 1;
    for (std::size_t i = 1; i < wrapped.Boxes.size(); ++i) {
        const HeapRect& a = wrapped.Boxes[i - 1].Rect;
        const HeapRect& b = wrapped.Boxes[i].Rect;
        if (b.Y == a.Y) {
            EXPECT_GT(b.X, a.Right());
        } else {
            EXPECT_GT(b.Y, a.Bottom());
            ++lines;
        }
    }
    EXPECT_GT(lines, 1);

    // A link from the end of a line to the start of the next goes round, not across.
    for (const HeapArrow& arrow : wrapped.Arrows) {
        if (arrow.Via.empty()) {
            EXPECT_EQ(arrow.Y1, arrow.Y2);
            continue;
        }
        ASSERT_EQ(arrow.Via.size(), 4u);
        EXPECT_EQ(arrow.Via[1].Y, arrow.Via[2].Y);  // one run along the gap between lines
    }
    EXPECT_TRUE(LabelsClear(wrapped));

    // A scene that keeps its wrapping keeps it for a shorter row too.
    const HeapPicture kept = heapview::LayOutHeap(DoublyLinkedRow(29, 1), limits, Wrapping(wrapped.PerLine));
    EXPECT_EQ(kept.PerLine, wrapped.PerLine);
    for (std::size_t i = 0; i < kept.Boxes.size(); ++i) EXPECT_EQ(kept.Boxes[i].Rect, wrapped.Boxes[i].Rect);

    // A short row is not broken for nothing.
    EXPECT_EQ(heapview::LayOutHeap(DoublyLinkedRow(4, 1), limits).PerLine, 4u);
}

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

// An operation's work cells stand in one column right of the structure, top
// first under their heading, each linking to the next straight down, however
// many there are.
TEST(HeapLayout, WorkCellsStandInOneColumnUnderTheirHeading) {
    HeapSnapshot s = FiveNodeTree();
    RecordOf(s, 50).State = heapview::RecordState::Freed;
    s.Work = frame::WorkMemory::CellStack;
    s.WorkInUse = 12;
    s.WorkPeak = 12;
    heapview::RecordType cellType;
    cellType.Name = "TCell";
    cellType.Role = heapview::RecordRole::WorkCell;
    cellType.Cell = {"Node", "Next"};
    s.Types.push_back(cellType);
    for (RecordId id = 101; id <= 112; ++id) {
        heapview::HeapRecord& cell = s.Cells.emplace_back();
        cell.Type = "TCell";
        cell.Id = id;
        cell.HasValue = false;
        cell.Links[cell.LinkCount++] = {"Node", id % 2 ? 30u : 70u};
        cell.Links[cell.LinkCount++] = {"Next", id < 112 ? id + 1 : kNilId};
    }
    s.Pointers.push_back({"Top", 101, false, true});
    const HeapPicture picture = heapview::LayOutHeap(s);
    ASSERT_EQ(picture.Boxes.size(), 5u + 12u);
    const HeapBox& top = picture.Boxes[5];
    EXPECT_EQ(top.Kind, heapview::BoxKind::Cell);
    EXPECT_EQ(top.Record, 0u);
    EXPECT_EQ(FieldsShown(top), (std::vector<FieldShows>{FieldShows::Text, FieldShows::Arrow}));
    EXPECT_EQ(FieldsShown(picture.Boxes.back()), (std::vector<FieldShows>{FieldShows::Text, FieldShows::Nil}));
    for (std::size_t b = 0; b < 5; ++b) EXPECT_GT(top.Rect.X, picture.Boxes[b].Rect.Right());
    for (std::size_t b = 6; b < picture.Boxes.size(); ++b) {
        const HeapBox &above = picture.Boxes[b - 1], &cell = picture.Boxes[b];
        EXPECT_EQ(cell.Rect.X, top.Rect.X);
        EXPECT_GT(cell.Rect.Y, above.Rect.Bottom());
        const HeapArrow* next = ArrowBetween(picture, above.Fields[1].Rect, cell.Rect);
        ASSERT_NE(next, nullptr) << b;
        EXPECT_EQ(next->X1, next->X2);
    }
    ASSERT_EQ(picture.Captions.size(), 1u);
    EXPECT_EQ(picture.Captions[0].Text.find("Zásobník buněk"), 0u);
    EXPECT_LE(picture.Captions[0].Rect.Bottom(), top.Rect.Y);
    EXPECT_TRUE(LabelsClear(picture));
    EXPECT_GE(picture.Width, top.Rect.Right());
    EXPECT_GE(picture.Height, picture.Boxes.back().Rect.Bottom());
}

// Tags find room when several pointers crowd a small tree: none covers a
// box, a note, another tag or an arrow.
TEST(HeapLayout, TagsFindRoomAmongCrowdedPointers) {
    HeapSnapshot s = FiveNodeTree();
    for (const auto& [name, target] : std::initializer_list<std::pair<std::string_view, RecordId>>{
             {"Parent", 30}, {"N", 20}, {"T", 40}, {"L", 70}, {"R", 40}, {"node", 50}})
        s.Pointers.push_back({name, target, false, true});
    const HeapPicture picture = heapview::LayOutHeap(s);
    EXPECT_EQ(picture.Tags.size(), 5u);
    EXPECT_TRUE(LabelsClear(picture));
    for (const heapview::HeapTag& tag : picture.Tags) {
        EXPECT_GE(tag.Rect.X, 0);
        EXPECT_GE(tag.Rect.Y, 0);
        EXPECT_LE(tag.Rect.Right(), picture.Width);
        EXPECT_LE(tag.Rect.Bottom(), picture.Height);
    }
}

}  // namespace
