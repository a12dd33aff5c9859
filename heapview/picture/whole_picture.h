// A picture to take away whole: the laid-out picture at a scale, not only
// what is scrolled into sight, with its whole legend under it at the
// legend's own size. Trimmed, it leaves out the room the scene keeps for
// other steps; else each step of a scene stands where the others do.
#pragma once

#include <QSizeF>

#include "heapview/picture/legend.h"
#include "heapview/picture/painter.h"
#include "heapview/picture/picture.h"

class QPainter;

namespace heapview {

// A picture narrower than this still gets a legend in few lines.
inline constexpr double kLeastLegendWidth = 480;
inline constexpr double kWholeMargin = 10;

QSizeF WholeSize(const HeapPicture& picture, const Legend& legend, double scale, bool trim = true);
void PaintWhole(QPainter& painter, const HeapPicture& picture, const Legend& legend, const PicturePainter& painter_,
                double scale, bool trim = true, bool orderHidden = false);

}  // namespace heapview
