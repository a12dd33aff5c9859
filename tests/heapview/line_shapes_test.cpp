// The stack is drawn as a column and the queue as a row at every step, in an
// area small enough that a list would wrap: lifoview's and fronta's nodes,
// and the work cells bstpile and bstline free a tree with. Each keeps its
// shape from the first step to the last, whatever the step holds, because the
// structure or the operation declares it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "heapview/picture/layout.h"
#include "tests/support/picture_check.h"
#include "tests/support/recorded_operations.h"

namespace {

using heapview::BoxKind;
using heapview::BoxPlace;
using heapview::HeapBox;
using testing_support::LaidOutStep;
using testing_support::ReplayPtr;

enum class Line { Column, Row };

struct Case {
    const char* Name;
    std::function<ReplayPtr()> Record;
    BoxKind Kind;  // the structure's records, or the work memory's
    Line Shape;
};

// Wide for the queue, which holds a level at a time; a right spine, each node
// with a left child, for the stack, which keeps every left child waiting.
const std::vector<int> kWide{50, 30, 70, 20, 40, 60, 80, 10, 25, 35, 45};
const std::vector<int> kSpine{10, 5, 20, 15, 30, 25, 40, 35, 50, 45};

const Case kCases[] = {
    {"lifoview push", [] { return testing_support::Stack({1, 2, 3, 4, 5}).Record([](auto& top) { containers::Push(top, 9); }); },
     BoxKind::Record, Line::Column},
    {"lifoview pop", [] { return testing_support::Stack({1, 2, 3, 4, 5}).Record([](auto& top) { containers::Pop(top); }); },
     BoxKind::Record, Line::Column},
    {"fronta put", [] { return testing_support::Queue({1, 2, 3, 4, 5}).Record([](auto& q) { containers::Enqueue(q, 9); }); },
     BoxKind::Record, Line::Row},
    {"fronta take",
     [] { return testing_support::Queue({1, 2, 3, 4, 5}).Record([](auto& q) { containers::Dequeue(q.Front); }); },
     BoxKind::Record, Line::Row},
    {"bstpile destroy", [] { return testing_support::Tree(kSpine).Destroy(trees::FreeByStack); }, BoxKind::Work,
     Line::Column},
    {"bstline destroy", [] { return testing_support::Tree(kWide).Destroy(trees::FreeByQueue); }, BoxKind::Work,
     Line::Row},
};

// The boxes of the line in the order the structure or the work memory lists
// them, head first: those in their places, not those stepping out of it.
std::vector<const HeapBox*> LineOf(const LaidOutStep& step, BoxKind kind) {
    std::vector<const HeapBox*> line;
    for (const HeapBox& box : step.Picture.Boxes)
        if (box.Kind == kind && box.Place == BoxPlace::InPlace && !box.Freed) line.push_back(&box);
    return line;
}

class LineShapes : public testing::TestWithParam<Case> {};

TEST_P(LineShapes, KeepTheirShapeAtEveryStep) {
    const Case& c = GetParam();
    const ReplayPtr replay = c.Record();
    ASSERT_NE(replay, nullptr);
    // About what the view gives the picture on a 1366x768 screen at twice the scale.
    heapview::HeapLayoutLimits small;
    small.AreaWidth = 420;
    small.AreaHeight = 220;
    const std::vector<LaidOutStep> steps = testing_support::LayOutSteps(replay, small);
    std::size_t longest = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        const std::vector<const HeapBox*> line = LineOf(steps[i], c.Kind);
        longest = std::max(longest, line.size());
        for (std::size_t k = 1; k < line.size(); ++k) {
            if (c.Shape == Line::Column) {
                EXPECT_EQ(line[k]->Rect.X, line[0]->Rect.X);
                EXPECT_GT(line[k]->Rect.Y, line[k - 1]->Rect.Bottom());
            } else {
                EXPECT_EQ(line[k]->Rect.Y, line[0]->Rect.Y);
                EXPECT_GT(line[k]->Rect.X, line[k - 1]->Rect.Right());
            }
        }
        if (i > 0) {
            EXPECT_TRUE(testing_support::LabelsClear(steps[i].Picture));
        }
    }
    EXPECT_GE(longest, 4u) << "too short a line to show its shape";
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char* c = info.param.Name; *c; ++c)
        if ((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z')) name += *c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(StackAndQueue, LineShapes, testing::ValuesIn(kCases), CaseName);

}  // namespace
