// What a pane of the comparison draws at a step is what the step is: the
// nodes freed by then as ghosts, the node in hand, the work memory head
// first with the values of the nodes it holds, the free order on every node;
// the shape placed once, each child on its side of its parent.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "heapview/model/replay_reader.h"
#include "tests/support/example_trees.h"
#include "trees/bst.h"
#include "trees/compared_figure.h"
#include "trees/comparison_stepping.h"
#include "trees/free_comparison.h"
#include "trees/free_tree.h"

namespace {

using Values = std::vector<int>;

const Values kSevenNodes{50, 30, 70, 20, 40, 60, 80};

Values CellValues(const trees::ComparedFigure& figure) {
    Values values;
    for (const trees::FigureCell& cell : figure.Cells) values.push_back(cell.Value);
    return values;
}

const trees::FigureNode& NodeOf(const trees::ComparedFigure& figure, int value) {
    return *std::find_if(figure.Nodes.begin(), figure.Nodes.end(),
                         [&](const trees::FigureNode& node) { return node.Value == value; });
}

TEST(ComparedFigure, EveryStepDrawsTheNodesAndTheWorkMemoryAsTheStepHasThem) {
    trees::TBSTNode* root = testing_support::GrowTree(kSevenNodes);
    const trees::FreeComparison comparison = trees::CompareFreeing(root);
    trees::work_stack::FreeTree(root);
    ASSERT_EQ(comparison.Strategies.size(), 3u);
    for (const trees::ComparedStrategy& compared : comparison.Strategies) {
        SCOPED_TRACE(compared.Strategy->Name);
        heapview::ReplayReader reader(compared.Destroy);
        trees::ComparedFigure figure = trees::FigureShape(reader.Step(0).Shown, compared.Peak);
        ASSERT_EQ(figure.Nodes.size(), 7u);
        EXPECT_EQ(figure.Room, compared.Peak);
        EXPECT_EQ(figure.Depths, 3);
        // Each node's place in the free order, and its side of its parent.
        const std::vector<heapview::RecordId>& order = compared.Destroy->FreeOrder;
        for (const trees::FigureNode& node : figure.Nodes) {
            const auto place = std::find(order.begin(), order.end(), node.Id) - order.begin();
            EXPECT_EQ(node.Order, place + 1) << node.Value;
            if (node.Parent < 0) continue;
            const trees::FigureNode& parent = figure.Nodes[static_cast<std::size_t>(node.Parent)];
            EXPECT_EQ(node.Depth, parent.Depth + 1);
            EXPECT_EQ(node.Value < parent.Value, node.X < parent.X) << node.Value << " under " << parent.Value;
        }
        std::map<heapview::RecordId, int> valueOf;
        for (const heapview::HeapRecord& record : reader.Step(0).Shown.Records) valueOf[record.Id] = record.Value;
        const std::vector<double> places = [&] {
            std::vector<double> xs;
            for (const trees::FigureNode& node : figure.Nodes) xs.push_back(node.X);
            return xs;
        }();

        for (std::size_t step = 0; step < compared.Destroy->Size(); ++step) {
            const heapview::StepView& view = reader.Step(step);
            trees::ShowStep(figure, view.Shown);
            for (std::size_t k = 0; k < figure.Nodes.size(); ++k) EXPECT_EQ(figure.Nodes[k].X, places[k]);
            std::size_t freed = 0;
            for (const trees::FigureNode& node : figure.Nodes) {
                freed += node.Freed;
                const int freedStep = compared.Destroy->FreedStep(compared.Destroy->IndexOf(node.Id));
                EXPECT_EQ(node.Freed, freedStep > 0 && static_cast<std::size_t>(freedStep) - 1 <= step)
                    << node.Value << " at step " << step;
                EXPECT_EQ(node.Marked, compared.Destroy->MarkedAt(step) == node.Id) << node.Value << " at step " << step;
            }
            EXPECT_EQ(freed, trees::FreedBy(compared, step)) << "step " << step;
            ASSERT_EQ(figure.Cells.size(), view.Shown.WorkItems.size()) << "step " << step;
            for (std::size_t c = 0; c < figure.Cells.size(); ++c) {
                EXPECT_EQ(figure.Cells[c].Holds, view.Shown.WorkItems[c].Holds);
                if (figure.Cells[c].Holds != heapview::kNilId) {
                    EXPECT_EQ(figure.Cells[c].Value, valueOf.at(figure.Cells[c].Holds));
                }
            }
        }
    }
}

// At the first free of each way: what has gone, what waits and in which
// order, and the node in hand.
TEST(ComparedFigure, AtTheFirstFreeEachWayHoldsItsOwnWork) {
    trees::TBSTNode* root = testing_support::GrowTree(kSevenNodes);
    const trees::FreeComparison comparison = trees::CompareFreeing(root);
    trees::work_stack::FreeTree(root);
    struct Expected {
        int Freed;          // the node freed first, in hand and marked
        Values Cells;       // head first
        std::string Heading;
        std::string Head;
    };
    const Expected expected[] = {{20, {20, 30, 50}, "3 volání", "nejhlubší"},
                                 {50, {70, 30}, "2 buňky", "vrchol"},
                                 {50, {30, 70}, "2 buňky", "čelo"}};
    for (std::size_t s = 0; s < 3; ++s) {
        const trees::ComparedStrategy& compared = comparison.Strategies[s];
        SCOPED_TRACE(compared.Strategy->Name);
        heapview::ReplayReader reader(compared.Destroy);
        trees::ComparedFigure figure = trees::FigureShape(reader.Step(0).Shown, compared.Peak);
        trees::ShowStep(figure, reader.Step(compared.FreeSteps.front()).Shown);
        const trees::FigureNode& freed = NodeOf(figure, expected[s].Freed);
        EXPECT_TRUE(freed.Freed);
        EXPECT_TRUE(freed.Marked);
        EXPECT_TRUE(freed.InHand);
        EXPECT_EQ(freed.Order, 1);
        for (const trees::FigureNode& node : figure.Nodes) {
            if (node.Value == expected[s].Freed) continue;
            EXPECT_FALSE(node.Freed || node.Marked || node.InHand) << node.Value;
            const bool held = std::find(expected[s].Cells.begin(), expected[s].Cells.end(), node.Value) != expected[s].Cells.end();
            EXPECT_EQ(node.Waiting, held) << node.Value;
        }
        EXPECT_EQ(CellValues(figure), expected[s].Cells);
        EXPECT_EQ(figure.Heading, expected[s].Heading);
        EXPECT_EQ(figure.Head, expected[s].Head);
        EXPECT_EQ(figure.Calls, s == 0);
    }
}

// The panes' sentences name a node by its number and its value, as the
// drawing shows it by its value; a cell or a number not of a node as it was.
TEST(ComparedFigure, SentencesNameTheNodesWithTheirValues) {
    trees::ComparedFigure figure;
    figure.Nodes = {{.Id = 3, .Value = 70}, {.Id = 12, .Value = 5}};
    struct Case {
        const char* Said;
        const char* Shown;
    };
    const Case cases[] = {
        {"Uvolňuji uzel #3.", "Uvolňuji uzel #3 (70)."},
        {"Volám FreeTree(#12).", "Volám FreeTree(#12 (5))."},
        {"Na vrchol dávám buňku #40 s pravým potomkem #3.", "Na vrchol dávám buňku #40 s pravým potomkem #3 (70)."},
        {"Uvolňuji uzel #3 (70); #31 a #1 nejsou uzly.", "Uvolňuji uzel #3 (70); #31 a #1 nejsou uzly."},
        {"# a #", "# a #"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(trees::WithValues(c.Said, figure), c.Shown);
}

}  // namespace
