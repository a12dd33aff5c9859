#include "platform/form_window.h"

#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>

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

QImage& FormWindow::CanvasSurface() {
    const QSize wanted =
        size().expandedTo(QSize(kFormOuterSize.Width, kFormOuterSize.Height)).expandedTo(canvasSurface_.size());
    if (canvasSurface_.size() != wanted) {
        QImage grown(wanted, QImage::Format_ARGB32_Premultiplied);
        grown.fill(Qt::transparent);
        if (!canvasSurface_.isNull()) {
            QPainter painter(&grown);
            painter.drawImage(0, 0, canvasSurface_);
        }
        canvasSurface_ = std::move(grown);
    }
    return canvasSurface_;
}

// The form has no picture of its own: a repaint shows what the handlers last
// drew, over the window's background and under its controls.
void FormWindow::paintEvent(QPaintEvent* event) {
    if (canvasSurface_.isNull()) return;
    const QRect dirty = event->rect() & canvasSurface_.rect();
    if (dirty.isEmpty()) return;
    QPainter painter(this);
    painter.drawImage(dirty.topLeft(), canvasSurface_, dirty);
}

}  // namespace platform::detail
