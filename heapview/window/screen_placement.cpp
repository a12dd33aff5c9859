#include "heapview/window/screen_placement.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace heapview {
namespace {

constexpr int kGap = 8;

// Tolerant of an empty range, where it gives low.
int Clamp(int value, int low, int high) { return std::max(low, std::min(value, high)); }

// Of the main window, by the compass: north is above.
enum class Side { East, South, West, North };

// A strip of the screen beside the controls, as long as the screen along
// them.
struct Strip {
    Side Where;
    int Width;
    int Height;
};

std::array<Strip, 4> StripsBeside(const HeapRect& controls, const HeapRect& screen) {
    const int right = screen.Right() - std::max(screen.X, controls.Right() + kGap);
    const int below = screen.Bottom() - std::max(screen.Y, controls.Bottom() + kGap);
    const int left = std::min(screen.Right(), controls.X - kGap) - screen.X;
    const int above = std::min(screen.Bottom(), controls.Y - kGap) - screen.Y;
    return {{{Side::East, std::max(right, 0), screen.Height},
             {Side::South, screen.Width, std::max(below, 0)},
             {Side::West, std::max(left, 0), screen.Height},
             {Side::North, screen.Width, std::max(above, 0)}}};
}

// The view at the screen's edge of its strip, and along that edge level with
// the main window as far as the screen allows.
HeapRect PlaceIn(Side where, int width, int height, const HeapRect& main, const HeapRect& screen) {
    const int levelX = Clamp(main.X, screen.X, screen.Right() - width);
    const int levelY = Clamp(main.Y, screen.Y, screen.Bottom() - height);
    switch (where) {
        case Side::East: return {screen.Right() - width, levelY, width, height};
        case Side::South: return {levelX, screen.Bottom() - height, width, height};
        case Side::West: return {screen.X, levelY, width, height};
        case Side::North: break;
    }
    return {levelX, screen.Y, width, height};
}

}  // namespace

HeapRect PlaceBeside(const HeapRect& main, const HeapRect& controls, const HeapRect& screen, int designedWidth,
                     int designedHeight) {
    const int width = std::min(designedWidth, screen.Width);
    const int height = std::min(designedHeight, screen.Height);
    const int usefulWidth = std::min(kHeapViewUsefulWidth, width);
    const int usefulHeight = std::min(kHeapViewUsefulHeight, height);

    // 1. Beside the main window.
    const int top = Clamp(main.Y, screen.Y, screen.Bottom() - height);
    if (const int left = main.Right() + kGap; left >= screen.X && left + width <= screen.Right())
        return {left, top, width, height};
    if (const int left = main.X - kGap - width; left >= screen.X && left + width <= screen.Right())
        return {left, top, width, height};

    // 2. The largest strip beside the controls that holds the useful size.
    const Strip* best = nullptr;
    std::int64_t bestArea = 0;
    const std::array<Strip, 4> strips = StripsBeside(controls, screen);
    for (const Strip& strip : strips) {
        const int w = std::min(width, strip.Width), h = std::min(height, strip.Height);
        const std::int64_t area = std::int64_t{w} * h;
        if (w >= usefulWidth && h >= usefulHeight && area > bestArea) {
            best = &strip;
            bestArea = area;
        }
    }
    if (best)
        return PlaceIn(best->Where, std::min(width, best->Width), std::min(height, best->Height), main, screen);

    // 3. Over the main window.
    return {Clamp(main.X, screen.X, screen.Right() - width), top, width, height};
}

}  // namespace heapview
