// Where a dialog's outer frame goes on a screen, worked out without a window:
// centred where it fits, shrunk to the screen's free area where it does not,
// and moved the least to lie wholly within it.
#include <gtest/gtest.h>

#include <QMargins>
#include <QRect>

#include <string>

#include "platform/dialog_on_screen.h"

namespace {

struct Case {
    const char* Name;
    QSize Wanted;
    QMargins Frame;
    QPoint Centre;
    QRect Available;
    QRect Outer;
};

const QRect kScaledNotebook(0, 0, 683, 384);    // 1366x768 at QT_SCALE_FACTOR=2
const QRect kRightScreen(1366, 0, 1920, 1040);  // a panel takes the bottom 40

const Case kCases[] = {
    {"CentredWhereItFits", {400, 300}, {}, {341, 192}, kScaledNotebook, {142, 43, 400, 300}},
    {"FrameCountsToo", {400, 300}, {4, 26, 4, 4}, {341, 192}, kScaledNotebook, {138, 28, 408, 330}},
    {"ShrunkToAScreenTooSmall", {603, 412}, {1, 30, 1, 1}, {300, 200}, kScaledNotebook, {0, 0, 605, 384}},
    {"WholeScreenAtMost", {900, 500}, {}, {341, 192}, kScaledNotebook, kScaledNotebook},
    {"PulledInFromTheRightEdge", {600, 400}, {}, {3200, 500}, kRightScreen, {2686, 301, 600, 400}},
    {"PulledInFromTheLeftAndTheTop", {600, 400}, {}, {1300, 100}, kRightScreen, {1366, 0, 600, 400}},
    {"AboveThePanel", {600, 400}, {}, {2000, 1000}, kRightScreen, {1701, 640, 600, 400}},
};

std::string Text(const QRect& r) {
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at " + std::to_string(r.x()) + "," +
           std::to_string(r.y());
}

class DialogFrame : public testing::TestWithParam<Case> {};

TEST_P(DialogFrame, LiesWithinTheScreensFreeArea) {
    const Case& c = GetParam();
    const QRect outer = platform::FrameWithin(c.Wanted, c.Frame, c.Centre, c.Available);
    EXPECT_EQ(Text(outer), Text(c.Outer));
    EXPECT_TRUE(c.Available.contains(outer));
}

INSTANTIATE_TEST_SUITE_P(Cases, DialogFrame, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.Name); });

}  // namespace
