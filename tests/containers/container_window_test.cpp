// The stack and queue windows, driven through their real buttons and scroll
// bar, with the picture read back from the window itself. Both run one flow;
// each test that holds for both states where they differ.
#include <gtest/gtest.h>

#include <QTest>

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "containers/container_window.h"
#include "containers/fronta_window.h"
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
using testing_support::Row;
using testing_support::ScriptedValues;
using testing_support::TextAt;
using Lines = std::vector<std::string>;

std::vector<int> Range(int from, int to) {
    std::vector<int> values;
    for (int v = from; v <= to; ++v) values.push_back(v);
    return values;
}

// What one window shows after some puts and takes; values put are 1, 2, 3, ...
struct Outcome {
    Lines Labels;
    bool BarShown;
    int BarMax;       // 0..BarMax when shown
    int BarPosition;  // when shown
    std::vector<int> Slots;  // the values from slot 1 on: the box's bottom up, the tube's left to right
};

struct StepCase {
    const char* Name;
    int Puts;
    int Takes;
    Outcome Stack;
    Outcome Queue;
};

// The window as the program body opens it, closed when the test ends.
template <class Form>
std::shared_ptr<containers::ContainerWindow> Open() {
    auto open = std::make_shared<OpenWindow<Form>>();
    return {open, &**open};
}

// Where the two windows differ, beyond their case outcomes.
struct ContainerKind {
    const char* Name;
    std::shared_ptr<containers::ContainerWindow> (*Open)();
    std::string_view Record;
    platform::TScrollBarKind BarKind;
    QRect Inside;    // within the pen's bands
    QRect Around;    // the picture and a margin, short of the bar
    QPoint Outline;  // black once the picture is drawn
    QPoint (*SlotCorner)(int slot);
    // The stack's newest value is at the bar's 0, the queue's at its maximum.
    Arrow AwayFromNewest;
    bool NewestAtBarMax;
    std::string_view EmptyText;
    // A take from empty: what Label2 reads while the message is up, after a
    // take of 1. The stack clears it first, the queue only once it is closed.
    std::string TakenWhileReporting;
    Outcome StepCase::*Expected;
};

const ContainerKind kStack{
    .Name = "Stack",
    .Open = &Open<lifoview::TForm1>,
    .Record = containers::TStackNode::TypeName,
    .BarKind = platform::sbVertical,
    .Inside = QRect(342, 57, 46, 206),
    .Around = QRect(330, 45, 62, 230),
    .Outline = QPoint(340, 150),
    .SlotCorner = [](int slot) { return QPoint(lifoview::kSlotLeft, lifoview::SlotTop(slot)); },
    .AwayFromNewest = Arrow::More,
    .NewestAtBarMax = false,
    .EmptyText = lifoview::EmptyStackText,
    .TakenWhileReporting = "--",
    .Expected = &StepCase::Stack,
};

const ContainerKind kQueue{
    .Name = "Queue",
    .Open = &Open<fronta::TForm1>,
    .Record = containers::TQueueNode::TypeName,
    .BarKind = platform::sbHorizontal,
    .Inside = QRect(127, 192, 296, 36),
    .Around = QRect(115, 180, 320, 52),
    .Outline = QPoint(200, 190),
    .SlotCorner = [](int slot) { return QPoint(fronta::SlotLeft(slot), fronta::kSlotTop); },
    .AwayFromNewest = Arrow::Less,
    .NewestAtBarMax = true,
    .EmptyText = fronta::EmptyQueueText,
    .TakenWhileReporting = "1",
    .Expected = &StepCase::Queue,
};

void PrintTo(const ContainerKind* kind, std::ostream* os) { *os << kind->Name; }
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.Name; }

Arrow Opposite(Arrow arrow) { return arrow == Arrow::Less ? Arrow::More : Arrow::Less; }

class ContainerWindowTest : public testing::Test {
protected:
    explicit ContainerWindowTest(const ContainerKind& kind) : kind(kind) {}

    QImage Picture() const { return testing_support::Picture(*form); }
    Lines Labels() const { return Captions(form->Label1, form->Label2); }
    bool Drawn() const { return Picture().pixel(kind.Outline) == qRgb(0, 0, 0); }
    long LiveNodes() const { return frame::RecordHeap::Live(kind.Record); }

