// Where a label goes round a box: the sides tried in the order a reader looks,
// farther out where those are taken, and the arrow from a tag to its box.
#pragma once

#include <string_view>
#include <vector>

#include "heapview/model/record.h"
#include "heapview/picture/layout_sizes.h"
#include "heapview/picture/picture.h"

namespace heapview::layout {

HeapRect Grown(const HeapRect& r, int by);

// Where a label stands round its box, by the compass: north is above.
enum class Side { North, South, West, East, NorthWest, NorthEast, SouthWest, SouthEast };

// A label of that size on that side of the box, `gap` from it.
HeapRect SpotAt(Side side, const HeapRect& box, int width, int height, int gap);
// The sides a tag is tried on, in the order a reader looks for it; for the
// work memory, `arranged` is how it is drawn, a column or a row.
std::vector<Side> SidesFor(Arrangement arranged, const HeapBox& box);
// The arrow from a tag to its box, between their nearest points: straight
// across where they face each other, else corner to corner.
HeapArrow Leader(const HeapRect& tag, const HeapRect& box);

// Calls `take` with places for a label of that size around the box, `gap`
// from it: along each side in turn, `step` apart, until it returns true.
// Returns whether it did.
template <class Take>
bool AroundBox(const HeapRect& box, int width, int height, int gap, int step, Take take) {
    const int left = box.X - gap - width, right = box.Right() + gap;
    const int top = box.Y - gap - height, bottom = box.Bottom() + gap;
    for (int x = left; x <= right; x += step)
        if (take(HeapRect{x, top, width, height}) || take(HeapRect{x, bottom, width, height})) return true;
    for (int y = top + step; y < bottom; y += step)
        if (take(HeapRect{left, y, width, height}) || take(HeapRect{right, y, width, height})) return true;
    return false;
}

// The pointers at one record, waiting for their tag.
struct TagRequest {
    RecordId Target = kNilId;
    std::size_t Box = kGapBox;  // kGapBox: nothing drawn for it
    bool Dangling = false;
    std::vector<std::string_view> Lines;
    std::vector<bool> Local;
};

// How wide a tag of those lines is.
int TagWidth(const std::vector<std::string_view>& lines);

}  // namespace heapview::layout
