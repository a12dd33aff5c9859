/*
 * Keeps one comparison and remakes it on request once marked stale.
 */
#include "trees/compared_tree.h"

namespace trees {

const FreeComparison& ComparedTree::Now() {
    if (stale_) {
        stale_ = false;
        now_ = CompareFreeing(*root_);
        ++made_;
    }
    return now_;
}

}  // namespace trees