    // The picture shows these values from slot 1 on.
    testing::AssertionResult Shows(const QImage& picture, const std::vector<int>& values) const {
        std::vector<TextAt> texts;
        for (int i = 0; i < static_cast<int>(values.size()); ++i) {
            const QPoint corner = kind.SlotCorner(i + 1);
            texts.push_back({corner.x(), corner.y(), std::to_string(values[i])});
        }
        return testing_support::AreaShows(picture, kind.Inside, texts);
    }

    void Press(Arrow arrow) { testing_support::PressArrow(form->ScrollBar1, arrow); }
    void Release(Arrow arrow) { testing_support::ReleaseArrow(form->ScrollBar1, arrow); }

    const ContainerKind& kind;
    ScriptedValues values{Range(1, 15)};
    MessageRecorder messages{[this] {
        Lines state = Labels();
        state.push_back(Drawn() ? "drawn" : "not drawn");
        return state;
    }};
    std::shared_ptr<containers::ContainerWindow> form = kind.Open();
};

class ContainerWindows : public ContainerWindowTest, public testing::WithParamInterface<const ContainerKind*> {
protected:
    ContainerWindows() : ContainerWindowTest(*GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Kinds, ContainerWindows, testing::Values(&kStack, &kQueue),
                         [](const testing::TestParamInfo<const ContainerKind*>& info) { return info.param->Name; });

TEST_P(ContainerWindows, OpensWithEmptyLabelsAHiddenBarAndNoPicture) {
    EXPECT_EQ(Labels(), (Lines{"--", "--"}));
    EXPECT_EQ(form->ScrollBar1->Kind(), kind.BarKind);
    EXPECT_FALSE(form->ScrollBar1->Visible());
    EXPECT_TRUE(testing_support::IsBackground(Picture(), kind.Around));
}

// The picture follows the bar one step behind while the arrow is held, and
// catches up when it is released.
TEST_P(ContainerWindows, ScrollingAwayFromTheNewestShowsTheOlderValuesOnRelease) {
    ClickTimes(form->Button1, 11);
    Press(kind.AwayFromNewest);
    EXPECT_EQ(form->ScrollBar1->Position(), kind.NewestAtBarMax ? 0 : 1);
    EXPECT_TRUE(Shows(Picture(), Range(2, 11)));
    Release(kind.AwayFromNewest);
    EXPECT_TRUE(Shows(Picture(), Range(1, 10)));

    Press(Opposite(kind.AwayFromNewest));
    EXPECT_TRUE(Shows(Picture(), Range(1, 10)));
    Release(Opposite(kind.AwayFromNewest));
    EXPECT_TRUE(Shows(Picture(), Range(2, 11)));
}

TEST_P(ContainerWindows, PutAfterScrollingShowsTheNewestAgain) {
    ClickTimes(form->Button1, 12);
    Press(kind.AwayFromNewest);
    Release(kind.AwayFromNewest);
    ASSERT_TRUE(Shows(Picture(), Range(2, 11)));
    Click(form->Button1);
    EXPECT_EQ(form->ScrollBar1->Max(), 3);
    EXPECT_EQ(form->ScrollBar1->Position(), kind.NewestAtBarMax ? 3 : 0);
    EXPECT_TRUE(Shows(Picture(), Range(4, 13)));
}

// Both labels read "--" while the message is up; the empty picture is drawn
// only once it has been closed.
TEST_P(ContainerWindows, FirstTakeFromEmptyReportsThenDrawsTheEmptyPicture) {
    Click(form->Button2);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].Text, kind.EmptyText);
    EXPECT_EQ(messages.Messages()[0].State, (Lines{"--", "--", "not drawn"}));
    EXPECT_TRUE(Drawn());
    EXPECT_TRUE(Shows(Picture(), {}));
}

TEST_P(ContainerWindows, TakeFromEmptyClearsTheTakenValueOnItsOwnSideOfTheMessage) {
    Click(form->Button1);
    Click(form->Button2);
    ASSERT_EQ(Labels(), (Lines{"--", "1"}));
    Click(form->Button2);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].Text, kind.EmptyText);
    EXPECT_EQ(messages.Messages()[0].State, (Lines{"--", kind.TakenWhileReporting, "drawn"}));
    EXPECT_EQ(Labels(), (Lines{"--", "--"}));
    EXPECT_EQ(LiveNodes(), 0);
}

