// A wrapped label that remembers the heights its text takes at the widths
// it was asked about. A layout asks a label's height for a width many times
// each time the view changes, and a selectable label lays its whole text out
// again at each asking.
#pragma once

#include <QFont>
#include <QLabel>
#include <QString>

#include <array>

namespace heapview {

class MeasuredLabel : public QLabel {
public:
    explicit MeasuredLabel(QWidget* parent = nullptr) : QLabel(parent) {}
    int heightForWidth(int width) const override;

private:
    struct Measured {
        int Width = -1;
        int Height = 0;
    };
    // What the heights were measured for: the label's text, font and margins then.
    mutable QString text_;
    mutable QFont font_;
    mutable int margin_ = -1;
    mutable std::array<Measured, 4> measured_{};
    mutable std::size_t next_ = 0;
};

}  // namespace heapview
