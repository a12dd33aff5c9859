#include "heapview/picture/arrows.h"

#include <algorithm>

namespace heapview::layout {

int Clamp(int v, int lo, int hi) { return hi < lo ? (lo + hi) / 2 : std::clamp(v, lo, hi); }

HeapPoint EdgePoint(const HeapRect& to, int x, int y) {
    if (y < to.Y) return {Clamp(x, to.X + kInset, to.Right() - kInset), to.Y};
    if (y > to.Bottom()) return {Clamp(x, to.X + kInset, to.Right() - kInset), to.Bottom()};
    if (x < to.X) return {to.X, Clamp(y, to.Y + kInset, to.Bottom() - kInset)};
    return {to.Right(), Clamp(y, to.Y + kInset, to.Bottom() - kInset)};
}

bool SegmentCrosses(HeapPoint a, HeapPoint b, const HeapRect& r) {
    // Liang and Barsky's clipping: the part of the segment inside the rectangle.
    double t0 = 0, t1 = 1;
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {static_cast<double>(a.X - r.X), static_cast<double>(r.Right() - a.X),
                         static_cast<double>(a.Y - r.Y), static_cast<double>(r.Bottom() - a.Y)};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] <= 0) return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 >= t1) return false;
    }
    return true;
}

LinkWays::LinkWays(const HeapSnapshot& snapshot) {
    if (const RecordType* node = snapshot.NodeType()) {
        back_ = node->FirstOf(LinkRole::Back);
        along_ = node->LinksOf(LinkRole::Along);
    }
}

LinkWay LinkWays::Of(std::string_view name) const {
    LinkWay way;
    way.Backward = name == back_ && !name.empty();
    for (std::size_t k = 0; k < along_.size(); ++k)
        if (along_[k] == name) way.Forward = static_cast<int>(k);
    return way;
}

ArrowMaker::ArrowMaker(const HeapSnapshot& snapshot, int widest, std::size_t perLine)
    : snapshot_(snapshot), widest_(widest), perLine_(perLine) {
    const RecordType* node = snapshot.NodeType();
    twoWay_ = node && !node->FirstOf(LinkRole::Back).empty();
}

int ArrowMaker::LaneY(const HeapRect& box, bool backward) const {
    if (!twoWay_) return box.CentreY();
    return box.Y + (backward ? 2 * box.Height / 3 : box.Height / 3);
}

HeapArrow ArrowMaker::Link(const HeapBox& from, const HeapField& field, bool backward, const HeapBox& to,
                           std::size_t fromSlot, std::size_t toSlot, const std::vector<char>& slotFilled) const {
    const HeapRect& f = from.Rect;
    const HeapRect& t = to.Rect;
    const int sx = field.Rect.CentreX();
    const bool bothPlaced = from.Place == BoxPlace::InPlace && to.Place == BoxPlace::InPlace;
    switch (snapshot_.Arranged) {
        case Arrangement::Row: {
            const int sy = LaneY(f, backward);
            if (!bothPlaced) return Straight(from, field, sy, t);
            const int fromLine = Line(fromSlot), toLine = Line(toSlot);
            const int ty = LaneY(t, backward);
            if (fromLine == toLine) {
                const bool right = t.X > f.X;
                bool clear = true;
                for (std::size_t s = std::min(fromSlot, toSlot) + 1; s < std::max(fromSlot, toSlot); ++s)
                    clear = clear && !slotFilled[s];
                if (clear) return Leaving(from, field, {sx, sy, right ? t.X : t.Right(), ty});
                // Past records in their places: over the row forwards, under it backwards.
                const int lane = right ? f.Y - 8 : f.Bottom() + 8;
                const int tx = Clamp(right ? t.X + kInset + 4 : t.Right() - kInset - 4, t.X, t.Right());
                return {sx, sy, tx, right ? t.Y : t.Bottom(), {{sx, lane}, {tx, lane}}};
            }
            // To another line: out beside this one on the field's side,
            // along a lane below the upper of the two lines, and in
            // beside the other; backward links keep to the outer lanes.
            const int lane = RowLaneY(std::min(fromLine, toLine), !backward);
            const int outX = backward ? f.X - kCorridor + 6 : f.Right() + kCorridor / 2 - 3;
            const int inX = backward ? t.Right() + kCorridor - 6 : t.X - kCorridor / 2 + 3;
            const int endX = backward ? t.Right() : t.X;
            return Leaving(from, field, {sx, sy, endX, ty, {{outX, sy}, {outX, lane}, {inX, lane}, {inX, ty}}});
        }
        case Arrangement::Column: {
            const int sy = f.CentreY();
            if (!bothPlaced) return Straight(from, field, sy, t);
            const int fromLine = Line(fromSlot), toLine = Line(toSlot);
            const int tx = t.X + (sx - f.X);
            if (fromLine == toLine) return {sx, sy, tx, t.Y > f.Y ? t.Y : t.Bottom()};
            const bool right = toLine > fromLine;
            const int lane = ColumnLaneX(std::min(fromLine, toLine), widest_, right);
            const int outY = right ? f.Bottom() + kCorridor / 2 : f.Y - kCorridor / 2;
            const int inY = right ? t.Y - kCorridor / 2 : t.Bottom() + kCorridor / 2;
            return {sx, sy, tx, right ? t.Y : t.Bottom(), {{sx, outY}, {lane, outY}, {lane, inY}, {tx, inY}}};
        }
        case Arrangement::Tree: {
            const int sy = f.CentreY();
            if (bothPlaced && t.Y > f.Bottom()) return Leaving(from, field, {sx, sy, t.CentreX(), t.Y});
            return Straight(from, field, sy, t);
        }
    }
    return {};
}

