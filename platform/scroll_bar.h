// A scroll bar whose OnScroll comes before the bar takes the position the user
// asked for, and once more at the settled position when the action ends.
// Setting Min, Max or Position from code raises no OnScroll.
#pragma once

#include <functional>

#include "platform/control.h"

class QWidget;

namespace platform {

namespace detail {
class ScrollBarWidget;
}

enum TScrollBarKind { sbHorizontal, sbVertical };

// ScrollPos is the position the bar is about to take; while the event runs,
// Position still reads the one it had before.
using TScrollEvent = std::function<void(int ScrollPos)>;

// Line and page steps are 1. Min at the left or top, Max at the right or bottom.
class TScrollBar : public TControl {
public:
    // Made with range 0..100 at position 0, shown with its form.
    TScrollBar(QWidget* parent, TBox box, TScrollBarKind kind);

    TScrollBarKind Kind() const;

    int Min() const;
    int Max() const;
    int Position() const;
    // Min and Max move Position into the new range when it lies outside;
    // Position is kept within the range. A Min above Max raises Max to it,
    // and a Max below Min lowers Min.
    void SetMin(int min);
    void SetMax(int max);
    void SetPosition(int position);

    void Show();
    void Hide();

    // Raised for each step the user makes, and once more when the action ends.
    TScrollEvent OnScroll;

private:
    detail::ScrollBarWidget* bar_;
};

}  // namespace platform
