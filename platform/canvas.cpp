#include "platform/canvas.h"

#include <QFont>
#include <QRect>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/canvas_picture.h"
#include "platform/form_window.h"
#include "platform/look.h"
#include "platform/qt_text.h"

namespace platform {
namespace {

QColor ToQColor(TColor color) { return QColor((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF); }

int EffectiveWidth(const TPen& pen) { return std::max(pen.Width, 1); }

// The pixels a pen of width w covers across a line at coordinate c: centred on
// c, with the odd pixel of an even width on the near side.
int BandStart(int c, int w) { return c - w / 2; }

// A w-by-w square of pen centred on (x, y).
QRect PenDot(int x, int y, int w) { return QRect(BandStart(x, w), BandStart(y, w), w, w); }

// The points of a line from (x0, y0) towards (x1, y1), leaving out the end
// point, one per step of the longer axis.
template <class Plot>
void WalkLine(int x0, int y0, int x1, int y1, Plot plot) {
    const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int error = dx - dy;
    while (x0 != x1 || y0 != y1) {
        plot(x0, y0);
        const int twice = 2 * error;
        if (twice > -dy) {
            error -= dy;
            x0 += sx;
        }
        if (twice < dx) {
            error += dx;
            y0 += sy;
        }
    }
}

// The canvas font: the window font at the given size, drawn without
// smoothing so that every text pixel is either ink or cell.
QFont CanvasFont(const TFont& font) {
    QFont qfont = WindowFont();
    qfont.setPixelSize(std::max(PixelsForPoints(font.Size), 1));
    qfont.setStyleStrategy(QFont::NoAntialias);
    return qfont;
}

}  // namespace

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x2 == x1 || y2 == y1) return;
    const int right = x2 - 1, bottom = y2 - 1;
    const int w = EffectiveWidth(Pen);
    // The pen's bands around the outline x1..right by y1..bottom.
    const QRect outer(QPoint(BandStart(x1, w), BandStart(y1, w)),
                      QPoint(BandStart(right, w) + w - 1, BandStart(bottom, w) + w - 1));
    const QColor pen = ToQColor(Pen.Color);

    window_->Picture().Fill(std::array<detail::CanvasPicture::Area, 5>{{
        {QRect(QPoint(x1, y1), QPoint(right, bottom)), ToQColor(Brush.Color)},
        {QRect(outer.left(), outer.top(), outer.width(), w), pen},
        {QRect(outer.left(), BandStart(bottom, w), outer.width(), w), pen},
        {QRect(outer.left(), outer.top(), w, outer.height()), pen},
        {QRect(BandStart(right, w), outer.top(), w, outer.height()), pen},
    }});
    window_->update(outer);
}

void TCanvas::MoveTo(int x, int y) { penPos_ = {x, y}; }

void TCanvas::LineTo(int x, int y) {
    const TPoint from = std::exchange(penPos_, TPoint{x, y});
    if (from == penPos_) return;
    const int w = EffectiveWidth(Pen);
    const QColor pen = ToQColor(Pen.Color);
    QRect touched;
    if (from.Y == y) {
        // Along an axis: one band as wide as the pen, with flat ends, from the
        // start up to the pixel before the end point.
        const int last = x > from.X ? x - 1 : x + 1;
        touched = QRect(QPoint(std::min(from.X, last), BandStart(y, w)),
                        QPoint(std::max(from.X, last), BandStart(y, w) + w - 1));
        window_->Picture().Fill(touched, pen);
    } else if (from.X == x) {
        const int last = y > from.Y ? y - 1 : y + 1;
        touched = QRect(QPoint(BandStart(x, w), std::min(from.Y, last)),
                        QPoint(BandStart(x, w) + w - 1, std::max(from.Y, last)));
        window_->Picture().Fill(touched, pen);
    } else {
        // Any other slope: a square of pen at each point of the line, which
        // reaches up to half the pen's width past the ends.
        std::vector<detail::CanvasPicture::Area> dots;
        WalkLine(from.X, from.Y, x, y, [&](int px, int py) {
            const QRect dot = PenDot(px, py, w);
            dots.push_back({dot, pen});
            touched = touched.united(dot);
        });
        window_->Picture().Fill(dots);
    }
    window_->update(touched);
}

void TCanvas::TextOut(int x, int y, std::string_view text) {
    const QRect reach = window_->Picture().Text(QPoint(x, y), ToQt(text), CanvasFont(Font), ToQColor(Font.Color),
                                                ToQColor(Brush.Color));
    window_->update(reach);
}

}  // namespace platform
