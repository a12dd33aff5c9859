// Where the heap view's window goes on the screen, worked out without any
// window: beside the main window, on the same screen.
#pragma once

#include "heapview/layout.h"

namespace heapview {

// The view's designed outer size.
inline constexpr int kHeapViewWidth = 900;
inline constexpr int kHeapViewHeight = 700;

// The view's outer frame: right of the main window's frame, else left of it,
// else as far right as the screen allows; never above or left of the screen,
// and shrunk to fit it. All rectangles are outer frames in screen pixels.
HeapRect PlaceBeside(const HeapRect& main, int width, int height, const HeapRect& screen);

}  // namespace heapview
