/*
 * Answers from a ring of four measured heights and asks QLabel only on a miss, the new result
 * replacing the oldest.
 */
#include "heapview/window/measured_label.h"

namespace heapview {

int MeasuredLabel::heightForWidth(int width) const {
    if (text() != text_ || font() != font_ || margin() != margin_) {
        text_ = text();
        font_ = font();
        margin_ = margin();
        // Emptied entries have width -1, so heights of the former text cannot match.
        measured_.fill({});
    }
    for (const Measured& measured : measured_)
        if (measured.Width == width) return measured.Height;
    const int height = QLabel::heightForWidth(width);
    measured_[next_] = {width, height};
    next_ = (next_ + 1) % measured_.size();
    return height;
}

}  // namespace heapview
