// Where the heap view draws each record as a box, each link as an arrow and
// each pointer as a tag, in pixels, worked out without any drawing.
//
// A row or column longer than the view can usefully show keeps its ends and
// the records around each pointer; every run in between becomes one gap box
// that says how many records it stands for. Given the area it will be shown
// in, a row or column wraps into several lines so that it fits at the largest
// scale. A tree is drawn whole, one column per record in order and one band
// per level. An operation's work cells or open recursive calls stand in a
// column to the right of the structure, the head of their chain on top: the
// top of a stack, the front of a queue, the innermost call.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "heapview/snapshot.h"

namespace heapview {

inline constexpr int kHeapBoxWidth = 48;
inline constexpr int kHeapBoxHeight = 40;
inline constexpr int kHeapGapBoxWidth = 96;   // wide enough for "vynecháno 99999"
inline constexpr int kHeapRowSpacing = 36;    // room for the arrows between boxes
inline constexpr int kHeapColumnSpacing = 28;
inline constexpr int kHeapTreeBoxWidth = 40;  // tighter, so that wide trees fit
inline constexpr int kHeapTreeBoxHeight = 32;
inline constexpr int kHeapTreeSpacing = 4;    // between neighbouring columns of a tree
inline constexpr int kHeapLevelSpacing = 24;  // between levels of a tree
inline constexpr int kHeapTagLine = 12;       // one pointer name
inline constexpr int kHeapTagWidth = 38;      // tags beside a box: "Current" fits
inline constexpr int kHeapTagArrow = 6;       // from a tag to its box
inline constexpr int kHeapTagLines = 4;       // room above a row for this many names
inline constexpr int kHeapCellWidth = 76;     // "#12 → #345" and a value fit
inline constexpr int kHeapMargin = 12;

struct HeapRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    int Right() const { return X + Width; }
    int Bottom() const { return Y + Height; }
    int CentreX() const { return X + Width / 2; }
    int CentreY() const { return Y + Height / 2; }
    friend bool operator==(const HeapRect&, const HeapRect&) = default;
};

struct HeapPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const HeapPoint&, const HeapPoint&) = default;
};

// A line from (X1, Y1) to its head at (X2, Y2), bending through Via on the way.
struct HeapArrow {
    HeapArrow() = default;
    HeapArrow(int x1, int y1, int x2, int y2, std::vector<HeapPoint> via = {})
        : X1(x1), Y1(y1), X2(x2), Y2(y2), Via(std::move(via)) {}

    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
    std::vector<HeapPoint> Via;
    bool ToFreed = false;  // ends at a record the operation freed
    friend bool operator==(const HeapArrow&, const HeapArrow&) = default;
};

inline constexpr std::size_t kGapBox = static_cast<std::size_t>(-1);

enum class BoxKind {
    Record,  // a record of the structure: Index into the snapshot's Records
    Gap,     // a run of records left out
    Cell,    // a work cell: Index into Cells
    Call,    // an open recursive call: Index into Calls
};

struct HeapBox {
    HeapRect Rect;
    BoxKind Kind = BoxKind::Record;
    std::size_t Record = kGapBox;  // index as Kind says; kGapBox for a gap
    std::size_t Skipped = 0;       // records a gap box stands for
    bool Cursor = false;
    bool Freed = false;    // freed by the operation being replayed: drawn as a ghost
    bool Empty = false;    // allocated, no field set yet
    bool Marked = false;   // the step is about this record
    bool Waiting = false;  // held by a work cell or an open call
    int Number = 0;       // place in a free order; 0 for none
};

// The names of the pointers at one record, one per line, with an arrow from
// the tag to the box. Local tells the operation's own pointers from the
// window's.
struct HeapTag {
    HeapRect Rect;
    std::vector<std::string_view> Lines;
    std::vector<bool> Local;
    HeapArrow Arrow;
};

// A title over the work cells or calls.
struct HeapCaption {
    HeapRect Rect;
    std::string Text;
};

struct HeapPicture {
    int Width = 0;
    int Height = 0;
    HeapShape Shape = HeapShape::Row;
    std::vector<HeapBox> Boxes;  // records in the snapshot's order, then work cells or calls
    std::vector<HeapArrow> Arrows;
    std::vector<HeapTag> Tags;
    std::vector<HeapCaption> Captions;

    // The box of the cursor's record, or nullptr.
    const HeapBox* CursorBox() const;
};

struct HeapLayoutLimits {
    std::size_t MaxBoxes = 40;   // a longer row or column is cut
    std::size_t KeepAtEnds = 3;  // records kept at each end of a cut one
    std::size_t KeepAround = 3;  // records kept on each side of a pointer's target
    // The area the picture will be shown in; a row or column wraps to fit it
    // at the largest scale, up to MostScale, in as few lines as that allows.
    // Zero: one line, however long.
    int AreaWidth = 0;
    int AreaHeight = 0;
    double MostScale = 1.25;
};

HeapPicture LayOutHeap(const HeapSnapshot& snapshot, const HeapLayoutLimits& limits = {});

// The largest scale, at most `most`, at which the picture fits the area.
double FitScale(const HeapPicture& picture, int areaWidth, int areaHeight, double most = 1.0);


}  // namespace heapview
