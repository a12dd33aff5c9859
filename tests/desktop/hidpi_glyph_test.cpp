// Glyph buttons on a screen scaled by 2 (this executable runs with
// QT_SCALE_FACTOR=2): every pixel of the 16x16 picture is a clean 2x2 square
// of its own colour, never a smoothed blend.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QWidget>

#include <ostream>

#include "platform/form.h"
#include "tests/desktop/device_pixels.h"
#include "tests/support/window_driver.h"
#include "viewer/glyph_button.h"

namespace {

constexpr int kRatio = 2;
constexpr int kGlyph = 16;

struct GlyphCase {
    const char* Name;
    frame::Glyph Glyph;
    bool Enabled;  // else the button is disabled and shows the second image
};

void PrintTo(const GlyphCase& c, std::ostream* os) { *os << c.Name; }

class GlyphForm : public platform::TForm {
public:
    GlyphForm(frame::Glyph glyph, bool enabled) : TForm("Glyphs") {
        AddButton({0, 0, 75, 25}, "focus", 0, {});  // takes the focus, so the glyph button has none
        Button = AddBitBtn({100, 100, 49, 25}, viewer::GlyphBitmap(glyph), 1, {});
        Button->Widget()->setEnabled(enabled);
    }
    platform::TBitBtn* Button;
};

// Each glyph pixel's colour, the transparent ones showing the button face.
QColor Expected(const platform::TBitmap& bitmap, int image, int x, int y) {
    const std::uint32_t transparent = bitmap.At(0, bitmap.Height - 1);
    const std::uint32_t rgb = bitmap.At(image * kGlyph + x, y);
    return rgb == transparent ? QColor(0xF0, 0xF0, 0xF0) : QColor::fromRgb(0xFF000000u | rgb);
}

bool ShowsEnlargedAt(const QImage& picture, const platform::TBitmap& bitmap, int image, QPoint corner) {
    for (int y = 0; y < kGlyph * kRatio; ++y)
        for (int x = 0; x < kGlyph * kRatio; ++x)
            if (picture.pixelColor(corner + QPoint(x, y)) != Expected(bitmap, image, x / kRatio, y / kRatio))
                return false;
    return true;
}

class GlyphAtRatio2 : public testing::TestWithParam<GlyphCase> {};

TEST_P(GlyphAtRatio2, EachGlyphPixelIsA2x2SquareOfItsColour) {
    const GlyphCase& c = GetParam();
    testing_support::OpenWindow<GlyphForm> form(c.Glyph, c.Enabled);
    ASSERT_EQ(form->Button->Widget()->devicePixelRatioF(), kRatio);
    ASSERT_FALSE(form->Button->Widget()->hasFocus());
    const platform::TBitmap bitmap = viewer::GlyphBitmap(c.Glyph);
    const QImage picture = testing_support::DevicePicture(form->Button->Widget());
    const QPoint centred((picture.width() - kGlyph * kRatio) / 2, (picture.height() - kGlyph * kRatio) / 2);
    bool found = false;
    for (int dy = -kRatio; dy <= kRatio && !found; ++dy)
        for (int dx = -kRatio; dx <= kRatio && !found; ++dx)
            found = ShowsEnlargedAt(picture, bitmap, c.Enabled ? 0 : 1, centred + QPoint(dx, dy));
    EXPECT_TRUE(found) << "the image, enlarged by 2 without smoothing, is not within a classic pixel of the middle";
}

const GlyphCase kGlyphs[] = {
    {"StepForward", frame::Glyph::StepForward, true},
    {"StepBack", frame::Glyph::StepBack, true},
    {"Stop", frame::Glyph::Stop, true},
    {"Play", frame::Glyph::Play, true},
    {"WasteBin", frame::Glyph::WasteBin, true},
    {"StepForwardDisabled", frame::Glyph::StepForward, false},
    {"WasteBinDisabled", frame::Glyph::WasteBin, false},
};

INSTANTIATE_TEST_SUITE_P(Glyphs, GlyphAtRatio2, testing::ValuesIn(kGlyphs),
                         [](const testing::TestParamInfo<GlyphCase>& info) { return info.param.Name; });

}  // namespace
