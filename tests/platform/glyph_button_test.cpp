// The navigation pictures on real buttons: the enabled image, pixel for pixel,
// drawn centred, with the transparent colour showing the button face.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <array>
#include <string_view>

#include "platform/form.h"
#include "tests/support/window_driver.h"
#include "viewer/glyph_button.h"

namespace {

using Rows = std::array<std::string_view, 16>;

struct GlyphCase {
    const char* Name;
    frame::Glyph Glyph;
    Rows Enabled;
};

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

QColor Expected(char letter) {
    switch (letter) {
        case 'K': return QColor(0x00, 0x00, 0x00);
        case 'W': return QColor(0xFF, 0xFF, 0xFF);
        case 'G': return QColor(0x7F, 0x7F, 0x7F);
        case 'S': return QColor(0xBF, 0xBF, 0xBF);
        case 'A': return QColor(0x00, 0xFF, 0xFF);
        default: return QColor(0xF0, 0xF0, 0xF0);  // transparent: the button face
    }
}

bool MatchesAt(const QImage& image, const Rows& rows, int left, int top) {
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (image.pixelColor(left + x, top + y) != Expected(rows[y][x])) return false;
    return true;
}

class GlyphForm : public platform::TForm {
public:
    explicit GlyphForm(frame::Glyph glyph) : TForm("Glyphs") {
        AddButton({0, 0, 75, 25}, "focus", 0, {});  // takes the focus, so the glyph button has none
        Button = AddBitBtn({100, 100, 49, 25}, viewer::GlyphBitmap(glyph), 1, {});
    }
    platform::TBitBtn* Button;
};

// Names the case instead of dumping its bytes.
void PrintTo(const GlyphCase& c, std::ostream* os) { *os << c.Name; }

class GlyphOnButton : public testing::TestWithParam<GlyphCase> {};

TEST_P(GlyphOnButton, EnabledImageIsDrawnPixelForPixelInTheMiddle) {
    testing_support::OpenWindow<GlyphForm> form(GetParam().Glyph);
    ASSERT_FALSE(form->Button->Widget()->hasFocus());
    const QImage image = form->Button->Widget()->grab().toImage();
    const int centreLeft = (image.width() - 16) / 2, centreTop = (image.height() - 16) / 2;
    bool found = false;
    for (int top = centreTop - 1; top <= centreTop + 1 && !found; ++top)
        for (int left = centreLeft - 1; left <= centreLeft + 1 && !found; ++left)
            found = MatchesAt(image, GetParam().Enabled, left, top);
    EXPECT_TRUE(found) << "the enabled image is not within a pixel of the button's middle";
}

TEST_P(GlyphOnButton, DisabledImageIsAnEmbossedCopyWithTheSameTransparentColour) {
    const platform::TBitmap bitmap = viewer::GlyphBitmap(GetParam().Glyph);
    ASSERT_EQ(bitmap.Width, 32);
    ASSERT_EQ(bitmap.Height, 16);
    ASSERT_EQ(bitmap.NumGlyphs, 2);
    const std::uint32_t transparent = bitmap.At(0, 15);
    EXPECT_EQ(transparent, 0x808000u);
    bool anyInk = false;
    for (int y = 0; y < 16; ++y)
        for (int x = 16; x < 32; ++x) {
            const std::uint32_t rgb = bitmap.At(x, y);
            EXPECT_TRUE(rgb == transparent || rgb == 0x7F7F7Fu || rgb == 0xFFFFFFu) << x << "," << y;
            anyInk |= rgb != transparent;
        }
    EXPECT_TRUE(anyInk);
}

INSTANTIATE_TEST_SUITE_P(Glyphs, GlyphOnButton, testing::ValuesIn(kGlyphs),
                         [](const testing::TestParamInfo<GlyphCase>& info) { return info.param.Name; });

}  // namespace
