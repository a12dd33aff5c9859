/*
 * Copies a picture into a bitmap row by row from the top, turning palette indices into colours;
 * both the enabled and disabled halves go in, matching NumGlyphs.
 */
#include "frame/glyph_button.h"

namespace frame {

platform::TBitmap GlyphBitmap(Glyph glyph) {
    const GlyphPicture& picture = GlyphOf(glyph);
    platform::TBitmap bitmap;
    bitmap.Width = GlyphPicture::Width;
    bitmap.Height = GlyphPicture::Height;
    bitmap.NumGlyphs = GlyphPicture::NumGlyphs;
    bitmap.Rgb.reserve(GlyphPicture::Width * GlyphPicture::Height);
    for (int y = 0; y < GlyphPicture::Height; ++y)
        for (int x = 0; x < GlyphPicture::Width; ++x) bitmap.Rgb.push_back(picture.At(x, y));
    return bitmap;
}

}  // namespace frame
