// Reads what a window shows from a grab of the real window: pixel classes
// along a row or column, text cells compared with the canvas font's own
// rendering, and where to press a scroll bar's arrows.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class TForm;
class TScrollBar;
}  // namespace platform

namespace testing_support {

// The window as it would appear on screen now, after a full repaint.
QImage Picture(const platform::TForm& form);

// One character per pixel: 'B' black, 'W' white, 'F' the button face of the
// window background, '?' anything else.
std::string Row(const QImage& picture, int y, int x0, int x1);
std::string Column(const QImage& picture, int x, int y0, int y1);

// Every pixel of the area is the window background.
bool IsBackground(const QImage& picture, const QRect& area);

struct TextAt {
    int X;  // top-left corner of the text cell
    int Y;
    std::string Text;
};

// The area is white apart from the given texts, each written in the canvas
// font at 12 points (16 pixels), black on a white cell anchored at its corner.
// The cell of a text in that font.
QSize CellSize(std::string_view text);

testing::AssertionResult AreaShows(const QImage& picture, const QRect& area, const std::vector<TextAt>& texts);

enum class Arrow { Less, More };  // towards Min, towards Max

// A point on the bar's arrow button.
QPoint ArrowPoint(const platform::TScrollBar* bar, Arrow arrow);

// Presses or releases the left mouse button on the bar's arrow, as a user does.
void PressArrow(const platform::TScrollBar* bar, Arrow arrow);
void ReleaseArrow(const platform::TScrollBar* bar, Arrow arrow);

}  // namespace testing_support
