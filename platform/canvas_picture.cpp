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
void CanvasPicture::Paint(QPainter& painter, const Mark& mark) {
    painter.fillRect(mark.Covered, mark.Colour);
    if (mark.Text.isEmpty()) return;
    // Setting a font makes a copy of it for the image: only when it changes.
    if (painter.font() != mark.Font) painter.setFont(mark.Font);
    painter.setPen(mark.Ink);
    painter.drawText(QPoint(mark.Covered.left(), mark.Covered.top() + mark.Ascent), mark.Text);
}

void CanvasPicture::Fill(std::span<const Area> areas) {
    Make();
    {
        QPainter painter(&image_);
        for (const Area& area : areas)
            if (!area.Rect.isEmpty()) Keep(painter, {area.Rect, area.Rect, area.Colour, {}, {}, {}, 0});
    }
    Bound();
}

QRect CanvasPicture::Text(QPoint corner, const QString& text, const QFont& font, const QColor& ink,
                          const QColor& cellColour) {
    QRect reach;
    Make();
    {
        QPainter painter(&image_);
        painter.setFont(font);
        const QFontMetrics metrics = painter.fontMetrics();
        const QRect cell(corner, QSize(metrics.horizontalAdvance(text), metrics.height()));
        // Glyphs rasterised at another size may reach a device pixel further
        // than the classic outline: one classic pixel of margin.
        const QRect inked = metrics.boundingRect(text).translated(corner.x(), corner.y() + metrics.ascent());
        reach = cell.united(inked.adjusted(-1, -1, 1, 1));
        Keep(painter, {cell, reach, cellColour, text, font, ink, metrics.ascent()});
    }
    Bound();
    return reach;
}

// A mark is covered by a later one that fills all it reaches, or by the same
// text in the same place, whose cell and ink cover the same pixels again.
bool CanvasPicture::Covers(const Mark& later, const Mark& earlier) {
    if (later.Covered.contains(earlier.Reach)) return true;
    return !earlier.Text.isEmpty() && later.Covered == earlier.Covered && later.Text == earlier.Text &&
           later.Font == earlier.Font;
}

void CanvasPicture::Make() {
    if (image_.isNull()) image_ = Blank();
}

void CanvasPicture::Keep(QPainter& painter, Mark mark) {
    Paint(painter, mark);
    std::erase_if(marks_, [&](const Mark& old) { return Covers(mark, old); });
    marks_.push_back(std::move(mark));
}

void CanvasPicture::Bound() {
    if (marks_.size() <= kRememberedLimit) return;
    forgotten_ = image_;
    marks_.clear();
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
    QPainter painter(&image_);
    if (!forgotten_.isNull()) {
        // Scaled without smoothing, as the classic pixels it holds.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QRectF(QPointF(0, 0), forgotten_.deviceIndependentSize()), forgotten_);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    for (const Mark& mark : marks_) Paint(painter, mark);
}

}  // namespace platform::detail
