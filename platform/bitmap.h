// A bitmap handed to controls, as plain pixels (no toolkit types).
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

struct TBitmap {
    int Width = 0;
    int Height = 0;
    int NumGlyphs = 1;                // images side by side: enabled, disabled
    std::vector<std::uint32_t> Rgb;   // 0xRRGGBB, row by row

    std::uint32_t At(int x, int y) const { return Rgb[static_cast<std::size_t>(y * Width + x)]; }
};

}  // namespace platform
