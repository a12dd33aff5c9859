// The queue window, driven through its real buttons and scroll bar, with the
// picture read back from the window itself.
#include <gtest/gtest.h>

#include <QTest>

#include <array>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "containers/fronta_window.h"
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
using testing_support::Row;
using testing_support::ScriptedValues;
using testing_support::TextAt;
using Lines = std::vector<std::string>;

const QRect kInside(127, 192, 296, 36);  // within the pen's bands
const QRect kAround(115, 180, 320, 52);  // the tube and a margin, short of the bar

std::vector<int> Range(int from, int to) {
    std::vector<int> values;
    for (int v = from; v <= to; ++v) values.push_back(v);
    return values;
}

// The tube shows these values from slot 1 (the left) onwards.
testing::AssertionResult TubeShows(const QImage& picture, const std::vector<int>& leftToRight) {
    std::vector<TextAt> texts;
    for (int i = 0; i < static_cast<int>(leftToRight.size()); ++i)
        texts.push_back({fronta::SlotLeft(i + 1), fronta::kSlotTop, std::to_string(leftToRight[i])});
    return testing_support::AreaShows(picture, kInside, texts);
}

class FrontaWindow : public testing::Test {
protected:
    QImage Picture() const { return testing_support::Picture(*form); }
    Lines Labels() const { return Captions(form->Label1, form->Label2); }
    bool TubeDrawn() const { return Picture().pixel(200, 190) == qRgb(0, 0, 0); }
    static long LiveNodes() { return frame::RecordHeap::Live(containers::TQueueNode::TypeName); }

    void Press(Arrow arrow) { testing_support::PressArrow(form->ScrollBar1, arrow); }
    void Release(Arrow arrow) { testing_support::ReleaseArrow(form->ScrollBar1, arrow); }

    ScriptedValues values{Range(1, 15)};
    MessageRecorder messages{[this] {
        Lines state = Labels();
        state.push_back(TubeDrawn() ? "tube drawn" : "no tube");
        return state;
    }};
    OpenWindow<fronta::TForm1> form;
};

TEST_F(FrontaWindow, OpensWithEmptyLabelsAHiddenBarAndNoPicture) {
    EXPECT_EQ(Labels(), (Lines{"--", "--"}));
    EXPECT_EQ(form->ScrollBar1->Kind(), platform::sbHorizontal);
    EXPECT_FALSE(form->ScrollBar1->Visible());
    EXPECT_TRUE(testing_support::IsBackground(Picture(), kAround));
}

// A tube open at both ends: black pen bands three pixels wide centred on the
// outline 125..424 by 190..229, white gaps over the end edges from 193 to
// 225, and a white inside.
TEST_F(FrontaWindow, DrawsTheOpenTube) {
    Click(form->Button1);
    const QImage picture = Picture();
    EXPECT_EQ(Column(picture, 278, 186, 231), "FFFBBB" + std::string(36, 'W') + "BBBF");
    const std::string end = "FFFBBBB" + std::string(33, 'W') + "BBBBBF";
    for (int x : {124, 125, 126, 423, 424, 425}) EXPECT_EQ(Column(picture, x, 186, 231), end) << "column " << x;
    EXPECT_EQ(Row(picture, 210, 120, 127), "FFFFWWWW");
    EXPECT_EQ(Row(picture, 210, 420, 428), "WWWWWWFFF");
    EXPECT_TRUE(TubeShows(picture, {1}));
}

struct QueueCase {
    const char* Name;
    int Puts;
    int Takes;
    Lines Labels;
    bool BarShown;
    int BarMax;  // 0..BarMax when shown
    int BarPosition;
    std::vector<int> LeftToRight;  // values put in are 1, 2, 3, ...
};

void PrintTo(const QueueCase& c, std::ostream* os) { *os << c.Name; }

class FrontaSteps : public FrontaWindow, public testing::WithParamInterface<QueueCase> {};

TEST_P(FrontaSteps, ShowTheRearAfterAPutAndTheFrontAfterATake) {
    const QueueCase& c = GetParam();
    ClickTimes(form->Button1, c.Puts);
    ClickTimes(form->Button2, c.Takes);
    EXPECT_EQ(Labels(), c.Labels);
    ASSERT_EQ(form->ScrollBar1->Visible(), c.BarShown);
    if (c.BarShown) {
        EXPECT_EQ(form->ScrollBar1->Min(), 0);
        EXPECT_EQ(form->ScrollBar1->Max(), c.BarMax);
        EXPECT_EQ(form->ScrollBar1->Position(), c.BarPosition);
    }
    EXPECT_TRUE(TubeShows(Picture(), c.LeftToRight));
    EXPECT_EQ(LiveNodes(), c.Puts - c.Takes);
    EXPECT_TRUE(messages.Messages().empty());
}

