// The scroll bar on a real offscreen window: OnScroll before the bar takes the
// asked-for position and once more when the action ends, nothing for changes
// made from code, and a place in the Tab chain.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTest>
#include <QWheelEvent>

#include <functional>
#include <ostream>
#include <vector>

#include "platform/form.h"
#include "platform/scroll_bar.h"
#include "tests/platform/picture.h"
#include "tests/support/window_driver.h"

namespace {

using testing_support::Arrow;
using testing_support::ArrowPoint;
using testing_support::OpenWindow;

// What OnScroll saw: the position asked for, and Position while it ran.
struct Seen {
    int ScrollPos;
    int Position;
    friend bool operator==(const Seen&, const Seen&) = default;
    friend void PrintTo(const Seen& s, std::ostream* os) { *os << "{" << s.ScrollPos << ", " << s.Position << "}"; }
};
using SeenList = std::vector<Seen>;

class BarForm : public platform::TForm {
public:
    explicit BarForm(platform::TScrollBarKind kind) : TForm("Bar") {
        Button1 = AddButton({10, 10, 75, 25}, "OK", 0, {});
        const platform::TBox box = kind == platform::sbVertical ? platform::TBox{392, 55, 16, 210}
                                                                : platform::TBox{125, 232, 302, 16};
        ScrollBar1 = AddScrollBar(box, kind, 1, [this](int pos) { seen.push_back({pos, ScrollBar1->Position()}); });
    }

    platform::TButton* Button1;
    platform::TScrollBar* ScrollBar1;
    SeenList seen;
};

class ScrollBar : public testing::TestWithParam<platform::TScrollBarKind> {
protected:
    ScrollBar() {
        Bar()->SetMax(5);
        Bar()->SetPosition(2);
    }
    platform::TScrollBar* Bar() const { return form->ScrollBar1; }
    QWidget* Widget() const { return Bar()->Widget(); }
    const SeenList& SeenSoFar() const { return form->seen; }

    void Key(QEvent::Type type, Qt::Key key, bool autoRepeat = false) {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(Widget(), &event);
    }

