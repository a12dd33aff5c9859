// Where the heap view's window goes on the screen, worked out without any
// window: beside the main window where there is room, else where it leaves
// the main window's controls in sight, on the same screen.
#pragma once

#include "heapview/layout.h"

namespace heapview {

// The view's designed outer size.
inline constexpr int kHeapViewWidth = 900;
inline constexpr int kHeapViewHeight = 700;
// The least it is shrunk to in order to stay clear of the main window's
// controls: a little more than its layout needs (about 200 by 260 pixels),
// where the drawing and the table still show a few records each and the log
// the start of its lines.
inline constexpr int kHeapViewMinWidth = 280;
inline constexpr int kHeapViewMinHeight = 300;

// The view's outer frame, at most the designed size and never beyond the
// screen (all rectangles in the screen's pixels; `main` is the main window's
// outer frame, `controls` the box around its controls, `screen` the screen's
// available area):
// 1. Beside the main window at the designed size (shrunk only to the screen's
//    height), right of it, else left of it, if it fits there.
// 2. Else in the largest of the screen's strips beside the controls: right of
//    them (over the main window's empty side), below, left, above, in that
//    order when equal; shrunk to the strip but not below the least size. At
//    the screen's edge of that strip, so it covers as little of the main
//    window as it can.
// 3. Else, where no strip is large enough, in the strip where the view at the
//    least size covers the smallest piece of the controls.
HeapRect PlaceBeside(const HeapRect& main, const HeapRect& controls, const HeapRect& screen,
                     int designedWidth = kHeapViewWidth, int designedHeight = kHeapViewHeight);

}  // namespace heapview
