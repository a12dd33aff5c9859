// Each program's window as it was designed: its caption, every control in its
// box, which picture sits on which glyph button, which font each value label
// has, what a screen reader says of each control, and the order Tab visits
// them in.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QPushButton>

#include <array>
#include <string>
#include <vector>

#include "platform/look.h"
#include "tests/windows/window_kinds.h"
#include "viewer/glyph_button.h"

namespace {

using testing_support::KeyboardWidget;
using window_kinds::DesignedControl;
using window_kinds::WindowDesign;

// What a screen reader says when the control takes the keyboard.
std::string Spoken(const platform::TControl* control, QAccessible::Text text) {
    return QAccessible::queryAccessibleInterface(KeyboardWidget(control))->text(text).toStdString();
}

// Pixels of the button's icon that differ from the enabled image of the
// glyph's bitmap, its transparent colour made transparent.
int IconPixelsDifferingFrom(const platform::TControl* control, frame::Glyph glyph) {
    const auto* button = static_cast<const QPushButton*>(control->Widget());
    const platform::TBitmap bitmap = viewer::GlyphBitmap(glyph);
    const int width = bitmap.Width / bitmap.NumGlyphs;
    if (button->iconSize() != QSize(width, bitmap.Height)) return width * bitmap.Height;
    const QImage icon = button->icon().pixmap(button->iconSize()).toImage().convertToFormat(QImage::Format_ARGB32);
    const std::uint32_t transparent = bitmap.At(0, bitmap.Height - 1);
    int differing = 0;
    for (int y = 0; y < bitmap.Height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t rgb = bitmap.At(x, y);
            const QRgb expected = rgb == transparent ? 0u : (0xFF000000u | rgb);
            const QRgb shown = icon.pixel(x, y);
            differing += qAlpha(expected) == 0 ? qAlpha(shown) != 0 : shown != expected;
        }
    return differing;
}

template <class Kind>
class WindowDesignTest : public testing::Test {
protected:
    testing_support::OpenWindow<typename Kind::Form> form = Kind::Open();
    WindowDesign design = Kind::Design(*form);
};

using WindowKinds = testing::Types<window_kinds::Duolist, window_kinds::Sortlist, window_kinds::TreeWindow,
                                   window_kinds::Lifoview, window_kinds::Fronta>;
TYPED_TEST_SUITE(WindowDesignTest, WindowKinds);

TYPED_TEST(WindowDesignTest, ControlsAreAsDesigned) {
    EXPECT_EQ(this->form->Caption(), this->design.Caption);
    for (const DesignedControl& c : this->design.Controls) {
        SCOPED_TRACE(c.Name);
        const platform::TBox b = c.Control->Bounds();
        EXPECT_EQ((std::array<int, 4>{b.Left, b.Top, b.Width, b.Height}),
                  (std::array<int, 4>{c.Box.Left, c.Box.Top, c.Box.Width, c.Box.Height}));
        if (c.ValueSize) {
            const int pixels =
                *c.ValueSize == platform::TLabelSize::Large ? platform::kLargeValuePixels : platform::kSmallValuePixels;
            EXPECT_EQ(QFontInfo(c.Control->Widget()->font()).pixelSize(), pixels);
        }
        if (c.Glyph) {
            EXPECT_EQ(IconPixelsDifferingFrom(c.Control, *c.Glyph), 0) << "the button shows another picture";
        }
        if (!c.Caption.empty()) {
            EXPECT_EQ(static_cast<const platform::TButton*>(c.Control)->Caption(), c.Caption);
        }
        EXPECT_EQ(Spoken(c.Control, QAccessible::Description), c.Description.empty() ? c.Hint : c.Description);
        if (!c.Hint.empty()) {
            EXPECT_EQ(Spoken(c.Control, QAccessible::Name), c.Hint);
            EXPECT_EQ(KeyboardWidget(c.Control)->toolTip().toStdString(), c.Hint);
        }
    }
}

TYPED_TEST(WindowDesignTest, TabVisitsTheControlsInTheirOrder) {
    std::vector<QWidget*> expected;
    for (const platform::TControl* control : this->design.TabChain) expected.push_back(KeyboardWidget(control));
    std::vector<QWidget*> chain;
    QWidget* w = expected.front();
    do {
        if (w->focusPolicy() & Qt::TabFocus) chain.push_back(w);
        w = w->nextInFocusChain();
    } while (w != expected.front() && chain.size() < 20);
    EXPECT_EQ(chain, expected);
}

}  // namespace