    OpenWindow<BarForm> form{GetParam()};
};

TEST_P(ScrollBar, ArrowRaisesBeforeTheStepAndAgainOnRelease) {
    const QPoint more = ArrowPoint(Bar(), Arrow::More);
    QTest::mousePress(Widget(), Qt::LeftButton, Qt::NoModifier, more);
    EXPECT_EQ(SeenSoFar(), (SeenList{{3, 2}}));
    EXPECT_EQ(Bar()->Position(), 3);
    QTest::mouseRelease(Widget(), Qt::LeftButton, Qt::NoModifier, more);
    EXPECT_EQ(SeenSoFar(), (SeenList{{3, 2}, {3, 3}}));

    const QPoint less = ArrowPoint(Bar(), Arrow::Less);
    QTest::mousePress(Widget(), Qt::LeftButton, Qt::NoModifier, less);
    QTest::mouseRelease(Widget(), Qt::LeftButton, Qt::NoModifier, less);
    EXPECT_EQ(SeenSoFar(), (SeenList{{3, 2}, {3, 3}, {2, 3}, {2, 2}}));
}

// A step against the end still reports, at the position that stays.
TEST_P(ScrollBar, StepAgainstTheEndStillRaisesBoth) {
    Bar()->SetPosition(5);
    const QPoint more = ArrowPoint(Bar(), Arrow::More);
    QTest::mousePress(Widget(), Qt::LeftButton, Qt::NoModifier, more);
    QTest::mouseRelease(Widget(), Qt::LeftButton, Qt::NoModifier, more);
    EXPECT_EQ(SeenSoFar(), (SeenList{{5, 5}, {5, 5}}));
}

TEST_P(ScrollBar, HeldKeyStepsOnEachRepeatAndEndsOnTheRealRelease) {
    const Qt::Key more = GetParam() == platform::sbVertical ? Qt::Key_Down : Qt::Key_Right;
    Key(QEvent::KeyPress, more);
    Key(QEvent::KeyRelease, more, true);
    Key(QEvent::KeyPress, more, true);
    EXPECT_EQ(SeenSoFar(), (SeenList{{3, 2}, {4, 3}}));
    Key(QEvent::KeyRelease, more);
    EXPECT_EQ(SeenSoFar(), (SeenList{{3, 2}, {4, 3}, {4, 4}}));
    EXPECT_EQ(Bar()->Position(), 4);
}

TEST_P(ScrollBar, KeyThatDoesNotStepRaisesNothing) {
    Key(QEvent::KeyPress, Qt::Key_A);
    Key(QEvent::KeyRelease, Qt::Key_A);
    Key(QEvent::KeyRelease, Qt::Key_Tab);  // the Tab that brought focus here
    EXPECT_EQ(SeenSoFar(), SeenList{});
}

TEST_P(ScrollBar, EachWheelEventEndsItsOwnAction) {
    const QPointF centre = QRectF(Widget()->rect()).center();
    for (int turn = 0; turn < 2; ++turn) {
        QWheelEvent wheel(centre, Widget()->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Widget(), &wheel);
    }
    // A notch away from the user steps once towards Min.
    EXPECT_EQ(SeenSoFar(), (SeenList{{1, 2}, {1, 1}, {0, 1}, {0, 0}}));
}

TEST_P(ScrollBar, EveryArrowKeyStepsTheClassicWay) {
    const struct {
        Qt::Key Key;
        int Position;
    } keys[] = {{Qt::Key_Left, 1}, {Qt::Key_Up, 1}, {Qt::Key_Right, 3}, {Qt::Key_Down, 3},
                {Qt::Key_PageUp, 1}, {Qt::Key_PageDown, 3}, {Qt::Key_Home, 0}, {Qt::Key_End, 5}};
    for (const auto& k : keys) {
        Bar()->SetPosition(2);
        Key(QEvent::KeyPress, k.Key);
        Key(QEvent::KeyRelease, k.Key);
        EXPECT_EQ(Bar()->Position(), k.Position) << QKeySequence(k.Key).toString().toStdString();
    }
}

// Each change from code lands within the range and raises nothing.
struct CodeChange {
    const char* Name;
    std::function<void(platform::TScrollBar&)> Change;
    int Min, Max, Position;
};

void PrintTo(const CodeChange& c, std::ostream* os) { *os << c.Name; }

class ScrollBarFromCode : public testing::TestWithParam<CodeChange> {
protected:
    OpenWindow<BarForm> form{platform::sbVertical};
};

TEST_P(ScrollBarFromCode, KeepsPositionInRangeSilently) {
    platform::TScrollBar& bar = *form->ScrollBar1;
    bar.SetPosition(100);  // the windows' design values: 0..100 at 100
    GetParam().Change(bar);
    EXPECT_EQ(bar.Min(), GetParam().Min);
    EXPECT_EQ(bar.Max(), GetParam().Max);
    EXPECT_EQ(bar.Position(), GetParam().Position);
    EXPECT_EQ(form->seen, SeenList{});
}

const CodeChange kCodeChanges[] = {
    {"MaxBelowPositionPullsItDown", [](auto& b) { b.SetMax(1); }, 0, 1, 1},
    {"MaxAbovePositionKeepsIt", [](auto& b) { b.SetMax(150); }, 0, 150, 100},
    {"MinAbovePositionPushesItUp", [](auto& b) {
         b.SetPosition(3);
         b.SetMin(10);
     }, 10, 100, 10},
    {"PositionIsSetQuietly", [](auto& b) { b.SetPosition(40); }, 0, 100, 40},
    {"PositionBeyondMaxStopsAtMax", [](auto& b) {
         b.SetMax(7);
         b.SetPosition(9);
     }, 0, 7, 7},
    {"ShrinkingByOneAfterGoingToZero", [](auto& b) {
         b.SetMax(2);
         b.SetPosition(0);
         b.SetMax(b.Max() - 1);
     }, 0, 1, 0},
};

INSTANTIATE_TEST_SUITE_P(Bar, ScrollBarFromCode, testing::ValuesIn(kCodeChanges),
                         [](const testing::TestParamInfo<CodeChange>& info) { return info.param.Name; });

TEST(ScrollBarFocus, IsReachedWithTab) {
    OpenWindow<BarForm> form{platform::sbHorizontal};
    QWidget* window = form->Widget();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    form->Button1->Widget()->setFocus();
    QTest::keyClick(form->Button1->Widget(), Qt::Key_Tab);
    EXPECT_TRUE(form->ScrollBar1->Widget()->hasFocus());
    EXPECT_EQ(form->seen, SeenList{});
}

INSTANTIATE_TEST_SUITE_P(Kinds, ScrollBar, testing::Values(platform::sbVertical, platform::sbHorizontal),
                         [](const testing::TestParamInfo<platform::TScrollBarKind>& info) {
                             return info.param == platform::sbVertical ? "Vertical" : "Horizontal";
                         });

}  // namespace
