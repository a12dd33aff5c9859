// Points and rectangles in the heap view's pictures, in whole pixels, and
// the sizes the pictures are drawn at (scale 1).
#pragma once

namespace heapview {

struct HeapRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    int Right() const { return X + Width; }
    int Bottom() const { return Y + Height; }
    int CentreX() const { return X + Width / 2; }
    int CentreY() const { return Y + Height / 2; }
    bool Intersects(const HeapRect& o) const {
        return X < o.Right() && o.X < Right() && Y < o.Bottom() && o.Y < Bottom();
    }
    bool Contains(int x, int y) const { return x >= X && x <= Right() && y >= Y && y <= Bottom(); }
    friend bool operator==(const HeapRect&, const HeapRect&) = default;
};

struct HeapPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const HeapPoint&, const HeapPoint&) = default;
};

// Sizes in the picture's pixels, at scale 1.
inline constexpr int kHeapLinkWidth = 18;    // a link's field: its arrow's start, or nil's slash
inline constexpr int kHeapValueWidth = 42;   // a value of three digits and the id above it
inline constexpr int kHeapBoxHeight = 44;
inline constexpr int kHeapGapBoxWidth = 112;  // wide enough for "vynecháno 99999"
inline constexpr int kHeapRowSpacing = 40;    // room for the arrows between boxes
inline constexpr int kHeapColumnSpacing = 36;
inline constexpr int kHeapTreeLinkWidth = 15;
inline constexpr int kHeapTreeValueWidth = 36;
inline constexpr int kHeapTreeBoxHeight = 32;
inline constexpr int kHeapTreeSpacing = 10;   // between boxes on one level of a tree
inline constexpr int kHeapLevelSpacing = 30;  // between levels of a tree: a tag fits
inline constexpr int kHeapWorkTextWidth = 86;  // a work record's node: "#123 (100)"
inline constexpr int kHeapTagFont = 13;        // pointer names, bold
inline constexpr int kHeapTagLine = 16;        // one pointer name
inline constexpr int kHeapTagArrow = 10;       // from a tag to its box
inline constexpr int kHeapNoteFont = 10;       // "uvolněn v kroku 5"
inline constexpr int kHeapNoteLine = 11;
inline constexpr int kHeapCaptionFont = 13;    // headings, bold
inline constexpr int kHeapCaptionLine = 17;
inline constexpr int kHeapMargin = 12;

}  // namespace heapview
