// Arrows between boxes, routed round what stands in their way: a link along
// a row or column goes straight to its neighbour, past records in their places
// over or under the line, and to another line along the lanes between lines;
// a tree's links go down to the children; a link to nothing drawn is a short
// line ending in a cross.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "heapview/model/snapshot.h"
#include "heapview/picture/layout_sizes.h"
#include "heapview/picture/picture.h"
#include "heapview/picture/rows.h"

namespace heapview::layout {

int Clamp(int v, int lo, int hi);
// Where a straight arrow from (x, y) meets the box: the side facing it.
HeapPoint EdgePoint(const HeapRect& to, int x, int y);
// Whether the segment from a to b passes through the rectangle.
bool SegmentCrosses(HeapPoint a, HeapPoint b, const HeapRect& r);

// Which way a link of the structure's nodes leads: back, or along (which of
// the links that lead along: a tree's left is 0, its right 1).
struct LinkWay {
    bool Backward = false;
    int Forward = 0;
};
// The ways of the links of the structure's nodes, read once from their type.
class LinkWays {
public:
    explicit LinkWays(const HeapSnapshot& snapshot);
    LinkWay Of(std::string_view name) const;

private:
    std::string_view back_;
    std::vector<std::string_view> along_;
};

// Makes the arrows of one picture: each link from the middle of its field.
class ArrowMaker {
public:
    ArrowMaker(const HeapSnapshot& snapshot, int widest, std::size_t perLine);

    // The height in a row's box at which a link leaves and arrives: forward
    // links along the upper third and backward ones along the lower third,
    // so that a doubly linked pair shows two arrows.
    int LaneY(const HeapRect& box, bool backward) const;

    // A link from the field of one box to another, between slots of a row or
    // column (which of the slots between hold a record in place).
    HeapArrow Link(const HeapBox& from, const HeapField& field, bool backward, const HeapBox& to,
                   std::size_t fromSlot, std::size_t toSlot, const std::vector<char>& slotFilled) const;

    // A straight arrow from the field to the side of the box it faces. One
    // that would cross the record's other fields (and so its id or value)
    // leaves its own field up or down first; to a box level with this one,
    // it then runs over both and comes down onto the box.
    HeapArrow Straight(const HeapBox& from, const HeapField& field, int sy, const HeapRect& to) const;

    // A link to nothing drawn: a short line on its way, ending in a cross.
    HeapArrow Stub(const HeapRect& box, int sx, bool backward, int forward, bool work) const;

private:
    static bool CrossesOtherFields(const HeapBox& from, const HeapField& field, HeapPoint a, HeapPoint b);
    // Likewise for an arrow routed along the structure: it leaves its own
    // field up or down first, towards where it goes.
    static HeapArrow Leaving(const HeapBox& from, const HeapField& field, HeapArrow arrow);
    int Line(std::size_t slot) const { return static_cast<int>(perLine_ ? slot / perLine_ : 0); }

    const HeapSnapshot& snapshot_;
    int widest_ = 0;
    std::size_t perLine_ = 0;
    bool twoWay_ = false;
};

}  // namespace heapview::layout
