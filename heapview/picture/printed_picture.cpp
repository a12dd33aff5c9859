/*
 * Draws one step at a time into an area of a page: lays it out at the scene's scale, then shrinks
 * it to fit the width and height.
 */
#include "heapview/picture/printed_picture.h"

#include <algorithm>

#include "heapview/picture/whole_picture.h"

namespace heapview {
namespace {

// The legend's lines the area keeps room for.
constexpr int kLegendLines = 4;

}  // namespace

PrintedPicture::PrintedPicture(const Replay& replay, double most, double least, bool orderHidden)
    : fit_(most, least), orderHidden_(orderHidden) {
    fit_.Start(SceneOf(replay));
}

double PrintedPicture::Draw(QPainter& painter, const QRectF& area, const StepView& view, bool first) {
    // The legend still holds the last step's needs; clearing them keeps the room reserved here the
    // same for every step in a like area.
    legend_.SetFor({});
    const int legendHeight = legend_.HeightFor(static_cast<int>(area.width()), kLegendLines);
    const HeapPicture picture = fit_.LayOut(view.Shown, std::max(1, static_cast<int>(area.width()) - 4),
                                            std::max(1, static_cast<int>(area.height()) - legendHeight - 4), first);
    legend_.SetFor(picture.Legend);
    const double width = std::max(1.0, static_cast<double>(picture.Width));
    const double height = std::max(1.0, static_cast<double>(picture.Height));
    double scale = std::min(fit_.Scale(), area.width() / width);
    // What the whole takes beyond the scaled picture is the legend's height at this scale. The
    // picture then gets the rest of the area, at least 1 unit however tall the legend.
    const double legend = WholeSize(picture, legend_, scale, false).height() - height * scale;
    scale = std::min(scale, std::max(1.0, area.height() - legend) / height);
    const QSizeF whole = WholeSize(picture, legend_, scale, false);
    painter.save();
    painter.translate(area.center().x() - whole.width() / 2, area.top());
    PaintWhole(painter, picture, legend_, paint_, scale, false, orderHidden_);
    painter.restore();
    return area.top() + whole.height();
}

}  // namespace heapview
