#include "heapview/picture/painter.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

#include "heapview/picture/look.h"
#include "platform/look.h"
#include "platform/qt_text.h"

namespace heapview {
namespace {

using namespace look;

QRectF ToQt(const HeapRect& r) { return QRectF(r.X, r.Y, r.Width, r.Height); }

// The rectangle an arrow's path spans, counted without making the path:
// every arrow of a large picture is asked whether it is in sight.
HeapRect PathBox(const HeapArrow& arrow) {
    int left = std::min(arrow.X1, arrow.X2), right = std::max(arrow.X1, arrow.X2);
    int top = std::min(arrow.Y1, arrow.Y2), bottom = std::max(arrow.Y1, arrow.Y2);
    for (const HeapPoint& via : arrow.Via) {
        left = std::min(left, via.X);
        right = std::max(right, via.X);
        top = std::min(top, via.Y);
        bottom = std::max(bottom, via.Y);
    }
    return {left, top, right - left, bottom - top};
}

QPolygonF Path(const HeapArrow& arrow) {
    QPolygonF path;
    path << QPointF(arrow.X1, arrow.Y1);
    for (const HeapPoint& point : arrow.Via) path << QPointF(point.X, point.Y);
    path << QPointF(arrow.X2, arrow.Y2);
    return path;
}

// The parts of a long path within `sight`: a line of a large picture may
// run across tens of thousands of pixels, and stroking it whole costs as
// much as its length. Each part ends where the path leaves the rectangle,
// so that its cut ends lie out of sight as long as the rectangle reaches
// far enough past what is shown. A dashed line's part starts a whole number
// of its dashes' `period` from the path's start, back out of sight, so that
// its dashes fall where the whole line's do. A path not much larger than
// the sight is drawn whole: cut, its edges would be smoothed a shade
// otherwise.
std::vector<QPolygonF> RunsIn(const QPolygonF& path, const QRectF& sight, double period) {
    const QRectF bounds = path.boundingRect();
    const double reach = 2 * std::max(sight.width(), sight.height());
    if (sight.contains(bounds) || std::max(bounds.width(), bounds.height()) < reach) return {path};
    std::vector<QPolygonF> runs;
    double along = 0;
    bool open = false;
    for (qsizetype k = 0; k + 1 < path.size(); ++k) {
        const QPointF a = path[k], b = path[k + 1];
        const QPointF d = b - a;
        // Liang and Barsky's clipping: the part of the segment inside.
        double t0 = 0, t1 = 1;
        bool inside = true;
        const double p[4] = {-d.x(), d.x(), -d.y(), d.y()};
        const double q[4] = {a.x() - sight.left(), sight.right() - a.x(), a.y() - sight.top(), sight.bottom() - a.y()};
        for (int e = 0; e < 4 && inside; ++e) {
            if (p[e] == 0) {
                inside = q[e] >= 0;
                continue;
            }
            const double t = q[e] / p[e];
            if (p[e] < 0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
            inside = t0 <= t1;
        }
        const double length = std::hypot(d.x(), d.y());
        if (inside) {
            if (!open || t0 > 0) {
                double cut = t0 * length;
                if (period > 0 && t0 > 0) {
                    cut -= std::fmod(along + cut, period);
                    // Its dashes would start in the segment before: the path whole, then.
                    if (cut < 0) return {path};
                }
                runs.emplace_back();
                runs.back() << (cut > 0 ? a + (cut / length) * d : a);
            }
            runs.back() << (t1 < 1 ? a + t1 * d : b);
            open = t1 >= 1;
        } else {
            open = false;
        }
        along += length;
    }
    return runs;
}

// A link or a pointer: its line, and a filled head, or a cross where it
// ends at nothing. A link starts with a dot in its field. Only what lies in
// sight is stroked.
void DrawArrow(QPainter& painter, const HeapArrow& arrow, const QColor& ink, const QRectF& sight,
               bool fromField = true) {
    const QPolygonF path = Path(arrow);
    const bool faint = arrow.Look == ArrowLook::OfGhost;
    const double width = faint ? 1.5 : kLine;
    QPen pen(ink, width, arrow.Look == ArrowLook::Dangling ? Qt::DashLine : faint ? Qt::DotLine : Qt::SolidLine,
             Qt::FlatCap, Qt::MiterJoin);
    double period = 0;
    if (pen.style() != Qt::SolidLine)
        for (const double dash : pen.dashPattern()) period += dash * width;
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const QPolygonF& run : RunsIn(path, sight, period)) painter.drawPolyline(run);
    painter.setPen(QPen(ink, 1));
    painter.setBrush(ink);
    if (fromField) painter.drawEllipse(path.front(), 3.0, 3.0);
    if (arrow.Cross) {
        DrawCross(painter, path.back(), 5, ink);
        return;
    }
    const QPointF to = path.back(), from = path[path.size() - 2];
    const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    const double head = faint ? 8.0 : 10.0, spread = 0.42;
    const QPointF left = to - QPointF(head * std::cos(angle - spread), head * std::sin(angle - spread));
    const QPointF right = to - QPointF(head * std::cos(angle + spread), head * std::sin(angle + spread));
    painter.drawPolygon(QPolygonF({to, left, right}));
    // A link or a pointer to a ghost: a cross on its way, short of the head.
    if (arrow.Look == ArrowLook::Dangling) {
        const double back = std::min(18.0, std::hypot(to.x() - from.x(), to.y() - from.y()) / 2 + 2);
        DrawCross(painter, to - QPointF(back * std::cos(angle), back * std::sin(angle)), 4, ink);
    }
}

}  // namespace

PicturePainter::PicturePainter()
    : id_(platform::WindowFont(11)),
      gap_(platform::WindowFont(12)),
      call_(platform::WindowFont(13)),
      workNode_(platform::WindowFont(14)),
      number_(platform::WindowFont(12, true)),
      note_(platform::WindowFont(kHeapNoteFont)),
      tag_(platform::WindowFont(kHeapTagFont, true)),
      caption_(platform::WindowFont(kHeapCaptionFont, true)),
      rowValue_(platform::ValueFont(20)),
      treeValue_(platform::ValueFont(17)) {}

QRectF PicturePainter::Bounds(const HeapArrow& arrow) { return ToQt(PathBox(arrow)).adjusted(-12, -12, 12, 12); }

// In whole pixels: asked of every picture that may be taken away, and a
// large one has tens of thousands of parts.
QRectF PicturePainter::Drawn(const HeapPicture& picture, double margin) {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool any = false;
    const auto cover = [&](int x0, int y0, int x1, int y1) {
        left = any ? std::min(left, x0) : x0;
        top = any ? std::min(top, y0) : y0;
        right = any ? std::max(right, x1) : x1;
        bottom = any ? std::max(bottom, y1) : y1;
        any = true;
    };
    const auto rect = [&](const HeapRect& r) { cover(r.X, r.Y, r.Right(), r.Bottom()); };
    // As Bounds says.
    const auto line = [&](const HeapArrow& arrow) {
        const HeapRect r = PathBox(arrow);
        cover(r.X - 12, r.Y - 12, r.Right() + 12, r.Bottom() + 12);
    };
    for (const HeapBox& box : picture.Boxes) {
        rect(box.Rect);
        rect(NumberBadge(box));
    }
    for (const HeapArrow& arrow : picture.Arrows) line(arrow);
    for (const HeapTag& tag : picture.Tags) {
        rect(tag.Rect);
        line(tag.Arrow);
    }
    for (const HeapCaption& note : picture.Notes) rect(note.Rect);
    for (const HeapCaption& caption : picture.Captions) rect(caption.Rect);
    const QRectF drawn = any ? QRectF(left, top, right - left, bottom - top) : QRectF();
    return drawn.isEmpty() ? drawn : drawn.adjusted(-margin, -margin, margin, margin);
}

void PicturePainter::Paint(QPainter& painter, const HeapPicture& picture, const QRectF& dirty, bool orderHidden) const {
    // Lines are stroked this far past what is painted: their cut ends, and
    // the joins of corners beyond, stay out of sight.
    const QRectF sight = dirty.adjusted(-32, -32, 32, 32);
    const bool waitingInCalls = picture.Legend.WaitingInCalls;
    for (const HeapBox& box : picture.Boxes)
        if (ToQt(box.Rect).adjusted(-14, -14, 14, 14).intersects(dirty))
            DrawBox(painter, box, picture.Arranged, waitingInCalls, orderHidden);

    // Arrows over the boxes they start in, under the labels.
    for (const HeapArrow& arrow : picture.Arrows) {
        if (!Bounds(arrow).intersects(dirty)) continue;
        const QColor ink = arrow.Look == ArrowLook::Dangling ? kDanglingInk
                           : arrow.Look == ArrowLook::OfGhost ? kGhostInk
                                                              : QColor(Qt::black);
        DrawArrow(painter, arrow, ink, sight);
    }

    painter.setFont(note_);
    for (const HeapCaption& note : picture.Notes) {
        if (!ToQt(note.Rect).intersects(dirty)) continue;
        painter.setPen(kGhostInk.darker(130));
        painter.drawText(ToQt(note.Rect), Qt::AlignHCenter | Qt::AlignTop, platform::ToQt(note.Text));
    }

    painter.setFont(tag_);
    for (const HeapTag& tag : picture.Tags) {
        const QRectF rect = ToQt(tag.Rect);
        if (!rect.united(Bounds(tag.Arrow)).intersects(dirty)) continue;
        bool anyField = false;
        for (std::size_t i = 0; i < tag.Lines.size(); ++i) anyField |= !(i < tag.Local.size() && tag.Local[i]);
        DrawArrow(painter, tag.Arrow, tag.Dangling ? kDanglingInk : anyField ? kFieldTagInk : kLocalTagInk, sight,
                  false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 225));
        painter.drawRect(rect);
        for (std::size_t i = 0; i < tag.Lines.size(); ++i) {
            const bool local = i < tag.Local.size() && tag.Local[i];
            painter.setPen(local ? kLocalTagInk : kFieldTagInk);
            const QRectF line(rect.x(), rect.y() + static_cast<double>(i) * kHeapTagLine, rect.width(), kHeapTagLine);
            painter.drawText(line, Qt::AlignCenter, platform::ToQt(tag.Lines[i]));
        }
    }

