// Dialogs wholly on the screen of the window that opens them, however small
// or strongly scaled the screen (a 1366x768 notebook at QT_SCALE_FACTOR=2
// has 683x384): no larger than its available area, and within it, so that
// their buttons stay in sight.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace platform {

// The outer frame of a dialog whose client area wants `wanted`, with `frame`
// around it, centred on `centre`: no larger than `available`, and moved the
// least to lie wholly within it.
QRect FrameWithin(QSize wanted, const QMargins& frame, QPoint centre, const QRect& available);

// Where a dialog centres: over the window it belongs to, as Qt's own dialogs
// do, or on the screen.
enum class DialogCentre { Window, Screen };

// Fits `dialog` to the available area of its parent window's screen (the
// primary screen for a dialog of no window): limits its size, shrinking it
// where it is larger, and places it, centred as asked, wholly within. Call it
// before the dialog is shown, and again whenever it settles another size.
// Under Wayland the compositor places windows; the size still holds.
void FitOnScreen(QWidget& dialog, DialogCentre centre);

}  // namespace platform
