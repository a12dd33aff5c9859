#include "platform/control.h"

#include <QWidget>

#include "platform/qt_text.h"

namespace platform {

TBox TControl::Bounds() const {
    const QRect r = widget_->geometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

bool TControl::Visible() const { return widget_->isVisibleTo(widget_->parentWidget()); }

// A control whose widget hands its focus to another has that one speak too:
// a screen reader reads what takes the keyboard.
void TControl::SetDescription(std::string_view description) {
    for (QWidget* w = widget_; w; w = w->focusProxy()) w->setAccessibleDescription(ToQt(description));
}

void TControl::SetHint(std::string_view hint) {
    for (QWidget* w = widget_; w; w = w->focusProxy()) {
        w->setAccessibleName(ToQt(hint));
        w->setToolTip(ToQt(hint));
    }
}

}  // namespace platform
