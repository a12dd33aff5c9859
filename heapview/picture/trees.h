// A tree of boxes: in order, one level a band. Neighbours in order are never
// on one level, so each record stands half a box right of the one before, and
// a whole box right of the last one on its own level.
#pragma once

#include <vector>

#include "heapview/model/snapshot.h"
#include "heapview/picture/layout_sizes.h"
#include "heapview/picture/picture.h"

namespace heapview::layout {

constexpr int TreeTop() { return kHeapMargin + 6; }
constexpr int TreeLevelY(int level) { return TreeTop() + level * (kHeapTreeBoxHeight + kHeapLevelSpacing); }

// Where each record not apart stands, in the snapshot's order.
void PlaceTree(const HeapSnapshot& snapshot, const std::vector<BoxPlace>& places, std::vector<HeapRect>& rects);

}  // namespace heapview::layout
