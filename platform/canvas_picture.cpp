#include "platform/canvas_picture.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRectF>

#include <cmath>
#include <utility>

namespace platform::detail {

// The painter on an image with a device pixel ratio works in classic pixels:
// an aliased fill lands on the device pixels between its rounded edges, so
// adjacent areas meet without a gap or an overlap at any ratio, and at a
// whole ratio every classic pixel becomes a square of device pixels. Text is
// rasterised at the device's size, in the font's own style (the canvas asks
// for no smoothing).
void CanvasPicture::Paint(const Mark& mark) {
    QPainter painter(&image_);
    painter.fillRect(mark.Covered, mark.Colour);
    if (mark.Text.isEmpty()) return;
    painter.setFont(mark.Font);
    painter.setPen(mark.Ink);
    painter.drawText(QPoint(mark.Covered.left(), mark.Covered.top() + painter.fontMetrics().ascent()), mark.Text);
}

void CanvasPicture::Fill(const QRect& area, const QColor& colour) {
    if (area.isEmpty()) return;
    Remember({area, area, colour, {}, {}, {}});
}

QRect CanvasPicture::Text(QPoint corner, const QString& text, const QFont& font, const QColor& ink,
                          const QColor& cellColour) {
    if (image_.isNull()) image_ = Blank();
    const QFontMetrics metrics(font, &image_);
    const QRect cell(corner, QSize(metrics.horizontalAdvance(text), metrics.height()));
    // Glyphs rasterised at another size may reach a device pixel further than
    // the classic outline: one classic pixel of margin.
    const QRect inked = metrics.boundingRect(text).translated(corner.x(), corner.y() + metrics.ascent());
    const QRect reach = cell.united(inked.adjusted(-1, -1, 1, 1));
    Remember({cell, reach, cellColour, text, font, ink});
    return reach;
}

void CanvasPicture::Remember(Mark mark) {
    if (image_.isNull()) image_ = Blank();
    Paint(mark);
    // What the new mark paints over entirely need not be drawn again.
    std::erase_if(marks_, [&](const Mark& old) { return mark.Covered.contains(old.Reach); });
    marks_.push_back(std::move(mark));
    if (marks_.size() > kRememberedLimit) {
        forgotten_ = image_;
        marks_.clear();
    }
}

QImage CanvasPicture::Blank() const {
    const QSize device(static_cast<int>(std::ceil(size_.width() * ratio_)),
                       static_cast<int>(std::ceil(size_.height() * ratio_)));
    QImage blank(device, QImage::Format_ARGB32_Premultiplied);
    blank.setDevicePixelRatio(ratio_);
    blank.fill(Qt::transparent);
    return blank;
}

void CanvasPicture::Cover(QSize size) {
    const QSize wanted = size_.expandedTo(size);
    if (wanted == size_) return;
    size_ = wanted;
    if (image_.isNull()) return;
    QImage grown = Blank();
    QPainter painter(&grown);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPointF(0, 0), image_);
    painter.end();
    image_ = std::move(grown);
}

void CanvasPicture::SetRatio(qreal ratio) {
    if (ratio <= 0 || ratio == ratio_) return;
    ratio_ = ratio;
    if (!image_.isNull()) Redraw();
}

void CanvasPicture::Redraw() {
    image_ = Blank();
    if (!forgotten_.isNull()) {
        // Scaled without smoothing, as the classic pixels it holds.
        QPainter painter(&image_);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QRectF(QPointF(0, 0), forgotten_.deviceIndependentSize()), forgotten_);
    }
    for (const Mark& mark : marks_) Paint(mark);
}

}  // namespace platform::detail
