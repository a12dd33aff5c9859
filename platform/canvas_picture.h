// The picture a form's canvas has drawn, kept at the resolution of the screen
// its window is on. Internal to the platform layer.
//
// Drawing is given in classic pixels; the picture holds Ratio() device pixels
// per classic pixel, so that at ratio 2 a digit has four times the pixels of
// the classic one, while a rectangle covers exactly the device pixels of its
// classic pixels. It also remembers what it drew, as far as later drawing has
// not covered it, to draw it all again sharp when the ratio changes, as when
// the window moves to a screen of another resolution.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <cstddef>
#include <span>
#include <vector>

class QPainter;

namespace platform::detail {

class CanvasPicture {
public:
    struct Area {
        QRect Rect;  // classic pixels
        QColor Colour;
    };
    // Fills areas of classic pixels with opaque colours, one after the other.
    void Fill(std::span<const Area> areas);
    void Fill(const QRect& area, const QColor& colour) { Fill(std::array{Area{area, colour}}); }
    // Writes text with the top-left corner of its cell at `corner`, the cell
    // (the text's advance by the font's height) filled with `cellColour`.
    // Returns the area the ink may reach, the cell included.
    QRect Text(QPoint corner, const QString& text, const QFont& font, const QColor& ink,
               const QColor& cellColour);

    // Grows the picture to cover at least `size` classic pixels; what was
    // drawn stays.
    void Cover(QSize size);
    // Device pixels per classic pixel. A change draws everything kept again
    // at the new ratio.
    void SetRatio(qreal ratio);
    qreal Ratio() const { return ratio_; }

    // Null until the first drawing; transparent where nothing was drawn. Its
    // devicePixelRatio is Ratio(), so it paints 1:1 on a window at that ratio.
    const QImage& Image() const { return image_; }

    // Drawing that later drawing never covers is remembered up to this many
    // fills and texts; past that, all of it so far is kept as pixels only,
    // and a change of ratio scales those without smoothing. The windows cover
    // their old drawing at every redraw, so they stay far below it.
    static constexpr std::size_t kRememberedLimit = 4096;
    // How many fills and texts are remembered now.
    std::size_t Remembered() const { return marks_.size(); }

private:
    struct Mark {
        QRect Covered;  // what it paints opaquely, in classic pixels
        QRect Reach;    // where its pixels may lie; holds Covered
        QColor Colour;  // the fill, or the text's cell
        QString Text;   // empty for a fill
        QFont Font;
        QColor Ink;
        int Ascent = 0;  // from the cell's top to the text's baseline
    };

    // Makes the picture on first use.
    void Make();
    // Paints the mark and remembers it, in place of what it covers.
    void Keep(QPainter& painter, Mark mark);
    // Gives up remembering past the limit; after the painter has ended.
    void Bound();
    // Whether `later` paints over every pixel `earlier` painted.
    static bool Covers(const Mark& later, const Mark& earlier);
    static void Paint(QPainter& painter, const Mark& mark);
    // A transparent image of the covered size at the current ratio.
    QImage Blank() const;
    void Redraw();

    QSize size_;
    qreal ratio_ = 1;
    QImage image_;
    // What drawing was given up remembering, as pixels at the ratio of its time.
    QImage forgotten_;
    std::vector<Mark> marks_;
};

}  // namespace platform::detail
