// The small trees that tests at several layers grow, written as the order in
// which their values go into an empty binary search tree, and a way to grow
// one of them.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "trees/bst.h"

namespace testing_support {

// 50 at the root, 30 its left child, 70 its right child.
inline const std::vector<int> kRootWithTwoChildren{50, 30, 70};

// The same with 20 and 40 as the children of 30: two levels below the root.
inline const std::vector<int> kFiveNodes{50, 30, 70, 20, 40};

// Thirty-one distinct values in a random order, eight levels deep, as the
// programs' random values grow a tree: the largest tree the comparison's
// panes must show whole on a small screen.
inline const std::vector<int> kThirtyOneNodes{7,  53, 28, 48, 77, 12, 70, 42, 14, 99, 6,  54, 59, 75, 10, 90,
                                              46, 13, 31, 11, 18, 36, 45, 56, 78, 67, 61, 50, 5,  85, 20};

// Inserts the values in order into an empty tree and returns its root.
inline trees::TBSTNode* GrowTree(std::span<const int> values) {
    trees::TBSTNode* Root = nullptr;
    trees::TBSTNode* Current = nullptr;
    for (int v : values)
        if (!trees::InsertValue(Root, Current, v)) ADD_FAILURE() << "could not insert " << v;
    return Root;
}

}  // namespace testing_support
