// A record's box: its fields side by side in the order its type declares
// them, each sized and saying what it shows, with the texts painted in it.
#pragma once

#include <string_view>

#include "heapview/model/record.h"
#include "heapview/model/snapshot.h"
#include "heapview/picture/geometry.h"
#include "heapview/picture/picture.h"
#include "heapview/picture/placement.h"

namespace heapview::layout {

struct Widths {
    int Link = kHeapLinkWidth;
    int Value = kHeapValueWidth;
    int Height = kHeapBoxHeight;
};

inline constexpr Widths kRowWidths{};
inline constexpr Widths kTreeWidths{kHeapTreeLinkWidth, kHeapTreeValueWidth, kHeapTreeBoxHeight};

// How wide a record's box is: its links and its value side by side.
int BoxWidth(const HeapRecord& record, const Widths& widths);

// Gives the box the record's fields, placed where the box is, each saying
// what it shows; a work record's hold on its node written out as text.
void FillFields(const HeapSnapshot& snapshot, const Index& index, const HeapRecord& record, bool isWork,
                HeapBox& box);

}  // namespace heapview::layout
