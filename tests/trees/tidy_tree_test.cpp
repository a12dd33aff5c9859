// The compact drawing's places: no two nodes of a level closer than a node's
// width, each left child left of its parent and each right child right of
// it, a parent midway over two children, the whole as narrow as the widest
// levels need; a tree of equal values, one long path, placed without
// recursion.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/example_trees.h"
#include "trees/bst.h"
#include "trees/free_tree.h"
#include "trees/tidy_tree.h"

namespace {

// The tree grown from the values, as the layout takes it, the root first.
struct Grown {
    std::vector<trees::NodeChildren> Nodes;
    std::vector<int> Values;
};

Grown Tidy(const std::vector<int>& values) {
    trees::TBSTNode* root = testing_support::GrowTree(values);
    Grown grown;
    std::vector<std::pair<const trees::TBSTNode*, int>> pending{{root, -1}};
    std::vector<std::pair<int, bool>> parents;  // of each node: its parent and whether it is the left child
    while (!pending.empty()) {
        const auto [node, parent] = pending.back();
        pending.pop_back();
        const int self = static_cast<int>(grown.Nodes.size());
        grown.Nodes.push_back({});
        grown.Values.push_back(node->Value);
        if (parent >= 0) {
            trees::NodeChildren& up = grown.Nodes[static_cast<std::size_t>(parent)];
            (node->Value < grown.Values[static_cast<std::size_t>(parent)] ? up.Left : up.Right) = self;
        }
        if (node->Right) pending.emplace_back(node->Right, self);
        if (node->Left) pending.emplace_back(node->Left, self);
    }
    trees::work_stack::FreeTree(root);
    return grown;
}

struct Case {
    const char* Name;
    std::vector<int> Values;
    double Width;  // of the widest node's X, the leftmost at 0
};

class TidyTree : public testing::TestWithParam<Case> {};

TEST_P(TidyTree, KeepsNodesApartAndChildrenOnTheirSides) {
    const Grown tree = Tidy(GetParam().Values);
    const std::vector<trees::NodePlace> places = trees::TidyLayout(tree.Nodes, 0);
    ASSERT_EQ(places.size(), tree.Nodes.size());
    double leftmost = 1e9, rightmost = -1e9;
    for (std::size_t k = 0; k < places.size(); ++k) {
        leftmost = std::min(leftmost, places[k].X);
        rightmost = std::max(rightmost, places[k].X);
        for (std::size_t j = k + 1; j < places.size(); ++j)
            if (places[j].Depth == places[k].Depth) {
                EXPECT_GE(std::abs(places[j].X - places[k].X), 1 - 1e-9)
                    << tree.Values[k] << " and " << tree.Values[j] << " overlap";
            }
        const trees::NodeChildren& node = tree.Nodes[k];
        for (const int child : {node.Left, node.Right}) {
            if (child >= 0) {
                EXPECT_EQ(places[static_cast<std::size_t>(child)].Depth, places[k].Depth + 1);
            }
        }
        if (node.Left >= 0) {
            EXPECT_LT(places[static_cast<std::size_t>(node.Left)].X, places[k].X) << tree.Values[k];
        }
        if (node.Right >= 0) {
            EXPECT_GT(places[static_cast<std::size_t>(node.Right)].X, places[k].X) << tree.Values[k];
        }
        if (node.Left >= 0 && node.Right >= 0) {
            EXPECT_DOUBLE_EQ(places[k].X, (places[static_cast<std::size_t>(node.Left)].X +
                                           places[static_cast<std::size_t>(node.Right)].X) / 2);
        }
    }
    EXPECT_DOUBLE_EQ(leftmost, 0);
    EXPECT_DOUBLE_EQ(rightmost, GetParam().Width);
}

// The complete tree of 15 is as wide as its 8 leaves; a path leans half a
// width a level, a zigzag back and forth; a deep subtree tucks under its
// sibling's side rather than widening the tree.
INSTANTIATE_TEST_SUITE_P(
    Trees, TidyTree,
    testing::Values(Case{"OneNode", {50}, 0}, Case{"RootWithTwoChildren", testing_support::kRootWithTwoChildren, 1},
                    Case{"Complete15", {50, 30, 70, 20, 40, 60, 80, 10, 25, 35, 45, 55, 65, 75, 90}, 7},
                    Case{"Ascending", {10, 20, 30, 40, 50}, 2},
                    Case{"Zigzag", {50, 10, 40, 20, 30}, 0.5},
                    Case{"Uneven", {50, 30, 70, 20, 40, 35, 45, 42, 48}, 2}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.Name); });

TEST(TidyTreeDepth, PlacesALongPathWithoutRecursion) {
    constexpr int kNodes = 100000;
    std::vector<trees::NodeChildren> path(kNodes);
    for (int k = 0; k + 1 < kNodes; ++k) path[static_cast<std::size_t>(k)].Right = k + 1;
    const std::vector<trees::NodePlace> places = trees::TidyLayout(path, 0);
    EXPECT_EQ(places.back().Depth, kNodes - 1);
    EXPECT_DOUBLE_EQ(places.back().X, (kNodes - 1) / 2.0);
    EXPECT_TRUE(trees::TidyLayout({}, -1).empty());
}

}  // namespace
