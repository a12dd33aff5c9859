#include "heapview/picture_widget.h"

#include <QFontMetrics>
#include <QKeySequence>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShortcut>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "frame/value_text.h"
#include "heapview/texts.h"
#include "platform/look.h"
#include "platform/qt_text.h"

namespace heapview {
namespace {

const QColor kCursorFill{0xFF, 0xF0, 0x9A};
const QColor kGapFill{0xEE, 0xEE, 0xEE};
const QColor kGhostFill{0xF4, 0xF4, 0xF4};
const QColor kGhostInk{0xA8, 0xA8, 0xA8};
const QColor kCellFill{0xDD, 0xEE, 0xFF};
const QColor kCallFill{0xE2, 0xF5, 0xDD};
const QColor kMarkInk{0xE0, 0x70, 0x00};
const QColor kIdInk{0x55, 0x55, 0x55};
const QColor kFieldTagInk{0x00, 0x3C, 0x8C};
const QColor kLocalTagInk{0x1E, 0x7A, 0x1E};
const QColor kNumberInk{0xC0, 0x10, 0x10};

constexpr double kMostFit = 1.25;  // a small structure is not blown up beyond this
constexpr double kLeastFit = 0.5;  // below this the values could not be read: scroll instead
constexpr double kZoomStep = 1.25;
constexpr double kLeastZoom = 0.1;
constexpr double kMostZoom = 4.0;

QRect ToQt(const HeapRect& r) { return {r.X, r.Y, r.Width, r.Height}; }

QPolygonF Path(const HeapArrow& arrow) {
    QPolygonF path;
    path << QPointF(arrow.X1, arrow.Y1);
    for (const HeapPoint& point : arrow.Via) path << QPointF(point.X, point.Y);
    path << QPointF(arrow.X2, arrow.Y2);
    return path;
}

void DrawArrow(QPainter& painter, const HeapArrow& arrow) {
    const QPolygonF path = Path(arrow);
    painter.drawPolyline(path);
    const QPointF to = path.back(), from = path[path.size() - 2];
    const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    constexpr double kHead = 7.0, kSpread = 0.45;
    const QPointF left = to - QPointF(kHead * std::cos(angle - kSpread), kHead * std::sin(angle - kSpread));
    const QPointF right = to - QPointF(kHead * std::cos(angle + kSpread), kHead * std::sin(angle + kSpread));
    painter.save();
    painter.setPen(QPen(painter.pen().color(), 1));
    painter.drawPolygon(QPolygonF({to, left, right}));
    painter.restore();
}

QRectF Bounds(const HeapArrow& arrow) { return Path(arrow).boundingRect().adjusted(-8, -8, 8, 8); }

// "#3 (50)": the record an id names, with its value when the snapshot has it.
QString RecordText(const HeapSnapshot& snapshot, RecordId id) {
    for (const HeapRecord& record : snapshot.Records)
        if (record.Id == id && record.HasValue)
            return platform::ToQt(IdText(id) + " (" + frame::ValueText(record.Value) + ")");
    return platform::ToQt(IdText(id));
}

}  // namespace

// The drawing itself, sized to the picture at the current scale.
class HeapPictureCanvas : public QWidget {
public:
    explicit HeapPictureCanvas(HeapPictureWidget* owner) : QWidget(owner), owner_(owner) {
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, Qt::white);
        setPalette(palette);
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawBox(QPainter& painter, const HeapBox& box);