const QueueCase kQueueCases[] = {
    {"TenPutsFillTheTube", 10, 0, {"10", "--"}, false, 0, 0, Range(1, 10)},
    {"EleventhPutShowsTheBarAtTheRear", 11, 0, {"11", "--"}, true, 1, 1, Range(2, 11)},
    {"FifteenPutsShowTheNewestTen", 15, 0, {"15", "--"}, true, 5, 5, Range(6, 15)},
    {"TakeFromTwelveGoesToTheFront", 12, 1, {"--", "1"}, true, 1, 0, Range(2, 11)},
    {"TakeLeavingTenHidesTheBar", 11, 1, {"--", "1"}, false, 0, 0, Range(2, 11)},
    {"TakesWipeWhatWasRight", 3, 2, {"--", "2"}, false, 0, 0, {3}},
    {"TakingEverythingLeavesAnEmptyTube", 3, 3, {"--", "3"}, false, 0, 0, {}},
};

INSTANTIATE_TEST_SUITE_P(Queue, FrontaSteps, testing::ValuesIn(kQueueCases),
                         [](const testing::TestParamInfo<QueueCase>& info) { return info.param.Name; });

// The picture follows the bar one step behind while the arrow is held, and
// catches up when it is released.
TEST_F(FrontaWindow, ScrollingLeftShowsTheFrontOnRelease) {
    ClickTimes(form->Button1, 11);
    Press(Arrow::Less);
    EXPECT_EQ(form->ScrollBar1->Position(), 0);
    EXPECT_TRUE(TubeShows(Picture(), Range(2, 11)));
    Release(Arrow::Less);
    EXPECT_TRUE(TubeShows(Picture(), Range(1, 10)));

    Press(Arrow::More);
    EXPECT_TRUE(TubeShows(Picture(), Range(1, 10)));
    Release(Arrow::More);
    EXPECT_TRUE(TubeShows(Picture(), Range(2, 11)));
}

TEST_F(FrontaWindow, PutAfterScrollingShowsTheRearAgain) {
    ClickTimes(form->Button1, 12);
    Press(Arrow::Less);
    Release(Arrow::Less);
    ASSERT_TRUE(TubeShows(Picture(), Range(2, 11)));
    Click(form->Button1);
    EXPECT_EQ(form->ScrollBar1->Max(), 3);
    EXPECT_EQ(form->ScrollBar1->Position(), 3);
    EXPECT_TRUE(TubeShows(Picture(), Range(4, 13)));
}

// The message comes up while Label2 still shows the value taken before; it
// reads "--" and the tube is drawn only once the box has been closed.
TEST_F(FrontaWindow, TakeFromEmptyReportsBeforeClearingTheLabel) {
    Click(form->Button1);
    Click(form->Button2);
    ASSERT_EQ(Labels(), (Lines{"--", "1"}));
    Click(form->Button2);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].Text, fronta::EmptyQueueText);
    EXPECT_EQ(messages.Messages()[0].State, (Lines{"--", "1", "tube drawn"}));
    EXPECT_EQ(Labels(), (Lines{"--", "--"}));
    EXPECT_EQ(LiveNodes(), 0);
}

TEST_F(FrontaWindow, FirstTakeFromEmptyDrawsTheTubeAfterTheMessage) {
    Click(form->Button2);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].State, (Lines{"--", "--", "no tube"}));
    EXPECT_TRUE(TubeDrawn());
    EXPECT_TRUE(TubeShows(Picture(), {}));
}

// Emptying the queue leaves Rear stale; the next put must start afresh.
TEST_F(FrontaWindow, PutAfterEmptyingStartsAFreshQueue) {
    ClickTimes(form->Button1, 2);
    ClickTimes(form->Button2, 2);
    ClickTimes(form->Button1, 2);
    EXPECT_TRUE(TubeShows(Picture(), {3, 4}));
    Click(form->Button2);
    EXPECT_EQ(Labels(), (Lines{"--", "3"}));
}

TEST_F(FrontaWindow, PictureOutlivesARepaint) {
    ClickTimes(form->Button1, 3);
    QWidget* window = form->Widget();
    window->resize(200, 100);
    QApplication::processEvents();
    window->resize(544, 375);
    window->repaint();
    EXPECT_TRUE(TubeShows(Picture(), {1, 2, 3}));
}

}  // namespace
