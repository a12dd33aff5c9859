// The form's canvas on a real offscreen window: classic pixel geometry of
// rectangles, lines and text, and a picture that outlives every repaint.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <functional>
#include <ostream>
#include <string>

#include "platform/canvas.h"
#include "platform/form.h"
#include "tests/platform/picture.h"
#include "tests/support/canvas_scan.h"
#include "tests/support/window_driver.h"

namespace {

using testing_support::Column;
using testing_support::Box;
using testing_support::CanvasForm;
using testing_support::OpenWindow;
using testing_support::Runs;
using testing_support::Scan;
using testing_support::Picture;
using testing_support::Row;

class CanvasScan : public testing::TestWithParam<Scan> {
protected:
    OpenWindow<CanvasForm> form;
};

TEST_P(CanvasScan, CoversExactlyItsPixels) {
    const Scan& s = GetParam();
    s.Draw(form->Canvas);
    const QImage picture = Picture(*form);
    EXPECT_EQ(s.AlongRow ? Row(picture, s.At, s.From, s.To) : Column(picture, s.At, s.From, s.To), s.Expected);
}

void Line(platform::TCanvas& c, int width, int x0, int y0, int x1, int y1) {
    c.Pen.Color = platform::clBlack;
    c.Pen.Width = width;
    c.MoveTo(x0, y0);
    c.LineTo(x1, y1);
}

const Scan kScans[] = {
    {"ThinRectangleRow", [](auto& c) { Box(c, 1); }, true, 15, 7, 32,
     Runs({{'F', 3}, {'B', 1}, {'W', 18}, {'B', 1}, {'F', 3}})},
    {"ThinRectangleColumn", [](auto& c) { Box(c, 1); }, false, 20, 7, 22,
     Runs({{'F', 3}, {'B', 1}, {'W', 8}, {'B', 1}, {'F', 3}})},
    {"WideRectanglePenIsCentredOnTheOutline", [](auto& c) { Box(c, 3); }, true, 15, 6, 33,
     Runs({{'F', 3}, {'B', 3}, {'W', 16}, {'B', 3}, {'F', 3}})},
    {"WideRectangleColumn", [](auto& c) { Box(c, 3); }, false, 20, 6, 23,
     Runs({{'F', 3}, {'B', 3}, {'W', 6}, {'B', 3}, {'F', 3}})},
    {"WideRectangleCornersAreSquare", [](auto& c) { Box(c, 3); }, true, 9, 6, 33,
     Runs({{'F', 3}, {'B', 22}, {'F', 3}})},
    {"RectangleWithSwappedCornersIsTheSame", [](auto& c) {
         c.Pen.Width = 3;
         c.Rectangle(30, 20, 10, 10);
     }, true, 15, 6, 33, Runs({{'F', 3}, {'B', 3}, {'W', 16}, {'B', 3}, {'F', 3}})},
    {"LineLeavesOutItsEndPoint", [](auto& c) { Line(c, 1, 20, 40, 30, 40); }, true, 40, 17, 33,
     Runs({{'F', 3}, {'B', 10}, {'F', 4}})},
    {"LineDrawnBackwardsLeavesOutItsEndPoint", [](auto& c) { Line(c, 1, 30, 40, 20, 40); }, true, 40, 17, 33,
     Runs({{'F', 4}, {'B', 10}, {'F', 3}})},
    {"WideLineHasFlatEnds", [](auto& c) { Line(c, 3, 20, 40, 30, 40); }, true, 41, 17, 33,
     Runs({{'F', 3}, {'B', 10}, {'F', 4}})},
    {"WideLineIsCentredAcross", [](auto& c) { Line(c, 3, 20, 40, 30, 40); }, false, 25, 36, 44,
     Runs({{'F', 3}, {'B', 3}, {'F', 3}})},
    {"WideVerticalLineHasFlatEnds", [](auto& c) { Line(c, 3, 50, 20, 50, 30); }, false, 51, 17, 33,
     Runs({{'F', 3}, {'B', 10}, {'F', 4}})},
    {"WhiteLineOpensAWideEdgeBetweenItsCorners", [](auto& c) {
         Box(c, 3);
         c.Pen.Color = platform::clWhite;
         c.MoveTo(13, 10);
         c.LineTo(26, 10);
     }, true, 9, 6, 33, Runs({{'F', 3}, {'B', 4}, {'W', 13}, {'B', 5}, {'F', 3}})},
};

INSTANTIATE_TEST_SUITE_P(Geometry, CanvasScan, testing::ValuesIn(kScans),
                         [](const testing::TestParamInfo<Scan>& info) { return info.param.Name; });

class Canvas : public testing::Test {
protected:
    OpenWindow<CanvasForm> form;
};

// The cell's top-left corner sits at the given point: the text is neither
// raised to a baseline there nor left on a transparent background.
TEST_F(Canvas, TextCellIsAnchoredAtItsTopLeftOnTheBrush) {
    platform::TCanvas& c = form->Canvas;
    c.Brush.Color = platform::clBlack;
    c.Rectangle(0, 0, 120, 100);
    c.Brush.Color = platform::clWhite;
    c.Font.Size = 12;
    c.TextOut(20, 30, "47");

    const QImage picture = Picture(*form);
    const QRect cell(QPoint(20, 30), testing_support::CellSize("47"));
    EXPECT_TRUE(testing_support::AreaShows(picture, cell, {{20, 30, "47"}}));
    // Black all around the cell: it is no larger than the text.
    const QRect around = cell.adjusted(-1, -1, 1, 1);
    const std::string black(around.width(), 'B'), blackDown(around.height(), 'B');
    EXPECT_EQ(Row(picture, around.top(), around.left(), around.right()), black);
    EXPECT_EQ(Row(picture, around.bottom(), around.left(), around.right()), black);
    EXPECT_EQ(Column(picture, around.left(), around.top(), around.bottom()), blackDown);
    EXPECT_EQ(Column(picture, around.right(), around.top(), around.bottom()), blackDown);
}

TEST_F(Canvas, NothingIsDrawnUntilTheFirstCall) {
    const QImage picture = Picture(*form);
    EXPECT_TRUE(testing_support::IsBackground(picture, picture.rect()));
}

// The picture is kept by the window, not merely left on the screen: a repaint
// after being covered, hidden or resized shows it again.
TEST_F(Canvas, PictureOutlivesRepaints) {
    Box(form->Canvas, 3);
    QWidget* window = form->Widget();
    const std::string before = Row(Picture(*form), 15, 6, 33);

    window->repaint();
    window->hide();
    window->show();
    window->resize(20, 20);
    QApplication::processEvents();
    window->resize(544, 375);
    QApplication::processEvents();
    EXPECT_EQ(Row(Picture(*form), 15, 6, 33), before);
}

TEST_F(Canvas, DrawingReachesAWindowGrownPastItsDesignedSize) {
    form->Widget()->resize(800, 500);
    QApplication::processEvents();
    Box(form->Canvas, 1);  // kept through the surface growing
    form->Canvas.Rectangle(700, 450, 710, 460);
    const QImage picture = Picture(*form);
    EXPECT_EQ(Row(picture, 455, 698, 711), Runs({{'F', 2}, {'B', 1}, {'W', 8}, {'B', 1}, {'F', 2}}));
    EXPECT_EQ(Row(picture, 15, 7, 32), Runs({{'F', 3}, {'B', 1}, {'W', 18}, {'B', 1}, {'F', 3}}));
}

}  // namespace
