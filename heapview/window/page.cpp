#include "heapview/window/page.h"

#include <QPainter>
#include <QWidget>

namespace heapview {

Drawing DrawingOf(QWidget& widget) {
    return {QSizeF(widget.size()), [&widget](QPainter& painter) { widget.render(&painter); }};
}

}  // namespace heapview
