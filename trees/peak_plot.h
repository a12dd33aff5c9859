// The picture of "Graf": lines of the most work memory against the number of
// nodes, both axes by powers of ten, with single points for the tree as it is
// now, and a legend. Drawn by the same painter on screen and into a saved
// picture, so that the file shows what the page shows.
#pragma once

#include <QSizeF>
#include <QString>

#include <cstddef>
#include <vector>

class QPainter;

namespace trees {

struct PlotPoint {
    double X = 0;
    double Y = 0;
    friend bool operator==(const PlotPoint&, const PlotPoint&) = default;
};

// A free strategy's curve, or its single point: the strategy (its place in
// kFreeStrategies) picks its colour, its dashes and its mark.
struct PlotSeries {
    QString Name;
    std::size_t Strategy = 0;
    std::vector<PlotPoint> Points;
};

struct PeakFigure {
    QString Title;
    QString XTitle;
    QString YTitle;
    std::vector<PlotSeries> Lines;
    std::vector<PlotSeries> Marks;  // one point each, drawn larger and hollow

    bool Empty() const { return Lines.empty() && Marks.empty(); }
};

// Paints the figure into (0, 0, size) with the painter's font: the axes reach
// a little past the largest point; every text is whole, the legend
// beside the plot where the width allows and under it otherwise.
void PaintPeakFigure(QPainter& painter, QSizeF size, const PeakFigure& figure);

}  // namespace trees
