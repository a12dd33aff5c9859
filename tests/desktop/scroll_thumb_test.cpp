// The scroll bar's thumb, read off the real bar: a square as long as the bar
// is thick at every range, travelling the whole track between the arrows.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <ostream>
#include <string>

#include "platform/form.h"
#include "platform/scroll_bar.h"
#include "tests/support/window_driver.h"

namespace {

class BarForm : public platform::TForm {
public:
    BarForm() : TForm("Bar") {
        // The boxes of the stack's and the queue's bars.
        Vertical = AddScrollBar({392, 55, 16, 210}, platform::sbVertical, 0, {});
        Horizontal = AddScrollBar({125, 232, 302, 16}, platform::sbHorizontal, 1, {});
    }
    platform::TScrollBar* Vertical;
    platform::TScrollBar* Horizontal;
};

constexpr int kThickness = 16;
constexpr int kArrow = 16;  // each arrow button's length along the bar

// Where the thumb lies along the bar, in pixels from the bar's start: the
// span of lines across the track that are drawn solid. The track between the
// arrows and the thumb is a checked pattern, so its lines are never solid.
struct Span {
    int Start = -1;
    int Length = 0;
    friend bool operator==(const Span&, const Span&) = default;
    friend void PrintTo(const Span& r, std::ostream* os) { *os << "from " << r.Start << ", " << r.Length << " long"; }
};

Span Thumb(const platform::TScrollBar* bar) {
    const QImage picture = bar->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const bool vertical = bar->Kind() == platform::sbVertical;
    const int length = vertical ? picture.height() : picture.width();
    const auto at = [&](int along, int across) {
        return vertical ? picture.pixel(across, along) : picture.pixel(along, across);
    };
    Span thumb;
    for (int along = kArrow; along < length - kArrow; ++along) {
        // Two neighbours in the middle of the line across: the pattern
        // alternates there, the thumb's face and edges do not.
        const bool solid = at(along, kThickness / 2 - 1) == at(along, kThickness / 2);
        if (!solid) continue;
        if (thumb.Start < 0) thumb.Start = along;
        thumb.Length = along - thumb.Start + 1;
    }
    return thumb;
}

struct Range {
    int Min, Max;
};

void PrintTo(const Range& r, std::ostream* os) { *os << r.Min << ".." << r.Max; }

class ScrollThumb : public testing::TestWithParam<Range> {
protected:
    testing_support::OpenWindow<BarForm> form;
};

TEST_P(ScrollThumb, IsASquareThatTravelsTheWholeTrack) {
    for (platform::TScrollBar* bar : {form->Vertical, form->Horizontal}) {
        SCOPED_TRACE(bar->Kind() == platform::sbVertical ? "vertical" : "horizontal");
        const int length = bar->Kind() == platform::sbVertical ? bar->Bounds().Height : bar->Bounds().Width;
        bar->SetMin(GetParam().Min);
        bar->SetMax(GetParam().Max);
        bar->SetPosition(GetParam().Min);
        EXPECT_EQ(Thumb(bar), (Span{kArrow, kThickness})) << "at Min";
        bar->SetPosition(GetParam().Max);
        EXPECT_EQ(Thumb(bar), (Span{length - kArrow - kThickness, kThickness})) << "at Max";
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, ScrollThumb, testing::Values(Range{0, 1}, Range{0, 10}, Range{0, 1000}),
                         [](const testing::TestParamInfo<Range>& info) {
                             return "To" + std::to_string(info.param.Max);
                         });

}  // namespace
