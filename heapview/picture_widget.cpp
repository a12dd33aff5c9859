#include "heapview/picture_widget.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>

#include "platform/look.h"
#include "platform/qt_text.h"

namespace heapview {
namespace {

const QColor kCursorFill{0xFF, 0xF0, 0x9A};
const QColor kGapFill{0xEE, 0xEE, 0xEE};
const QColor kIdColour{0x55, 0x55, 0x55};
const QColor kTagColour{0x00, 0x3C, 0x8C};
const QColor kNumberColour{0xC0, 0x10, 0x10};

QRect ToQt(const HeapRect& r) { return {r.X, r.Y, r.Width, r.Height}; }

void DrawArrow(QPainter& painter, const HeapArrow& arrow) {
    const QPointF from(arrow.X1, arrow.Y1), to(arrow.X2, arrow.Y2);
    painter.drawLine(from, to);
    const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    constexpr double kHead = 7.0, kSpread = 0.45;
    const QPointF left = to - QPointF(kHead * std::cos(angle - kSpread), kHead * std::sin(angle - kSpread));
    const QPointF right = to - QPointF(kHead * std::cos(angle + kSpread), kHead * std::sin(angle + kSpread));
    painter.drawPolygon(QPolygonF({to, left, right}));
}

QRect Bounds(const HeapArrow& arrow) {
    return QRect(QPoint(arrow.X1, arrow.Y1), QPoint(arrow.X2, arrow.Y2)).normalized().adjusted(-8, -8, 8, 8);
}

}  // namespace

HeapPictureWidget::HeapPictureWidget(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

void HeapPictureWidget::SetPicture(const HeapPicture& picture, const HeapSnapshot& snapshot) {
    picture_ = picture;
    ids_.clear();
    values_.clear();
    for (const HeapBox& box : picture_.Boxes) {
        const bool gap = box.Record == kGapBox;
        ids_.push_back(gap ? kNilId : snapshot.Records[box.Record].Id);
        values_.push_back(gap ? 0 : snapshot.Records[box.Record].Value);
    }
    setFixedSize(picture_.Width, picture_.Height);
    update();
}

// Only what crosses the exposed part is painted: a tree may be tens of
// thousands of pixels wide.
void HeapPictureWidget::paintEvent(QPaintEvent* event) {
    const QRect dirty = event->rect();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::black);
    for (const HeapArrow& arrow : picture_.Arrows)
        if (Bounds(arrow).intersects(dirty)) DrawArrow(painter, arrow);

    const QFont small = platform::WindowFont();
    QFont value = platform::ValueFont(18);
    QFont number = platform::WindowFont();
    number.setBold(true);
    for (std::size_t i = 0; i < picture_.Boxes.size(); ++i) {
        const HeapBox& box = picture_.Boxes[i];
        const QRect rect = ToQt(box.Rect);
        if (!rect.adjusted(-2, -12, 60, 2).intersects(dirty)) continue;
        const bool gap = box.Record == kGapBox;
        if (gap) {
            painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
            painter.setBrush(kGapFill);
            painter.drawRect(rect);
            painter.setFont(small);
            painter.drawText(rect, Qt::AlignCenter, platform::ToQt(GapText(box.Skipped)));
            continue;
        }
        painter.setPen(QPen(Qt::black, box.Cursor ? 3 : 1));
        painter.setBrush(box.Cursor ? kCursorFill : QColor(Qt::white));
        painter.drawRect(rect);
        painter.setFont(small);
        painter.setPen(kIdColour);
        painter.drawText(rect.adjusted(3, 2, -3, 0), Qt::AlignTop | Qt::AlignHCenter,
                         platform::ToQt(IdText(ids_[i])));
        painter.setFont(value);
        painter.setPen(Qt::black);
        painter.drawText(rect.adjusted(0, 12, 0, 0), Qt::AlignCenter, QString::number(values_[i]));
        if (box.Number > 0) {
            const QString text = QString::number(box.Number);
            const int width = std::max(20, QFontMetrics(number).horizontalAdvance(text) + 8);
            const QRect badge(rect.right() - 8, rect.top() - 10, width, 20);
            painter.setPen(QPen(kNumberColour, 1));
            painter.setBrush(Qt::white);
            painter.drawEllipse(badge);
            painter.setFont(number);
            painter.setPen(kNumberColour);
            painter.drawText(badge, Qt::AlignCenter, text);
        }
    }

    painter.setFont(small);
    for (const HeapTag& tag : picture_.Tags) {
        const QRect rect = ToQt(tag.Rect);
        if (!rect.united(Bounds(tag.Arrow)).intersects(dirty)) continue;
        painter.setPen(kTagColour);
        painter.setBrush(kTagColour);
        DrawArrow(painter, tag.Arrow);
        const bool beside = tag.Arrow.Y1 == tag.Arrow.Y2;
        QStringList lines;
        for (std::string_view line : tag.Lines) lines << platform::ToQt(line);
        painter.drawText(rect, (beside ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignVCenter, lines.join('\n'));
    }
}

}  // namespace heapview
