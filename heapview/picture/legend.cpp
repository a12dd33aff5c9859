#include "heapview/picture/legend.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include <algorithm>

#include "heapview/picture/look.h"
#include "platform/look.h"
#include "platform/qt_text.h"

namespace heapview {

using namespace look;

Legend::Legend() : font_(platform::WindowFont(kFontPixels)) {
    needs_.Cursor = true;
    needs_.Waiting = "čeká v buňce";
}

bool Legend::SetFor(const LegendNeeds& needs) {
    if (known_ && needs == needs_) return false;
    known_ = true;
    needs_ = needs;
    measured_ = false;
    return true;
}

QString Legend::Text() const {
    QStringList all;
    for (const Entry& entry : Entries()) all << entry.Text;
    return all.join(QStringLiteral(", "));
}

int Legend::LineHeight() const { return std::max(QFontMetrics(font_).height(), kSwatchHeight) + 5; }

const std::vector<Legend::Entry>& Legend::Entries() const {
    if (measured_) return entries_;
    std::vector<Entry>& entries = entries_;
    entries.clear();
    if (needs_.Cursor) entries.push_back({Mark::Cursor, QStringLiteral("kurzor")});
    entries.push_back({Mark::Marked, QStringLiteral("změněn v kroku")});
    if (!needs_.Waiting.empty()) entries.push_back({Mark::Waiting, platform::ToQt(needs_.Waiting)});
    entries.push_back({Mark::Empty, QStringLiteral("nevyplněný")});
    entries.push_back({Mark::Ghost, QStringLiteral("uvolněný")});
    entries.push_back({Mark::Dangling, QStringLiteral("visící ukazatel")});
    entries.push_back({Mark::Nil, QStringLiteral("nil")});
    entries.push_back({Mark::Pointers, QStringLiteral("ukazatel okna / operace")});
    const QFontMetrics metrics(font_);
    for (Entry& entry : entries) {
        const int swatch = entry.What == Mark::Pointers ? 2 * kSwatch : kSwatch;
        entry.Width = swatch + 4 + metrics.horizontalAdvance(entry.Text) + 12;
    }
    measured_ = true;
    return entries;
}

int Legend::Flow(int width, int lines, QPainter* painter) const {
    const int line = LineHeight();
    int x = 6, y = 0, used = lines > 0 ? 1 : 0;
    for (const Entry& entry : Entries()) {
        const int swatch = entry.What == Mark::Pointers ? 2 * kSwatch : kSwatch;
        const int w = entry.Width;
        if (x > 6 && x + w > width) {
            if (used >= lines) break;
            ++used;
            x = 6;
            y += line;
        }
        if (painter) {
            DrawSwatch(*painter, entry.What, QRectF(x, y + (line - kSwatchHeight) / 2.0, swatch, kSwatchHeight));
            painter->setFont(font_);
            painter->setPen(Qt::black);
            painter->drawText(QRectF(x + swatch + 4, y, w, line), Qt::AlignLeft | Qt::AlignVCenter, entry.Text);
        }
        x += w;
    }
    return used * line;
}

void Legend::DrawSwatch(QPainter& painter, Mark what, const QRectF& r) const {
    painter.save();
    const auto box = [&](const QColor& fill, const QPen& pen) {
        painter.setPen(pen);
        painter.setBrush(fill);
        painter.drawRect(r);
    };
    switch (what) {
        case Mark::Cursor: box(kCursorFill, QPen(Qt::black, kCursorLine)); break;
        case Mark::Marked: box(Qt::white, QPen(kMarkInk, 3.5)); break;
        case Mark::Waiting: box(needs_.WaitingInCalls ? kCallFill : kWorkFill, QPen(Qt::black, 1.5)); break;
        case Mark::Empty:
            box(kEmptyFill, QPen(Qt::black, 1.5));
            painter.setPen(Qt::black);
            painter.setFont(platform::WindowFont(13, true));
            painter.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
            break;
        case Mark::Ghost: box(kGhostFill, QPen(kGhostInk, 1.5, Qt::DashLine)); break;
        case Mark::Dangling:
            painter.setPen(QPen(kDanglingInk, kLine, Qt::DashLine));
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

}  // namespace heapview