    painter.setFont(caption_);
    painter.setPen(Qt::black);
    for (const HeapCaption& caption : picture.Captions)
        painter.drawText(ToQt(caption.Rect), Qt::AlignLeft | Qt::AlignTop, platform::ToQt(caption.Text));
}

void PicturePainter::DrawBox(QPainter& painter, const HeapBox& box, Arrangement arranged, bool waitingInCalls,
                             bool orderHidden) const {
    const QRectF rect = ToQt(box.Rect);
    if (box.Kind == BoxKind::Gap) {
        painter.setPen(QPen(Qt::black, kLine, Qt::DashLine));
        painter.setBrush(kGapFill);
        painter.drawRect(rect);
        painter.setFont(gap_);
        painter.drawText(rect, Qt::AlignCenter, platform::ToQt(box.Text));
        return;
    }

    QColor fill = Qt::white;
    if (box.Kind == BoxKind::Record) {
        if (box.Waiting) fill = waitingInCalls ? kCallFill : kWorkFill;
        if (box.Empty) fill = kEmptyFill;
        if (box.Cursor) fill = kCursorFill;
        if (box.Freed) fill = kGhostFill;
    } else if (box.Kind == BoxKind::Work) {
        fill = box.Freed ? kGhostFill : box.Empty ? kEmptyFill : kWorkFill;
    } else {
        fill = kCallFill;
    }

    const QColor ink = box.Freed ? kGhostInk : QColor(Qt::black);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRect(rect);

    const QString label = platform::ToQt(box.Label);
    if (box.Kind == BoxKind::Call) {
        painter.setFont(id_);
        painter.setPen(kIdInk);
        painter.drawText(rect.adjusted(2, 2, -2, 0), Qt::AlignTop | Qt::AlignHCenter, label);
        painter.setFont(call_);
        painter.setPen(ink);
        painter.drawText(rect.adjusted(0, 12, 0, 0), Qt::AlignCenter, platform::ToQt(box.Text));
    } else {
        const bool tree = box.Kind == BoxKind::Record && arranged == Arrangement::Tree;
        const QFont& value = tree ? treeValue_ : rowValue_;
        const int idRoom = tree ? 9 : 11;
        for (std::size_t f = 0; f < box.Fields.size(); ++f) {
            const HeapField& field = box.Fields[f];
            const QRectF area = ToQt(field.Rect);
            // A field not set yet in a record partly filled in.
            if (field.Shows == FieldShows::Unknown && !box.Empty && !box.Freed) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(kEmptyFill);
                painter.drawRect(area);
            }
            if (f > 0) {
                painter.setPen(QPen(ink, 1.5, box.Freed ? Qt::DashLine : Qt::SolidLine));
                painter.drawLine(area.topLeft(), area.bottomLeft());
            }
            switch (field.Shows) {
                case FieldShows::Value:
                case FieldShows::Unknown: {
                    // The id over the value.
                    const bool idHere = field.IsValue || (f == 0 && box.Kind == BoxKind::Work);
                    if (idHere) {
                        painter.setFont(id_);
                        painter.setPen(box.Freed ? kGhostInk : kIdInk);
                        painter.drawText(area.adjusted(1, 1, -1, 0), Qt::AlignTop | Qt::AlignHCenter, label);
                    }
                    painter.setFont(value);
                    painter.setPen(ink);
                    painter.drawText(area.adjusted(0, idHere ? idRoom : 0, 0, 0), Qt::AlignCenter,
                                     platform::ToQt(field.Text));
                    break;
                }
                case FieldShows::Nil: DrawSlash(painter, area, ink); break;
                case FieldShows::Text:
                    painter.setFont(id_);
                    painter.setPen(kIdInk);
                    painter.drawText(area.adjusted(1, 1, -1, 0), Qt::AlignTop | Qt::AlignHCenter, label);
                    painter.setFont(workNode_);
                    painter.setPen(ink);
                    painter.drawText(area.adjusted(0, 12, 0, 0), Qt::AlignCenter, platform::ToQt(field.Text));
                    break;
                case FieldShows::Arrow:
                case FieldShows::Dangling: break;  // the arrow starts here
            }
        }
    }

    // The step's change: the fields it set, or the whole record it allocated or freed.
    const bool fieldsMarked =
        std::any_of(box.Fields.begin(), box.Fields.end(), [](const HeapField& field) { return field.Changed; });
    const bool wholeMarked = box.Marked && !fieldsMarked;
    const double width = wholeMarked ? kMarkLine : box.Cursor ? kCursorLine : kLine;
    painter.setPen(QPen(wholeMarked ? kMarkInk : ink, width, box.Freed ? Qt::DashLine : Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
    painter.setPen(QPen(kMarkInk, kMarkLine, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    for (const HeapField& field : box.Fields)
        if (field.Changed) painter.drawRect(ToQt(field.Rect));

    if (box.Number > 0 && !(orderHidden && !box.Freed)) {
        const QRectF badge = ToQt(NumberBadge(box));
        painter.setPen(QPen(kNumberInk, 1.5));
        painter.setBrush(Qt::white);
        painter.drawEllipse(badge);
        painter.setFont(number_);
        painter.setPen(kNumberInk);
        painter.drawText(badge, Qt::AlignCenter, QString::number(box.Number));
    }
}

}  // namespace heapview
