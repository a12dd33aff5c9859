// Where the heap view puts boxes, arrows and pointer tags, checked on
// hand-made snapshots without drawing anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "heapview/layout.h"
#include "heapview/texts.h"

namespace {

using heapview::HeapArrow;
using heapview::HeapPicture;
using heapview::HeapRect;
using heapview::HeapShape;
using heapview::HeapSnapshot;
using heapview::RecordId;

void AddRecord(HeapSnapshot& s, RecordId id, std::initializer_list<std::pair<std::string_view, RecordId>> links,
               int level = 0) {
    heapview::HeapRecord& record = s.Records.emplace_back();
    record.Type = "TRec";
    record.Id = id;
    record.Value = static_cast<std::int32_t>(id);
    record.Level = level;
    for (const auto& [name, target] : links) record.Links[record.LinkCount++] = {name, target};
}

// A doubly linked row of ids 1..n, the cursor on `cursor`.
HeapSnapshot DoublyLinkedRow(RecordId n, RecordId cursor) {
    HeapSnapshot s;
    for (RecordId id = 1; id <= n; ++id)
        AddRecord(s, id, {{"Prev", id == 1 ? heapview::kNilId : id - 1}, {"Next", id == n ? heapview::kNilId : id + 1}});
    s.Pointers.push_back({"Current", cursor, true});
    return s;
}

// The arrow that leaves one box's side and ends on another's, if any.
const HeapArrow* ArrowFromTo(const HeapPicture& picture, int fromX, int toX) {
    for (const HeapArrow& arrow : picture.Arrows)
        if (arrow.X1 == fromX && arrow.X2 == toX) return &arrow;
    return nullptr;
}

std::vector<RecordId> DrawnIds(const HeapSnapshot& s, const HeapPicture& picture) {
    std::vector<RecordId> ids;
    for (const heapview::HeapBox& box : picture.Boxes) ids.push_back(box.Record == heapview::kGapBox ? 0 : s.Records[box.Record].Id);
    return ids;
}

TEST(HeapLayout, RowRunsLeftToRightWithTwoArrowsBetweenDoublyLinkedNeighbours) {
    const HeapSnapshot s = DoublyLinkedRow(3, 2);
    const HeapPicture picture = heapview::LayOutHeap(s);
    ASSERT_EQ(picture.Boxes.size(), 3u);
    const HeapRect a = picture.Boxes[0].Rect, b = picture.Boxes[1].Rect;
    EXPECT_EQ(b.Y, a.Y);
    EXPECT_EQ(b.X, a.Right() + heapview::kHeapRowSpacing);

    // Next runs straight to the right, Prev straight back below it: two
    // arrows a reader tells apart, each within the height of the boxes.
    ASSERT_EQ(picture.Arrows.size(), 4u);
    const HeapArrow* next = ArrowFromTo(picture, a.Right(), b.X);
    const HeapArrow* prev = ArrowFromTo(picture, b.X, a.Right());
    ASSERT_NE(next, nullptr);
    ASSERT_NE(prev, nullptr);
    for (const HeapArrow* arrow : {next, prev}) {
        EXPECT_EQ(arrow->Y1, arrow->Y2);
        EXPECT_TRUE(arrow->Via.empty());
        EXPECT_GT(arrow->Y1, a.Y);
        EXPECT_LT(arrow->Y1, a.Bottom());
    }
    EXPECT_GE(prev->Y1 - next->Y1, 8);

    EXPECT_FALSE(picture.Boxes[0].Cursor);
    EXPECT_TRUE(picture.Boxes[1].Cursor);
    ASSERT_NE(picture.CursorBox(), nullptr);
    EXPECT_EQ(picture.CursorBox()->Rect, b);

    // The cursor's tag stands above its box, the arrow ending on the box.
    ASSERT_EQ(picture.Tags.size(), 1u);
    const heapview::HeapTag& tag = picture.Tags[0];
    EXPECT_EQ(tag.Lines, (std::vector<std::string_view>{"Current"}));
    EXPECT_LE(tag.Rect.Bottom(), b.Y);
    EXPECT_GE(tag.Rect.Y, 0);
    EXPECT_EQ(tag.Arrow.Y2, b.Y);
    EXPECT_EQ(tag.Arrow.X2, b.CentreX());

    EXPECT_EQ(picture.Width, picture.Boxes[2].Rect.Right() + heapview::kHeapMargin);
}

TEST(HeapLayout, LongRowKeepsTheEndsAndTheCursorAndCountsWhatItLeavesOut) {
    const HeapSnapshot s = DoublyLinkedRow(1000, 500);
    const HeapPicture picture = heapview::LayOutHeap(s);
    EXPECT_EQ(DrawnIds(s, picture),
              (std::vector<RecordId>{1, 2, 3, 0, 497, 498, 499, 500, 501, 502, 503, 0, 998, 999, 1000}));
    EXPECT_EQ(picture.Boxes[3].Skipped, 493u);
    EXPECT_EQ(picture.Boxes[11].Skipped, 494u);
    EXPECT_EQ(heapview::GapText(493), "vynecháno 493");
    EXPECT_EQ(picture.Boxes[3].Rect.Width, heapview::kHeapGapBoxWidth);
    EXPECT_TRUE(picture.CursorBox() && s.Records[picture.CursorBox()->Record].Id == 500);

    // Links into a left-out run end on its gap box.
    const HeapRect three = picture.Boxes[2].Rect, gap = picture.Boxes[3].Rect;
    EXPECT_NE(ArrowFromTo(picture, three.Right(), gap.X), nullptr);
    EXPECT_LT(picture.Width, 2000);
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
        {"empty", 0, {{"Current", heapview::kNilId}}, 0},
        {"head and cursor apart", 200, {{"Head", 1}, {"Current", 100}}, 4 + 1 + 7 + 1 + 3},
        {"cursor at the end", 200, {{"Current", 200}}, 3 + 1 + 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        HeapSnapshot s = DoublyLinkedRow(c.Length, heapview::kNilId);
        s.Pointers.clear();
        for (const auto& [name, target] : c.Pointers) s.Pointers.push_back({name, target, name == "Current"});
        const HeapPicture picture = heapview::LayOutHeap(s);
        EXPECT_EQ(picture.Boxes.size(), c.Boxes);
        std::size_t records = 0;
        for (const heapview::HeapBox& box : picture.Boxes) records += box.Record == heapview::kGapBox ? box.Skipped : 1;
        EXPECT_EQ(records, c.Length);
        const std::vector<RecordId> drawn = DrawnIds(s, picture);
        for (const auto& [name, target] : c.Pointers)
            if (target != heapview::kNilId) {
                EXPECT_NE(std::find(drawn.begin(), drawn.end(), target), drawn.end()) << name;
            }
    }
}

TEST(HeapLayout, ColumnRunsDownWithTagsOnTheLeft) {
    HeapSnapshot s;
    s.Shape = HeapShape::Column;
    AddRecord(s, 3, {{"Next", 2}});
    AddRecord(s, 2, {{"Next", 1}});
    AddRecord(s, 1, {{"Next", heapview::kNilId}});
    s.Pointers.push_back({"Top", 3, false});
    const HeapPicture picture = heapview::LayOutHeap(s);
    ASSERT_EQ(picture.Boxes.size(), 3u);
    const HeapRect top = picture.Boxes[0].Rect, second = picture.Boxes[1].Rect;
    EXPECT_EQ(second.X, top.X);
    EXPECT_EQ(second.Y, top.Bottom() + heapview::kHeapColumnSpacing);
    // Next runs straight down from one box to the box below.
    ASSERT_EQ(picture.Arrows.size(), 2u);
    const HeapArrow& next = picture.Arrows[0];
    EXPECT_EQ(next.Y1, top.Bottom());
    EXPECT_EQ(next.Y2, second.Y);
    EXPECT_EQ(next.X1, next.X2);
    EXPECT_GT(next.X1, top.X);
    EXPECT_LT(next.X1, top.Right());
    EXPECT_EQ(picture.CursorBox(), nullptr);  // a stack has no cursor
    ASSERT_EQ(picture.Tags.size(), 1u);
    EXPECT_LE(picture.Tags[0].Rect.Right(), top.X);
    EXPECT_GE(picture.Tags[0].Rect.X, 0);
}

// 50 with children 30 and 70, 30 with children 20 and 40, given in order.
TEST(HeapLayout, TreeGivesEachRecordItsOwnColumnAndEachLevelItsBand) {
    HeapSnapshot s;
    s.Shape = HeapShape::Tree;
    AddRecord(s, 20, {{"Left", 0}, {"Right", 0}}, 2);
    AddRecord(s, 30, {{"Left", 20}, {"Right", 40}}, 1);
    AddRecord(s, 40, {{"Left", 0}, {"Right", 0}}, 2);
    AddRecord(s, 50, {{"Left", 30}, {"Right", 70}}, 0);
    AddRecord(s, 70, {{"Left", 0}, {"Right", 0}}, 1);
    s.Pointers = {{"Root", 50, false}, {"Current", 30, true}};
    const int numbers[] = {5, 3, 4, 1, 2};  // a free order
    for (std::size_t i = 0; i < 5; ++i) s.Records[i].Number = numbers[i];
    const HeapPicture picture = heapview::LayOutHeap(s);
    ASSERT_EQ(picture.Boxes.size(), 5u);
    for (std::size_t i = 1; i < 5; ++i) EXPECT_GT(picture.Boxes[i].Rect.X, picture.Boxes[i - 1].Rect.Right());
    EXPECT_EQ(picture.Boxes[3].Rect.Y, heapview::kHeapMargin);  // the root on top
    EXPECT_EQ(picture.Boxes[1].Rect.Y, picture.Boxes[4].Rect.Y);
    EXPECT_GT(picture.Boxes[0].Rect.Y, picture.Boxes[1].Rect.Bottom());

    const HeapRect root = picture.Boxes[3].Rect, left = picture.Boxes[1].Rect;
    ASSERT_EQ(picture.Arrows.size(), 4u);
    EXPECT_NE(std::find(picture.Arrows.begin(), picture.Arrows.end(),
                        HeapArrow{root.CentreX(), root.Bottom(), left.CentreX(), left.Y}),
              picture.Arrows.end());
    EXPECT_TRUE(picture.Boxes[1].Cursor);
    EXPECT_EQ(picture.Boxes[3].Number, 1);
    EXPECT_EQ(picture.Boxes[0].Number, 5);

    // Tags sit left of their box, clear of every other box.
    ASSERT_EQ(picture.Tags.size(), 2u);
    for (const heapview::HeapTag& tag : picture.Tags)
        for (const heapview::HeapBox& box : picture.Boxes) {
            const HeapRect& r = box.Rect;
            const bool apart = tag.Rect.Right() <= r.X || r.Right() <= tag.Rect.X || tag.Rect.Bottom() <= r.Y ||
                               r.Bottom() <= tag.Rect.Y;
            EXPECT_TRUE(apart);
        }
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
    EXPECT_GE(after, 0.6) << "30 records must stay readable";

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

    // A Next from the end of a line to the start of the next goes round, not across.
    for (const HeapArrow& arrow : wrapped.Arrows) {
        if (arrow.Via.empty()) {
            EXPECT_EQ(arrow.Y1, arrow.Y2);
            continue;
        }
        ASSERT_EQ(arrow.Via.size(), 4u);
        EXPECT_EQ(arrow.Via[1].Y, arrow.Via[2].Y);  // one run along the gap between lines
    }
    for (const heapview::HeapTag& tag : wrapped.Tags) EXPECT_GE(tag.Rect.Y, 0);
}

// During a replay: freed records stay as ghosts, links to them dashed, and the
// work cells of a stack stand in a column right of the structure, top first.
TEST(HeapLayout, GhostsAndWorkCellsOfAReplay) {
    HeapSnapshot s;
    s.Shape = HeapShape::Tree;
    AddRecord(s, 30, {{"Left", 0}, {"Right", 0}}, 1);
    AddRecord(s, 50, {{"Left", 30}, {"Right", 70}}, 0);
    AddRecord(s, 70, {{"Left", 0}, {"Right", 0}}, 1);
    s.Records[1].State = heapview::RecordState::Freed;
    s.Records[0].State = heapview::RecordState::Live;
    s.Work = frame::WorkMemory::CellStack;
    s.WorkInUse = 2;
    s.WorkPeak = 3;
    heapview::RecordType cellType;
    cellType.Name = "TCell";
    cellType.Role = heapview::RecordRole::WorkCell;
    cellType.Cell = {"Node", "Next"};
    s.Types.push_back(cellType);
    for (RecordId id : {91, 92}) {
        heapview::HeapRecord& cell = s.Cells.emplace_back();
        cell.Type = "TCell";
        cell.Id = id;
        cell.HasValue = false;
        cell.Links[cell.LinkCount++] = {"Node", id == 91 ? 70u : 30u};
        cell.Links[cell.LinkCount++] = {"Next", id == 91 ? 92u : 0u};
    }
    s.Pointers = {{"Top", 91, false, true}};
    const HeapPicture picture = heapview::LayOutHeap(s);
    ASSERT_EQ(picture.Boxes.size(), 5u);
    EXPECT_TRUE(picture.Boxes[1].Freed);
    EXPECT_FALSE(picture.Boxes[0].Freed);
    EXPECT_TRUE(picture.Arrows.empty() ||
                std::none_of(picture.Arrows.begin(), picture.Arrows.end(), [&](const HeapArrow& a) {
                    return a.Y1 == picture.Boxes[1].Rect.Bottom();  // a ghost's own links are not drawn
                }));
    const heapview::HeapBox& top = picture.Boxes[3];
    const heapview::HeapBox& below = picture.Boxes[4];
    EXPECT_EQ(top.Kind, heapview::BoxKind::Cell);
    EXPECT_EQ(top.Record, 0u);
    EXPECT_GT(top.Rect.X, picture.Boxes[2].Rect.Right());
    EXPECT_EQ(below.Rect.X, top.Rect.X);
    EXPECT_GT(below.Rect.Y, top.Rect.Bottom());
    ASSERT_EQ(picture.Captions.size(), 1u);
    EXPECT_EQ(picture.Captions[0].Text, "Zásobník buněk (vrchol nahoře): 2, nejvíc dosud: 3");
    ASSERT_EQ(picture.Tags.size(), 1u);
    EXPECT_EQ(picture.Tags[0].Lines, (std::vector<std::string_view>{"Top"}));
    EXPECT_EQ(picture.Tags[0].Local, (std::vector<bool>{true}));
    EXPECT_GE(picture.Width, below.Rect.Right());
}

}  // namespace
