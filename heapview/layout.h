// Where the heap view draws each record as a box, each link as an arrow and
// each window pointer as a tag, in pixels, worked out without any drawing.
//
// A row or column longer than the view can usefully show keeps its ends and
// the records around each pointer; every run in between becomes one gap box
// that says how many records it stands for. A tree is drawn whole, one column
// per record in order and one band per level, and is scrolled instead.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "heapview/snapshot.h"

namespace heapview {

inline constexpr int kHeapBoxWidth = 48;
inline constexpr int kHeapBoxHeight = 40;
inline constexpr int kHeapGapBoxWidth = 96;   // wide enough for "vynecháno 99999"
inline constexpr int kHeapRowSpacing = 36;    // room for the arrows between boxes
inline constexpr int kHeapColumnSpacing = 28;
inline constexpr int kHeapTreeSpacing = 6;    // between neighbouring columns of a tree
inline constexpr int kHeapLevelSpacing = 28;  // between levels of a tree
inline constexpr int kHeapTagLine = 14;       // one pointer name
inline constexpr int kHeapTagWidth = 46;      // tags beside a box: "Current" fits
inline constexpr int kHeapMargin = 12;

struct HeapRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    int Right() const { return X + Width; }
    int Bottom() const { return Y + Height; }
    int CentreX() const { return X + Width / 2; }
    friend bool operator==(const HeapRect&, const HeapRect&) = default;
};

struct HeapArrow {
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;  // the head
    int Y2 = 0;
    friend bool operator==(const HeapArrow&, const HeapArrow&) = default;
};

inline constexpr std::size_t kGapBox = static_cast<std::size_t>(-1);

struct HeapBox {
    HeapRect Rect;
    std::size_t Record = kGapBox;  // index into the snapshot's records
    std::size_t Skipped = 0;       // records a gap box stands for
    bool Cursor = false;
    int Number = 0;                // place in a free order; 0 for none
};

// The names of the pointers at one record, one per line, with an arrow from
// the tag to the box.
struct HeapTag {
    HeapRect Rect;
    std::vector<std::string_view> Lines;
    HeapArrow Arrow;
};

struct HeapPicture {
    int Width = 0;
    int Height = 0;
    std::vector<HeapBox> Boxes;  // in the snapshot's order
    std::vector<HeapArrow> Arrows;
    std::vector<HeapTag> Tags;

    // The box of the cursor's record, or nullptr.
    const HeapBox* CursorBox() const;
};

struct HeapLayoutLimits {
    std::size_t MaxBoxes = 40;   // a longer row or column is cut
    std::size_t KeepAtEnds = 3;  // records kept at each end of a cut one
    std::size_t KeepAround = 3;  // records kept on each side of a pointer's target
};

// numbers, when given, holds a free order number per record of the snapshot.
HeapPicture LayOutHeap(const HeapSnapshot& snapshot, const std::vector<int>& numbers = {},
                       const HeapLayoutLimits& limits = {});

// "vynecháno 9983".
std::string GapText(std::size_t skipped);

}  // namespace heapview
