/*
 * Reckons a text's width from its count of characters alone, and breaks lines by that same
 * measure.
 */
#include "heapview/picture/text_measure.h"

#include <algorithm>
#include <cmath>

namespace heapview::layout {

int TextWidth(std::string_view text, int pixels, bool bold) {
    int letters = 0;
    // UTF-8 continuation bytes (10xxxxxx) are not counted, so "č", two bytes, is one letter.
    for (const char c : text) letters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return static_cast<int>(std::ceil(letters * pixels * (bold ? 0.64 : 0.58)));
}

std::string Wrapped(std::string_view text, int width, int pixels, bool bold, int& lines) {
    std::string out, line;
    lines = 0;
    const auto flush = [&] {
        if (line.empty()) return;
        if (!out.empty()) out += '\n';
        out += line;
        line.clear();
        ++lines;
    };
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string_view word = text.substr(at, end - at);
        // An empty line takes any word, so one wider than `width` stands unbroken on its own line
        // and sticks out.
        if (!line.empty() && TextWidth(std::string(line) + " " + std::string(word), pixels, bold) > width) flush();
        if (!line.empty()) line += ' ';
        line += word;
        at = end + 1;
    }
    flush();
    return out;
}

}  // namespace heapview::layout
