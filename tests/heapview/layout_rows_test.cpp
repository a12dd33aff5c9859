// Where the heap view puts the boxes, fields and arrows of a row or a column:
// every field and link of a record, a long row cut round its ends and its
// pointers, a column running down, and a row wrapped to fit its area.
#include <gtest/gtest.h>

#include "tests/heapview/hand_made_snapshots.h"

namespace {

using namespace layout_test;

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
    EXPECT_TRUE(picture.CursorBox() && s.Records[picture.CursorBox()->Index].Id == 500);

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
        for (const HeapBox& box : picture.Boxes) records += box.Index == heapview::kGapBox ? box.Skipped : 1;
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
    s.Arranged = Arrangement::Column;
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

}  // namespace
