#include "platform/dialog_on_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace platform {
namespace {

QMargins FrameMargins(const QWidget& window) {
    const QRect outer = window.frameGeometry(), inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

}  // namespace

QRect FrameWithin(QSize wanted, const QMargins& frame, QPoint centre, const QRect& available) {
    QRect outer({}, wanted.grownBy(frame).boundedTo(available.size()));
    outer.moveCenter(centre);
    outer.moveTo(std::clamp(outer.x(), available.x(), available.x() + available.width() - outer.width()),
                 std::clamp(outer.y(), available.y(), available.y() + available.height() - outer.height()));
    return outer;
}

void FitOnScreen(QWidget& dialog, DialogCentre centre) {
    const QWidget* window = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!dialog.isVisible() && dialog.screen() != screen) dialog.setScreen(screen);
    // A frame is known only once the window manager has put it around the
    // window; until then the frame of the window it belongs to stands in.
    const QWidget* framed = dialog.isVisible() || !window ? &dialog : window;
    const QMargins frame = FrameMargins(*framed);
    if (!dialog.testAttribute(Qt::WA_Resized)) dialog.adjustSize();
    const QPoint middle = centre == DialogCentre::Window && window ? window->frameGeometry().center()
                                                                   : screen->geometry().center();
    const QRect available = screen->availableGeometry();
    dialog.setMaximumSize(dialog.maximumSize().boundedTo(available.size().shrunkBy(frame)));
    dialog.move(FrameWithin(dialog.size(), frame, middle, available).topLeft());
}

}  // namespace platform
