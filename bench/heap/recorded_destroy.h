// The replay the heap view's benchmarks step through: a destroy of a random
// tree of n nodes (values drawn as the programs draw them, from one seed), by
// a free strategy, recorded as the open view records it.
#pragma once

#include <memory>
#include <random>

#include "heapview/model/replay.h"
#include "trees/bst.h"
#include "trees/free_comparison.h"
#include "trees/free_tree.h"

namespace bench_support {

// The tree of n random values the benchmarks grow, the same for the same n.
inline trees::TBSTNode* RandomTree(int n, trees::TBSTNode*& Current) {
    trees::TBSTNode* Root = nullptr;
    std::mt19937 random(7);
    for (int i = 0; i < n; ++i) trees::InsertValue(Root, Current, 1 + static_cast<int>(random() % 100));
    return Root;
}

inline std::shared_ptr<const heapview::Replay> RecordedDestroy(int n, const trees::FreeStrategy& strategy) {
    trees::TBSTNode* Current = nullptr;
    trees::TBSTNode* Root = RandomTree(n, Current);
    return trees::RecordDestroy(strategy, Root, Current);
}

}  // namespace bench_support
