// The five navigation pictures: 32x16, 16 colours, the enabled image on the left
// half and its disabled (embossed) copy on the right half.
#pragma once

#include <array>
#include <cstdint>

namespace frame {

using Rgb = std::uint32_t;  // 0xRRGGBB

struct GlyphPicture {
    static constexpr int Width = 32;
    static constexpr int Height = 16;
    static constexpr int NumGlyphs = 2;  // enabled | disabled
    static constexpr int ImageWidth = Width / NumGlyphs;

    std::array<Rgb, 16> Palette{};
    std::array<std::uint8_t, Width * Height> Pixels{};  // palette indices, row by row

    Rgb At(int x, int y) const { return Palette[Pixels[y * Width + x]]; }
    // Pixels of this colour let the button face show through.
    Rgb TransparentColour() const { return At(0, Height - 1); }
};

enum class Glyph { StepForward, StepBack, Stop, Play, WasteBin };

const GlyphPicture& GlyphOf(Glyph glyph);

}  // namespace frame
