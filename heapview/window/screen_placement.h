// Where the heap view's window goes on the screen, worked out without any
// window: beside the main window where there is room, else beside the main
// window's controls, else over the main window, always wholly on the screen.
#pragma once

#include "heapview/picture/geometry.h"

namespace heapview {

// The view's designed outer size: the picture, the whole code of the longest
// operation, the list of operations and the table all in sight.
inline constexpr int kHeapViewWidth = 1080;
inline constexpr int kHeapViewHeight = 820;
// The least outer size worth opening beside the main window's controls: the
// picture still draws a small tree readably, and the code shows most of an
// operation. Where no strip beside the controls holds it, the view goes over
// the main window instead, which F2 uncovers again. The view's own layout
// fits in less (a 1366 by 768 screen scaled by 2 is 683 by 384).
inline constexpr int kHeapViewUsefulWidth = 600;
inline constexpr int kHeapViewUsefulHeight = 440;

// The view's outer frame, at most the designed size and never beyond the
// screen (all rectangles in the screen's pixels, as the toolkit gives them at
// any scale factor; `main` is the main window's outer frame, `controls` the
// box around its controls, `screen` the screen's available area):
// 1. Beside the main window at the designed size (shrunk only to the screen's
//    height), right of it, else left of it, if it fits there.
// 2. Else in the largest of the screen's strips beside the controls that
//    holds the useful size: right of them (over the main window's empty
//    side), below, left, above, in that order when equal; shrunk to the
//    strip. At the screen's edge of that strip, so it covers as little of the
//    main window as it can, and along that edge level with the main window.
// 3. Else over the main window, at the designed size shrunk to the screen,
//    level with the main window as far as the screen allows.
HeapRect PlaceBeside(const HeapRect& main, const HeapRect& controls, const HeapRect& screen,
                     int designedWidth = kHeapViewWidth, int designedHeight = kHeapViewHeight);

}  // namespace heapview
