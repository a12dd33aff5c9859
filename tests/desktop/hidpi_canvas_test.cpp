// The canvas on a screen scaled by 2, as on a high-resolution laptop or a
// projector set to enlarge (this executable runs with QT_SCALE_FACTOR=2): the
// classic geometry lands on 2x2 squares of device pixels, and text is drawn
// at the device's resolution, sharp and without grey.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QString>

#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include "containers/lifoview_window.h"
#include "platform/canvas.h"
#include "platform/form.h"
#include "platform/look.h"
#include "tests/desktop/device_pixels.h"
#include "tests/support/canvas_scan.h"
#include "tests/support/scripted_values.h"
#include "tests/support/window_driver.h"

namespace {

using testing_support::DeviceColumn;
using testing_support::DevicePicture;
using testing_support::DeviceRow;
using testing_support::Enlarged;
using testing_support::IsSharpBlackOnWhite;
using testing_support::Box;
using testing_support::CanvasForm;
using testing_support::OpenWindow;
using testing_support::Runs;
using testing_support::Scan;

constexpr int kRatio = 2;

// The classic cell of a text in the canvas font at 12 points (16 pixels).
QSize ClassicCell(const QString& text) {
    QFont font = platform::WindowFont();
    font.setPixelSize(16);
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(font);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

QRect OnDevice(const QRect& classic) {
    return {classic.left() * kRatio, classic.top() * kRatio, classic.width() * kRatio, classic.height() * kRatio};
}

// Scans across classic pixels: both device rows (or columns) of each classic
// one must show the runs, each pixel twice.

const Scan kScans[] = {
    {"ThinRectangleRow", [](auto& c) { Box(c, 1); }, true, 15, 7, 32,
     Runs({{'F', 3}, {'B', 1}, {'W', 18}, {'B', 1}, {'F', 3}})},
    {"WideRectangleColumn", [](auto& c) { Box(c, 3); }, false, 20, 6, 23,
     Runs({{'F', 3}, {'B', 3}, {'W', 6}, {'B', 3}, {'F', 3}})},
    {"WideRectangleCornersAreSquare", [](auto& c) { Box(c, 3); }, true, 9, 6, 33, Runs({{'F', 3}, {'B', 22}, {'F', 3}})},
    {"WideLineHasFlatEnds", [](auto& c) {
         c.Pen.Width = 3;
         c.MoveTo(20, 40);
         c.LineTo(30, 40);
     }, true, 41, 17, 33, Runs({{'F', 3}, {'B', 10}, {'F', 4}})},
    {"WhiteLineOpensAWideEdgeBetweenItsCorners", [](auto& c) {
         Box(c, 3);
         c.Pen.Color = platform::clWhite;
         c.MoveTo(13, 10);
         c.LineTo(26, 10);
     }, true, 9, 6, 33, Runs({{'F', 3}, {'B', 4}, {'W', 13}, {'B', 5}, {'F', 3}})},
};

class CanvasAtRatio2Scan : public testing::TestWithParam<Scan> {
protected:
    OpenWindow<CanvasForm> form;
};

TEST_P(CanvasAtRatio2Scan, EachClassicPixelIsASquareOfDevicePixels) {
    ASSERT_EQ(form->Widget()->devicePixelRatioF(), kRatio);
    const Scan& s = GetParam();
    s.Draw(form->Canvas);
    const QImage picture = DevicePicture(form->Widget());
    const std::string expected = Enlarged(s.Expected, kRatio);
    for (int offset = 0; offset < kRatio; ++offset) {
        const int at = s.At * kRatio + offset, from = s.From * kRatio, to = s.To * kRatio + kRatio - 1;
        EXPECT_EQ(s.AlongRow ? DeviceRow(picture, at, from, to) : DeviceColumn(picture, at, from, to), expected)
            << "device " << (s.AlongRow ? "row " : "column ") << at;
    }
}

INSTANTIATE_TEST_SUITE_P(Geometry, CanvasAtRatio2Scan, testing::ValuesIn(kScans),
                         [](const testing::TestParamInfo<Scan>& info) { return info.param.Name; });

// The cell covers exactly the device pixels of its classic cell, and what it
// holds is drawn at the device's resolution.
TEST(CanvasAtRatio2, TextIsDrawnAtTheDevicesResolutionWithoutGrey) {
    OpenWindow<CanvasForm> form;
    platform::TCanvas& c = form->Canvas;
    c.Brush.Color = platform::clBlack;
    c.Rectangle(0, 0, 120, 100);
    c.Brush.Color = platform::clWhite;
    c.Font.Size = 12;
    c.TextOut(20, 30, "47");

    const QImage picture = DevicePicture(form->Widget());
    const QRect cell = OnDevice(QRect(QPoint(20, 30), ClassicCell("47")));
    EXPECT_TRUE(IsSharpBlackOnWhite(picture, cell, kRatio));
    // Black all around the cell, white in its corners: no larger, no smaller.
    const QRect around = cell.adjusted(-1, -1, 1, 1);
    EXPECT_EQ(DeviceRow(picture, around.top(), around.left(), around.right()), std::string(around.width(), 'B'));
    EXPECT_EQ(DeviceRow(picture, around.bottom(), around.left(), around.right()), std::string(around.width(), 'B'));
    EXPECT_EQ(DeviceColumn(picture, around.left(), around.top(), around.bottom()), std::string(around.height(), 'B'));
    EXPECT_EQ(DeviceColumn(picture, around.right(), around.top(), around.bottom()), std::string(around.height(), 'B'));
    for (const QPoint corner : {cell.topLeft(), cell.topRight(), cell.bottomLeft(), cell.bottomRight()})
        EXPECT_EQ(testing_support::Classify(picture.pixel(corner)), 'W') << corner.x() << "," << corner.y();
}

// The stack's box through the real button: its bands are the classic ones,
// twice as many device pixels each way, and its numbers are sharp.
TEST(LifoviewAtRatio2, BoxKeepsItsGeometryAndItsNumbersAreSharp) {
    testing_support::ScriptedValues values{47, 100, 8};
    OpenWindow<lifoview::TForm1> form;
    testing_support::ClickTimes(form->Button1, 3);
    const QImage picture = DevicePicture(form->Widget());

    // Across the box below the values: background, left band, inside, right band, background.
    const std::string across = Enlarged(Runs({{'F', 3}, {'B', 3}, {'W', 46}, {'B', 3}, {'F', 2}}), kRatio);
    // Down the middle: the top edge left open, the inside, the bottom band.
    const std::string down = Enlarged(Runs({{'F', 4}, {'W', 209}, {'B', 3}, {'F', 2}}), kRatio);
    for (int offset = 0; offset < kRatio; ++offset) {
        EXPECT_EQ(DeviceRow(picture, 170 * kRatio + offset, 336 * kRatio, 392 * kRatio + kRatio - 1), across);
        EXPECT_EQ(DeviceColumn(picture, 345 * kRatio + offset, 50 * kRatio, 267 * kRatio + kRatio - 1), down);
    }

    const int bottomUp[] = {47, 100, 8};
    for (int slot = 1; slot <= 3; ++slot) {
        const QString text = QString::number(bottomUp[slot - 1]);
        const QRect cell = OnDevice(QRect(QPoint(lifoview::kSlotLeft, lifoview::SlotTop(slot)), ClassicCell(text)));
        EXPECT_TRUE(IsSharpBlackOnWhite(picture, cell, kRatio)) << text.toStdString();
    }
}

}  // namespace
