// A pane's picture fitted to its area, from a small screen's pane to a
// projector's: all of it inside, every value and order mark drawn whole in
// its own node, every cell's value in its cell, no two nodes on one another;
// as large as fits and no larger than the usual size unless presented; the
// free order hidden where guessing would give it away.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <string>
#include <vector>

#include "heapview/model/replay_reader.h"
#include "platform/look.h"
#include "tests/support/example_trees.h"
#include "tests/support/text_catcher.h"
#include "trees/bst.h"
#include "trees/compared_picture.h"
#include "trees/free_comparison.h"
#include "trees/free_tree.h"

namespace {

using testing_support::TextCatcher;

// A way's figure at the step where it holds the most work memory.
struct Drawn {
    trees::ComparedFigure Figure;
    std::string Name;
};

std::vector<int> Complete31() {
    std::vector<int> values;
    for (int step = 16; step >= 1; step /= 2)
        for (int v = step; v < 32; v += 2 * step) values.push_back(v * 3);
    return values;
}

std::vector<int> Ascending31() {
    std::vector<int> values;
    for (int v = 1; v <= 31; ++v) values.push_back(v * 3);
    return values;
}

std::vector<Drawn> Figures() {
    std::vector<Drawn> figures;
    const std::pair<const char*, std::vector<int>> trees31[] = {
        {"random", testing_support::kThirtyOneNodes}, {"complete", Complete31()}, {"path", Ascending31()}};
    for (const auto& [kind, values] : trees31) {
        trees::TBSTNode* root = testing_support::GrowTree(values);
        const trees::FreeComparison comparison = trees::CompareFreeing(root);
        trees::work_stack::FreeTree(root);
        for (const trees::ComparedStrategy& compared : comparison.Strategies) {
            heapview::ReplayReader reader(compared.Destroy);
            trees::ComparedFigure figure = trees::FigureShape(reader.Step(0).Shown, compared.Peak);
            std::size_t fullest = 0;
            for (std::size_t step = 0; step < compared.Destroy->Size(); ++step)
                if (compared.Destroy->WorkInUse(step) > compared.Destroy->WorkInUse(fullest)) fullest = step;
            trees::ShowStep(figure, reader.Step(fullest).Shown);
            figures.push_back({std::move(figure), std::string(kind) + " " + std::string(compared.Strategy->Name)});
        }
    }
    return figures;
}

QFont Family() { return platform::WindowFont(); }

bool Within(const QRectF& inner, const QRectF& outer) { return outer.adjusted(-0.5, -0.5, 0.5, 0.5).contains(inner); }

struct Area {
    const char* Name;
    QSize Size;
};

class ComparedPicture : public testing::TestWithParam<Area> {};

TEST_P(ComparedPicture, FitsItsAreaWithEveryTextWholeInItsPlace) {
    const QSizeF area = GetParam().Size;
    for (const Drawn& drawn : Figures()) {
        SCOPED_TRACE(drawn.Name);
        const trees::ComparedFigure& figure = drawn.Figure;
        const trees::FigurePlan plan = trees::FitFigure(figure, Family(), area, trees::kUsualPixels);
        EXPECT_LE(plan.Size.width(), area.width());
        EXPECT_LE(plan.Size.height(), area.height());
        TextCatcher device(GetParam().Size);
        {
            QPainter painter(&device);
            trees::PaintFigure(painter, figure, plan, false);
        }
        EXPECT_TRUE(Within(device.Bounds(), QRectF(QPointF(), plan.Size)))
            << device.Bounds().width() << "x" << device.Bounds().height() << " in " << plan.Size.width() << "x"
            << plan.Size.height();
        // Each node's value, then its place in the order, in its own box; then
        // the heading and each cell's value in its cell.
        const auto& texts = device.Texts();
        ASSERT_EQ(texts.size(), 2 * figure.Nodes.size() + 1 + figure.Cells.size());
        for (std::size_t k = 0; k < figure.Nodes.size(); ++k) {
            const QRectF box = plan.NodeSeen(k);
            EXPECT_EQ(texts[2 * k].Text, QString::number(figure.Nodes[k].Value));
            EXPECT_EQ(texts[2 * k + 1].Text, QString::number(figure.Nodes[k].Order));
            for (std::size_t t : {2 * k, 2 * k + 1}) EXPECT_TRUE(Within(texts[t].Box, box)) << texts[t].Text.toStdString();
            for (std::size_t j = k + 1; j < figure.Nodes.size(); ++j)
                EXPECT_FALSE(box.intersects(plan.NodeSeen(j))) << figure.Nodes[k].Value << " on " << figure.Nodes[j].Value;
        }
        const std::size_t heading = 2 * figure.Nodes.size();
        // Along a row, the heading says which end is the head.
        EXPECT_EQ(texts[heading].Text.toStdString(),
                  plan.Work.Beside ? figure.Heading : figure.Heading + ", " + figure.Head + " vlevo");
        EXPECT_TRUE(Within(texts[heading].Box, QRectF(QPointF(), plan.Size)));
        for (std::size_t c = 0; c < figure.Cells.size(); ++c) {
            const QRectF cell(plan.Cells[c].topLeft() * plan.Shrink, plan.Cells[c].size() * plan.Shrink);
            EXPECT_EQ(texts[heading + 1 + c].Text, QString::number(figure.Cells[c].Value));
            EXPECT_TRUE(Within(texts[heading + 1 + c].Box, cell)) << "cell " << c;
        }
        // As large as fits: a size larger does not, wherever the work memory stands.
        if (plan.Shrink == 1 && plan.Pixels < trees::kUsualPixels)
            for (const trees::WorkPlace work : {trees::WorkPlace{true, 1}, trees::WorkPlace{true, 2}, trees::WorkPlace{true, 3},
                                               trees::WorkPlace{false, 1}}) {
                const trees::FigurePlan larger = trees::PlanFigure(figure, Family(), plan.Pixels + 1, work);
                EXPECT_TRUE(larger.Size.width() > area.width() || larger.Size.height() > area.height());
            }
    }
}

// The panes of a 1024-pixel-wide view and of a 1366x768 screen scaled by 2,
// a narrow and a flat one, a projector's, and one too small for the least
// text size, where the picture is shrunk whole.
INSTANTIATE_TEST_SUITE_P(Areas, ComparedPicture,
                         testing::Values(Area{"Pane1024", {270, 260}}, Area{"Pane683x384", {190, 150}},
                                         Area{"Narrow", {120, 300}}, Area{"Flat", {600, 120}},
                                         Area{"Projector", {620, 900}}, Area{"Tiny", {60, 50}}),
                         [](const testing::TestParamInfo<Area>& info) { return std::string(info.param.Name); });

// Fitted, the picture grows to the usual text size and stops there; allowed
// more, as when presented, it takes its area; zoomed, it grows in proportion.
TEST(ComparedPictureSize, GrowsToTheUsualSizeOrToItsAreaWhenPresented) {
    const std::vector<Drawn> figures = Figures();
    const trees::ComparedFigure& small = figures.front().Figure;
    const QSizeF projector(620, 900);
    const trees::FigurePlan usual = trees::FitFigure(small, Family(), projector, trees::kUsualPixels);
    EXPECT_EQ(usual.Pixels, trees::kUsualPixels);
    EXPECT_EQ(usual.Shrink, 1.0);
    const trees::FigurePlan presented = trees::FitFigure(small, Family(), projector, trees::kMostPixels);
    EXPECT_GT(presented.Pixels, usual.Pixels);
    EXPECT_GT(std::max(presented.Size.width() / projector.width(), presented.Size.height() / projector.height()), 0.9)
        << "presented, the picture does not fill its area";
    const trees::FigurePlan zoomed = trees::PlanFigure(small, Family(), usual.Scale() * 2, usual.Work);
    EXPECT_NEAR(zoomed.Size.width() / usual.Size.width(), 2, 0.2);
    const trees::FigurePlan shrunk = trees::PlanFigure(small, Family(), trees::kLeastPixels / 2.0, usual.Work);
    EXPECT_EQ(shrunk.Pixels, trees::kLeastPixels);
    EXPECT_DOUBLE_EQ(shrunk.Scale(), trees::kLeastPixels / 2.0);
}

// Guessing, a node's place in the order shows once it is freed, not before.
TEST(ComparedPictureSize, HidesTheOrderOfNodesNotFreedYet) {
    for (const Drawn& drawn : Figures()) {
        SCOPED_TRACE(drawn.Name);
        const trees::FigurePlan plan = trees::FitFigure(drawn.Figure, Family(), QSizeF(400, 300), trees::kUsualPixels);
        TextCatcher device(QSize(400, 300));
        {
            QPainter painter(&device);
            trees::PaintFigure(painter, drawn.Figure, plan, true);
        }
        QStringList drawnTexts;
        for (const auto& text : device.Texts()) drawnTexts << text.Text;
        std::size_t freed = 0;
        for (const trees::FigureNode& node : drawn.Figure.Nodes) freed += node.Freed;
        EXPECT_EQ(static_cast<std::size_t>(drawnTexts.size()), drawn.Figure.Nodes.size() + freed + 1 + drawn.Figure.Cells.size());
    }
}

}  // namespace
