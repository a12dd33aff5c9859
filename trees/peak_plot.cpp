/*
 * Lays out and paints a PeakFigure in a single pass, keeping nothing between calls. The texts and
 * the legend are measured first, because the plot's rectangle is what they leave over. Two LogAxis
 * values then turn points into positions inside that rectangle, for the grid, the curves and the
 * single points alike. A series' strategy number picks its colour, dashes and shape through the
 * same tables in the plot and in the legend, which keeps the two in agreement. Later drawing
 * covers earlier, so the order is grid, frame, curves, single points, legend.
 */
#include "trees/peak_plot.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>

namespace trees {
namespace {

// Each strategy its own colour, dashes and mark, so that a line that runs
// under another still shows, and so does a print in black and white.
constexpr std::array<QRgb, 3> kColours{0x1f77b4, 0xd62728, 0x2ca02c};
// Read by the same strategy number as kColours and kShapes, so the three tables must keep the same
// order.
constexpr std::array<Qt::PenStyle, 3> kDashes{Qt::SolidLine, Qt::DashLine, Qt::DotLine};
enum class Shape { Circle, Square, Triangle };
constexpr std::array<Shape, 3> kShapes{Shape::Circle, Shape::Square, Shape::Triangle};
// The tree's own points often coincide (a small tree's recursion and stack
// alike): each strategy's is smaller than the one before, so all show.
constexpr std::array<double, 3> kOwnMarkSizes{18, 12, 7};
// Smaller than the smallest own mark, 6 against 7, so the tree's own point stays the larger where
// it meets a curve's.
constexpr double kCurveMarkSize = 6;
constexpr double kGap = 6;
// LegendOf reserves this width and PaintLegend draws into it; both must use the same value or the
// names would run out of the measured space.
constexpr double kSwatchWidth = 34;

// The remainder makes a fourth strategy reuse the first colour instead of reading past the table.
// QColor ignores the alpha of a QRgb, so these values without one still come out opaque.
QColor Colour(std::size_t strategy) { return QColor(kColours[strategy % kColours.size()]); }

// Pen and brush are put back at the end, so callers can draw marks between their own strokes. A
// hollow mark gets a darker, thicker outline and no filling, which leaves whatever lies under it
// visible.
void DrawMark(QPainter& painter, QPointF centre, std::size_t strategy, double size, bool hollow) {
    const QColor colour = Colour(strategy);
    painter.save();
    painter.setPen(QPen(hollow ? colour.darker(120) : colour, hollow ? 2.5 : 1));
    painter.setBrush(hollow ? Qt::NoBrush : QBrush(colour));
    const double r = size / 2;
    switch (kShapes[strategy % kShapes.size()]) {
    case Shape::Circle:
        painter.drawEllipse(centre, r, r);
        break;
    case Shape::Square:
        painter.drawRect(QRectF(centre.x() - r, centre.y() - r, size, size));
        break;
    case Shape::Triangle:
        // The triangle is as high as it is wide but sits a little above centre, to bring its
        // middle nearer the point: at size 12 the tip is 6.9 above and the base 5.1 below.
        painter.drawPolygon(QPolygonF{QPointF(centre.x(), centre.y() - r * 1.15), QPointF(centre.x() + r, centre.y() + r * 0.85),
                                      QPointF(centre.x() - r, centre.y() + r * 0.85)});
        break;
    }
    painter.restore();
}

// Flat caps keep dashes and dots at their own length; Qt's default square caps would lengthen each
// one and narrow the gaps.
QPen LinePen(std::size_t strategy) {
    QPen pen(Colour(strategy), 2, kDashes[strategy % kDashes.size()]);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// An axis by powers of ten, from 1 to a little past the largest value.
struct LogAxis {
    // Place divides by this, so it must not be 0; AxisTo never gives less than log10(16), about
    // 1.2.
    double High = 1;  // log10 of the axis's end
    // Values below 1 land on `from`, since their logarithm would be negative. `from` may be the
    // larger end, as on the value axis, where pixels count downwards. On an axis ending at 160,
    // the value 10 lies about 45 % of the way along and 100 about 91 %.
    double Place(double value, double from, double to) const {
        return from + std::log10(std::max(value, 1.0)) / High * (to - from);
    }
};

// A largest value under 10 counts as 10, so the axis ends at 16 or later and shows at least the
// labels 1 and 10.
LogAxis AxisTo(double largest) { return {std::log10(std::max(largest, 10.0) * 1.6)}; }

// Each value the axis marks, in order: the powers of ten (`decade`), and
// between them two to nine times the power below.
template <class Visit>
void ForEachTick(const LogAxis& axis, Visit visit) {
    // The small allowance keeps a tick that rounding would push just past the end. With an axis to
    // 16 the ticks are 1 to 9 and then 10; 20 is already outside.
    for (double power = 1; std::log10(power) <= axis.High + 1e-9; power *= 10)
        for (int times = 1; times < 10 && std::log10(power * times) <= axis.High + 1e-9; ++times)
            visit(power * times, times == 1);
}

// A power of ten's line stands out; the lines between are faint.
QPen GridPen(bool decade) { return QPen(QColor(decade ? 0xc8c8c8 : 0xececec), 1); }

// Text wrapped at word breaks into `width`: the rectangle it takes.
QRectF Wrapped(const QFontMetricsF& metrics, double width, const QString& text) {
    // Empty text takes no height, so a missing title leaves no blank line. Otherwise the very tall
    // rectangle lets the text wrap to as many lines as it needs.
    if (text.isEmpty()) return {};
    return metrics.boundingRect(QRectF(0, 0, std::max(width, 1.0), 1e6), Qt::TextWordWrap, text);
}

// Entries point into the figure, which must outlive the legend. IsMark runs parallel to them and
// tells single points from curves.
struct Legend {
    std::vector<const PlotSeries*> Entries;
    std::vector<bool> IsMark;
    double Width = 0;
    double Height = 0;
};

Legend LegendOf(const PeakFigure& figure, const QFontMetricsF& metrics) {
    Legend legend;
    for (const PlotSeries& line : figure.Lines) {
        legend.Entries.push_back(&line);
        legend.IsMark.push_back(false);
    }
    for (const PlotSeries& mark : figure.Marks) {
        legend.Entries.push_back(&mark);
        legend.IsMark.push_back(true);
    }
    // A row is never lower than the largest own mark with a little room, 20 here, so marks in
    // neighbouring rows do not touch even with a small font.
    const double row = std::max(metrics.height(), kOwnMarkSizes[0] + 2);
    for (const PlotSeries* entry : legend.Entries)
        legend.Width = std::max(legend.Width, kSwatchWidth + kGap + metrics.horizontalAdvance(entry->Name));
    legend.Height = row * static_cast<double>(legend.Entries.size());
    return legend;
}

void PaintLegend(QPainter& painter, const Legend& legend, QPointF at, const QFontMetricsF& metrics) {
    // The row height is worked back from the total, so it matches LegendOf; an empty legend must
    // not divide by zero.
    const double row = legend.Entries.empty() ? 0 : legend.Height / static_cast<double>(legend.Entries.size());
    for (std::size_t k = 0; k < legend.Entries.size(); ++k) {
        const PlotSeries& entry = *legend.Entries[k];
        // Everything in a row is centred on this height: with rows of 20, the second row's middle
        // is 30 below the top.
        const double middle = at.y() + row * (static_cast<double>(k) + 0.5);
        const QPointF centre(at.x() + kSwatchWidth / 2, middle);
        if (legend.IsMark[k]) {
            DrawMark(painter, centre, entry.Strategy, kOwnMarkSizes[entry.Strategy % kOwnMarkSizes.size()], true);
        } else {
            painter.setPen(LinePen(entry.Strategy));
            painter.drawLine(QPointF(at.x(), middle), QPointF(at.x() + kSwatchWidth, middle));
            DrawMark(painter, centre, entry.Strategy, kCurveMarkSize, false);
        }
        painter.setPen(Qt::black);
        // drawText takes the baseline at a point, hence the step up by half the text's height and
        // down by its ascent.
        painter.drawText(QPointF(at.x() + kSwatchWidth + kGap, middle - metrics.height() / 2 + metrics.ascent()),
                         entry.Name);
    }
}

}  // namespace

void PaintPeakFigure(QPainter& painter, QSizeF size, const PeakFigure& figure) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont font = painter.font();
    QFont titleFont = font;
    titleFont.setBold(true);
    const QFontMetricsF metrics(font);
    const double width = size.width() - 2 * kGap;
    double top = kGap;

