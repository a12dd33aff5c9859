#include "platform/form_window.h"

#include <QCloseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

#include "platform/geometry.h"

namespace platform::detail {

FormWindow::FormWindow(std::function<void()> onClose) : onClose_(std::move(onClose)) {
    setAttribute(Qt::WA_QuitOnClose);
    move(kFormLeft, kFormTop);
    resize(kFormOuterSize.Width, kFormOuterSize.Height);
}

void FormWindow::AddTabStop(int tabOrder, QWidget* control) {
    tabStops_.emplace_back(tabOrder, control);
    std::stable_sort(tabStops_.begin(), tabStops_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabStops_.size(); ++i)
        QWidget::setTabOrder(tabStops_[i - 1].second, tabStops_[i].second);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    if (onClose_) onClose_();
    event->accept();
}

// The window manager's frame is known only once the window is mapped, and may
// arrive a little later; size the client area so that the outer frame keeps
// its designed size as soon as the margins are known.
bool FormWindow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    switch (event->type()) {
        case QEvent::Show:
            KeepOnScreen();
            FitOuterFrame();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            FitOuterFrame();
            break;
        default:
            break;
    }
    return handled;
}

// Where the designed place does not hold the whole window (a 1366x768
// notebook at factor 2 is 683x384), the window opens moved as little as brings
// it whole onto the screen, once: where the user puts it later, it stays.
void FormWindow::KeepOnScreen() {
    if (placed_) return;
    placed_ = true;
    const QScreen* on = screen();
    if (!on) return;
    const QRect free = on->availableGeometry();
    const QRect frame = frameGeometry();
    const auto within = [](int at, int size, int from, int room) {
        return std::clamp(at, from, std::max(from, from + room - size));
    };
    const QPoint to(within(frame.x(), frame.width(), free.x(), free.width()),
                    within(frame.y(), frame.height(), free.y(), free.height()));
    if (to != frame.topLeft()) move(to);
}

void FormWindow::FitOuterFrame() {
    if (outerFitted_ || !isVisible()) return;
    const QRect outer = frameGeometry();
    const QRect client = geometry();
    const TFrameMargins margins{client.left() - outer.left(), client.top() - outer.top(),
                                outer.right() - client.right(), outer.bottom() - client.bottom()};
    if (margins.Left == 0 && margins.Top == 0 && margins.Right == 0 && margins.Bottom == 0) return;
    outerFitted_ = true;
    const TSize size = ClientSizeForOuterFrame(kFormOuterSize, margins);
    resize(size.Width, size.Height);
}

CanvasPicture& FormWindow::Picture() {
    picture_.SetRatio(devicePixelRatioF());
    picture_.Cover(size().expandedTo(QSize(kFormOuterSize.Width, kFormOuterSize.Height)));
    return picture_;
}

// The form has no picture of its own: a repaint shows what the handlers last
// drew, over the window's background and under its controls. The ratio is
// read again at every repaint, which follows the window to a screen of
// another resolution: the toolkit repaints the whole window there.
void FormWindow::paintEvent(QPaintEvent*) {
    picture_.SetRatio(devicePixelRatioF());
    const QImage& image = picture_.Image();
    if (image.isNull()) return;
    // The painter is clipped to the part to repaint; the image has the
    // window's ratio, so it lands pixel for pixel.
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), image);
}

}  // namespace platform::detail
