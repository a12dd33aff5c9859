// A row or a column of boxes: which records a long one keeps and which runs
// become gaps, how many boxes go to a line so that it fits its area, and
// where each box and each line's lanes stand.
#pragma once

#include <cstddef>
#include <vector>

#include "heapview/model/snapshot.h"
#include "heapview/picture/layout.h"
#include "heapview/picture/layout_sizes.h"
#include "heapview/picture/picture.h"

namespace heapview::layout {

// One box of a row or column before it is placed: a record or a gap.
struct Item {
    std::size_t Record = kGapBox;  // for a gap, its first record
    std::size_t Skipped = 0;
    int Width = 0;
};

// Which of the slotted records of a long row or column are drawn: the ends
// and the neighbourhood of every pointer's target.
std::vector<bool> KeptSlots(const HeapSnapshot& snapshot, const std::vector<std::size_t>& slots,
                            const HeapLayoutLimits& limits);
// The boxes of the slots: a record each kept, a gap for each run left out;
// `itemOf` says for each record which box stands for it.
std::vector<Item> LineItems(const HeapSnapshot& snapshot, const std::vector<std::size_t>& slots,
                            const std::vector<bool>& kept, std::vector<std::size_t>& itemOf);
int Widest(const std::vector<Item>& items);

// A row's line: its tags above, its boxes, the band below where records out
// of place stand with their notes, and the lanes to the next line.
constexpr int RowLinePitch() {
    return kRowTagRoom + kHeapBoxHeight + kOutDrop + kHeapBoxHeight + kNoteRoom + kLaneRoom;
}
constexpr int RowLineTop(int line) { return kHeapMargin + kRowTagRoom + line * RowLinePitch(); }
constexpr int RowLaneY(int line, bool forward) {
    return RowLineTop(line) + kHeapBoxHeight + kOutDrop + kHeapBoxHeight + kNoteRoom + (forward ? 9 : 19);
}

// A column's line: its tags left, its boxes, the band right where records out
// of place stand, and the lanes to the next line.
constexpr int ColumnLinePitch(int widest) { return kSideTagRoom + widest + kOutShift + widest + kLaneRoom; }
constexpr int ColumnLineLeft(int line, int widest) { return kHeapMargin + kSideTagRoom + line * ColumnLinePitch(widest); }
constexpr int ColumnLaneX(int line, int widest, bool forward) {
    return ColumnLineLeft(line, widest) + widest + kOutShift + widest + (forward ? 9 : 19);
}

// Places the items perLine to a line: rows one under another, columns side by side.
std::vector<HeapRect> PlaceLines(Arrangement arranged, const std::vector<Item>& items, std::size_t perLine);
// How many boxes go to a line so that the row or column fits the area at a
// large scale: the most that come near the best scale, or that are large
// enough anyway, so that a short row or column is not broken for nothing; all
// of them when no area is given.
std::size_t BestPerLine(Arrangement arranged, const std::vector<Item>& items, const HeapLayoutLimits& limits);

}  // namespace heapview::layout
