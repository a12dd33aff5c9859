// Where the heap view puts a tree, an operation's work memory beside it, and
// the tags of pointers crowding it.
#include <gtest/gtest.h>

#include "tests/heapview/hand_made_snapshots.h"

namespace {

using namespace layout_test;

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

constexpr frame::WorkMemory kCellStack{frame::WorkOrder::TopFirst, frame::WorkShape::Column, "Zásobník buněk", "Buněk TCell",
                                       "Nejvíc buněk TCell naráz", "Zásobník buněk je prázdný.",
                                       frame::nouns::WorkCell};

// An operation's work cells stand in one column right of the structure, top
// first under their heading, each linking to the next straight down, however
// many there are.
TEST(HeapLayout, WorkCellsStandInOneColumnUnderTheirHeading) {
    HeapSnapshot s = FiveNodeTree();
    RecordOf(s, 50).State = heapview::RecordState::Freed;
    s.Work = &kCellStack;
    s.WorkInUse = 12;
    s.WorkPeak = 12;
    heapview::RecordType cellType;
    cellType.Name = "TCell";
    cellType.Role = heapview::RecordRole::WorkRecord;
    cellType.Noun = frame::nouns::WorkCell;
    cellType.Links = {{"Node", heapview::LinkRole::Holding}, {"Next", heapview::LinkRole::Along}};
    s.Types.push_back(cellType);
    for (RecordId id = 101; id <= 112; ++id) {
        heapview::WorkItem& item = s.WorkItems.emplace_back();
        heapview::HeapRecord& cell = item.Record;
        cell.Type = "TCell";
        cell.Id = id;
        cell.HasValue = false;
        item.Holds = id % 2 ? 30u : 70u;
        cell.Links.push_back({"Node", item.Holds});
        cell.Links.push_back({"Next", id < 112 ? id + 1 : kNilId});
    }
    s.Pointers.push_back({"Top", 101, false, true});
    const HeapPicture picture = heapview::LayOutHeap(s);
    ASSERT_EQ(picture.Boxes.size(), 5u + 12u);
    const HeapBox& top = picture.Boxes[5];
    EXPECT_EQ(top.Kind, heapview::BoxKind::Work);
    EXPECT_EQ(top.Index, 0u);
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
