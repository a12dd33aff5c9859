// Plain geometry of windows and controls, kept apart from Qt so it can be tested
// with made-up numbers.
#pragma once

namespace platform {

// A control's box within its window's client area.
struct TBox {
    int Left;
    int Top;
    int Width;
    int Height;
};

struct TSize {
    int Width;
    int Height;
    friend bool operator==(const TSize&, const TSize&) = default;
};

// What the window manager's frame adds around the client area.
struct TFrameMargins {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// Designed outer frame of every window: position and size.
inline constexpr int kFormLeft = 200;
inline constexpr int kFormTop = 108;
inline constexpr TSize kFormOuterSize{544, 375};

// The client size that makes the outer frame `outer` once the frame is added.
// Without a frame the client area is the whole outer size.
constexpr TSize ClientSizeForOuterFrame(TSize outer, TFrameMargins frame) {
    return {outer.Width - frame.Left - frame.Right, outer.Height - frame.Top - frame.Bottom};
}

}  // namespace platform
