// The tree of a window as the pages "Porovnání" and "Graf" both compare it:
// freed every way on copies, made once for each change of the tree and only
// when a page in sight asks, then shared by the two pages.
#pragma once

#include <cstdint>

#include "trees/bst.h"
#include "trees/free_comparison.h"

namespace trees {

class ComparedTree {
public:
    // The tree is read through the window's root whenever it may have changed.
    explicit ComparedTree(TBSTNode* const* root) : root_(root) {}

    // The tree may have changed since the last comparison.
    void Changed() { stale_ = true; }
    // The comparison of the tree as it is now.
    const FreeComparison& Now();
    // How many comparisons have been made: a page that showed the same number
    // shows the tree as it is.
    std::uint64_t Made() const { return made_; }

private:
    TBSTNode* const* root_;
    bool stale_ = true;
    std::uint64_t made_ = 0;
    FreeComparison now_;
};

}  // namespace trees
