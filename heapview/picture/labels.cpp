/*
 * Works out on plain rectangles where a label can stand beside a box and how its arrow reaches the
 * box; nothing is kept between calls. PlaceTags takes the sides from SidesFor, turns them into
 * rectangles with SpotAt and joins tag and box with Leader, while PlaceNotes calls SpotAt with
 * sides of its own. Collisions and negative coordinates are not looked at here; that is left to
 * the callers.
 */
#include "heapview/picture/labels.h"

#include <algorithm>

#include "heapview/picture/arrows.h"
#include "heapview/picture/text_measure.h"

namespace heapview::layout {

// The size changes by twice `by`, since both edges move: a 40 by 20 box grown by 3 becomes 46 by
// 26.
HeapRect Grown(const HeapRect& r, int by) { return {r.X - by, r.Y - by, r.Width + 2 * by, r.Height + 2 * by}; }


HeapRect SpotAt(Side side, const HeapRect& box, int width, int height, int gap) {
    // A diagonal label uses two thirds of the gap and is pulled kInset back towards the box. With
    // a gap of 12, a north-west label ends 8 above the box and 2 left of its edge.
    const int slant = gap * 2 / 3;
    switch (side) {
        case Side::North: return {box.CentreX() - width / 2, box.Y - gap - height, width, height};
        case Side::South: return {box.CentreX() - width / 2, box.Bottom() + gap, width, height};
        case Side::West: return {box.X - gap - width, box.CentreY() - height / 2, width, height};
        case Side::East: return {box.Right() + gap, box.CentreY() - height / 2, width, height};
        case Side::NorthWest: return {box.X - slant - width + kInset, box.Y - slant - height, width, height};
        case Side::NorthEast: return {box.Right() + slant - kInset, box.Y - slant - height, width, height};
        case Side::SouthWest: return {box.X - slant - width + kInset, box.Bottom() + slant, width, height};
        case Side::SouthEast: return {box.Right() + slant - kInset, box.Bottom() + slant, width, height};
    }
    return {};
}

// PlaceTags falls back on the front entry when no place fits, so a list must never be empty.
std::vector<Side> SidesFor(Arrangement arranged, const HeapBox& box) {
    using S = Side;
    if (box.Kind == BoxKind::Work || box.Kind == BoxKind::Call) {
        if (arranged == Arrangement::Row) return {S::North, S::NorthWest, S::NorthEast, S::South, S::West, S::East};
        if (box.Freed) return {S::East, S::South, S::SouthEast, S::SouthWest, S::West, S::North};
        return {S::West, S::NorthWest, S::SouthWest, S::East, S::North, S::South};
    }
    if (box.Place != BoxPlace::InPlace)
        return {S::East, S::West, S::North, S::South, S::NorthEast, S::NorthWest, S::SouthEast, S::SouthWest};
    switch (arranged) {
        case Arrangement::Row:
            return {S::North, S::NorthWest, S::NorthEast, S::South, S::SouthWest, S::SouthEast, S::West, S::East};
        case Arrangement::Column:
            return {S::West, S::NorthWest, S::SouthWest, S::East, S::North, S::South, S::NorthEast, S::SouthEast};
        case Arrangement::Tree:
            break;
    }
    return {S::West, S::East, S::NorthWest, S::NorthEast, S::North, S::SouthWest, S::SouthEast, S::South};
}

HeapArrow Leader(const HeapRect& tag, const HeapRect& box) {
    HeapArrow a;
    a.Look = ArrowLook::Pointer;
    // Well in from the corners, so that the head is seen to be on this box
    // and not on a neighbour's.
    const int inX = std::max(kInset, box.Width / 4), inY = std::max(kInset, box.Height / 4);
    // The stretch of each edge where the arrow may end: a box 100 wide at X 0 gives 25 to 75.
    const int bx0 = box.X + inX, bx1 = box.Right() - inX, by0 = box.Y + inY, by1 = box.Bottom() - inY;
    if (tag.Bottom() <= box.Y || tag.Y >= box.Bottom()) {
        const bool above = tag.Bottom() <= box.Y;
        const int lo = std::max(tag.X, bx0), hi = std::min(tag.Right(), bx1);
        // The tag and that stretch overlap, so one X serves both ends. A tag from 60 to 140 over
        // that box leaves 60 to 75, and the centre 50 is moved to 60.
        if (lo <= hi) {
            a.X1 = a.X2 = Clamp(box.CentreX(), lo, hi);
        } else {
            a.X1 = tag.Right() < bx0 ? tag.Right() : tag.X;
            a.X2 = tag.Right() < bx0 ? bx0 : bx1;
        }
        a.Y1 = above ? tag.Bottom() : tag.Y;
        a.Y2 = above ? box.Y : box.Bottom();
    } else {
        // Reached only when tag and box share some height, so the tag is beside the box; a
        // diagonal tag has already taken the branch above.
        const bool left = tag.Right() <= box.X;
        const int lo = std::max(tag.Y, by0), hi = std::min(tag.Bottom(), by1);
        if (lo <= hi) {
            a.Y1 = a.Y2 = Clamp(box.CentreY(), lo, hi);
        } else {
            a.Y1 = tag.Bottom() < by0 ? tag.Bottom() : tag.Y;
            a.Y2 = tag.Bottom() < by0 ? by0 : by1;
        }
        a.X1 = left ? tag.Right() : tag.X;
        a.X2 = left ? box.X : box.Right();
    }
    return a;
}

// The widest line decides, plus 8 pixels of padding; with no lines the width is 8.
int TagWidth(const std::vector<std::string_view>& lines) {
    int width = 0;
    for (std::string_view line : lines) width = std::max(width, TextWidth(line, kHeapTagFont, true));
    return width + 8;
}

}  // namespace heapview::layout
