/*
 * Plans where the tree and the work memory go at a given text size, and paints them from that
 * plan. SizesAt() derives every length from the font and the figure, PlanAt() lays out the boxes
 * with them, and PlanFigure() and FitFigure() choose the size and the place of the work memory. A
 * size below the least is planned at the least one and carries a Shrink, which the painter applies
 * to the whole picture. PaintFigure() works the sizes out again from the plan's font, pixels and
 * place, so these must stay as they were when the boxes were laid out.
 */
#include "trees/compared_picture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>
#include <string>

#include "heapview/picture/look.h"

namespace trees {
namespace {

namespace look = heapview::look;

// Every length of the picture at one text size, in proportion to it.
struct Sizes {
    QFont Value, Order, Heading;
    double ValueHeight = 0, OrderHeight = 0;
    double NodeWidth = 0, NodeHeight = 0, Slot = 0, Pitch = 0;
    double CellWidth = 0, CellHeight = 0, CellGap = 0;
    double HeadingWidth = 0, HeadingHeight = 0;
    double Margin = 0, Between = 0;
    double TreeWidth = 0, TreeHeight = 0;
};

// The work memory's heading: in a column the head is on top, as a reader of
// the heap view knows it; along a row it says which end the head is.
QString HeadingText(const ComparedFigure& figure, const std::string& count, bool beside) {
    // Serves both for measuring, with the widest heading, and for painting, with the step's own,
    // so that the room kept includes the ending. Under the tree "3 buňky" with the head "vrchol"
    // becomes "3 buňky, vrchol vlevo".
    QString heading = QString::fromStdString(count);
    if (!beside && !figure.Head.empty()) heading += QStringLiteral(", %1 vlevo").arg(QString::fromStdString(figure.Head));
    return heading;
}

QFont Sized(const QFont& family, double pixels, bool bold) {
    QFont font = family;
    // Fonts take whole pixels above zero, so 14.4 becomes 14 and anything tiny becomes 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    font.setBold(bold);
    return font;
}

// The widest any of the numbers can be written: as wide as the widest
// character repeated as many times as the longest has characters, however
// many numbers there are.
double Widest(const QFontMetricsF& metrics, std::size_t characters) {
    // For three characters it measures "000", "111" and so on to "---"; the minus is there because
    // values may be negative.
    double widest = 0;
    for (const QChar c : QStringLiteral("0123456789-"))
        widest = std::max(widest, metrics.horizontalAdvance(QString(static_cast<qsizetype>(characters), c)));
    return widest;
}

// Reads only what stays the same through a replay: values, orders, the tree's extent and the
// widest heading. Lengths taken from a node's state or the current cells would make the picture
// jump between steps. At 20 pixels the order is written at 14 and the heading at 17.
Sizes SizesAt(const ComparedFigure& figure, const QFont& family, int pixels, bool beside) {
    Sizes s;
    const double p = pixels;
    s.Value = Sized(family, p, true);
    s.Order = Sized(family, std::max(5.0, p * 0.72), true);
    s.Heading = Sized(family, std::max(5.0, p * 0.85), false);
    const QFontMetricsF value(s.Value), order(s.Order), heading(s.Heading);
    std::size_t valueLength = 1, orderLength = 1;
    for (const FigureNode& node : figure.Nodes) {
        valueLength = std::max(valueLength, std::to_string(node.Value).size());
        orderLength = std::max(orderLength, std::to_string(node.Order).size());
    }
    // A cell without a node shows "?", so the width has to allow for that as well.
    const double valueWidth = std::max(Widest(value, valueLength), value.horizontalAdvance(QStringLiteral("?")));
    s.ValueHeight = value.height();
    s.OrderHeight = order.height();
    s.NodeWidth = std::max(valueWidth, Widest(order, orderLength)) + 0.5 * p;
    s.NodeHeight = s.ValueHeight + s.OrderHeight + 0.1 * p;
    s.Slot = s.NodeWidth + 0.3 * p;
    s.Pitch = s.NodeHeight + 0.6 * p;
    s.CellWidth = valueWidth + 0.5 * p;
    s.CellHeight = s.ValueHeight + 0.25 * p;
    s.CellGap = 0.2 * p;
    s.HeadingWidth = heading.horizontalAdvance(HeadingText(figure, figure.WidestHeading, beside));
    s.HeadingHeight = heading.height();
    s.Margin = std::max(2.0, 0.3 * p);
    s.Between = 0.8 * p;
    if (!figure.Nodes.empty()) {
        // Width is the rightmost node's left edge counted in slots, so that node's own width is
        // added: with Width 2 the tree takes two slots and one node. Likewise three depths take
        // two pitches and one node height.
        s.TreeWidth = figure.Width * s.Slot + s.NodeWidth;
        s.TreeHeight = (figure.Depths - 1) * s.Pitch + s.NodeHeight;
    }
    return s;
}

// Rounds up for positive numbers: 7 cells at 3 a row give (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }

// Plans the tree and the work memory's room at a whole text size.
FigurePlan PlanAt(const ComparedFigure& figure, const QFont& family, int pixels, WorkPlace work) {
    const Sizes s = SizesAt(figure, family, pixels, work.Beside);
    FigurePlan plan;
    plan.Pixels = pixels;
    plan.Work = work;
    plan.Font = family;
    const int room = std::max(figure.Room, 0);
    // Cells a row, and rows, of the work memory.
    int across = 1;
    if (work.Beside) {
        // No more columns than cells, but at least one, since the row count divides by it even
        // when the room is a single cell.
        across = std::max(1, std::min(work.Columns, room));
    } else {
        const double width = std::max(s.TreeWidth, s.HeadingWidth);
        // n cells take n widths and n - 1 gaps, so one gap is added before dividing. In a width of
        // 100, cells of 20 with gaps of 4 give 104 / 24, that is 4 cells, which take 92.
        across = std::max(1, static_cast<int>((width + s.CellGap) / (s.CellWidth + s.CellGap)));
        across = std::min(across, std::max(room, 1));
    }
    const int rows = room > 0 ? CeilDiv(room, across) : 0;
    const double cellsWidth = across * (s.CellWidth + s.CellGap) - s.CellGap;
    const double columnWidth = room > 0 ? std::max(s.HeadingWidth, cellsWidth) : 0;
    // Each row counts with a gap below it, and the last one's is taken off. Without room for work
    // memory the column has no height, and the space between it and the tree goes too.
    const double columnHeight = room > 0 ? s.HeadingHeight + 0.2 * pixels + rows * (s.CellHeight + s.CellGap) - s.CellGap : 0;
    const double m = s.Margin;
    double width = 0, height = 0;
    QPointF tree(m, m), column(m, m);
    if (work.Beside) {
        column.setX(m + s.TreeWidth + (room > 0 ? s.Between : 0));
        width = column.x() + columnWidth + m;
        height = 2 * m + std::max(s.TreeHeight, columnHeight);
    } else {
        const double inner = std::max(s.TreeWidth, columnWidth);
        // The tree is centred when the heading or the cells below are wider than it; otherwise the
        // offset is zero.
        tree.setX(m + (inner - s.TreeWidth) / 2);
        column.setY(m + s.TreeHeight + (room > 0 ? s.Between : 0));
        width = 2 * m + inner;
        height = column.y() + columnHeight + m;
    }
    for (const FigureNode& node : figure.Nodes)
        plan.Nodes.emplace_back(tree.x() + node.X * s.Slot, tree.y() + node.Depth * s.Pitch, s.NodeWidth, s.NodeHeight);
    plan.Heading = QRectF(column, QSizeF(columnWidth, s.HeadingHeight));
    const double cellsTop = column.y() + s.HeadingHeight + 0.2 * pixels;
    for (int k = 0; k < room; ++k) {
        // The head first: down the first column, or along the first row.
        const int row = work.Beside ? k % rows : k / across;
        // With 7 cells in 3 columns there are 3 rows, and cell 5 stands beside the tree at row 2,
        // column 1; under the tree, 3 across, it stands at row 1, column 2. The order matches that
        // of the figure's cells, which PaintWork() pairs with these by index.
        const int col = work.Beside ? k / rows : k % across;
        plan.Cells.emplace_back(column.x() + col * (s.CellWidth + s.CellGap), cellsTop + row * (s.CellHeight + s.CellGap),
                                s.CellWidth, s.CellHeight);
    }
    plan.Size = QSizeF(width, height);
    return plan;
}

bool Fits(const FigurePlan& plan, QSizeF area) {
    return plan.Size.width() <= area.width() && plan.Size.height() <= area.height();
}

// Widths are meant for the usual 14 pixels and grow with the text: 1.5 becomes 3 at 28. At 7 it
// would be 0.75 and is held at 1.
double LineWidth(const FigurePlan& plan, double width) { return std::max(1.0, width * plan.Pixels / kUsualPixels); }

QColor NodeFill(const ComparedFigure& figure, const FigureNode& node) {
    // The order of the tests decides when several states hold: freed hides the others, and the
    // node in hand stands out even while it is waiting.
    if (node.Freed) return look::kGhostFill;
    if (node.InHand) return look::kCursorFill;
    if (node.Waiting) return figure.Calls ? look::kCallFill : look::kWorkFill;
    return Qt::white;
}

void PaintEdges(QPainter& painter, const ComparedFigure& figure, const FigurePlan& plan) {
    for (std::size_t k = 0; k < figure.Nodes.size(); ++k) {
        const FigureNode& node = figure.Nodes[k];
        if (node.Parent < 0) continue;
        const QRectF& child = plan.Nodes[k];
        const QRectF& parent = plan.Nodes[static_cast<std::size_t>(node.Parent)];
        // The edge follows its child's state: it turns into a dashed ghost when the child is
        // freed, even if the parent is still there.
        painter.setPen(node.Freed ? QPen(look::kGhostInk, LineWidth(plan, 1.5), Qt::DashLine)
                                  : QPen(Qt::black, LineWidth(plan, 1.5)));
        painter.drawLine(QPointF(parent.center().x(), parent.bottom()), QPointF(child.center().x(), child.top()));
    }
}

void PaintNode(QPainter& painter, const ComparedFigure& figure, const FigurePlan& plan, const Sizes& s, std::size_t k,
               bool orderHidden) {
    const FigureNode& node = figure.Nodes[k];
    const QRectF& box = plan.Nodes[k];
    const double round = 0.2 * plan.Pixels;
    // Each later choice overrides the one before, so a node the step has just freed has the mark's
    // outline round a ghost's fill.
    QPen outline(Qt::black, LineWidth(plan, node.InHand ? look::kCursorLine : look::kLine));
    if (node.Freed) outline = QPen(look::kGhostInk, LineWidth(plan, look::kLine), Qt::DashLine);
    if (node.Marked) outline = QPen(look::kMarkInk, LineWidth(plan, look::kMarkLine));
    painter.setPen(outline);
    painter.setBrush(NodeFill(figure, node));
    painter.drawRoundedRect(box, round, round);
    painter.setFont(s.Value);
    painter.setPen(node.Freed ? look::kGhostInk : QColor(Qt::black));
    const QRectF value(box.left(), box.top() + 0.05 * plan.Pixels, box.width(), s.ValueHeight);
    painter.drawText(value, Qt::AlignCenter, QString::number(node.Value));
    // A freed node keeps its number even while the order is hidden, as its place is no longer a
    // riddle.
    if (orderHidden && !node.Freed) return;
    painter.setFont(s.Order);
    painter.setPen(look::kNumberInk);
    painter.drawText(QRectF(box.left(), value.bottom(), box.width(), s.OrderHeight), Qt::AlignCenter,
                     QString::number(node.Order));
}

void PaintWork(QPainter& painter, const ComparedFigure& figure, const FigurePlan& plan, const Sizes& s) {
    if (plan.Cells.empty()) return;
    painter.setFont(s.Heading);
    painter.setPen(Qt::black);
    painter.drawText(plan.Heading, Qt::AlignLeft | Qt::AlignVCenter, HeadingText(figure, figure.Heading, plan.Work.Beside));
    painter.setFont(s.Value);
    const double round = 0.15 * plan.Pixels;
    // Bounded by both lists: a step usually holds fewer cells than the plan has room for, and the
    // spare places stay blank. Cells beyond the room are not drawn.
    for (std::size_t k = 0; k < figure.Cells.size() && k < plan.Cells.size(); ++k) {
        const FigureCell& cell = figure.Cells[k];
        painter.setPen(cell.Marked ? QPen(look::kMarkInk, LineWidth(plan, look::kMarkLine))
                                   : QPen(Qt::black, LineWidth(plan, look::kLine)));
        painter.setBrush(figure.Calls ? look::kCallFill : look::kWorkFill);
        painter.drawRoundedRect(plan.Cells[k], round, round);
        painter.setPen(Qt::black);
        painter.drawText(plan.Cells[k], Qt::AlignCenter,
                         cell.Holds == heapview::kNilId ? QStringLiteral("?") : QString::number(cell.Value));
    }
}

}  // namespace

QRectF FigurePlan::NodeSeen(std::size_t node) const {
    // The boxes are kept unshrunk, as the painter scales them itself; anyone comparing with points
    // on the picture needs them scaled. With Shrink 0.5 a box at (40, 20) is seen at (20, 10).
    const QRectF& r = Nodes[node];
    return QRectF(r.topLeft() * Shrink, r.size() * Shrink);
}

FigurePlan PlanFigure(const ComparedFigure& figure, const QFont& font, double pixels, WorkPlace work) {
    // A size of 10.4 is planned at 10. A size of 3.5 is planned at 7 with Shrink 0.5, so Scale()
    // gives 3.5 again. The floor of 0.1 keeps the shrink above zero.
    if (pixels >= kLeastPixels) return PlanAt(figure, font, static_cast<int>(std::lround(pixels)), work);
    FigurePlan plan = PlanAt(figure, font, kLeastPixels, work);
    plan.Shrink = std::max(pixels, 0.1) / kLeastPixels;
    plan.Size *= plan.Shrink;
    return plan;
}

FigurePlan FitFigure(const ComparedFigure& figure, const QFont& font, QSizeF area, int most) {
    // The order matters when places come out equally large: a later one wins only by being larger,
    // so a single column beside the tree is preferred.
    const WorkPlace places[] = {{true, 1}, {true, 2}, {true, 3}, {false, 1}};
    FigurePlan best;
    bool any = false;
    for (const WorkPlace work : places) {
        // From the size at which it would fit were it all in proportion, down
        // to the one at which it does.
        constexpr int kTrial = 20;
        const FigurePlan trial = PlanAt(figure, font, kTrial, work);
        // A trial of 400 by 300 in an area of 800 by 450 gives the ratio 1.5, the tighter side,
        // and the search starts at 20 * 1.5 + 1 = 31. The result is kept between the least size
        // and the most allowed.
        const double ratio = std::min(area.width() / std::max(trial.Size.width(), 1.0),
                                      area.height() / std::max(trial.Size.height(), 1.0));
        int pixels = std::clamp(static_cast<int>(std::floor(kTrial * ratio)) + 1, kLeastPixels, std::max(most, kLeastPixels));
        FigurePlan plan = PlanAt(figure, font, pixels, work);
        while (!Fits(plan, area) && pixels > kLeastPixels) plan = PlanAt(figure, font, --pixels, work);
        // Fonts do not grow quite in proportion, so the estimate may also be too low. From a size
        // that fits, it goes up a pixel at a time until the next one would not fit or the most is
        // reached.
        while (pixels < most && Fits(plan, area)) {
            FigurePlan larger = PlanAt(figure, font, pixels + 1, work);
            if (!Fits(larger, area)) break;
            plan = std::move(larger);
            ++pixels;
        }
        // Only a plan at the least size can still be too large here, since larger ones were
        // stepped down until they fitted.
        if (!Fits(plan, area)) {
            plan.Shrink = std::min(area.width() / plan.Size.width(), area.height() / plan.Size.height());
            // Exactly the area's on the side that limits it, whatever the rounding.
            plan.Size = (plan.Size * plan.Shrink).boundedTo(area);
        }
        if (!any || plan.Scale() > best.Scale()) best = std::move(plan);
        any = true;
    }
    return best;
}

void PaintFigure(QPainter& painter, const ComparedFigure& figure, const FigurePlan& plan, bool orderHidden) {
    // Nodes and boxes are matched by index, so a plan made for a figure with another count of
    // nodes paints nothing.
    if (plan.Nodes.size() != figure.Nodes.size()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(plan.Shrink, plan.Shrink);
    const Sizes s = SizesAt(figure, plan.Font, plan.Pixels, plan.Work.Beside);
    // Edges go first, so that the boxes are painted over the ends of the lines.
    PaintEdges(painter, figure, plan);
    for (std::size_t k = 0; k < figure.Nodes.size(); ++k) PaintNode(painter, figure, plan, s, k, orderHidden);
    PaintWork(painter, figure, plan, s);
    painter.restore();
}

}  // namespace trees
