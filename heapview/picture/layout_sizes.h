// The room the parts of a laid-out picture keep between them, beyond the
// sizes of its boxes (geometry.h): shared by the files that place them.
#pragma once

#include "heapview/picture/geometry.h"

namespace heapview::layout {

inline constexpr int kCorridor = 20;     // beside a line, where arrows turn to the next one
inline constexpr int kOutDrop = 20;      // a row's record out of place stands this far below its slot
inline constexpr int kOutShift = 30;     // a column's record out of place, this far right of its slot
inline constexpr int kNoteRoom = 2 * kHeapNoteLine + 4;
inline constexpr int kRowTagRoom = 2 * kHeapTagLine + kHeapTagArrow;
inline constexpr int kSideTagRoom = 64 + kHeapTagArrow;  // left of a column or a tree: "Current" fits
inline constexpr int kLaneRoom = 24;     // between lines, where arrows run back to the next line's start
inline constexpr int kApartGap = 56;     // between the structure and the records apart
inline constexpr int kApartSpacing = kNoteRoom + 24;
inline constexpr int kWorkGap = 36;      // between the structure and the work cells or calls
inline constexpr int kWorkSpacing = 22;  // room for the arrow from one work record to the next
inline constexpr int kCallSpacing = 8;
inline constexpr int kStub = 24;         // a link to nothing drawn: its length to the cross
inline constexpr int kInset = 6;         // an arrow ends this far in from a box's corner


}  // namespace heapview::layout
