/*
 * Shows a heap snapshot as a scrolling, zooming picture with a legend under it and, for a
 * question, answer buttons over its boxes. A new snapshot goes through Show to LayOut, which gets
 * boxes and arrows from LayOutHeap and settles the scale, and then to Place, which sets the
 * offset, sizes the canvas and moves the buttons. The canvas and the export in PaintWhole share
 * one painting routine that reads the widget's picture_ and snapshot_; the boxes hold indexes into
 * the snapshot, so the two must change together. picture_ is in unscaled pixels: a point lands on
 * the canvas at offset_ plus the point times Scale().
 */
#include "heapview/picture_widget.h"

#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QKeySequence>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygonF>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShortcut>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <vector>

#include "frame/value_text.h"
#include "heapview/answer_button_widget.h"
#include "heapview/texts.h"
#include "platform/look.h"
#include "platform/qt_text.h"

namespace heapview {
namespace {

// The legend's swatches take their colours from these constants too, so a colour changed here
// changes in the picture and its key together.
const QColor kCursorFill{0xFF, 0xEC, 0x80};
const QColor kGapFill{0xEE, 0xEE, 0xEE};
const QColor kGhostFill{0xF2, 0xF2, 0xF2};
const QColor kGhostInk{0x9A, 0x9A, 0x9A};
const QColor kEmptyFill{0xF1, 0xE6, 0xFF};
const QColor kCellFill{0xD6, 0xE9, 0xFF};
const QColor kCallFill{0xDC, 0xF3, 0xD4};
const QColor kMarkInk{0xE0, 0x6A, 0x00};
const QColor kIdInk{0x50, 0x50, 0x50};
const QColor kFieldTagInk{0x00, 0x3C, 0x9C};
const QColor kLocalTagInk{0x14, 0x7A, 0x14};
const QColor kDanglingInk{0xCC, 0x00, 0x00};
const QColor kNumberInk{0xC0, 0x10, 0x10};

// Lines thick enough to be seen on a projector from the back of a room.
constexpr double kLine = 2.0;
constexpr double kMarkLine = 4.5;
constexpr double kCursorLine = 3.0;

constexpr double kMostFit = 1.25;  // a small structure is not blown up beyond this
constexpr double kLeastFit = 0.6;  // below this a projector could not show the names: scroll instead
constexpr double kZoomStep = 1.25;
// The bounds of a zoom by hand; ZoomAbout clamps to them. A fitted scale keeps to the narrower
// bounds above instead.
constexpr double kLeastZoom = 0.1;
constexpr double kMostZoom = 4.0;

QRectF ToQt(const HeapRect& r) { return QRectF(r.X, r.Y, r.Width, r.Height); }

// Has at least the two end points, even without bends; DrawArrow relies on that when it takes the
// last but one.
QPolygonF Path(const HeapArrow& arrow) {
    QPolygonF path;
    path << QPointF(arrow.X1, arrow.Y1);
    for (const HeapPoint& point : arrow.Via) path << QPointF(point.X, point.Y);
    path << QPointF(arrow.X2, arrow.Y2);
    return path;
}

// size is the reach from the centre, so a cross of 5 is 10 pixels across.
void DrawCross(QPainter& painter, QPointF at, double size, const QColor& ink) {
    painter.save();
    painter.setPen(QPen(ink, kLine + 0.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(at + QPointF(-size, -size), at + QPointF(size, size));
    painter.drawLine(at + QPointF(-size, size), at + QPointF(size, -size));
    painter.restore();
}

// A link or a pointer: its line, and a filled head, or a cross where it
// ends at nothing. A link starts with a dot in its field.
void DrawArrow(QPainter& painter, const HeapArrow& arrow, const QColor& ink, bool fromField = true) {
    const QPolygonF path = Path(arrow);
    const bool faint = arrow.Look == ArrowLook::OfGhost;
    const double width = faint ? 1.5 : kLine;
    QPen pen(ink, width, arrow.Look == ArrowLook::Dangling ? Qt::DashLine : faint ? Qt::DotLine : Qt::SolidLine,
             Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(path);
    painter.setPen(QPen(ink, 1));
    painter.setBrush(ink);
    if (fromField) painter.drawEllipse(path.front(), 3.0, 3.0);
    // An arrow that ends at nothing gets its cross in place of a head and is done.
    if (arrow.Cross) {
        DrawCross(painter, path.back(), 5, ink);
        return;
    }
    // The head follows the last stretch, from the last bend if there is one, not the straight line
    // from the arrow's start.
    const QPointF to = path.back(), from = path[path.size() - 2];
    const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    const double head = faint ? 8.0 : 10.0, spread = 0.42;
    // The two back corners lie head pixels from the tip, turned 0.42 radians, about 24 degrees, to
    // either side. A head of 10 is thus about 9 long and 8 wide.
    const QPointF left = to - QPointF(head * std::cos(angle - spread), head * std::sin(angle - spread));
    const QPointF right = to - QPointF(head * std::cos(angle + spread), head * std::sin(angle + spread));
    painter.drawPolygon(QPolygonF({to, left, right}));
    // A link or a pointer to a ghost: a cross on its way, short of the head.
    if (arrow.Look == ArrowLook::Dangling) {
        // The cross stands 18 pixels before the tip, or nearer on a short last stretch: one of 20
        // pixels puts it 20 / 2 + 2 = 12 back, so it stays on the line.
        const double back = std::min(18.0, std::hypot(to.x() - from.x(), to.y() - from.y()) / 2 + 2);
        DrawCross(painter, to - QPointF(back * std::cos(angle), back * std::sin(angle)), 4, ink);
    }
}

// The 12 pixels take in what is painted beside the path itself: the starting dot, the head and the
// crosses.
QRectF Bounds(const HeapArrow& arrow) { return Path(arrow).boundingRect().adjusted(-12, -12, 12, 12); }

// "#3 (50)": the record an id names, with its value when the snapshot has it.
QString RecordText(const HeapSnapshot& snapshot, RecordId id) {
    for (const HeapRecord& record : snapshot.Records)
        if (record.Id == id && record.HasValue)
            return platform::ToQt(IdText(id) + " (" + frame::ValueText(record.Value) + ")");
    // An id that is not among the snapshot's records, or whose record has no value, is shown bare.
    return platform::ToQt(IdText(id));
}

// A nil link, as the textbook draws it: a slash across its field.
void DrawSlash(QPainter& painter, const QRectF& field, const QColor& ink) {
    painter.setPen(QPen(ink, kLine));
    painter.drawLine(field.bottomLeft() + QPointF(3, -3), field.topRight() + QPointF(-3, 3));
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

    // Whatever of the picture crosses `dirty`, in the picture's own pixels,
    // into a painter already moved and scaled to them.
    void Paint(QPainter& painter, const QRectF& dirty) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawBox(QPainter& painter, const HeapBox& box) const;

    // Kept apart from the parent, since setWidget moves the canvas under the viewport and its
    // parent is then no longer the picture widget.
    HeapPictureWidget* owner_;
    // Made once: a font is costly to make afresh for every box painted.
    const QFont id_ = platform::WindowFont(11);
    const QFont gap_ = platform::WindowFont(12);
    const QFont call_ = platform::WindowFont(13);
    const QFont cellNode_ = platform::WindowFont(14);
    const QFont number_ = platform::WindowFont(12, true);
    const QFont note_ = platform::WindowFont(kHeapNoteFont);
    const QFont tag_ = platform::WindowFont(kHeapTagFont, true);
    const QFont caption_ = platform::WindowFont(kHeapCaptionFont, true);
    const QFont rowValue_ = platform::ValueFont(20);
    const QFont treeValue_ = platform::ValueFont(17);
};

void HeapPictureCanvas::paintEvent(QPaintEvent* event) {
    const double scale = owner_->Scale();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The offset is in canvas pixels, so it goes before the scale. With offset 40 and scale 2 the
    // picture's 10 lands on 60; the other way round the offset would be doubled too and give 100.
    painter.translate(owner_->offset_);
    painter.scale(scale, scale);
    // Only what crosses the exposed part is painted: a tree may be tens of
    // thousands of pixels wide.
    Paint(painter, painter.transform().inverted().mapRect(QRectF(event->rect())));
}

void HeapPictureCanvas::Paint(QPainter& painter, const QRectF& dirty) const {
    const HeapPicture& picture = owner_->picture_;
    // Tested 14 pixels wider than the box, since its outline and number badge may reach past its
    // rectangle and would be cut off when just the edge is repainted.
    for (const HeapBox& box : picture.Boxes)
        if (ToQt(box.Rect).adjusted(-14, -14, 14, 14).intersects(dirty)) DrawBox(painter, box);

    // Arrows over the boxes they start in, under the labels.
    for (const HeapArrow& arrow : picture.Arrows) {
        if (!Bounds(arrow).intersects(dirty)) continue;
        const QColor ink = arrow.Look == ArrowLook::Dangling ? kDanglingInk
                           : arrow.Look == ArrowLook::OfGhost ? kGhostInk
                                                              : QColor(Qt::black);
        DrawArrow(painter, arrow, ink);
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
        // Local may be shorter than Lines, and a line without an entry counts as a field. One such
        // line is enough to give the arrow the field's ink; it is green only when every line is
        // local.
        bool anyField = false;
        for (std::size_t i = 0; i < tag.Lines.size(); ++i) anyField |= !(i < tag.Local.size() && tag.Local[i]);
        DrawArrow(painter, tag.Arrow, tag.Dangling ? kDanglingInk : anyField ? kFieldTagInk : kLocalTagInk, false);
        painter.setPen(Qt::NoPen);
        // Not quite opaque: the lines under a tag fade enough for its text to be read but can
        // still be followed.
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

// box.Record is an index, and box.Kind says into which list of the snapshot: Records, Cells or
// Calls. The fill goes first, then the fields, then the outline, so that the lines between fields
// do not cut into it, and the number badge on top.
void HeapPictureCanvas::DrawBox(QPainter& painter, const HeapBox& box) const {
    const HeapSnapshot& snapshot = owner_->snapshot_;
    const QRectF rect = ToQt(box.Rect);
    const QFont& small = id_;

    // A gap stands for skipped boxes and has no record, so it leaves before anything is looked up.
    if (box.Kind == BoxKind::Gap) {
        painter.setPen(QPen(Qt::black, kLine, Qt::DashLine));
        painter.setBrush(kGapFill);
        painter.drawRect(rect);
        painter.setFont(gap_);
        painter.drawText(rect, Qt::AlignCenter, platform::ToQt(GapText(box.Skipped)));
        return;
    }

    QColor fill = Qt::white;
    QString id;
    const HeapRecord* record = nullptr;
    if (box.Kind == BoxKind::Record) {
        record = &snapshot.Records[box.Record];
        id = platform::ToQt(IdText(record->Id));
        // The later test wins: freed over cursor, cursor over empty, empty over waiting. A waiting
        // record under the cursor is therefore yellow, and a freed one grey whatever else holds.
        if (box.Waiting) fill = snapshot.Work == frame::WorkMemory::CallStack ? kCallFill : kCellFill;
        if (box.Empty) fill = kEmptyFill;
        if (box.Cursor) fill = kCursorFill;
        if (box.Freed) fill = kGhostFill;
    } else if (box.Kind == BoxKind::Cell) {
        record = &snapshot.Cells[box.Record];
        id = platform::ToQt(IdText(record->Id));
        fill = box.Empty ? kEmptyFill : kCellFill;
    } else {
        fill = kCallFill;
    }

    const QColor ink = box.Freed ? kGhostInk : QColor(Qt::black);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRect(rect);

    if (box.Kind == BoxKind::Call) {
        painter.setFont(small);
        painter.setPen(kIdInk);
        painter.drawText(rect.adjusted(2, 2, -2, 0), Qt::AlignTop | Qt::AlignHCenter, platform::ToQt(snapshot.CallName));
        painter.setFont(call_);
        painter.setPen(ink);
        painter.drawText(rect.adjusted(0, 12, 0, 0), Qt::AlignCenter, RecordText(snapshot, snapshot.Calls[box.Record]));
    } else {
        // Tree records use the smaller type and less room for the id. Cells drawn beside a tree
        // keep the row's type.
        const bool tree = box.Kind == BoxKind::Record && snapshot.Shape == HeapShape::Tree;
        const QFont& value = tree ? treeValue_ : rowValue_;
        const int idRoom = tree ? 9 : 11;
        for (std::size_t f = 0; f < box.FieldCount; ++f) {
            const HeapField& field = box.Fields[f];
            const QRectF area = ToQt(field.Rect);
            // The first field's left edge is the box's own outline, so dividing lines start with
            // the second.
            if (f > 0) {
                painter.setPen(QPen(ink, 1.5, box.Freed ? Qt::DashLine : Qt::SolidLine));
                painter.drawLine(area.topLeft(), area.bottomLeft());
            }
            switch (field.Shows) {
                case FieldShows::Value:
                case FieldShows::Unknown: {
                    // The id over the value; no value is 0, so a 0 is one not written yet.
                    const bool idHere = field.IsValue || (f == 0 && box.Kind == BoxKind::Cell);
                    // The id belongs to the value's field; a cell shows it in its first field even
                    // if that holds no value. The value is then centred in what is left under the
                    // id.
                    if (idHere) {
                        painter.setFont(small);
                        painter.setPen(box.Freed ? kGhostInk : kIdInk);
                        painter.drawText(area.adjusted(1, 1, -1, 0), Qt::AlignTop | Qt::AlignHCenter, id);
                    }
                    const bool known = field.Shows == FieldShows::Value && record && record->Value != 0;
                    painter.setFont(value);
                    painter.setPen(ink);
                    painter.drawText(area.adjusted(0, idHere ? idRoom : 0, 0, 0), Qt::AlignCenter,
                                     known ? QString::number(record->Value) : QStringLiteral("?"));
                    break;
                }
                case FieldShows::Nil: DrawSlash(painter, area, ink); break;
                // The link is written out as the id and value of its target instead of being drawn
                // as an arrow.
                case FieldShows::Text:
                    painter.setFont(small);
                    painter.setPen(kIdInk);
                    painter.drawText(area.adjusted(1, 1, -1, 0), Qt::AlignTop | Qt::AlignHCenter, id);
                    painter.setFont(cellNode_);
                    painter.setPen(ink);
                    painter.drawText(area.adjusted(0, 12, 0, 0), Qt::AlignCenter,
                                     "→ " + RecordText(snapshot, record ? record->Links[field.Link].Target : kNilId));
                    break;
                case FieldShows::Arrow:
                case FieldShows::Dangling: break;  // the arrow starts here
            }
        }
    }

    // The mark wins over the cursor in the outline, while the cursor keeps its fill, so a box that
    // is both has an orange frame on yellow.
    const double width = box.Marked ? kMarkLine : box.Cursor ? kCursorLine : kLine;
    painter.setPen(QPen(box.Marked ? kMarkInk : ink, width, box.Freed ? Qt::DashLine : Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);

    // Number 0 means no badge. With the order hidden, a freed box still shows its number and the
    // others lose theirs.
    if (box.Number > 0 && !(owner_->orderHidden_ && !box.Freed)) {
        const QFont& number = number_;
        const QString text = QString::number(box.Number);
        const QRectF badge = ToQt(NumberBadge(box));
        painter.setPen(QPen(kNumberInk, 1.5));
        painter.setBrush(Qt::white);
        painter.drawEllipse(badge);
        painter.setFont(number);
        painter.setPen(kNumberInk);
        painter.drawText(badge, Qt::AlignCenter, text);
    }
}

// What each colour and mark of the picture means, in a strip under it that
// keeps its size whatever the zoom; it lists only what the structure can
// show. Where the view is short it keeps to as many lines as leave the
// picture room, and says the rest in its tooltip.
class HeapLegend : public QWidget {
public:
    explicit HeapLegend(QWidget* parent) : QWidget(parent) {
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, QColor(0xF7, 0xF7, 0xF7));
        setPalette(palette);
        setAccessibleName(QStringLiteral("Legenda obrázku"));
        // Set before anything is measured: LineHeight and Flow both take their sizes from this
        // font.
        setFont(platform::WindowFont(kFontPixels));
    }

    // Returns whether the entries changed.
    bool SetFor(const HeapSnapshot& snapshot) {
        bool cursor = false;
        for (const HeapPointer& pointer : snapshot.Pointers) cursor |= pointer.Cursor;
        // Any working memory other than the call stack or none counts as cells.
        const Waiting waiting = snapshot.Work == frame::WorkMemory::CallStack ? Waiting::Call
                                : snapshot.Work == frame::WorkMemory::None   ? Waiting::None
                                                                             : Waiting::Cell;
        // known_ makes the first call go through even where the snapshot matches the initial
        // values, or the tooltip would stay empty.
        if (known_ && cursor == cursor_ && waiting == waiting_) return false;
        known_ = true;
        cursor_ = cursor;
        waiting_ = waiting;
        QStringList all;
        for (const Entry& entry : Entries()) all << entry.Text;
        // The tooltip has the full list, whether or not the strip has lines enough for it.
        setToolTip(all.join(QStringLiteral(", ")));
        setAccessibleDescription(toolTip());
        update();
        // Tells the owner to place the legend again, since other entries may need another number
        // of lines.
        return true;
    }

    // The height it takes at that width, in at most `lines` lines.
    int HeightFor(int width, int lines) const { return Flow(width, lines, nullptr); }
    // The taller of the text and the swatch, with 5 pixels between lines; so no less than 19.
    int LineHeight() const { return std::max(QFontMetrics(font()).height(), kSwatchHeight) + 5; }
    // Every entry, at that width, in as many lines as they take.
    void PaintAll(QPainter& painter, int width) const { Flow(width, kAllLines, &painter); }
    int WholeHeight(int width) const { return Flow(width, kAllLines, nullptr); }
    void SetLines(int lines) {
        lines_ = lines;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setPen(QColor(0xC8, 0xC8, 0xC8));
        painter.drawLine(0, 0, width(), 0);
        Flow(width(), lines_, &painter);
    }

private:
    enum class Waiting { None, Cell, Call };
    enum class Mark { Cursor, Marked, Waiting, Empty, Ghost, Dangling, Nil, Pointers };
    static constexpr int kFontPixels = 12;
    static constexpr int kSwatch = 22;
    static constexpr int kSwatchHeight = 14;
    // In effect no limit: there are at most eight entries, so they cannot take more than eight
    // lines.
    static constexpr int kAllLines = 20;

    struct Entry {
        Mark What;
        QString Text;
    };

    // The order matters where lines are short, since Flow drops entries from the end.
    std::vector<Entry> Entries() const {
        std::vector<Entry> entries;
        if (cursor_) entries.push_back({Mark::Cursor, QStringLiteral("kurzor")});
        entries.push_back({Mark::Marked, QStringLiteral("změněn v kroku")});
        if (waiting_ != Waiting::None)
            entries.push_back(
                {Mark::Waiting, waiting_ == Waiting::Call ? QStringLiteral("čeká ve volání") : QStringLiteral("čeká v buňce")});
        entries.push_back({Mark::Empty, QStringLiteral("nevyplněný")});
        entries.push_back({Mark::Ghost, QStringLiteral("uvolněný")});
        entries.push_back({Mark::Dangling, QStringLiteral("visící ukazatel")});
        entries.push_back({Mark::Nil, QStringLiteral("nil")});
        entries.push_back({Mark::Pointers, QStringLiteral("ukazatel okna / operace")});
        return entries;
    }

    // Lays the entries out left to right, wrapping, in at most `lines`
    // lines; draws them when given a painter. Returns the height they take.
    int Flow(int width, int lines, QPainter* painter) const {
        // Measuring and drawing run through the same loop, so the height reserved for the legend
        // is the height its entries really take.
        const QFontMetrics metrics(font());
        const int line = LineHeight();
        // With no lines allowed the height is 0, which PlaceLegend takes as the sign to hide the
        // strip.
        int x = 6, y = 0, used = lines > 0 ? 1 : 0;
        for (const Entry& entry : Entries()) {
            // The entry for pointers shows two samples side by side, one in each ink, and needs a
            // double swatch.
            const int swatch = entry.What == Mark::Pointers ? 2 * kSwatch : kSwatch;
            const int w = swatch + 4 + metrics.horizontalAdvance(entry.Text) + 12;
            // The test for x keeps an entry wider than the strip on the line it starts; without it
            // such an entry would leave an empty line above it.
            if (x > 6 && x + w > width) {
                // Out of lines: the rest is left out here, and used stays at the limit.
                if (used >= lines) break;
                ++used;
                x = 6;
                y += line;
            }
            if (painter) {
                DrawSwatch(*painter, entry.What, QRectF(x, y + (line - kSwatchHeight) / 2.0, swatch, kSwatchHeight));
                painter->setFont(font());
                painter->setPen(Qt::black);
                painter->drawText(QRectF(x + swatch + 4, y, w, line), Qt::AlignLeft | Qt::AlignVCenter, entry.Text);
            }
            x += w;
        }
        return used * line;
    }

    void DrawSwatch(QPainter& painter, Mark what, const QRectF& r) const {
        painter.save();
        const auto box = [&](const QColor& fill, const QPen& pen) {
            painter.setPen(pen);
            painter.setBrush(fill);
            painter.drawRect(r);
        };
        switch (what) {
            case Mark::Cursor: box(kCursorFill, QPen(Qt::black, kCursorLine)); break;
            case Mark::Marked: box(Qt::white, QPen(kMarkInk, 3.5)); break;
            case Mark::Waiting: box(waiting_ == Waiting::Call ? kCallFill : kCellFill, QPen(Qt::black, 1.5)); break;
            case Mark::Empty:
                box(kEmptyFill, QPen(Qt::black, 1.5));
                painter.setPen(Qt::black);
                painter.setFont(platform::WindowFont(13, true));
                painter.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
                break;
            case Mark::Ghost: box(kGhostFill, QPen(kGhostInk, 1.5, Qt::DashLine)); break;
            case Mark::Dangling:
                painter.setPen(QPen(kDanglingInk, kLine, Qt::DashLine));
                // Ends 6 pixels short of the edge, where the cross goes.
                painter.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right() - 6, r.center().y()));
                DrawCross(painter, QPointF(r.right() - 5, r.center().y()), 4, kDanglingInk);
                break;
            case Mark::Nil:
                box(Qt::white, QPen(Qt::black, 1.5));
                DrawSlash(painter, r.adjusted(r.width() / 4, 0, -r.width() / 4, 0), Qt::black);
                break;
            case Mark::Pointers:
                painter.setFont(platform::WindowFont(13, true));
                painter.setPen(kFieldTagInk);
                painter.drawText(r.adjusted(0, 0, -r.width() / 2, 0), Qt::AlignCenter, QStringLiteral("Ab"));
                painter.setPen(kLocalTagInk);
                painter.drawText(r.adjusted(r.width() / 2, 0, 0, 0), Qt::AlignCenter, QStringLiteral("Ab"));
                break;
        }
        painter.restore();
    }

    bool known_ = false;
    bool cursor_ = true;
    Waiting waiting_ = Waiting::Cell;
    int lines_ = 2;
};

HeapPictureWidget::HeapPictureWidget(QWidget* parent)
    : QScrollArea(parent), canvas_(new HeapPictureCanvas(this)), legend_(new HeapLegend(this)) {
    setWidget(canvas_);
    // Place sizes the canvas itself; a resizable one would be stretched to the viewport and lose
    // that size.
    setWidgetResizable(false);
    // The picture stands where the scene put it, not wherever the canvas's size would.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    // The viewport can move or change size without this widget doing so, when margins are set or
    // scroll bars come and go, and resizeEvent alone would not be enough to keep the legend and
    // the buttons in place.
    viewport()->installEventFilter(this);
    // Gives the legend its entries before PlaceLegend first measures them.
    legend_->SetFor({});
    PlaceLegend();
    auto shortcut = [this](const QKeySequence& keys, auto action) {
        auto* key = new QShortcut(keys, this);
        // The keys work while the focus is in this picture or a child of it, so several pictures
        // in one window do not compete for them.
        key->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(key, &QShortcut::activated, this, action);
    };
    shortcut(QKeySequence::ZoomIn, [this] { ZoomIn(); });
    // Lets Ctrl with the = key zoom in without Shift on keyboards where + shares that key.
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { ZoomIn(); });
    shortcut(QKeySequence::ZoomOut, [this] { ZoomOut(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { Fit(); });
}

const QWidget* HeapPictureWidget::Legend() const { return legend_; }

// What the picture draws, and a margin; not the room its scene keeps for
// what other steps add.
QRectF HeapPictureWidget::WholeArea(bool trim) const {
    const QRectF all(0, 0, picture_.Width, picture_.Height);
    if (!trim) return all;
    // Starts null, and a null rectangle united with another gives the other, so the corner (0, 0)
    // is not drawn into the area when nothing stands there.
    QRectF drawn;
    for (const HeapBox& box : picture_.Boxes) drawn |= ToQt(box.Rect).united(ToQt(NumberBadge(box)));
    for (const HeapArrow& arrow : picture_.Arrows) drawn |= Bounds(arrow);
    for (const HeapTag& tag : picture_.Tags) drawn |= ToQt(tag.Rect).united(Bounds(tag.Arrow));
    for (const HeapCaption& note : picture_.Notes) drawn |= ToQt(note.Rect);
    for (const HeapCaption& caption : picture_.Captions) drawn |= ToQt(caption.Rect);
    // Cut to the picture's own area, so a box at its very edge gets no margin on that side.
    drawn = drawn.adjusted(-kWholeMargin, -kWholeMargin, kWholeMargin, kWholeMargin) & all;
    return drawn.isEmpty() ? all : drawn;
}

QSizeF HeapPictureWidget::WholeSize(double scale, bool trim) const {
    const QRectF area = WholeArea(trim);
    // A narrow picture is widened to give the legend's entries room; the picture then stays at the
    // left.
    const double width = std::max(area.width() * scale, kLeastLegendWidth);
    // The legend wraps by width, so its height is taken at the same whole number of pixels
    // PaintWhole later draws it with.
    return {width, area.height() * scale + legend_->WholeHeight(static_cast<int>(width))};
}

// Draws from (0, 0) of the painter and leaves its state as found. The numbers follow
// SetOrderHidden here as on the screen, since the canvas paints both.
void HeapPictureWidget::PaintWhole(QPainter& painter, double scale, bool trim) const {
    const QRectF area = WholeArea(trim);
    const QSizeF whole = WholeSize(scale, trim);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(QPointF(0, 0), whole), Qt::white);
    painter.save();
    painter.scale(scale, scale);
    // Comes after the scale, so it counts in picture pixels and brings the area's corner to the
    // origin.
    painter.translate(-area.topLeft());
    // The dirty area is wider than the picture, so nothing near an edge is skipped.
    canvas_->Paint(painter, area.adjusted(-20, -20, 20, 20));
    painter.restore();
    // The scale is undone by now, so the picture's height is multiplied by hand and the legend is
    // drawn at its own size under it.
    painter.translate(0, area.height() * scale);
    legend_->PaintAll(painter, static_cast<int>(whole.width()));
    painter.restore();
}

// Scrolling shows as a negative position of the canvas. Scrolled by 100, with no offset and scale
// 2, the picture's 80 is seen at -100 + 160 = 60.
QPointF HeapPictureWidget::ViewportPoint(QPointF picturePoint) const {
    return QPointF(canvas_->pos()) + offset_ + picturePoint * Scale();
}

void HeapPictureWidget::SetSnapshot(const HeapSnapshot& snapshot, bool newScene) {
    snapshot_ = snapshot;
    if (newScene) scene_ = {};
    // Without the replay, a record seen freed at any step of the scene was
    // there before the operation: it is never the one the operation allocated.
    for (const HeapRecord& record : snapshot_.Records)
        if (record.State == RecordState::Freed &&
            std::find(scene_.Before.begin(), scene_.Before.end(), record.Id) == scene_.Before.end())
            scene_.Before.push_back(record.Id);
    Show(newScene);
}

void HeapPictureWidget::SetReplayStep(const Replay& replay, std::size_t step, bool newScene) {
    // Within a scene the current scene_ is handed over as it is, and the overload below leaves it
    // alone unless newScene is set.
    SetSnapshot(replay.At(step), newScene ? SceneOf(replay) : scene_, newScene);
}

void HeapPictureWidget::SetSnapshot(const HeapSnapshot& snapshot, const HeapScene& scene, bool newScene) {
    snapshot_ = snapshot;
    if (newScene) {
        scene_ = scene;
        // 0 means not chosen yet. LayOut stores the number LayOutHeap used, and the scene's later
        // steps are laid out with it.
        scene_.PerLine = 0;
    }
    Show(newScene);
}

void HeapPictureWidget::Show(bool newScene) {
    // Goes before LayOut, because placing the legend can change the viewport's height, to which
    // the picture is fitted.
    if (legend_->SetFor(snapshot_)) PlaceLegend();
    LayOut(newScene);
    // A picture too large to fit scrolls to where the step acts: the record
    // it is about, else the one the operation's newest pointer holds, else
    // the cursor; with room round it for its tags.
    const HeapBox* shown = nullptr;
    // There is no break, so with several marked boxes the last one is shown.
    for (const HeapBox& box : picture_.Boxes)
        if (box.Marked) shown = &box;
    // From the newest pointer back, local ones alone. If a target has no box in the picture, shown
    // stays null and the search goes on to an older pointer.
    for (auto pointer = snapshot_.Pointers.rbegin(); !shown && pointer != snapshot_.Pointers.rend(); ++pointer) {
        if (!pointer->Local) continue;
        for (std::size_t i = 0; i < snapshot_.Records.size() && !shown; ++i)
            if (snapshot_.Records[i].Id == pointer->Target) shown = picture_.BoxOf(i);
    }
    if (!shown) shown = picture_.CursorBox();
    if (shown) {
        const double scale = Scale();
        const QRectF r(offset_.x() + shown->Rect.X * scale, offset_.y() + shown->Rect.Y * scale,
                       shown->Rect.Width * scale, shown->Rect.Height * scale);
        // Room for two lines of tags at the current scale and 8 pixels more. ensureVisible takes a
        // point and margins round it, hence half the box plus this room.
        const int room = static_cast<int>(2 * kHeapTagLine * scale) + 8;
        ensureVisible(static_cast<int>(r.center().x()), static_cast<int>(r.center().y()),
                      static_cast<int>(r.width() / 2) + room, static_cast<int>(r.height() / 2) + room);
    }
}

// A scale chosen by hand while zoomed, the scene's own while fitting, and 1 until a first layout
// has set one.
double HeapPictureWidget::Scale() const { return fitting_ ? (sceneScale_ > 0 ? sceneScale_ : 1.0) : zoom_; }

void HeapPictureWidget::LayOut(bool refit) {
    const QSize area = viewport()->size();
    // The 4 pixels spare keep a fitted picture from just touching off the scroll bars; at least 1,
    // for a view that has no size yet.
    const int width = std::max(area.width() - 4, 1), height = std::max(area.height() - 4, 1);
    HeapLayoutLimits limits;
    limits.AreaWidth = width;
    limits.AreaHeight = height;
    limits.MostScale = kMostFit;
    if (refit) scene_.PerLine = 0;
    picture_ = LayOutHeap(snapshot_, limits, scene_);
    scene_.PerLine = picture_.PerLine;
    if (fitting_) {
        // A picture that would fit at 0.4 is still drawn at 0.6 and scrolls.
        const double fit = std::max(kLeastFit, SceneFitScale(picture_, width, height, kMostFit));
        // Within a scene the scale stays, unless the picture would not fit at all.
        const bool overflows = picture_.Width * sceneScale_ > width + 0.5 || picture_.Height * sceneScale_ > height + 0.5;
        // The scale can shrink within a scene but not grow: if a step overflows at 1.0 and would
        // fit at 0.8, the scene goes on at 0.8, even for smaller steps, until a refit. One already
        // at the least scale stays there and scrolls.
        if (refit || sceneScale_ <= 0 || (overflows && fit < sceneScale_)) sceneScale_ = fit;
    }
    Place(refit);
}

// With an anchor, point is the spot of the picture, in its own pixels, that must end up under it;
// without one, point is not used.
void HeapPictureWidget::Place(bool centre, const QPointF* anchor, QPointF point) {
    const double scale = Scale();
    const QSizeF drawn(picture_.Width * scale, picture_.Height * scale);
    const QSize port = viewport()->size();
    QPointF scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    // Along each axis: a new scene centres a picture smaller than the view;
    // the scene's steps keep it where it stands, as far as it still fits; a
    // zoom puts the point under the anchor there, scrolling if it must.
    const auto axis = [&](double size, double room, double& offset, double& scrolled, double at, double target) {
        // With the anchor at 100 and scale 2, the picture's 30 gives offset 40 and no scrolling;
        // its 200 would need offset -300, so the offset is 0 and the view scrolls by 300.
        if (anchor) {
            // Past the far edge if need be: the view then scrolls.
            offset = std::max(0.0, at - target * scale);
            scrolled = offset + target * scale - at;
        } else if (centre) {
            // A picture larger than the view starts at 0, so that scrolling can reach its near
            // edge.
            offset = size <= room ? std::floor((room - size) / 2) : 0;
        } else if (size <= room) {
            // Moves the picture just enough to keep it whole in the view. One too large for the
            // view keeps its offset, so its boxes do not jump between steps.
            offset = std::clamp(offset, 0.0, room - size);
        }
    };
    double ox = offset_.x(), oy = offset_.y(), sx = scroll.x(), sy = scroll.y();
    axis(drawn.width(), port.width(), ox, sx, anchor ? anchor->x() : 0, point.x());
    axis(drawn.height(), port.height(), oy, sy, anchor ? anchor->y() : 0, point.y());
    offset_ = QPointF(ox, oy);
    // The canvas covers the empty room before the picture as well as the picture.
    canvas_->resize(std::max(1, static_cast<int>(std::ceil(ox + drawn.width()))),
                    std::max(1, static_cast<int>(std::ceil(oy + drawn.height()))));
    // Must follow the resize: the scroll bars' range comes from the canvas's size, and a value
    // beyond the old range would be cut.
    if (anchor) {
        horizontalScrollBar()->setValue(static_cast<int>(std::lround(sx)));
        verticalScrollBar()->setValue(static_cast<int>(std::lround(sy)));
    }
    // The buttons are widgets of their own and do not move with the painting.
    PlaceChoices();
    canvas_->update();
}

void HeapPictureWidget::SetChoices(const std::vector<PictureChoice>& choices, bool nil,
                                   std::function<void(RecordId)> onChoose, bool focus) {
    // The old buttons go first, so a second call replaces the choices rather than adding to them.
    ClearChoices();
    const auto offer = [&](AnswerButton* place) {
        QObject::connect(place, &AnswerButton::clicked, this, [onChoose, id = place->Id()] { onChoose(id); });
        place->SetOnArrow([this, place](int step) { FocusChoice(place, step); });
        place->show();
    };
    // In reading order: top to bottom, then left to right, as the boxes stand.
    std::vector<std::pair<const HeapBox*, const PictureChoice*>> placed;
    // A choice is matched to its boxes by id, among records and cells; an id that has no box in
    // the picture gets no button.
    for (const PictureChoice& choice : choices)
        for (const HeapBox& box : picture_.Boxes) {
            const HeapRecord* record = box.Kind == BoxKind::Record ? &snapshot_.Records[box.Record]
                                       : box.Kind == BoxKind::Cell ? &snapshot_.Cells[box.Record]
                                                                   : nullptr;
            if (record && record->Id == choice.Id) placed.emplace_back(&box, &choice);
        }
    // Boxes at Y 10 come before those at Y 60, and within one Y the smaller X goes first.
    // FocusChoice steps through the buttons in this order.
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
        return a.first->Rect.Y != b.first->Rect.Y ? a.first->Rect.Y < b.first->Rect.Y : a.first->Rect.X < b.first->Rect.X;
    });
    for (const auto& [box, choice] : placed) {
        // A child of the canvas, so it scrolls with its box.
        choices_.push_back(new AnswerButton(choice->Id, choice->Name, canvas_));
        offer(choices_.back());
    }
    if (nil) {
        // A child of the viewport instead: nil has no box, and its button stays in the corner
        // however the picture is scrolled.
        nilPlace_ = new AnswerButton(kNilId, QStringLiteral("nil"), viewport());
        nilPlace_->SetShowsName(true);
        nilPlace_->setToolTip(QStringLiteral("nil: nikam, prázdné místo"));
        offer(nilPlace_);
    }
    // Before the focus is given, so that the buttons already stand at their boxes.
    PlaceChoices();
    const std::vector<AnswerButton*> places = ChoicePlaces();
    if (focus && !places.empty()) places.front()->setFocus(Qt::OtherFocusReason);
}

void HeapPictureWidget::MarkAnswer(RecordId chosen, RecordId right) {
    for (AnswerButton* place : ChoicePlaces()) {
        place->setEnabled(false);
        place->setFocusPolicy(Qt::NoFocus);
        // The right answer is tested first, so choosing it marks one button. With 4 chosen and 7
        // right, 7 is marked right, 4 wrong, and the others are hidden.
        if (place->Id() == right)
            place->SetMark(AnswerButton::Mark::Right);
        else if (place->Id() == chosen)
            place->SetMark(AnswerButton::Mark::Wrong);
        else
            place->hide();
    }
    // The buttons no longer take the focus, so the picture does, and its zoom keys go on working.
    setFocus(Qt::OtherFocusReason);
}

void HeapPictureWidget::ClearChoices() {
    // Asked before the buttons are hidden, since hiding a focused one moves the focus away.
    const bool had = hasFocus() || (focusWidget() && isAncestorOf(focusWidget()));
    // Later: the place may be the one whose click is being answered.
    for (AnswerButton* place : ChoicePlaces()) {
        place->hide();
        place->deleteLater();
    }
    // The buttons may live on until the event loop deletes them, but from here on no method of the
    // widget reaches them.
    choices_.clear();
    nilPlace_ = nullptr;
    // Taken back only if it was here, so that clearing does not steal the focus from another part
    // of the window.
    if (had) setFocus(Qt::OtherFocusReason);
}

std::vector<AnswerButton*> HeapPictureWidget::ChoicePlaces() const {
    std::vector<AnswerButton*> places = choices_;
    // nil goes last, after the boxes in reading order, both for the arrow keys and for the first
    // focus.
    if (nilPlace_) places.push_back(nilPlace_);
    return places;
}

void HeapPictureWidget::SetOrderHidden(bool hidden) {
    if (hidden == orderHidden_) return;
    orderHidden_ = hidden;
    canvas_->update();
}

// Each place a little larger than its box, so that its outline is seen round it.
void HeapPictureWidget::PlaceChoices() {
    const double scale = Scale();
    for (AnswerButton* place : choices_)
        for (const HeapBox& box : picture_.Boxes) {
            const HeapRecord* record = box.Kind == BoxKind::Record ? &snapshot_.Records[box.Record]
                                       : box.Kind == BoxKind::Cell ? &snapshot_.Cells[box.Record]
                                                                   : nullptr;
            if (!record || record->Id != place->Id()) continue;
            const QRectF r(offset_.x() + box.Rect.X * scale, offset_.y() + box.Rect.Y * scale, box.Rect.Width * scale,
                           box.Rect.Height * scale);
            // Rounded outwards to whole pixels, then 4 more on each side whatever the scale.
            place->setGeometry(r.toAlignedRect().adjusted(-4, -4, 4, 4));
            break;
        }
    if (nilPlace_) {
        const QFontMetrics metrics(nilPlace_->font());
        const QSize size(metrics.horizontalAdvance(QStringLiteral("nil")) + 28, metrics.height() + 16);
        // In the top right corner, 8 pixels in. It depends on the viewport's width, so it must be
        // placed again when that changes.
        nilPlace_->setGeometry(viewport()->width() - size.width() - 8, 8, size.width(), size.height());
        nilPlace_->raise();
    }
}

void HeapPictureWidget::FocusChoice(AnswerButton* from, int step) {
    const std::vector<AnswerButton*> places = ChoicePlaces();
    const auto at = std::find(places.begin(), places.end(), from);
    if (at == places.end() || places.empty()) return;
    const auto count = static_cast<std::ptrdiff_t>(places.size());
    // Goes round at both ends: of three places, -1 from the first gives (0 - 1 + 3) % 3 = 2, the
    // last. Adding count once is enough for steps down to -count.
    AnswerButton* next = places[static_cast<std::size_t>((at - places.begin() + step + count) % count)];
    next->setFocus(Qt::TabFocusReason);
    // Scrolls to a button on the canvas; the nil button is not inside it, so for that one the view
    // stays.
    ensureWidgetVisible(next);
}

// The legend takes the lines it needs while the picture keeps room to be
// seen; a short view gets fewer lines, a very short one none.
void HeapPictureWidget::PlaceLegend() {
    constexpr int kPictureRoom = 110;
    const QRect port = viewport()->geometry();
    // What the widget's height leaves after its frame and 110 pixels for the picture. Of 160
    // pixels with a frame of 1, 48 remain, enough for two lines of 20 but not for three.
    const int room = height() - 2 * frameWidth() - kPictureRoom;
    // A limit, not a demand: HeightFor counts just the lines the entries use. At 0 lines the
    // height is 0 and the loop ends, however little room there is.
    int lines = 4;
    while (lines > 0 && legend_->HeightFor(port.width(), lines) > room) --lines;
    const int height = legend_->HeightFor(port.width(), lines);
    legend_->SetLines(lines);
    legend_->setVisible(height > 0);
    // Set just when the height differs; since the change brings the filter back here, setting it
    // each time would go round without end.
    if (viewportMargins().bottom() != height) {
        setViewportMargins(0, 0, 0, height);
        return;  // the viewport moves, and its filter places the legend again
    }
    // The legend is a child of the scroll area, not of the viewport, and lies in the margin right
    // under it.
    legend_->setGeometry(port.x(), port.bottom() + 1, port.width(), height);
}

// The mouse if it is over the view, so that keys zoom where the user points, else the middle.
QPointF HeapPictureWidget::ZoomAnchor() const {
    const QPoint mouse = viewport()->mapFromGlobal(QCursor::pos());
    if (viewport()->rect().contains(mouse)) return mouse;
    return QPointF(viewport()->width() / 2.0, viewport()->height() / 2.0);
}

void HeapPictureWidget::ZoomAbout(double scale, QPointF anchor) {
    const double before = Scale();
    // Worked out with the old scale and offset, so it must precede the change of zoom_. Anchor
    // 100, canvas at -50, offset 10 and scale 2 give (100 + 50 - 10) / 2 = 70.
    const QPointF point = (anchor - QPointF(canvas_->pos()) - offset_) / before;  // in the picture's pixels
    zoom_ = std::clamp(scale, kLeastZoom, kMostZoom);
    // Leaves fitting: later steps and resizes keep the zoom until Fit is called.
    fitting_ = false;
    Place(false, &anchor, point);
    if (onZoom_) onZoom_(Scale());
}

void HeapPictureWidget::ZoomIn() { ZoomAbout(Scale() * kZoomStep, ZoomAnchor()); }

void HeapPictureWidget::ZoomOut() { ZoomAbout(Scale() / kZoomStep, ZoomAnchor()); }

void HeapPictureWidget::Fit() {
    fitting_ = true;
    // A refit drops the scene's scale and line length, and centres the picture if it fits.
    LayOut(true);
    if (onZoom_) onZoom_(Scale());
}

void HeapPictureWidget::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    // The legend first, since its height decides how much viewport LayOut has to fit into.
    PlaceLegend();
    LayOut(true);
}

bool HeapPictureWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == viewport() && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        PlaceLegend();
        PlaceChoices();
    }
    // The event is passed on, not swallowed, so the scroll area still handles it.
    return QScrollArea::eventFilter(watched, event);
}

void HeapPictureWidget::wheelEvent(QWheelEvent* event) {
    if (event->modifiers() & Qt::ControlModifier) {
        // Counts whole notches of 120. Two notches forward zoom by 1.25 squared, about 1.56; less
        // than one gives 0 and no zoom.
        const int steps = event->angleDelta().y() / 120;
        if (steps != 0) ZoomAbout(Scale() * std::pow(kZoomStep, steps), event->position());
        // Accepted even without a zoom, so the picture does not scroll while Ctrl is held.
        event->accept();
        return;
    }
    QScrollArea::wheelEvent(event);
}

}  // namespace heapview
