// The five navigation pictures as data: each enabled image pixel for pixel,
// the colour that lets the button face show through, and the disabled image
// as an embossed copy of the enabled one.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <string_view>

#include "frame/glyphs.h"

namespace {

using frame::GlyphPicture;
using frame::Rgb;
using Rows = std::array<std::string_view, 16>;

constexpr Rgb kTransparent = 0x808000;  // olive
constexpr Rgb kGrey = 0x7F7F7F;
constexpr Rgb kWhite = 0xFFFFFF;

// One letter per pixel: K black, W white, G grey, S silver, A aqua, and '.'
// for the transparent colour.
char LetterOf(Rgb rgb) {
    switch (rgb) {
        case 0x000000: return 'K';
        case kWhite: return 'W';
        case kGrey: return 'G';
        case 0xBFBFBF: return 'S';
        case 0x00FFFF: return 'A';
        case kTransparent: return '.';
        default: return '?';
    }
}

struct GlyphCase {
    const char* Name;
    frame::Glyph Glyph;
    Rows Enabled;
};

void PrintTo(const GlyphCase& c, std::ostream* os) { *os << c.Name; }

const GlyphCase kGlyphs[] = {
    {"StepForward", frame::Glyph::StepForward,
     {"AAAAAAAAAAAAAAA.", "AKKKKKKKKKKKKKA.", "AKWWWWWWWWWWWKA.", "AKW.........GKA.", "AKW.........GKA.",
      "AKW..KK.K...GKA.", "AKW..KK.KK..GKA.", "AKW..KK.KKK.GKA.", "AKW..KK.KK..GKA.", "AKW..KK.K...GKA.",
      "AKW.........GKA.", "AKW.........GKA.", "AKWGGGGGGGGGGKA.", "AKKKKKKKKKKKKKA.", "AAAAAAAAAAAAAAA.",
      "................"}},
    {"StepBack", frame::Glyph::StepBack,
     {"AAAAAAAAAAAAAAA.", "AKKKKKKKKKKKKKA.", "AKWWWWWWWWWWWKA.", "AKW.........GKA.", "AKW.........GKA.",
      "AKW...K.KK..GKA.", "AKW..KK.KK..GKA.", "AKW.KKK.KK..GKA.", "AKW..KK.KK..GKA.", "AKW...K.KK..GKA.",
      "AKW.........GKA.", "AKW.........GKA.", "AKWGGGGGGGGGGKA.", "AKKKKKKKKKKKKKA.", "AAAAAAAAAAAAAAA.",
      "................"}},
    {"Stop", frame::Glyph::Stop,
     {"AAAAAAAAAAAAAAA.", "AKKKKKKKKKKKKKA.", "AKWWWWWWWWWWWKA.", "AKW.........GKA.", "AKW.........GKA.",
      "AKW..KKKKK..GKA.", "AKW..KKKKK..GKA.", "AKW..KKKKK..GKA.", "AKW..KKKKK..GKA.", "AKW..KKKKK..GKA.",
      "AKW.........GKA.", "AKW.........GKA.", "AKWGGGGGGGGGGKA.", "AKKKKKKKKKKKKKA.", "AAAAAAAAAAAAAAA.",
      "................"}},
    {"Play", frame::Glyph::Play,
     {"AAAAAAAAAAAAAAA.", "AKKKKKKKKKKKKKA.", "AKWWWWWWWWWWWKA.", "AKW.........GKA.", "AKW...K.....GKA.",
      "AKW...KK....GKA.", "AKW...KKK...GKA.", "AKW...KKKK..GKA.", "AKW...KKK...GKA.", "AKW...KK....GKA.",
      "AKW...K.....GKA.", "AKW.........GKA.", "AKWGGGGGGGGGGKA.", "AKKKKKKKKKKKKKA.", "AAAAAAAAAAAAAAA.",
      "................"}},
    {"WasteBin", frame::Glyph::WasteBin,
     {".....KKKKK......", ".....KGGGK......", "..KKKKKKKKKKK...", "..KWSSSGGGGGK...", "..KKKKKKKKKKK...",
      "...KGKGKGKGK....", "...KWKSKGKGK....", "..KKWKSKSKGKK...", ".K.KWKSKGKGK.K..", "...KWKSKSKGK....",
      "...KWKSKGKGK....", "...KWKSKSKGK....", "...KWKSKGKGK....", "...KWKSKSKGK....", "...KWGGGGGGK....",
      "...KKKKKKKKK...."}},
};

class GlyphData : public testing::TestWithParam<GlyphCase> {
protected:
    const GlyphPicture& Picture() const { return frame::GlyphOf(GetParam().Glyph); }
};

TEST_P(GlyphData, EnabledImageIsTheDrawingPixelForPixel) {
    std::array<std::string, 16> rows;
    for (int y = 0; y < GlyphPicture::Height; ++y)
        for (int x = 0; x < GlyphPicture::ImageWidth; ++x) rows[y] += LetterOf(Picture().At(x, y));
    for (int y = 0; y < GlyphPicture::Height; ++y) EXPECT_EQ(rows[y], GetParam().Enabled[y]) << "row " << y;
}

TEST_P(GlyphData, BottomLeftPixelIsTheTransparentOlive) {
    EXPECT_EQ(Picture().TransparentColour(), kTransparent);
    EXPECT_EQ(Picture().At(0, GlyphPicture::Height - 1), kTransparent);
}

// Grey exactly where the enabled image has ink, white only as highlight
// elsewhere, and the rest transparent.
TEST_P(GlyphData, DisabledImageIsTheEnabledShapeEmbossedInGrey) {
    constexpr int kLeft = GlyphPicture::ImageWidth;
    int highlights = 0;
    for (int y = 0; y < GlyphPicture::Height; ++y)
        for (int x = 0; x < GlyphPicture::ImageWidth; ++x) {
            const bool ink = Picture().At(x, y) != kTransparent;
            const Rgb disabled = Picture().At(kLeft + x, y);
            if (ink) {
                EXPECT_EQ(disabled, kGrey) << x << "," << y;
            } else {
                EXPECT_TRUE(disabled == kTransparent || disabled == kWhite) << x << "," << y;
                highlights += disabled == kWhite;
            }
        }
    EXPECT_GT(highlights, 0);
}

INSTANTIATE_TEST_SUITE_P(Glyphs, GlyphData, testing::ValuesIn(kGlyphs),
                         [](const testing::TestParamInfo<GlyphCase>& info) { return info.param.Name; });

}  // namespace
