#include "viewer/glyph_button.h"

namespace viewer {

platform::TBitmap GlyphBitmap(frame::Glyph glyph) {
    const frame::GlyphPicture& picture = frame::GlyphOf(glyph);
    platform::TBitmap bitmap;
    bitmap.Width = frame::GlyphPicture::Width;
    bitmap.Height = frame::GlyphPicture::Height;
    bitmap.NumGlyphs = frame::GlyphPicture::NumGlyphs;
    bitmap.Rgb.reserve(frame::GlyphPicture::Width * frame::GlyphPicture::Height);
    for (int y = 0; y < frame::GlyphPicture::Height; ++y)
        for (int x = 0; x < frame::GlyphPicture::Width; ++x) bitmap.Rgb.push_back(picture.At(x, y));
    return bitmap;
}

}  // namespace viewer
