// The replay the heap view's benchmarks step through: a destroy of a random
// tree of n nodes (values drawn as the programs draw them, from one seed), by
// a way of freeing, recorded as the open view records it.
#pragma once

#include <memory>
#include <random>

#include "heapview/model.h"
#include "trees/bst.h"
#include "trees/bst_shape.h"
#include "trees/free_tree.h"

namespace bench_support {

inline std::shared_ptr<const heapview::Replay> RecordedDestroy(int n, const trees::FreeStrategy& strategy) {
    trees::TBSTNode* Root = nullptr;
    trees::TBSTNode* Current = nullptr;
    std::mt19937 random(7);
    for (int i = 0; i < n; ++i) trees::InsertValue(Root, Current, 1 + static_cast<int>(random() % 100));
    heapview::HeapModel model([&](heapview::HeapSnapshot& out) { trees::DescribeTree(&Root, &Current, out); });
    model.BeginOperation("Zruš strom");
    strategy.FreeTree(Root);
    Root = Current = nullptr;
    model.EndOperation();
    return model.LastDestroy();
}

}  // namespace bench_support