TEST_P(ContainerWindows, PictureOutlivesARepaint) {
    ClickTimes(form->Button1, 3);
    QWidget* window = form->Widget();
    window->resize(200, 100);
    QApplication::processEvents();
    window->resize(544, 375);
    window->repaint();
    EXPECT_TRUE(Shows(Picture(), {1, 2, 3}));
}

// After a put the view goes to the newest value: the stack's top at the bar's
// 0, the queue's rear at its maximum. After a take it goes to position 0: the
// stack's top, the queue's front.
const StepCase kStepCases[] = {
    {"TenPutsFillThePicture", 10, 0,
     {{"10", "--"}, false, 0, 0, Range(1, 10)},
     {{"10", "--"}, false, 0, 0, Range(1, 10)}},
    {"EleventhPutShowsTheBarAtTheNewest", 11, 0,
     {{"11", "--"}, true, 1, 0, Range(2, 11)},
     {{"11", "--"}, true, 1, 1, Range(2, 11)}},
    {"FifteenPutsShowTheNewestTen", 15, 0,
     {{"15", "--"}, true, 5, 0, Range(6, 15)},
     {{"15", "--"}, true, 5, 5, Range(6, 15)}},
    {"TakeFromTwelveShrinksTheRange", 12, 1,
     {{"--", "12"}, true, 1, 0, Range(2, 11)},
     {{"--", "1"}, true, 1, 0, Range(2, 11)}},
    {"TakeLeavingTenHidesTheBar", 11, 1,
     {{"--", "11"}, false, 0, 0, Range(1, 10)},
     {{"--", "1"}, false, 0, 0, Range(2, 11)}},
    {"TakesWipeWhatWasThere", 3, 2,
     {{"--", "2"}, false, 0, 0, {1}},
     {{"--", "2"}, false, 0, 0, {3}}},
    {"TakingEverythingLeavesAnEmptyPicture", 3, 3,
     {{"--", "1"}, false, 0, 0, {}},
     {{"--", "3"}, false, 0, 0, {}}},
};

using StepParam = std::tuple<const ContainerKind*, StepCase>;

class ContainerWindowSteps : public ContainerWindowTest, public testing::WithParamInterface<StepParam> {
protected:
    ContainerWindowSteps() : ContainerWindowTest(*std::get<0>(GetParam())) {}
};

TEST_P(ContainerWindowSteps, ShowTheNewestAfterAPutAndPositionZeroAfterATake) {
    const StepCase& c = std::get<1>(GetParam());
    const Outcome& expected = c.*kind.Expected;
    ClickTimes(form->Button1, c.Puts);
    ClickTimes(form->Button2, c.Takes);
    EXPECT_EQ(Labels(), expected.Labels);
    ASSERT_EQ(form->ScrollBar1->Visible(), expected.BarShown);
    if (expected.BarShown) {
        EXPECT_EQ(form->ScrollBar1->Min(), 0);
        EXPECT_EQ(form->ScrollBar1->Max(), expected.BarMax);
        EXPECT_EQ(form->ScrollBar1->Position(), expected.BarPosition);
    }
    EXPECT_TRUE(Shows(Picture(), expected.Slots));
    EXPECT_EQ(LiveNodes(), c.Puts - c.Takes);
    EXPECT_TRUE(messages.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ContainerWindowSteps,
                         testing::Combine(testing::Values(&kStack, &kQueue), testing::ValuesIn(kStepCases)),
                         [](const testing::TestParamInfo<StepParam>& info) {
                             return std::string(std::get<0>(info.param)->Name) + "_" + std::get<1>(info.param).Name;
                         });

class LifoviewWindow : public ContainerWindowTest {
protected:
    LifoviewWindow() : ContainerWindowTest(kStack) {}
};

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
    EXPECT_TRUE(Shows(picture, {1}));
}

class FrontaWindow : public ContainerWindowTest {
protected:
    FrontaWindow() : ContainerWindowTest(kQueue) {}
};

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
    EXPECT_TRUE(Shows(picture, {1}));
}

// Emptying the queue leaves Rear stale; the next put must start afresh.
TEST_F(FrontaWindow, PutAfterEmptyingStartsAFreshQueue) {
    ClickTimes(form->Button1, 2);
    ClickTimes(form->Button2, 2);
    ClickTimes(form->Button1, 2);
    EXPECT_TRUE(Shows(Picture(), {3, 4}));
    Click(form->Button2);
    EXPECT_EQ(Labels(), (Lines{"--", "3"}));
}

}  // namespace
