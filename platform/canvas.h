// A form's drawing surface with the classic pixel geometry: a rectangle covers
// x1..x2-1 by y1..y2-1 with the pen centred on that outline, a line leaves out
// its end point, and text is placed by the top-left corner of its cell.
//
// What is drawn is kept by the form, so the picture stays on the window
// whenever the toolkit repaints it, until something is drawn over it. All
// coordinates and widths are classic pixels; on a screen with more device
// pixels to each (a scaled or high-resolution screen) the form keeps the
// picture at the device's resolution, every classic pixel a square of device
// pixels and the text drawn at the larger size, still without smoothing.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

namespace detail {
class FormWindow;
}

// 0xRRGGBB.
using TColor = std::uint32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;

struct TPen {
    TColor Color = clBlack;
    int Width = 1;  // pixels; less than 1 draws as 1
};

// Always solid.
struct TBrush {
    TColor Color = clWhite;
};

// The window font; only its size and colour change.
struct TFont {
    int Size = 8;  // points at 96 pixels per inch
    TColor Color = clBlack;
};

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

class TCanvas {
public:
    explicit TCanvas(detail::FormWindow* window) : window_(window) {}
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // Read at each drawing call.
    TPen Pen;
    TBrush Brush;
    TFont Font;

    // Fills x1..x2-1 by y1..y2-1 with the brush and outlines it with the pen.
    void Rectangle(int x1, int y1, int x2, int y2);

    void MoveTo(int x, int y);
    // Draws from the pen position up to, not including, (x, y), with flat
    // ends; then (x, y) becomes the pen position.
    void LineTo(int x, int y);
    TPoint PenPos() const { return penPos_; }

    // Writes text with the top-left corner of its cell at (x, y), the cell
    // filled with the brush.
    void TextOut(int x, int y, std::string_view text);

private:
    detail::FormWindow* window_;
    TPoint penPos_;
};

// The pixel height of a font of `points` points at 96 pixels per inch.
constexpr int PixelsForPoints(int points) { return (points * 96 + 36) / 72; }

}  // namespace platform
