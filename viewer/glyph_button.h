// Hands the navigation pictures to glyph buttons.
#pragma once

#include "frame/glyphs.h"
#include "platform/bitmap.h"

namespace viewer {

platform::TBitmap GlyphBitmap(frame::Glyph glyph);

}  // namespace viewer
