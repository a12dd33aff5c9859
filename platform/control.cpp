#include "platform/control.h"

#include <QWidget>

#include "platform/qt_text.h"

namespace platform {

TBox TControl::Bounds() const {
    const QRect r = widget_->geometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

bool TControl::Visible() const { return widget_->isVisibleTo(widget_->parentWidget()); }

void TControl::SetDescription(std::string_view description) { widget_->setAccessibleDescription(ToQt(description)); }

void TControl::SetHint(std::string_view hint) {
    widget_->setAccessibleName(ToQt(hint));
    widget_->setToolTip(ToQt(hint));
}

}  // namespace platform
