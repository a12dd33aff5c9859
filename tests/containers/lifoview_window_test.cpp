// The stack window, driven through its real buttons and scroll bar, with the
// picture read back from the window itself.
#include <gtest/gtest.h>

#include <QTest>

#include <array>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "containers/lifoview_window.h"
#include "frame/record_heap.h"
#include "tests/platform/picture.h"
#include "tests/support/scripted_values.h"
#include "tests/support/window_driver.h"

namespace {

using testing_support::Arrow;
using testing_support::Captions;
using testing_support::Click;
using testing_support::ClickTimes;
using testing_support::Column;
using testing_support::MessageRecorder;
using testing_support::OpenWindow;
using testing_support::Picture;
using testing_support::Row;
using testing_support::ScriptedValues;
using testing_support::TextAt;
using Lines = std::vector<std::string>;

const QRect kInside(342, 57, 46, 206);  // within the pen's bands
const QRect kAround(330, 45, 62, 230);  // the box and a margin, short of the bar

std::vector<int> OneTo(int n) {
    std::vector<int> values(n);
    std::iota(values.begin(), values.end(), 1);
    return values;
}

// The box shows these values from slot 1 (the bottom) upwards.
testing::AssertionResult BoxShows(const QImage& picture, const std::vector<int>& bottomUp) {
    std::vector<TextAt> texts;
    for (int i = 0; i < static_cast<int>(bottomUp.size()); ++i)
        texts.push_back({lifoview::kSlotLeft, lifoview::SlotTop(i + 1), std::to_string(bottomUp[i])});
    return testing_support::AreaShows(picture, kInside, texts);
}

std::vector<int> Range(int from, int to) {
    std::vector<int> values;
    for (int v = from; v <= to; ++v) values.push_back(v);
    return values;
}

class LifoviewWindow : public testing::Test {
protected:
    QImage Picture() const { return testing_support::Picture(*form); }
    Lines Labels() const { return Captions(form->Label1, form->Label2); }
    bool BoxDrawn() const { return Picture().pixel(340, 150) == qRgb(0, 0, 0); }
    static long LiveNodes() { return frame::RecordHeap::Live(containers::TStackNode::TypeName); }

    void Press(Arrow arrow) { testing_support::PressArrow(form->ScrollBar1, arrow); }
    void Release(Arrow arrow) { testing_support::ReleaseArrow(form->ScrollBar1, arrow); }

