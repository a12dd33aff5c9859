// The navigation pictures on real buttons: the glyph data handed over whole,
// the enabled image drawn pixel for pixel in the middle of an enabled button
// and the disabled image on a disabled one, with the transparent colour
// showing the button face.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QWidget>

#include <ostream>

#include "frame/glyphs.h"
#include "platform/form.h"
#include "platform/look.h"
#include "tests/support/window_driver.h"
#include "viewer/glyph_button.h"

namespace {

using frame::GlyphPicture;

struct GlyphCase {
    const char* Name;
    frame::Glyph Glyph;
};

void PrintTo(const GlyphCase& c, std::ostream* os) { *os << c.Name; }

const GlyphCase kGlyphs[] = {
    {"StepForward", frame::Glyph::StepForward}, {"StepBack", frame::Glyph::StepBack}, {"Stop", frame::Glyph::Stop},
    {"Play", frame::Glyph::Play},               {"WasteBin", frame::Glyph::WasteBin},
};

// What the screen shows for one pixel of one image of the picture (0 enabled,
// 1 disabled): its colour, or the button face where it is transparent.
QColor Shown(const GlyphPicture& picture, int image, int x, int y) {
    const frame::Rgb rgb = picture.At(image * GlyphPicture::ImageWidth + x, y);
    return rgb == picture.TransparentColour() ? platform::kButtonFace : QColor::fromRgb(rgb);
}

bool ImageAt(const QImage& grab, const GlyphPicture& picture, int image, int left, int top) {
    for (int y = 0; y < GlyphPicture::Height; ++y)
        for (int x = 0; x < GlyphPicture::ImageWidth; ++x)
            if (grab.pixelColor(left + x, top + y) != Shown(picture, image, x, y)) return false;
    return true;
}

// The image drawn within a pixel of the button's middle, as styles round.
bool ImageInTheMiddle(const QImage& grab, const GlyphPicture& picture, int image) {
    const int centreLeft = (grab.width() - GlyphPicture::ImageWidth) / 2;
    const int centreTop = (grab.height() - GlyphPicture::Height) / 2;
    for (int top = centreTop - 1; top <= centreTop + 1; ++top)
        for (int left = centreLeft - 1; left <= centreLeft + 1; ++left)
            if (ImageAt(grab, picture, image, left, top)) return true;
    return false;
}

class GlyphForm : public platform::TForm {
public:
    explicit GlyphForm(frame::Glyph glyph) : TForm("Glyphs") {
        AddButton({0, 0, 75, 25}, "focus", 0, {});  // takes the focus, so the glyph button has none
        Button = AddBitBtn({100, 100, 49, 25}, viewer::GlyphBitmap(glyph), 1, {});
    }
    platform::TBitBtn* Button;
};

class GlyphOnButton : public testing::TestWithParam<GlyphCase> {
protected:
    const GlyphPicture& Picture() const { return frame::GlyphOf(GetParam().Glyph); }
};

TEST_P(GlyphOnButton, BitmapCarriesBothImagesOfThePicture) {
    const platform::TBitmap bitmap = viewer::GlyphBitmap(GetParam().Glyph);
    ASSERT_EQ(bitmap.Width, GlyphPicture::Width);
    ASSERT_EQ(bitmap.Height, GlyphPicture::Height);
    EXPECT_EQ(bitmap.NumGlyphs, 2);
    int differing = 0;
    for (int y = 0; y < GlyphPicture::Height; ++y)
        for (int x = 0; x < GlyphPicture::Width; ++x) differing += bitmap.At(x, y) != Picture().At(x, y);
    EXPECT_EQ(differing, 0);
}

TEST_P(GlyphOnButton, EnabledImageIsDrawnPixelForPixelInTheMiddle) {
    testing_support::OpenWindow<GlyphForm> form(GetParam().Glyph);
    ASSERT_FALSE(form->Button->Widget()->hasFocus());
    EXPECT_TRUE(ImageInTheMiddle(form->Button->Widget()->grab().toImage(), Picture(), 0))
        << "the enabled image is not within a pixel of the button's middle";
}

TEST_P(GlyphOnButton, DisabledButtonShowsTheDisabledImage) {
    testing_support::OpenWindow<GlyphForm> form(GetParam().Glyph);
    form->Button->Widget()->setEnabled(false);
    EXPECT_TRUE(ImageInTheMiddle(form->Button->Widget()->grab().toImage(), Picture(), 1))
        << "the disabled image is not within a pixel of the button's middle";
}

INSTANTIATE_TEST_SUITE_P(Glyphs, GlyphOnButton, testing::ValuesIn(kGlyphs),
                         [](const testing::TestParamInfo<GlyphCase>& info) { return info.param.Name; });

}  // namespace