    HeapPictureWidget* owner_;
};

void HeapPictureCanvas::paintEvent(QPaintEvent* event) {
    const HeapPicture& picture = owner_->picture_;
    const double scale = owner_->Scale();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    // Only what crosses the exposed part is painted: a tree may be tens of
    // thousands of pixels wide.
    const QRectF dirty = painter.transform().inverted().mapRect(QRectF(event->rect()));

    for (const HeapArrow& arrow : picture.Arrows) {
        if (!Bounds(arrow).intersects(dirty)) continue;
        const QColor ink = arrow.ToFreed ? kGhostInk : QColor(Qt::black);
        painter.setPen(QPen(ink, 1, arrow.ToFreed ? Qt::DashLine : Qt::SolidLine));
        painter.setBrush(ink);
        DrawArrow(painter, arrow);
    }
    for (const HeapBox& box : picture.Boxes)
        if (QRectF(ToQt(box.Rect)).adjusted(-4, -14, 14, 4).intersects(dirty)) DrawBox(painter, box);

    QFont tagFont = platform::WindowFont();
    tagFont.setPixelSize(10);
    painter.setFont(tagFont);
    for (const HeapTag& tag : picture.Tags) {
        const QRectF rect = ToQt(tag.Rect);
        if (!rect.united(Bounds(tag.Arrow)).intersects(dirty)) continue;
        bool anyField = false;
        for (std::size_t i = 0; i < tag.Lines.size(); ++i) anyField |= !(i < tag.Local.size() && tag.Local[i]);
        painter.setPen(anyField ? kFieldTagInk : kLocalTagInk);
        painter.setBrush(anyField ? kFieldTagInk : kLocalTagInk);
        DrawArrow(painter, tag.Arrow);
        const bool beside = tag.Arrow.Y1 == tag.Arrow.Y2;
        for (std::size_t i = 0; i < tag.Lines.size(); ++i) {
            const bool local = i < tag.Local.size() && tag.Local[i];
            painter.setPen(local ? kLocalTagInk : kFieldTagInk);
            const QRectF line(rect.x() - (beside ? 24 : 0), rect.y() + static_cast<double>(i) * kHeapTagLine,
                              rect.width() + (beside ? 24 : 0), kHeapTagLine);
            painter.drawText(line, (beside ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignVCenter,
                             platform::ToQt(tag.Lines[i]));
        }
    }

    QFont captionFont = platform::WindowFont();
    captionFont.setBold(true);
    painter.setFont(captionFont);
    painter.setPen(Qt::black);
    for (const HeapCaption& caption : picture.Captions)
        painter.drawText(ToQt(caption.Rect), Qt::AlignLeft | Qt::AlignVCenter, platform::ToQt(caption.Text));
}

void HeapPictureCanvas::DrawBox(QPainter& painter, const HeapBox& box) {
    const HeapSnapshot& snapshot = owner_->snapshot_;
    const QRect rect = ToQt(box.Rect);
    const QFont small = platform::WindowFont();
    QFont value = platform::ValueFont(box.Kind == BoxKind::Record && snapshot.Shape == HeapShape::Tree ? 16 : 18);

    if (box.Kind == BoxKind::Gap) {
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.setBrush(kGapFill);
        painter.drawRect(rect);
        painter.setFont(small);
        painter.drawText(rect, Qt::AlignCenter, platform::ToQt(GapText(box.Skipped)));
        return;
    }

    QString id, middle;
    QColor fill = Qt::white;
    if (box.Kind == BoxKind::Record) {
        const HeapRecord& record = snapshot.Records[box.Record];
        id = platform::ToQt(IdText(record.Id));
        middle = box.Empty ? QStringLiteral("?") : record.HasValue ? QString::number(record.Value) : QString();
        if (box.Waiting) fill = snapshot.Work == frame::WorkMemory::CallStack ? kCallFill : kCellFill;
        if (box.Cursor) fill = kCursorFill;
        if (box.Freed) fill = kGhostFill;
    } else if (box.Kind == BoxKind::Cell) {
        const HeapRecord& cell = snapshot.Cells[box.Record];
        const RecordType* cellType = snapshot.CellType();
        id = platform::ToQt(IdText(cell.Id));
        middle = box.Empty ? QStringLiteral("?")
                           : "→ " + RecordText(snapshot, cellType ? LinkTarget(cell, cellType->Cell.Holds) : kNilId);
        fill = kCellFill;
        value = small;
    } else {
        id = platform::ToQt(snapshot.CallName);
        middle = RecordText(snapshot, snapshot.Calls[box.Record]);
        fill = kCallFill;
        value = small;
    }

    const QColor ink = box.Freed ? kGhostInk : QColor(Qt::black);
    QPen outline(box.Marked ? kMarkInk : ink, box.Marked || box.Cursor ? 3 : 1,
                 box.Freed ? Qt::DashLine : Qt::SolidLine);
    painter.setPen(outline);
    painter.setBrush(fill);
    painter.drawRect(rect);
    painter.setFont(small);
    painter.setPen(box.Freed ? kGhostInk : kIdInk);
    painter.drawText(rect.adjusted(2, 1, -2, 0), Qt::AlignTop | Qt::AlignHCenter, id);
    painter.setFont(value);
    painter.setPen(ink);
    painter.drawText(rect.adjusted(0, 10, 0, 0), Qt::AlignCenter, middle);

    if (box.Number > 0) {
        QFont number = platform::WindowFont();
        number.setBold(true);
        const QString text = QString::number(box.Number);
        const int width = std::max(18, QFontMetrics(number).horizontalAdvance(text) + 8);
        const QRect badge(rect.right() - 8, rect.top() - 10, width, 18);
        painter.setPen(QPen(kNumberInk, 1));
        painter.setBrush(Qt::white);
        painter.drawEllipse(badge);
        painter.setFont(number);
        painter.setPen(kNumberInk);
        painter.drawText(badge, Qt::AlignCenter, text);
    }
}

HeapPictureWidget::HeapPictureWidget(QWidget* parent) : QScrollArea(parent), canvas_(new HeapPictureCanvas(this)) {
    setWidget(canvas_);
    setWidgetResizable(false);
    setAlignment(Qt::AlignCenter);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    auto shortcut = [this](const QKeySequence& keys, auto action) {
        auto* key = new QShortcut(keys, this);
        key->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(key, &QShortcut::activated, this, action);
    };
    shortcut(QKeySequence::ZoomIn, [this] { ZoomIn(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { ZoomIn(); });
    shortcut(QKeySequence::ZoomOut, [this] { ZoomOut(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { Fit(); });
}

void HeapPictureWidget::SetSnapshot(const HeapSnapshot& snapshot, bool /*newScene*/) {
    snapshot_ = snapshot;
    LayOut();
}

double HeapPictureWidget::Scale() const {
    if (!fitting_) return zoom_;
    const QSize area = viewport()->size();
    return std::max(kLeastFit, FitScale(picture_, area.width() - 4, area.height() - 4, kMostFit));
}

void HeapPictureWidget::LayOut() {
    const QSize area = viewport()->size();
    HeapLayoutLimits limits;
    limits.AreaWidth = std::max(area.width() - 4, 1);
    limits.AreaHeight = std::max(area.height() - 4, 1);
    limits.MostScale = kMostFit;
    picture_ = LayOutHeap(snapshot_, limits);
    const double scale = Scale();
    canvas_->resize(std::max(1, static_cast<int>(std::ceil(picture_.Width * scale))),
                    std::max(1, static_cast<int>(std::ceil(picture_.Height * scale))));
    canvas_->update();
    // A picture too large to fit scrolls to the cursor.
    if (const HeapBox* cursor = picture_.CursorBox())
        ensureVisible(static_cast<int>(cursor->Rect.CentreX() * scale), static_cast<int>(cursor->Rect.CentreY() * scale),
                      static_cast<int>(cursor->Rect.Width * scale), static_cast<int>(cursor->Rect.Height * scale));
}

void HeapPictureWidget::ZoomTo(double scale) {
    zoom_ = std::clamp(scale, kLeastZoom, kMostZoom);
    fitting_ = false;
    LayOut();
    if (onZoom_) onZoom_(Scale());
}

void HeapPictureWidget::ZoomIn() { ZoomTo(Scale() * kZoomStep); }

void HeapPictureWidget::ZoomOut() { ZoomTo(Scale() / kZoomStep); }

void HeapPictureWidget::Fit() {
    fitting_ = true;
    LayOut();
    if (onZoom_) onZoom_(Scale());
}

void HeapPictureWidget::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    LayOut();
}

void HeapPictureWidget::wheelEvent(QWheelEvent* event) {
    if (event->modifiers() & Qt::ControlModifier) {
        const int steps = event->angleDelta().y() / 120;
        if (steps > 0) ZoomTo(Scale() * std::pow(kZoomStep, steps));
        if (steps < 0) ZoomTo(Scale() / std::pow(kZoomStep, -steps));
        event->accept();
        return;
    }
    QScrollArea::wheelEvent(event);
}

}  // namespace heapview
