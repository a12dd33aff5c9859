#include "heapview/placement.h"

#include <algorithm>

namespace heapview {

HeapRect PlaceBeside(const HeapRect& main, int width, int height, const HeapRect& screen) {
    constexpr int kGap = 8;
    width = std::min(width, screen.Width);
    height = std::min(height, screen.Height);
    int left = main.Right() + kGap;
    if (left + width > screen.Right()) {
        left = main.X - kGap - width;
        if (left < screen.X) left = screen.Right() - width;
    }
    const int top = std::clamp(main.Y, screen.Y, screen.Bottom() - height);
    return {left, top, width, height};
}

}  // namespace heapview
