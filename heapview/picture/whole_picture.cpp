/*
 * Stacks the picture, scaled, over its legend, unscaled. Size and painting both start from the
 * same area, so a device made with WholeSize fits what PaintWhole draws, given the same scale and
 * trim.
 */
#include "heapview/picture/whole_picture.h"

#include <QPainter>

#include <algorithm>

namespace heapview {
namespace {

// What the picture draws, and a margin; not the room its scene keeps for
// what other steps add.
QRectF WholeArea(const HeapPicture& picture, bool trim) {
    const QRectF all(0, 0, picture.Width, picture.Height);
    if (!trim) return all;
    const QRectF drawn = PicturePainter::Drawn(picture, kWholeMargin) & all;
    // With nothing drawn, the full area keeps the size from collapsing to zero.
    return drawn.isEmpty() ? all : drawn;
}

}  // namespace

QSizeF WholeSize(const HeapPicture& picture, const Legend& legend, double scale, bool trim) {
    const QRectF area = WholeArea(picture, trim);
    // A picture 300 wide after scaling still yields a whole 480 wide.
    const double width = std::max(area.width() * scale, kLeastLegendWidth);
    return {width, area.height() * scale + legend.HeightFor(static_cast<int>(width), Legend::kAllLines)};
}

void PaintWhole(QPainter& painter, const HeapPicture& picture, const Legend& legend, const PicturePainter& painter_,
                double scale, bool trim, bool orderHidden) {
    const QRectF area = WholeArea(picture, trim);
    const QSizeF whole = WholeSize(picture, legend, scale, trim);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(QPointF(0, 0), whole), Qt::white);
    painter.save();
    painter.scale(scale, scale);
    // Set after the scale, so the shift counts in the picture's own pixels.
    painter.translate(-area.topLeft());
    painter_.Paint(painter, picture, area.adjusted(-20, -20, 20, 20), orderHidden);
    painter.restore();
    // The inner restore has dropped the scale, so this moves in device units, to just below the
    // picture.
    painter.translate(0, area.height() * scale);
    legend.Paint(painter, static_cast<int>(whole.width()));
    painter.restore();
}

}  // namespace heapview
