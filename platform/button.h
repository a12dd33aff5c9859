// Push buttons: TButton with a caption, TBitBtn with a glyph picture.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/bitmap.h"
#include "platform/control.h"

class QPushButton;
class QWidget;

namespace platform {

using TNotifyEvent = std::function<void()>;

class TButton : public TControl {
public:
    TButton(QWidget* parent, TBox box, std::string_view caption);

    std::string Caption() const;

    // Runs when the button is pressed (mouse, Space or Enter).
    TNotifyEvent OnClick;

protected:
    QPushButton* button_;
};

// A button showing one image of a glyph bitmap: the left image while enabled,
// the right one (when NumGlyphs is 2) while disabled. Pixels of the colour of
// the bitmap's bottom-left pixel let the button face show through.
class TBitBtn : public TButton {
public:
    TBitBtn(QWidget* parent, TBox box, const TBitmap& glyph);
};

}  // namespace platform
