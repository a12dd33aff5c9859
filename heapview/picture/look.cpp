#include "heapview/picture/look.h"

#include <QPainter>
#include <QPen>

namespace heapview::look {

void DrawCross(QPainter& painter, QPointF at, double size, const QColor& ink) {
    painter.save();
    painter.setPen(QPen(ink, kLine + 0.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(at + QPointF(-size, -size), at + QPointF(size, size));
    painter.drawLine(at + QPointF(-size, size), at + QPointF(size, -size));
    painter.restore();
}

void DrawSlash(QPainter& painter, const QRectF& field, const QColor& ink) {
    painter.setPen(QPen(ink, kLine));
    painter.drawLine(field.bottomLeft() + QPointF(3, -3), field.topRight() + QPointF(-3, 3));
}

}  // namespace heapview::look
