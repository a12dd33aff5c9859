#include "platform/control.h"

#include <QWidget>

namespace platform {

TBox TControl::Bounds() const {
    const QRect r = widget_->geometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

bool TControl::Visible() const { return widget_->isVisibleTo(widget_->parentWidget()); }

}  // namespace platform