HeapArrow ArrowMaker::Straight(const HeapBox& from, const HeapField& field, int sy, const HeapRect& to) const {
    const int sx = field.Rect.CentreX();
    const HeapPoint end = EdgePoint(to, sx, sy);
    if (!CrossesOtherFields(from, field, {sx, sy}, end)) return {sx, sy, end.X, end.Y};
    const HeapRect& f = from.Rect;
    if (to.Y < f.Bottom() && f.Y < to.Bottom()) {
        const int lane = std::min(f.Y, to.Y) - 12;
        return {sx, sy, to.CentreX(), to.Y, {{sx, lane}, {to.CentreX(), lane}}};
    }
    const bool up = to.CentreY() < f.CentreY();
    const HeapPoint out{sx, up ? f.Y - 10 : f.Bottom() + 10};
    const HeapPoint onto = EdgePoint(to, out.X, out.Y);
    return {sx, sy, onto.X, onto.Y, {out}};
}

bool ArrowMaker::CrossesOtherFields(const HeapBox& from, const HeapField& field, HeapPoint a, HeapPoint b) {
    for (const HeapField& fieldOfBox : from.Fields) {
        const HeapRect& other = fieldOfBox.Rect;
        if (other == field.Rect) continue;
        if (SegmentCrosses(a, b, {other.X + 1, other.Y + 1, other.Width - 2, other.Height - 2})) return true;
    }
    return false;
}

HeapArrow ArrowMaker::Leaving(const HeapBox& from, const HeapField& field, HeapArrow arrow) {
    const HeapPoint next = arrow.Via.empty() ? HeapPoint{arrow.X2, arrow.Y2} : arrow.Via.front();
    if (!CrossesOtherFields(from, field, {arrow.X1, arrow.Y1}, next)) return arrow;
    const bool up = next.Y <= from.Rect.CentreY();
    arrow.Via.insert(arrow.Via.begin(), {arrow.X1, up ? from.Rect.Y - 10 : from.Rect.Bottom() + 10});
    return arrow;
}

HeapArrow ArrowMaker::Stub(const HeapRect& box, int sx, bool backward, int forward, bool work) const {
    int sy = box.CentreY(), dx = 0, dy = kStub;
    if (snapshot_.Arranged == Arrangement::Row && !work) {
        sy = LaneY(box, backward);
        dx = backward ? -kStub - (sx - box.X) : kStub + (box.Right() - sx);
        dy = 0;
    } else if (snapshot_.Arranged == Arrangement::Tree && !work) {
        dx = forward == 0 ? -kStub / 2 : kStub / 2;
        dy = box.Bottom() - sy + kStub;
    } else {
        dy = box.Bottom() - sy + kStub;
    }
    HeapArrow arrow{sx, sy, sx + dx, sy + dy};
    arrow.Cross = true;
    arrow.Look = ArrowLook::Dangling;
    return arrow;
}

}  // namespace heapview::layout