    const QRectF title = Wrapped(QFontMetricsF(titleFont), width, figure.Title);
    painter.setFont(titleFont);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(kGap, top, width, title.height()), Qt::TextWordWrap | Qt::AlignHCenter, figure.Title);
    painter.setFont(font);
    top += title.height() + (figure.Title.isEmpty() ? 0 : kGap);

    // The legend beside the plot while the plot keeps most of the width;
    // under it otherwise.
    const Legend legend = LegendOf(figure, metrics);
    // At a usable width of 800, a legend up to 348 wide stays beside the plot, as 348 and two gaps
    // make 360.
    const bool legendBeside = legend.Width + 2 * kGap <= width * 0.45;
    const double besideWidth = legendBeside ? legend.Width + 2 * kGap : 0;
    const double belowHeight = legendBeside || legend.Entries.empty() ? 0 : legend.Height + kGap;

    // The value axis's title above the plot, across, so that it is never cut.
    const QRectF yTitle = Wrapped(metrics, width - besideWidth, figure.YTitle);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(kGap, top, width - besideWidth, yTitle.height()), Qt::TextWordWrap, figure.YTitle);
    top += yTitle.height() + kGap;

    // Starting from 1 gives a figure without points valid axes too.
    double largestX = 1, largestY = 1;
    for (const auto* all : {&figure.Lines, &figure.Marks})
        for (const PlotSeries& series : *all)
            for (const PlotPoint& point : series.Points) {
                largestX = std::max(largestX, point.X);
                largestY = std::max(largestY, point.Y);
            }
    const LogAxis xAxis = AxisTo(largestX), yAxis = AxisTo(largestY);
    // The plot's left edge depends on the widest label, so the value axis's ticks are gone through
    // once before the rectangle is known.
    double tickWidth = 0;
    ForEachTick(yAxis, [&](double value, bool decade) {
        if (decade) tickWidth = std::max(tickWidth, metrics.horizontalAdvance(QString::number(value, 'f', 0)));
    });
    const QRectF xTitle = Wrapped(metrics, width - besideWidth, figure.XTitle);
    // Counted upwards from the lower edge: a gap, the legend if it is below, the axis title,
    // another gap and the row of tick labels.
    const double bottom = size.height() - kGap - belowHeight - xTitle.height() - kGap - metrics.height();
    // Half a line is left free above for a label at the very top. The lower edge is kept at least
    // half a line under the upper one, so the plot never turns upside down in a low widget.
    const QRectF plot(QPointF(kGap + tickWidth + kGap, top + metrics.height() / 2),
                      QPointF(kGap + width - besideWidth, std::max(top + metrics.height(), bottom)));
    const auto at = [&](const PlotPoint& point) {
        return QPointF(xAxis.Place(point.X, plot.left(), plot.right()), yAxis.Place(point.Y, plot.bottom(), plot.top()));
    };

    // The grid, each power of ten labelled: under the plot across, left of it up.
    ForEachTick(xAxis, [&](double value, bool decade) {
        const double x = xAxis.Place(value, plot.left(), plot.right());
        painter.setPen(GridPen(decade));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        if (!decade) return;
        const QString label = QString::number(value, 'f', 0);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(x - metrics.horizontalAdvance(label) / 2, plot.bottom() + metrics.ascent() + 2), label);
    });
    ForEachTick(yAxis, [&](double value, bool decade) {
        const double y = yAxis.Place(value, plot.bottom(), plot.top());
        painter.setPen(GridPen(decade));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        if (!decade) return;
        const QString label = QString::number(value, 'f', 0);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(plot.left() - kGap - metrics.horizontalAdvance(label),
                                 y - metrics.height() / 2 + metrics.ascent()),
                         label);
    });
    // The frame comes after the grid, whose pale lines would otherwise cover its left and lower
    // edges.
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);
    painter.drawText(QRectF(plot.left(), plot.bottom() + metrics.height() + kGap, plot.width(), xTitle.height()),
                     Qt::TextWordWrap | Qt::AlignHCenter, figure.XTitle);

    for (const PlotSeries& line : figure.Lines) {
        QPolygonF points;
        for (const PlotPoint& point : line.Points) points << at(point);
        painter.setPen(LinePen(line.Strategy));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(points);
        for (const QPointF& point : points) DrawMark(painter, point, line.Strategy, kCurveMarkSize, false);
    }
    // The hollow points come after all the curves, so that no curve hides them.
    for (const PlotSeries& mark : figure.Marks)
        for (const PlotPoint& point : mark.Points)
            DrawMark(painter, at(point), mark.Strategy, kOwnMarkSizes[mark.Strategy % kOwnMarkSizes.size()], true);

    // The offset of two gaps is the one counted into besideWidth, so the legend's right edge meets
    // the right margin exactly.
    if (legendBeside)
        PaintLegend(painter, legend, QPointF(plot.right() + 2 * kGap, plot.top()), metrics);
    else if (!legend.Entries.empty())
        PaintLegend(painter, legend, QPointF(kGap, size.height() - kGap - legend.Height), metrics);
    painter.restore();
}

}  // namespace trees
