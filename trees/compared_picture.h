// The picture of a pane of "Porovnání": the tree drawn compactly, each node
// a small box with its value over the place it has in the free order, and
// beside or under it a column of the work memory the step holds, head first.
// It is planned at a text size (the values' height in pixels) and grows and
// shrinks as a whole with it; fitted, it takes the largest size at which it
// fits its area, with the work memory where that size is largest. The same
// plan serves every step of a replay, so that nothing moves but what the
// step changed.
#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <vector>

#include "trees/compared_figure.h"

class QPainter;

namespace trees {

// Where the work memory stands: beside the tree in some columns, or under it.
struct WorkPlace {
    bool Beside = true;
    int Columns = 1;
    friend bool operator==(const WorkPlace&, const WorkPlace&) = default;
};

struct FigurePlan {
    int Pixels = 0;      // the values' text height the plan is made at
    double Shrink = 1;   // below the least text size: how much the painter scales down
    WorkPlace Work;
    QSizeF Size;         // the whole picture, as painted (Shrink applied)
    // At Pixels, before Shrink, from the picture's corner:
    std::vector<QRectF> Nodes;  // of the figure's nodes
    QRectF Heading;             // the work memory's heading
    std::vector<QRectF> Cells;  // room for Room cells, head first
    QFont Font;                 // the family, at no size in particular

    // The text height as seen, Shrink applied.
    double Scale() const { return Pixels * Shrink; }
    // Where a node is seen, Shrink applied, from the picture's corner.
    QRectF NodeSeen(std::size_t node) const;
};

// Text sizes: a picture never smaller than the least (it is shrunk whole
// instead), nor, fitting a pane, larger than the usual one unless presented.
inline constexpr int kLeastPixels = 7;
inline constexpr int kUsualPixels = 14;
inline constexpr int kMostPixels = 120;

// Plans the figure with the font's family at a text size (below the least
// one, at the least one, shrunk), with the work memory in that place.
FigurePlan PlanFigure(const ComparedFigure& figure, const QFont& font, double pixels, WorkPlace work);
// The largest plan that fits the area, up to `most` pixels, with the work
// memory where it lets the picture be largest.
FigurePlan FitFigure(const ComparedFigure& figure, const QFont& font, QSizeF area, int most);

// Paints the figure as planned, its corner at the painter's origin; the
// free order not shown on nodes not freed yet when `orderHidden`.
void PaintFigure(QPainter& painter, const ComparedFigure& figure, const FigurePlan& plan, bool orderHidden);

}  // namespace trees
