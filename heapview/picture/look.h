// How the heap view's pictures look: the colours of the marks, the lines
// thick enough to be seen on a projector from the back of a room, and the
// shapes the picture and its legend share.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace heapview::look {

inline const QColor kCursorFill{0xFF, 0xEC, 0x80};
inline const QColor kGapFill{0xEE, 0xEE, 0xEE};
inline const QColor kGhostFill{0xF2, 0xF2, 0xF2};
inline const QColor kGhostInk{0x9A, 0x9A, 0x9A};
inline const QColor kEmptyFill{0xF1, 0xE6, 0xFF};
inline const QColor kWorkFill{0xD6, 0xE9, 0xFF};
inline const QColor kCallFill{0xDC, 0xF3, 0xD4};
inline const QColor kMarkInk{0xE0, 0x6A, 0x00};
inline const QColor kIdInk{0x50, 0x50, 0x50};
inline const QColor kFieldTagInk{0x00, 0x3C, 0x9C};
inline const QColor kLocalTagInk{0x14, 0x7A, 0x14};
inline const QColor kDanglingInk{0xCC, 0x00, 0x00};
inline const QColor kNumberInk{0xC0, 0x10, 0x10};

inline constexpr double kLine = 2.0;
inline constexpr double kMarkLine = 4.5;
inline constexpr double kCursorLine = 3.0;

void DrawCross(QPainter& painter, QPointF at, double size, const QColor& ink);
// A nil link, as the textbook draws it: a slash across its field.
void DrawSlash(QPainter& painter, const QRectF& field, const QColor& ink);

}  // namespace heapview::look
