// How wide a text is in a picture, reckoned without any font: boxes and
// labels are sized from this, generously, so that they hold their text in
// whichever font the view is given.
#pragma once

#include <string>
#include <string_view>

namespace heapview::layout {

// About how wide a text is in the picture's pixels.
int TextWidth(std::string_view text, int pixels, bool bold = false);

// The lines of a text broken between words to fit a width, split by '\n';
// `lines` says how many.
std::string Wrapped(std::string_view text, int width, int pixels, bool bold, int& lines);

}  // namespace heapview::layout