    ScriptedValues values{OneTo(15)};
    MessageRecorder messages{[this] {
        Lines state = Labels();
        state.push_back(BoxDrawn() ? "box drawn" : "no box");
        return state;
    }};
    OpenWindow<lifoview::TForm1> form;
};

TEST_F(LifoviewWindow, OpensWithEmptyLabelsAHiddenBarAndNoPicture) {
    EXPECT_EQ(Labels(), (Lines{"--", "--"}));
    EXPECT_EQ(form->ScrollBar1->Kind(), platform::sbVertical);
    EXPECT_FALSE(form->ScrollBar1->Visible());
    EXPECT_TRUE(testing_support::IsBackground(Picture(), kAround));
}

// An open-topped box: black pen bands three pixels wide centred on the
// outline 340..389 by 55..264, a white gap over the top edge from 343 to 385,
// and a white inside.
TEST_F(LifoviewWindow, DrawsTheOpenBox) {
    Click(form->Button1);
    const QImage picture = Picture();
    const std::string sides = "FFFBBB" + std::string(46, 'W') + "BBBF";
    const std::string top = "FFFBBBB" + std::string(43, 'W') + "BBBBBF";
    EXPECT_EQ(Row(picture, 150, 336, 391), sides);
    for (int y = 54; y <= 56; ++y) EXPECT_EQ(Row(picture, y, 336, 391), top) << "row " << y;
    EXPECT_EQ(Row(picture, 53, 336, 391), std::string(56, 'F'));
    EXPECT_EQ(Column(picture, 385, 51, 268), "FFF" + std::string(209, 'W') + "BBBFFF");
    EXPECT_EQ(Column(picture, 341, 51, 268), "FFF" + std::string(212, 'B') + "FFF");
    EXPECT_TRUE(BoxShows(picture, {1}));
}

struct StackCase {
    const char* Name;
    int Pushes;
    int Pops;
    Lines Labels;
    bool BarShown;
    int BarMax;                // 0..BarMax when shown
    std::vector<int> BottomUp;  // values pushed are 1, 2, 3, ...
};

void PrintTo(const StackCase& c, std::ostream* os) { *os << c.Name; }

class LifoviewSteps : public LifoviewWindow, public testing::WithParamInterface<StackCase> {};

TEST_P(LifoviewSteps, ShowTheTopOfTheStack) {
    const StackCase& c = GetParam();
    ClickTimes(form->Button1, c.Pushes);
    ClickTimes(form->Button2, c.Pops);
    EXPECT_EQ(Labels(), c.Labels);
    ASSERT_EQ(form->ScrollBar1->Visible(), c.BarShown);
    if (c.BarShown) {
        EXPECT_EQ(form->ScrollBar1->Min(), 0);
        EXPECT_EQ(form->ScrollBar1->Max(), c.BarMax);
        EXPECT_EQ(form->ScrollBar1->Position(), 0);
    }
    EXPECT_TRUE(BoxShows(Picture(), c.BottomUp));
    EXPECT_EQ(LiveNodes(), c.Pushes - c.Pops);
    EXPECT_TRUE(messages.Messages().empty());
}

const StackCase kStackCases[] = {
    {"TenPushesFillTheBox", 10, 0, {"10", "--"}, false, 0, Range(1, 10)},
    {"EleventhPushShowsTheBarAtTheTop", 11, 0, {"11", "--"}, true, 1, Range(2, 11)},
    {"FifteenPushesGiveRangeFive", 15, 0, {"15", "--"}, true, 5, Range(6, 15)},
    {"PopFromTwelveShrinksTheRange", 12, 1, {"--", "12"}, true, 1, Range(2, 11)},
    {"PopLeavingTenHidesTheBar", 11, 1, {"--", "11"}, false, 0, Range(1, 10)},
    {"PopsWipeWhatWasAbove", 3, 2, {"--", "2"}, false, 0, {1}},
    {"PoppingEverythingLeavesAnEmptyBox", 3, 3, {"--", "1"}, false, 0, {}},
};

INSTANTIATE_TEST_SUITE_P(Stack, LifoviewSteps, testing::ValuesIn(kStackCases),
                         [](const testing::TestParamInfo<StackCase>& info) { return info.param.Name; });

// The picture follows the bar one step behind while the arrow is held, and
// catches up when it is released.
TEST_F(LifoviewWindow, ScrollingDownShowsTheOlderValuesOnRelease) {
    ClickTimes(form->Button1, 11);
    Press(Arrow::More);
    EXPECT_EQ(form->ScrollBar1->Position(), 1);
    EXPECT_TRUE(BoxShows(Picture(), Range(2, 11)));
    Release(Arrow::More);
    EXPECT_TRUE(BoxShows(Picture(), Range(1, 10)));

    Press(Arrow::Less);
    EXPECT_TRUE(BoxShows(Picture(), Range(1, 10)));
    Release(Arrow::Less);
    EXPECT_TRUE(BoxShows(Picture(), Range(2, 11)));
}

TEST_F(LifoviewWindow, PushAfterScrollingShowsTheTopAgain) {
    ClickTimes(form->Button1, 12);
    Press(Arrow::More);
    Release(Arrow::More);
    ASSERT_TRUE(BoxShows(Picture(), Range(2, 11)));
    Click(form->Button1);
    EXPECT_EQ(form->ScrollBar1->Max(), 3);
    EXPECT_EQ(form->ScrollBar1->Position(), 0);
    EXPECT_TRUE(BoxShows(Picture(), Range(4, 13)));
}

// Both labels read "--" before the message comes up; the empty box is drawn
// only once it has been closed.
TEST_F(LifoviewWindow, PopFromEmptySetsTheLabelsThenReports) {
    Click(form->Button2);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].Text, lifoview::EmptyStackText);
    EXPECT_EQ(messages.Messages()[0].State, (Lines{"--", "--", "no box"}));
    EXPECT_TRUE(BoxDrawn());
    EXPECT_TRUE(BoxShows(Picture(), {}));
}

TEST_F(LifoviewWindow, PopFromEmptyClearsThePoppedValueFirst) {
    Click(form->Button1);
    Click(form->Button2);
    ASSERT_EQ(Labels(), (Lines{"--", "1"}));
    Click(form->Button2);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].State, (Lines{"--", "--", "box drawn"}));
    EXPECT_EQ(Labels(), (Lines{"--", "--"}));
    EXPECT_EQ(LiveNodes(), 0);
}

TEST_F(LifoviewWindow, PictureOutlivesARepaint) {
    ClickTimes(form->Button1, 3);
    QWidget* window = form->Widget();
    window->resize(200, 100);
    QApplication::processEvents();
    window->resize(544, 375);
    window->repaint();
    EXPECT_TRUE(BoxShows(Picture(), {1, 2, 3}));
}

}  // namespace
