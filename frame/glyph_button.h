// Hands the navigation pictures to glyph buttons.
#pragma once

#include "frame/glyphs.h"
#include "platform/bitmap.h"

namespace frame {

platform::TBitmap GlyphBitmap(Glyph glyph);

}  // namespace frame
