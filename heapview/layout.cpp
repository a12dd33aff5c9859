#include "heapview/layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_map>

#include "heapview/texts.h"

namespace heapview {
namespace {

constexpr int kCorridor = 20;     // beside a line, where arrows turn to the next one
constexpr int kOutDrop = 20;      // a row's record out of place stands this far below its slot
constexpr int kOutShift = 30;     // a column's record out of place, this far right of its slot
constexpr int kNoteRoom = 2 * kHeapNoteLine + 4;
constexpr int kRowTagRoom = 2 * kHeapTagLine + kHeapTagArrow;
constexpr int kSideTagRoom = 64 + kHeapTagArrow;  // left of a column or a tree: "Current" fits
constexpr int kLaneRoom = 24;     // between lines, where arrows run back to the next line's start
constexpr int kApartGap = 56;     // between the structure and the records apart
constexpr int kApartSpacing = kNoteRoom + 24;
constexpr int kWorkGap = 36;      // between the structure and the work cells or calls
constexpr int kCellSpacing = 22;  // room for the arrow from one cell to the next
constexpr int kCallSpacing = 8;
constexpr int kStub = 24;         // a link to nothing drawn: its length to the cross
constexpr int kInset = 6;         // an arrow ends this far in from a box's corner

using Index = std::unordered_map<RecordId, std::size_t>;

// About how wide a text is in the picture's pixels; generous, so that the
// box around it holds it in any of the fonts the view may be given.
int TextWidth(std::string_view text, int pixels, bool bold = false) {
    int letters = 0;
    for (const char c : text) letters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return static_cast<int>(std::ceil(letters * pixels * (bold ? 0.64 : 0.58)));
}

// The lines of a text broken between words to fit a width.
std::string Wrapped(std::string_view text, int width, int pixels, bool bold, int& lines) {
    std::string out, line;
    lines = 0;
    const auto flush = [&] {
        if (line.empty()) return;
        if (!out.empty()) out += '\n';
        out += line;
        line.clear();
        ++lines;
    };
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string_view word = text.substr(at, end - at);
        if (!line.empty() && TextWidth(std::string(line) + " " + std::string(word), pixels, bold) > width) flush();
        if (!line.empty()) line += ' ';
        line += word;
        at = end + 1;
    }
    flush();
    return out;
}

bool Alive(const HeapRecord& record) { return record.State != RecordState::Freed; }

std::optional<std::size_t> Find(const Index& index, RecordId id) {
    if (id == kNilId || id == kDanglingId) return std::nullopt;
    const auto found = index.find(id);
    if (found == index.end()) return std::nullopt;
    return found->second;
}

// ---- Where each record stands -------------------------------------------

// Records the walk from the entry pointer reaches: back to the first record,
// then forward from it. A run the entry still holds that the forward walk
// does not reach stays too, while its links are rewired one at a time, unless
// it leads back into the reached ones: then the links go round it.
std::vector<char> Reached(const HeapSnapshot& snapshot, const Index& index, const RecordType& node,
                          const HeapPointer& entry) {
    const std::size_t n = snapshot.Records.size();
    std::vector<char> reached(n, 0);
    const std::optional<std::size_t> start = Find(index, entry.Target);
    if (!start) return reached;
    std::vector<std::size_t> back;
    std::vector<char> onBack(n, 0);
    for (std::size_t i = *start;;) {
        back.push_back(i);
        onBack[i] = 1;
        if (node.Node.Backward.empty()) break;
        const std::optional<std::size_t> before = Find(index, LinkTarget(snapshot.Records[i], node.Node.Backward));
        if (!before || onBack[*before]) break;
        i = *before;
    }
    std::vector<std::size_t> pending{back.back()};
    reached[back.back()] = 1;
    while (!pending.empty()) {
        const std::size_t i = pending.back();
        pending.pop_back();
        for (std::string_view link : node.Node.Forward) {
            if (link.empty()) continue;
            const std::optional<std::size_t> next = Find(index, LinkTarget(snapshot.Records[i], link));
            if (next && !reached[*next]) {
                reached[*next] = 1;
                pending.push_back(*next);
            }
        }
    }
    const std::string_view along = node.Node.Forward[0];
    std::vector<char> onRun(n, 0);
    for (const std::size_t from : back) {
        if (reached[from] || along.empty()) continue;
        std::vector<std::size_t> run;
        std::optional<std::size_t> i = from;
        while (i && !reached[*i] && !onRun[*i]) {
            run.push_back(*i);
            onRun[*i] = 1;
            i = Find(index, LinkTarget(snapshot.Records[*i], along));
        }
        const bool rejoins = i && reached[*i] && !onRun[*i];
        for (const std::size_t r : run) {
            onRun[r] = 0;
            if (!rejoins) reached[r] = 1;
        }
    }
    return reached;
}

std::vector<BoxPlace> Places(const HeapSnapshot& snapshot, const Index& index, const HeapScene& scene) {
    const std::size_t n = snapshot.Records.size();
    std::vector<BoxPlace> places(n, BoxPlace::InPlace);
    const RecordType* node = snapshot.NodeType();
    const HeapPointer* entry = nullptr;
    for (const HeapPointer& pointer : snapshot.Pointers)
        if (pointer.Entry && !pointer.Local) entry = &pointer;
    // Nothing says how the structure is walked: the records stand as given.
    if (!node || !entry || node->Node.Forward[0].empty()) return places;
    const std::vector<char> reached = Reached(snapshot, index, *node, *entry);
    RecordId newest = kNilId;
    for (const HeapRecord& record : snapshot.Records)
        if (std::find(scene.Before.begin(), scene.Before.end(), record.Id) == scene.Before.end())
            newest = std::max(newest, record.Id);
    for (std::size_t i = 0; i < n; ++i) {
        const HeapRecord& record = snapshot.Records[i];
        // A destroy frees in place and relinks nothing.
        if (reached[i] || record.Number > 0) continue;
        const bool added = scene.FirstAllocated != kNilId ? record.Id >= scene.FirstAllocated : record.Id == newest;
        places[i] = Alive(record) && added ? BoxPlace::Apart : BoxPlace::Out;
    }
    return places;
}

// ---- Boxes and their fields ---------------------------------------------

struct Widths {
    int Link = kHeapLinkWidth;
    int Value = kHeapValueWidth;
    int Height = kHeapBoxHeight;
};

constexpr Widths kRowWidths{};
constexpr Widths kTreeWidths{kHeapTreeLinkWidth, kHeapTreeValueWidth, kHeapTreeBoxHeight};

// A record's fields in the order its type declares them: its links in order,
// and its value where its reader gives it among them.
int FieldsOf(const HeapRecord& record, std::string_view textLink, const Widths& widths, HeapBox& box) {
    const std::size_t links = record.LinkCount;
    const std::size_t count = links + (record.HasValue ? 1 : 0);
    const std::size_t valueAt = std::min<std::size_t>(record.ValueAt, links);
    std::uint8_t link = 0;
    int x = 0;
    box.FieldCount = static_cast<std::uint8_t>(std::min(count, box.Fields.size()));
    for (std::size_t f = 0; f < box.FieldCount; ++f) {
        HeapField& field = box.Fields[f];
        if (record.HasValue && f == valueAt) {
            field.Shows = FieldShows::Value;
            field.IsValue = true;
            field.Rect = {x, 0, widths.Value, widths.Height};
        } else {
            field.Link = link++;
            field.Shows = FieldShows::Arrow;
            const bool text = !textLink.empty() && record.Links[field.Link].Name == textLink;
            if (text) field.Shows = FieldShows::Text;
            field.Rect = {x, 0, text ? kHeapCellTextWidth : widths.Link, widths.Height};
        }
        x += field.Rect.Width;
    }
    return x;
}

int BoxWidth(const HeapRecord& record, const Widths& widths) {
    HeapBox box;
    return FieldsOf(record, {}, widths, box);
}

// Puts the fields where the box is and says what each shows.
void FillFields(const HeapSnapshot& snapshot, const Index& index, const HeapRecord& record, bool isCell,
                HeapBox& box) {
    const RecordType* cellType = snapshot.CellType();
    const std::string_view textLink = isCell && cellType ? cellType->Cell.Holds : std::string_view{};
    FieldsOf(record, textLink, snapshot.Shape == HeapShape::Tree && !isCell ? kTreeWidths : kRowWidths, box);
    for (std::size_t f = 0; f < box.FieldCount; ++f) {
        HeapField& field = box.Fields[f];
        field.Rect.X += box.Rect.X;
        field.Rect.Y = box.Rect.Y;
        field.Rect.Height = box.Rect.Height;
        if (box.Empty) {
            field.Shows = FieldShows::Unknown;
        } else if (field.Shows == FieldShows::Arrow) {
            const RecordId target = record.Links[field.Link].Target;
            if (target == kNilId)
                field.Shows = FieldShows::Nil;
            else if (target == kDanglingId || (!Find(index, target) && !isCell))
                field.Shows = FieldShows::Dangling;
        }
    }
}

// ---- Rows and columns ---------------------------------------------------

// One box of a row or column before it is placed: a record or a gap.
struct Item {
    std::size_t Record = kGapBox;  // for a gap, its first record
    std::size_t Skipped = 0;
    int Width = 0;
};

// Which of the slotted records of a long row or column are drawn: the ends
// and the neighbourhood of every pointer's target.
std::vector<bool> KeptSlots(const HeapSnapshot& snapshot, const std::vector<std::size_t>& slots,
                            const HeapLayoutLimits& limits) {
    const std::size_t n = slots.size();
    std::vector<bool> kept(n, n <= limits.MaxBoxes);
    if (n <= limits.MaxBoxes) return kept;
    std::unordered_map<RecordId, std::size_t> slotOf;
    for (std::size_t s = 0; s < n; ++s) slotOf.emplace(snapshot.Records[slots[s]].Id, s);
    for (std::size_t i = 0; i < std::min(n, limits.KeepAtEnds); ++i) {
        kept[i] = true;
        kept[n - 1 - i] = true;
    }
    for (const HeapPointer& pointer : snapshot.Pointers) {
        const auto found = slotOf.find(pointer.Target);
        if (found == slotOf.end()) continue;
        const std::size_t t = found->second;
        const std::size_t from = t > limits.KeepAround ? t - limits.KeepAround : 0;
        const std::size_t to = std::min(n - 1, t + limits.KeepAround);
        for (std::size_t i = from; i <= to; ++i) kept[i] = true;
    }
    // The record a step is about, too: a freed one no pointer names.
    for (std::size_t s = 0; s < n; ++s)
        if (snapshot.Records[slots[s]].Marked) kept[s] = true;
    return kept;
}

std::vector<Item> LineItems(const HeapSnapshot& snapshot, const std::vector<std::size_t>& slots,
                            const std::vector<bool>& kept, std::vector<std::size_t>& itemOf) {
    std::vector<Item> items;
    for (std::size_t s = 0; s < slots.size();) {
        Item item;
        item.Record = slots[s];
        if (kept[s]) {
            item.Width = BoxWidth(snapshot.Records[slots[s]], kRowWidths);
            itemOf[slots[s++]] = items.size();
        } else {
            item.Width = kHeapGapBoxWidth;
            while (s < slots.size() && !kept[s]) {
                itemOf[slots[s++]] = items.size();
                ++item.Skipped;
            }
        }
        items.push_back(item);
    }
    return items;
}

int Widest(const std::vector<Item>& items) {
    int widest = kHeapLinkWidth + kHeapValueWidth;
    for (const Item& item : items) widest = std::max(widest, item.Width);
    return widest;
}

// A row's line: its tags above, its boxes, the band below where records out
// of place stand with their notes, and the lanes to the next line.
constexpr int RowLinePitch() {
    return kRowTagRoom + kHeapBoxHeight + kOutDrop + kHeapBoxHeight + kNoteRoom + kLaneRoom;
}
int RowLineTop(int line) { return kHeapMargin + kRowTagRoom + line * RowLinePitch(); }
int RowLaneY(int line, bool forward) {
    return RowLineTop(line) + kHeapBoxHeight + kOutDrop + kHeapBoxHeight + kNoteRoom + (forward ? 9 : 19);
}

// A column's line: its tags left, its boxes, the band right where records out
// of place stand, and the lanes to the next line.
int ColumnLinePitch(int widest) { return kSideTagRoom + widest + kOutShift + widest + kLaneRoom; }
int ColumnLineLeft(int line, int widest) { return kHeapMargin + kSideTagRoom + line * ColumnLinePitch(widest); }
int ColumnLaneX(int line, int widest, bool forward) {
    return ColumnLineLeft(line, widest) + widest + kOutShift + widest + (forward ? 9 : 19);
}

// Places the items perLine to a line: rows one under another, columns side by side.
std::vector<HeapRect> PlaceLines(HeapShape shape, const std::vector<Item>& items, std::size_t perLine) {
    std::vector<HeapRect> rects;
    rects.reserve(items.size());
    const int widest = Widest(items);
    int along = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int line = static_cast<int>(perLine ? i / perLine : 0);
        if (perLine && i % perLine == 0) along = 0;
        if (shape == HeapShape::Row) {
            rects.push_back({kHeapMargin + kCorridor + along, RowLineTop(line), items[i].Width, kHeapBoxHeight});
            along += items[i].Width + kHeapRowSpacing;
        } else {
            rects.push_back({ColumnLineLeft(line, widest), kHeapMargin + kCorridor + along, items[i].Width,
                             kHeapBoxHeight});
            along += kHeapBoxHeight + kHeapColumnSpacing;
        }
    }
    return rects;
}

HeapRect Extent(HeapShape shape, const std::vector<Item>& items, const std::vector<HeapRect>& rects) {
    HeapRect extent;
    const int widest = Widest(items);
    for (const HeapRect& r : rects) {
        const bool row = shape == HeapShape::Row;
        extent.Width = std::max(extent.Width, r.Right() + (row ? kCorridor : widest + kOutShift + kLaneRoom));
        extent.Height = std::max(extent.Height, r.Bottom() + (row ? kOutDrop + kHeapBoxHeight + kNoteRoom : kCorridor));
    }
    extent.Width += kHeapMargin;
    extent.Height += kHeapMargin;
    return extent;
}

// How many boxes go to a line so that the row or column fits the area at a
// large scale: the most that come near the best scale, or that are large
// enough anyway, so that a short row or column is not broken for nothing; all
// of them when no area is given.
std::size_t BestPerLine(HeapShape shape, const std::vector<Item>& items, const HeapLayoutLimits& limits) {
    const std::size_t n = items.size();
    if (n <= 1 || limits.AreaWidth <= 0 || limits.AreaHeight <= 0) return std::max<std::size_t>(n, 1);
    std::vector<double> scales(n + 1, 0);
    double best = 0;
    for (std::size_t perLine = n; perLine >= 1; --perLine) {
        const HeapRect extent = Extent(shape, items, PlaceLines(shape, items, perLine));
        scales[perLine] = std::min({limits.MostScale, static_cast<double>(limits.AreaWidth) / extent.Width,
                                    static_cast<double>(limits.AreaHeight) / extent.Height});
        best = std::max(best, scales[perLine]);
    }
    constexpr double kLargeEnough = 0.9;
    const double good = 0.92 * std::min(best, kLargeEnough);
    for (std::size_t perLine = n; perLine >= 1; --perLine)
        if (scales[perLine] >= good) return perLine;
    return n;
}

// ---- Trees ---------------------------------------------------------------

constexpr int TreeTop() { return kHeapMargin + 6; }
constexpr int TreeLevelY(int level) { return TreeTop() + level * (kHeapTreeBoxHeight + kHeapLevelSpacing); }

// In order, each record half a box right of the one before, and clear of the
// last box on its own level.
void PlaceTree(const HeapSnapshot& snapshot, const std::vector<BoxPlace>& places, std::vector<HeapRect>& rects) {
    std::unordered_map<int, int> levelRight;
    int x = kHeapMargin + kSideTagRoom;
    int before = -1;
    for (std::size_t i = 0; i < snapshot.Records.size(); ++i) {
        if (places[i] == BoxPlace::Apart) continue;
        const HeapRecord& record = snapshot.Records[i];
        const int width = BoxWidth(record, kTreeWidths);
        if (before >= 0) x = before + (width + kHeapTreeSpacing + 1) / 2;
        if (const auto right = levelRight.find(record.Level); right != levelRight.end())
            x = std::max(x, right->second + kHeapTreeSpacing);
        HeapRect rect{x, TreeLevelY(record.Level), width, kHeapTreeBoxHeight};
        if (places[i] == BoxPlace::Out) rect.Y += (kHeapTreeBoxHeight + kHeapLevelSpacing) / 2;
        rects[i] = rect;
        levelRight[record.Level] = x + width;
        before = x;
    }
}

// ---- Arrows ----------------------------------------------------------------

int Clamp(int v, int lo, int hi) { return hi < lo ? (lo + hi) / 2 : std::clamp(v, lo, hi); }

// Where a straight arrow from (x, y) meets the box: the side facing it.
HeapPoint EdgePoint(const HeapRect& to, int x, int y) {
    if (y < to.Y) return {Clamp(x, to.X + kInset, to.Right() - kInset), to.Y};
    if (y > to.Bottom()) return {Clamp(x, to.X + kInset, to.Right() - kInset), to.Bottom()};
    if (x < to.X) return {to.X, Clamp(y, to.Y + kInset, to.Bottom() - kInset)};
    return {to.Right(), Clamp(y, to.Y + kInset, to.Bottom() - kInset)};
}

// Whether the segment from a to b passes through the rectangle.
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

struct LinkRole {
    bool Backward = false;
    int Forward = 0;  // which of the forward links: a tree's left (0) or right (1)
};

LinkRole RoleOf(const HeapSnapshot& snapshot, std::string_view name) {
    LinkRole role;
    if (const RecordType* node = snapshot.NodeType()) {
        role.Backward = !node->Node.Backward.empty() && name == node->Node.Backward;
        role.Forward = node->Node.Forward[1] == name ? 1 : 0;
    }
    return role;
}

class ArrowMaker {
public:
    ArrowMaker(const HeapSnapshot& snapshot, int widest, std::size_t perLine)
        : snapshot_(snapshot), widest_(widest), perLine_(perLine) {
        const RecordType* node = snapshot.NodeType();
        twoWay_ = node && !node->Node.Backward.empty();
    }

    // The height in a row's box at which a link leaves and arrives: forward
    // links along the upper third and backward ones along the lower third,
    // so that a doubly linked pair shows two arrows.
    int LaneY(const HeapRect& box, bool backward) const {
        if (!twoWay_) return box.CentreY();
        return box.Y + (backward ? 2 * box.Height / 3 : box.Height / 3);
    }

    HeapArrow Link(const HeapBox& from, const HeapField& field, bool backward, const HeapBox& to,
                   std::size_t fromSlot, std::size_t toSlot, const std::vector<char>& slotFilled) const {
        const HeapRect& f = from.Rect;
        const HeapRect& t = to.Rect;
        const int sx = field.Rect.CentreX();
        const bool bothPlaced = from.Place == BoxPlace::InPlace && to.Place == BoxPlace::InPlace;
        switch (snapshot_.Shape) {
            case HeapShape::Row: {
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
            case HeapShape::Column: {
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
            case HeapShape::Tree: {
                const int sy = f.CentreY();
                if (bothPlaced && t.Y > f.Bottom()) return Leaving(from, field, {sx, sy, t.CentreX(), t.Y});
                return Straight(from, field, sy, t);
            }
        }
        return {};
    }

    // A straight arrow from the field to the side of the box it faces. One
    // that would cross the record's other fields (and so its id or value)
    // leaves its own field up or down first; to a box level with this one,
    // it then runs over both and comes down onto the box.
    HeapArrow Straight(const HeapBox& from, const HeapField& field, int sy, const HeapRect& to) const {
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

    static bool CrossesOtherFields(const HeapBox& from, const HeapField& field, HeapPoint a, HeapPoint b) {
        for (std::size_t f = 0; f < from.FieldCount; ++f) {
            const HeapRect& other = from.Fields[f].Rect;
            if (other == field.Rect) continue;
            if (SegmentCrosses(a, b, {other.X + 1, other.Y + 1, other.Width - 2, other.Height - 2})) return true;
        }
        return false;
    }

    // Likewise for an arrow routed along the structure: it leaves its own
    // field up or down first, towards where it goes.
    static HeapArrow Leaving(const HeapBox& from, const HeapField& field, HeapArrow arrow) {
        const HeapPoint next = arrow.Via.empty() ? HeapPoint{arrow.X2, arrow.Y2} : arrow.Via.front();
        if (!CrossesOtherFields(from, field, {arrow.X1, arrow.Y1}, next)) return arrow;
        const bool up = next.Y <= from.Rect.CentreY();
        arrow.Via.insert(arrow.Via.begin(), {arrow.X1, up ? from.Rect.Y - 10 : from.Rect.Bottom() + 10});
        return arrow;
    }

    // A link to nothing drawn: a short line on its way, ending in a cross.
    HeapArrow Stub(const HeapRect& box, int sx, bool backward, int forward, bool cell) const {
        int sy = box.CentreY(), dx = 0, dy = kStub;
        if (snapshot_.Shape == HeapShape::Row && !cell) {
            sy = LaneY(box, backward);
            dx = backward ? -kStub - (sx - box.X) : kStub + (box.Right() - sx);
            dy = 0;
        } else if (snapshot_.Shape == HeapShape::Tree && !cell) {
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

private:
    int Line(std::size_t slot) const { return static_cast<int>(perLine_ ? slot / perLine_ : 0); }

    const HeapSnapshot& snapshot_;
    int widest_ = 0;
    std::size_t perLine_ = 0;
    bool twoWay_ = false;
};

// ---- Keeping labels clear ---------------------------------------------------

// What a label must not cover, in the buckets of a grid, so that a picture of
// thousands of records is asked about a few of them at a time. What is known
// before any label is placed (boxes, arrows, headings) is bucketed at once in
// one flat table, filled in two passes; the labels placed after it go in
// buckets of their own.
class Obstacles {
public:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // From now on keeps only what lies within `reach` of one of the
    // rectangles: labels are looked for nowhere else, and a picture of
    // thousands of records has but a few near its labels.
    void Focus(const std::vector<HeapRect>& near, int reach) {
        focused_ = true;
        if (near.empty()) return;
        fx0_ = fy0_ = std::numeric_limits<int>::max();
        int fx1 = std::numeric_limits<int>::min(), fy1 = fx1;
        for (const HeapRect& r : near) {
            fx0_ = std::min(fx0_, CellOf(r.X - reach));
            fy0_ = std::min(fy0_, CellOf(r.Y - reach));
            fx1 = std::max(fx1, CellOf(r.Right() + reach));
            fy1 = std::max(fy1, CellOf(r.Bottom() + reach));
        }
        fcolumns_ = fx1 - fx0_ + 1;
        frows_ = fy1 - fy0_ + 1;
        focus_.assign(static_cast<std::size_t>(fcolumns_) * static_cast<std::size_t>(frows_), 0);
        for (const HeapRect& r : near)
            for (int cy = CellOf(r.Y - reach); cy <= CellOf(r.Bottom() + reach); ++cy)
                for (int cx = CellOf(r.X - reach); cx <= CellOf(r.Right() + reach); ++cx)
                    focus_[static_cast<std::size_t>(cy - fy0_) * static_cast<std::size_t>(fcolumns_) +
                           static_cast<std::size_t>(cx - fx0_)] = 1;
    }

    std::size_t AddRect(const HeapRect& rect) { return Add({rect, false, {}, {}}); }
    std::size_t AddSegment(HeapPoint a, HeapPoint b) {
        const HeapRect bounds{std::min(a.X, b.X), std::min(a.Y, b.Y), std::abs(a.X - b.X), std::abs(a.Y - b.Y)};
        return Add({bounds, true, a, b});
    }
    void AddArrow(const HeapArrow& arrow) {
        HeapPoint from{arrow.X1, arrow.Y1};
        for (const HeapPoint& via : arrow.Via) {
            AddSegment(from, via);
            from = via;
        }
        AddSegment(from, {arrow.X2, arrow.Y2});
        AddRect(ArrowHeadBounds(arrow));
    }

    // Buckets what was added so far in the flat table.
    void Settle() {
        settled_ = items_.size();
        if (items_.empty()) return;
        cx0_ = cy0_ = std::numeric_limits<int>::max();
        int cx1 = std::numeric_limits<int>::min(), cy1 = cx1;
        for (const Item& item : items_) {
            cx0_ = std::min(cx0_, CellOf(item.Bounds.X));
            cy0_ = std::min(cy0_, CellOf(item.Bounds.Y));
            cx1 = std::max(cx1, CellOf(item.Bounds.Right()));
            cy1 = std::max(cy1, CellOf(item.Bounds.Bottom()));
        }
        columns_ = cx1 - cx0_ + 1;
        rows_ = cy1 - cy0_ + 1;
        starts_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_) + 1, 0);
        const auto cells = [&](const Item& item, auto visit) {
            for (int cy = CellOf(item.Bounds.Y); cy <= CellOf(item.Bounds.Bottom()); ++cy)
                for (int cx = CellOf(item.Bounds.X); cx <= CellOf(item.Bounds.Right()); ++cx)
                    visit(static_cast<std::size_t>(cy - cy0_) * static_cast<std::size_t>(columns_) +
                          static_cast<std::size_t>(cx - cx0_));
        };
        for (const Item& item : items_) cells(item, [&](std::size_t cell) { ++starts_[cell + 1]; });
        for (std::size_t c = 1; c < starts_.size(); ++c) starts_[c] += starts_[c - 1];
        ids_.resize(starts_.back());
        std::vector<std::size_t> filled(starts_.begin(), starts_.end() - 1);
        for (std::size_t id = 0; id < items_.size(); ++id) cells(items_[id], [&](std::size_t cell) { ids_[filled[cell]++] = id; });
    }

    // Whether anything lies in the rectangle, or, for a segment, on it; the
    // item `except` does not count.
    bool Hits(const HeapRect& rect, std::size_t except = kNone) const {
        return Any(rect, except, [&](const Item& item) {
            return item.Segment ? SegmentCrosses(item.A, item.B, rect) : item.Bounds.Intersects(rect);
        });
    }
    bool HitsSegment(HeapPoint a, HeapPoint b, std::size_t except = kNone) const {
        const HeapRect bounds{std::min(a.X, b.X), std::min(a.Y, b.Y), std::abs(a.X - b.X) + 1,
                              std::abs(a.Y - b.Y) + 1};
        return Any(bounds, except, [&](const Item& item) { return !item.Segment && SegmentCrosses(a, b, item.Bounds); });
    }

private:
    struct Item {
        HeapRect Bounds;
        bool Segment = false;
        HeapPoint A;
        HeapPoint B;
    };
    static constexpr int kCell = 96;

    static std::int64_t Key(int cx, int cy) {
        return (static_cast<std::int64_t>(cx) << 32) ^ static_cast<std::uint32_t>(cy);
    }
    static int CellOf(int v) { return v >= 0 ? v / kCell : -((-v + kCell - 1) / kCell); }

    bool InFocus(const HeapRect& bounds) const {
        if (!focused_) return true;
        const int cx0 = std::max(CellOf(bounds.X), fx0_), cx1 = std::min(CellOf(bounds.Right()), fx0_ + fcolumns_ - 1);
        const int cy0 = std::max(CellOf(bounds.Y), fy0_), cy1 = std::min(CellOf(bounds.Bottom()), fy0_ + frows_ - 1);
        for (int cy = cy0; cy <= cy1; ++cy)
            for (int cx = cx0; cx <= cx1; ++cx)
                if (focus_[static_cast<std::size_t>(cy - fy0_) * static_cast<std::size_t>(fcolumns_) +
                           static_cast<std::size_t>(cx - fx0_)])
                    return true;
        return false;
    }

    std::size_t Add(const Item& item) {
        if (!InFocus(item.Bounds)) return kNone;
        const std::size_t id = items_.size();
        items_.push_back(item);
        if (settled_ == kNone) return id;
        for (int cx = CellOf(item.Bounds.X); cx <= CellOf(item.Bounds.Right()); ++cx)
            for (int cy = CellOf(item.Bounds.Y); cy <= CellOf(item.Bounds.Bottom()); ++cy) later_[Key(cx, cy)].push_back(id);
        return id;
    }

    template <class Test>
    bool Any(const HeapRect& rect, std::size_t except, Test test) const {
        for (int cy = CellOf(rect.Y); cy <= CellOf(rect.Bottom()); ++cy)
            for (int cx = CellOf(rect.X); cx <= CellOf(rect.Right()); ++cx) {
                if (cx >= cx0_ && cx - cx0_ < columns_ && cy >= cy0_ && cy - cy0_ < rows_) {
                    const std::size_t cell =
                        static_cast<std::size_t>(cy - cy0_) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(cx - cx0_);
                    for (std::size_t k = starts_[cell]; k < starts_[cell + 1]; ++k)
                        if (ids_[k] != except && test(items_[ids_[k]])) return true;
                }
                if (later_.empty()) continue;
                const auto bucket = later_.find(Key(cx, cy));
                if (bucket == later_.end()) continue;
                for (const std::size_t id : bucket->second)
                    if (id != except && test(items_[id])) return true;
            }
        return false;
    }

    std::vector<Item> items_;
    bool focused_ = false;
    int fx0_ = 0, fy0_ = 0, fcolumns_ = 0, frows_ = 0;
    std::vector<char> focus_;      // per cell of the focus: whether to keep what is there
    std::size_t settled_ = kNone;  // items bucketed in the table; kNone before Settle
    int cx0_ = 0, cy0_ = 0, columns_ = 0, rows_ = 0;
    std::vector<std::size_t> starts_;  // per cell, where its ids start in ids_
    std::vector<std::size_t> ids_;
    std::unordered_map<std::int64_t, std::vector<std::size_t>> later_;
};

HeapRect Grown(const HeapRect& r, int by) { return {r.X - by, r.Y - by, r.Width + 2 * by, r.Height + 2 * by}; }

enum class Side { Above, Below, Left, Right, AboveLeft, AboveRight, BelowLeft, BelowRight };

// A label of that size on that side of the box, `gap` from it.
HeapRect SpotAt(Side side, const HeapRect& box, int width, int height, int gap) {
    const int slant = gap * 2 / 3;
    switch (side) {
        case Side::Above: return {box.CentreX() - width / 2, box.Y - gap - height, width, height};
        case Side::Below: return {box.CentreX() - width / 2, box.Bottom() + gap, width, height};
        case Side::Left: return {box.X - gap - width, box.CentreY() - height / 2, width, height};
        case Side::Right: return {box.Right() + gap, box.CentreY() - height / 2, width, height};
        case Side::AboveLeft: return {box.X - slant - width + kInset, box.Y - slant - height, width, height};
        case Side::AboveRight: return {box.Right() + slant - kInset, box.Y - slant - height, width, height};
        case Side::BelowLeft: return {box.X - slant - width + kInset, box.Bottom() + slant, width, height};
        case Side::BelowRight: return {box.Right() + slant - kInset, box.Bottom() + slant, width, height};
    }
    return {};
}

// The sides a tag is tried on, in the order a reader looks for it.
std::vector<Side> SidesFor(HeapShape shape, const HeapBox& box) {
    using S = Side;
    if (box.Kind == BoxKind::Cell || box.Kind == BoxKind::Call)
        return {S::Left, S::AboveLeft, S::BelowLeft, S::Right, S::Above, S::Below};
    if (box.Place != BoxPlace::InPlace)
        return {S::Right, S::Left, S::Above, S::Below, S::AboveRight, S::AboveLeft, S::BelowRight, S::BelowLeft};
    switch (shape) {
        case HeapShape::Row:
            return {S::Above, S::AboveLeft, S::AboveRight, S::Below, S::BelowLeft, S::BelowRight, S::Left, S::Right};
        case HeapShape::Column:
            return {S::Left, S::AboveLeft, S::BelowLeft, S::Right, S::Above, S::Below, S::AboveRight, S::BelowRight};
        case HeapShape::Tree:
            break;
    }
    return {S::Left, S::Right, S::AboveLeft, S::AboveRight, S::Above, S::BelowLeft, S::BelowRight, S::Below};
}

// The arrow from a tag to its box, between their nearest points: straight
// across where they face each other, else corner to corner.
HeapArrow Leader(const HeapRect& tag, const HeapRect& box) {
    HeapArrow a;
    a.Look = ArrowLook::Pointer;
    // Well in from the corners, so that the head is seen to be on this box
    // and not on a neighbour's.
    const int inX = std::max(kInset, box.Width / 4), inY = std::max(kInset, box.Height / 4);
    const int bx0 = box.X + inX, bx1 = box.Right() - inX, by0 = box.Y + inY, by1 = box.Bottom() - inY;
    if (tag.Bottom() <= box.Y || tag.Y >= box.Bottom()) {
        const bool above = tag.Bottom() <= box.Y;
        const int lo = std::max(tag.X, bx0), hi = std::min(tag.Right(), bx1);
        if (lo <= hi) {
            a.X1 = a.X2 = Clamp(box.CentreX(), lo, hi);
        } else {
            a.X1 = tag.Right() < bx0 ? tag.Right() : tag.X;
            a.X2 = tag.Right() < bx0 ? bx0 : bx1;
        }
        a.Y1 = above ? tag.Bottom() : tag.Y;
        a.Y2 = above ? box.Y : box.Bottom();
    } else {
        const bool left = tag.Right() <= box.X;
        const int lo = std::max(tag.Y, by0), hi = std::min(tag.Bottom(), by1);
        if (lo <= hi) {
            a.Y1 = a.Y2 = Clamp(box.CentreY(), lo, hi);
        } else {
            a.Y1 = tag.Bottom() < by0 ? tag.Bottom() : tag.Y;
            a.Y2 = tag.Bottom() < by0 ? by0 : by1;
        }
        a.X1 = left ? tag.Right() : tag.X;
        a.X2 = left ? box.X : box.Right();
    }
    return a;
}

// Calls `take` with places for a label of that size around the box, `gap`
// from it: along each side in turn, `step` apart, until it returns true.
// Returns whether it did.
template <class Take>
bool AroundBox(const HeapRect& box, int width, int height, int gap, int step, Take take) {
    const int left = box.X - gap - width, right = box.Right() + gap;
    const int top = box.Y - gap - height, bottom = box.Bottom() + gap;
    for (int x = left; x <= right; x += step)
        if (take(HeapRect{x, top, width, height}) || take(HeapRect{x, bottom, width, height})) return true;
    for (int y = top + step; y < bottom; y += step)
        if (take(HeapRect{left, y, width, height}) || take(HeapRect{right, y, width, height})) return true;
    return false;
}

struct TagRequest {
    RecordId Target = kNilId;
    std::size_t Box = kGapBox;  // kGapBox: nothing drawn for it
    bool Dangling = false;
    std::vector<std::string_view> Lines;
    std::vector<bool> Local;
};

int TagWidth(const std::vector<std::string_view>& lines) {
    int width = 0;
    for (std::string_view line : lines) width = std::max(width, TextWidth(line, kHeapTagFont, true));
    return width + 8;
}

// Lays out one snapshot_, a stage at a time; each stage adds to the picture_
// what the ones before it leave room for.
class Layout {
public:
    Layout(const HeapSnapshot& snapshot, const HeapLayoutLimits& limits, const HeapScene& scene)
        : snapshot_(snapshot), limits_(limits), scene_(scene), n_(snapshot.Records.size()) {
        index_.reserve(n_);
        for (std::size_t i = 0; i < n_; ++i) index_.emplace(snapshot_.Records[i].Id, i);
        places_ = Places(snapshot_, index_, scene_);
        picture_.Shape = snapshot_.Shape;
        boxOf_.assign(n_, kGapBox);
        rects_.resize(n_);
        itemOf_.assign(n_, kGapBox);
    }

    HeapPicture Run() {
        PlaceStructure();
        PlaceApart();
        MakeBoxes();
        PlaceWork();
        Link();
        GatherObstacles();
        PlaceNotes();
        PlaceTags();
        Finish();
        return std::move(picture_);
    }

private:
    void PlaceStructure();
    void PlaceApart();
    void MakeBoxes();
    void PlaceWork();
    void Link();
    void GatherObstacles();
    void PlaceNotes();
    void PlaceTags();
    void Finish();

    const HeapSnapshot& snapshot_;
    const HeapLayoutLimits& limits_;
    const HeapScene& scene_;
    const std::size_t n_;
    Index index_;
    std::vector<BoxPlace> places_;
    HeapPicture picture_;

    std::vector<HeapRect> rects_;       // of each record
    std::vector<std::size_t> boxOf_;    // for each record: its box, a gap's for one left out
    std::vector<Item> items_;           // of a row or column: its boxes, records or gaps
    std::vector<std::size_t> itemOf_;   // for each record: its item, or kGapBox
    std::vector<char> itemFilled_;      // whether a record stands in the item's place
    int widest_ = 0;                    // of a row's or column's items
    int structureRight_ = 0;            // what the records apart and the work memory stand right of
    int apartRight_ = 0;
    std::vector<std::size_t> boxItem_;  // for each box of the structure: its item, or kGapBox
    std::size_t structureBoxes_ = 0;    // the structure's boxes come first, then the work memory's
    std::size_t firstWork_ = 0;
    int workRoomBottom_ = 0;            // where the work column of the scene's busiest step ends

    Obstacles solid_;   // what a label must not cover
    Obstacles labels_;  // what a tag's arrow must not cross
    std::vector<std::size_t> boxItemId_;  // each box's item among labels_
    std::vector<TagRequest> nowhere_;     // pointers at nothing drawn: a freed address
};

void Layout::PlaceStructure() {
    // Records in place or out of it, where their slots are: in a row or
    // column, the records not apart in the snapshot's order.
    if (snapshot_.Shape == HeapShape::Tree) {
        PlaceTree(snapshot_, places_, rects_);
    } else {
        std::vector<std::size_t> slots;
        for (std::size_t i = 0; i < n_; ++i)
            if (places_[i] != BoxPlace::Apart) slots.push_back(i);
        items_ = LineItems(snapshot_, slots, KeptSlots(snapshot_, slots, limits_), itemOf_);
        picture_.PerLine = scene_.PerLine ? scene_.PerLine : BestPerLine(snapshot_.Shape, items_, limits_);
        const std::vector<HeapRect> placed = PlaceLines(snapshot_.Shape, items_, picture_.PerLine);
        widest_ = Widest(items_);
        itemFilled_.assign(items_.size(), 0);
        for (std::size_t k = 0; k < items_.size(); ++k)
            itemFilled_[k] = items_[k].Skipped > 0 || places_[items_[k].Record] == BoxPlace::InPlace;
        for (std::size_t i = 0; i < n_; ++i) {
            if (itemOf_[i] == kGapBox) continue;
            HeapRect rect = placed[itemOf_[i]];
            if (items_[itemOf_[i]].Skipped == 0 && places_[i] == BoxPlace::Out) {
                if (snapshot_.Shape == HeapShape::Row)
                    rect.Y += kHeapBoxHeight + kOutDrop;
                else
                    rect.X += widest_ + kOutShift;
            }
            rects_[i] = rect;
        }
    }

    // The structure's extent, which the records apart and the work memory stand right of.
    structureRight_ = 0;
    for (std::size_t i = 0; i < n_; ++i)
        if (places_[i] != BoxPlace::Apart) structureRight_ = std::max(structureRight_, rects_[i].Right());
    if (snapshot_.Shape == HeapShape::Row) structureRight_ += kCorridor;
    if (snapshot_.Shape == HeapShape::Column) structureRight_ += widest_ + kOutShift + kLaneRoom;
}

void Layout::PlaceApart() {
    // Records apart: right of the structure, one under another, their heading
    // under them, where their links into the structure do not cross it.
    apartRight_ = structureRight_;
    {
        const int x = structureRight_ + kApartGap;
        // In a tree, between the top two levels: on none of them.
        int y = snapshot_.Shape == HeapShape::Row      ? RowLineTop(0) + kHeapBoxHeight + kOutDrop
                : snapshot_.Shape == HeapShape::Column ? kHeapMargin + kCorridor
                                                      : TreeLevelY(0) + (kHeapTreeBoxHeight + kHeapLevelSpacing) / 2;
        int bottom = -1;
        for (std::size_t i = 0; i < n_; ++i) {
            if (places_[i] != BoxPlace::Apart) continue;
            const Widths& widths = snapshot_.Shape == HeapShape::Tree ? kTreeWidths : kRowWidths;
            rects_[i] = {x, y, BoxWidth(snapshot_.Records[i], widths), widths.Height};
            y += widths.Height + kApartSpacing;
            apartRight_ = std::max(apartRight_, rects_[i].Right());
            bottom = rects_[i].Bottom();
        }
        if (bottom >= 0) {
            const std::string heading = "mimo strukturu";
            picture_.Captions.push_back(
                {{x, bottom + 6, TextWidth(heading, kHeapCaptionFont, true), kHeapCaptionLine}, heading});
            apartRight_ = std::max(apartRight_, picture_.Captions.back().Rect.Right());
        }
    }
}

void Layout::MakeBoxes() {
    // The boxes, in the snapshot's order; a gap box once for its run.
    RecordId cursor = kNilId;
    for (const HeapPointer& pointer : snapshot_.Pointers)
        if (pointer.Cursor) cursor = pointer.Target;
    for (std::size_t i = 0; i < n_; ++i) {
        const bool inGap = itemOf_[i] != kGapBox && items_[itemOf_[i]].Skipped > 0;
        if (inGap) {
            if (items_[itemOf_[i]].Record != i) {
                boxOf_[i] = boxOf_[items_[itemOf_[i]].Record];
                continue;
            }
            HeapBox gap;
            gap.Kind = BoxKind::Gap;
            gap.Skipped = items_[itemOf_[i]].Skipped;
            gap.Rect = rects_[i];
            gap.Rect.Width = kHeapGapBoxWidth;
            boxOf_[i] = picture_.Boxes.size();
            boxItem_.push_back(itemOf_[i]);
            picture_.Boxes.push_back(gap);
            continue;
        }
        const HeapRecord& record = snapshot_.Records[i];
        HeapBox box;
        box.Record = i;
        box.Rect = rects_[i];
        box.Place = places_[i];
        box.Freed = !Alive(record);
        box.Empty = record.State == RecordState::Empty;
        box.Cursor = cursor != kNilId && record.Id == cursor && !box.Freed;
        box.Marked = record.Marked;
        box.Waiting = record.Waiting;
        box.Number = record.Number;
        box.FreedStep = record.FreedStep;
        FillFields(snapshot_, index_, record, false, box);
        boxOf_[i] = picture_.Boxes.size();
        boxItem_.push_back(itemOf_[i]);
        picture_.Boxes.push_back(box);
    }
    structureBoxes_ = picture_.Boxes.size();
}

void Layout::PlaceWork() {
    // Work cells or open calls: one column right of everything else, the head
    // of the chain on top, under a heading that wraps to the column's width.
    firstWork_ = picture_.Boxes.size();
    if (snapshot_.Work != frame::WorkMemory::None) {
        const bool calls = snapshot_.Work == frame::WorkMemory::CallStack;
        const int cellWidth = kHeapCellTextWidth + kHeapLinkWidth;
        const int x0 = std::max(structureRight_, apartRight_) + kWorkGap + kSideTagRoom;
        int lines = 0;
        const std::string heading = Wrapped(WorkCaption(snapshot_), kSideTagRoom + cellWidth, kHeapCaptionFont, true, lines);
        picture_.Captions.push_back(
            {{x0 - kSideTagRoom, kHeapMargin, kSideTagRoom + cellWidth, lines * kHeapCaptionLine}, heading});
        int y = kHeapMargin + lines * kHeapCaptionLine + kHeapTagLine;
        const std::size_t count = calls ? snapshot_.Calls.size() : snapshot_.Cells.size();
        const int spacing = calls ? kCallSpacing : kCellSpacing;
        workRoomBottom_ = y + std::max(static_cast<int>(count), scene_.MostWork) * (kHeapTreeBoxHeight + spacing);
        firstWork_ = picture_.Boxes.size();
        for (std::size_t k = 0; k < count; ++k) {
            HeapBox box;
            box.Kind = calls ? BoxKind::Call : BoxKind::Cell;
            // Calls are listed outermost first and drawn innermost on top.
            box.Record = calls ? count - 1 - k : k;
            box.Rect = {x0, y, cellWidth, kHeapTreeBoxHeight};
            if (!calls) {
                const HeapRecord& cell = snapshot_.Cells[k];
                box.Marked = cell.Marked;
                box.Empty = cell.State == RecordState::Empty;
                FillFields(snapshot_, index_, cell, true, box);
            }
            y += kHeapTreeBoxHeight + spacing;
            picture_.Boxes.push_back(box);
        }
    }
}

void Layout::Link() {
    // Links: each from the middle of its field.
    ArrowMaker maker(snapshot_, widest_, picture_.PerLine);
    std::vector<std::size_t> slotOfBox(picture_.Boxes.size(), 0);
    for (std::size_t b = 0; b < structureBoxes_; ++b) slotOfBox[b] = boxItem_[b] == kGapBox ? 0 : boxItem_[b];
    const auto addLink = [&](std::size_t fromBox, const HeapRecord& record, std::size_t link, const HeapField& field) {
        const HeapBox& from = picture_.Boxes[fromBox];
        const int sx = field.Rect.CentreX();
        const HeapLink& l = record.Links[link];
        const LinkRole role = RoleOf(snapshot_, l.Name);
        const std::optional<std::size_t> target = Find(index_, l.Target);
        if (!target) {
            if (l.Target != kNilId && Alive(record))
                picture_.Arrows.push_back(maker.Stub(from.Rect, sx, role.Backward, role.Forward, false));
            return;
        }
        const std::size_t toBox = boxOf_[*target];
        if (toBox == kGapBox || toBox == fromBox) return;
        const HeapBox& to = picture_.Boxes[toBox];
        HeapArrow arrow = maker.Link(from, field, role.Backward, to, slotOfBox[fromBox], slotOfBox[toBox], itemFilled_);
        if (!Alive(record))
            arrow.Look = ArrowLook::OfGhost;
        else if (!Alive(snapshot_.Records[*target]))
            arrow.Look = ArrowLook::Dangling;
        picture_.Arrows.push_back(std::move(arrow));
    };
    for (std::size_t b = 0; b < structureBoxes_; ++b) {
        const HeapBox& box = picture_.Boxes[b];
        if (box.Kind == BoxKind::Gap) {
            // A run left out links on from its ends: from its gap box.
            for (std::size_t i = 0; i < n_; ++i) {
                if (itemOf_[i] != boxItem_[b]) continue;
                const HeapRecord& record = snapshot_.Records[i];
                for (std::size_t l = 0; l < record.LinkCount; ++l) {
                    const std::optional<std::size_t> target = Find(index_, record.Links[l].Target);
                    if (!target || itemOf_[*target] == boxItem_[b]) continue;
                    const bool backward = RoleOf(snapshot_, record.Links[l].Name).Backward;
                    HeapField edge;
                    edge.Rect = {backward ? box.Rect.X : box.Rect.Right() - 2, box.Rect.Y, 2, box.Rect.Height};
                    addLink(b, record, l, edge);
                }
            }
            continue;
        }
        if (box.Empty) continue;
        const HeapRecord& record = snapshot_.Records[box.Record];
        for (std::size_t f = 0; f < box.FieldCount; ++f) {
            const HeapField& field = box.Fields[f];
            if (field.Shows == FieldShows::Arrow || field.Shows == FieldShows::Dangling)
                addLink(b, record, field.Link, field);
        }
    }
    // Work cells link down their column; each shows its node written out.
    if (snapshot_.Work != frame::WorkMemory::None && snapshot_.Work != frame::WorkMemory::CallStack) {
        std::unordered_map<RecordId, std::size_t> cellBox;
        for (std::size_t b = firstWork_; b < picture_.Boxes.size(); ++b)
            cellBox.emplace(snapshot_.Cells[picture_.Boxes[b].Record].Id, b);
        for (std::size_t b = firstWork_; b < picture_.Boxes.size(); ++b) {
            const HeapBox& box = picture_.Boxes[b];
            if (box.Empty) continue;
            const HeapRecord& cell = snapshot_.Cells[box.Record];
            for (std::size_t f = 0; f < box.FieldCount; ++f) {
                HeapField& field = picture_.Boxes[b].Fields[f];
                if (field.Shows != FieldShows::Arrow) continue;
                const RecordId target = cell.Links[field.Link].Target;
                const auto to = cellBox.find(target);
                const int sx = field.Rect.CentreX();
                if (to == cellBox.end()) {
                    field.Shows = FieldShows::Dangling;
                    picture_.Arrows.push_back(maker.Stub(box.Rect, sx, false, 0, true));
                    continue;
                }
                const HeapRect& t = picture_.Boxes[to->second].Rect;
                if (t.Y > box.Rect.Y)
                    picture_.Arrows.push_back({sx, box.Rect.CentreY(), sx, t.Y});
                else
                    picture_.Arrows.push_back({sx, box.Rect.CentreY(), t.Right(), t.CentreY(),
                                              {{box.Rect.Right() + 12, box.Rect.CentreY()},
                                               {box.Rect.Right() + 12, t.CentreY()}}});
            }
        }
    }
}

void Layout::GatherObstacles() {
    // Labels go where nothing else is: first the notes of the ghosts, then
    // the tags, trying the sides a reader looks at first, then farther out.
    {
        // Labels go near the boxes pointers name and the ghosts: no farther
        // than the farthest place a tag is tried, with the tag's size.
        std::vector<HeapRect> near;
        for (const HeapPointer& pointer : snapshot_.Pointers)
            if (const std::optional<std::size_t> record = Find(index_, pointer.Target); record && boxOf_[*record] != kGapBox)
                near.push_back(picture_.Boxes[boxOf_[*record]].Rect);
        for (std::size_t b = firstWork_; b < picture_.Boxes.size(); ++b) near.push_back(picture_.Boxes[b].Rect);
        for (std::size_t b = 0; b < structureBoxes_; ++b)
            if (picture_.Boxes[b].Freed) near.push_back(picture_.Boxes[b].Rect);
        constexpr int kReach = 4 * kHeapTagArrow + 200 + 2 * kSideTagRoom;
        solid_.Focus(near, kReach);
        labels_.Focus(near, kReach);
    }
    boxItemId_.assign(picture_.Boxes.size(), Obstacles::kNone);
    for (std::size_t b = 0; b < picture_.Boxes.size(); ++b) {
        const HeapRect grown = Grown(picture_.Boxes[b].Rect, 3);
        solid_.AddRect(grown);
        boxItemId_[b] = labels_.AddRect(grown);
        if (picture_.Boxes[b].Number > 0) {
            solid_.AddRect(Grown(NumberBadge(picture_.Boxes[b]), 1));
            labels_.AddRect(NumberBadge(picture_.Boxes[b]));
        }
    }
    for (const HeapArrow& arrow : picture_.Arrows) solid_.AddArrow(arrow);
    for (const HeapCaption& caption : picture_.Captions) {
        solid_.AddRect(Grown(caption.Rect, 2));
        labels_.AddRect(caption.Rect);
    }
    solid_.Settle();
    labels_.Settle();
}

void Layout::PlaceNotes() {
    // A ghost says when it was freed: under its box, or else next to it. A
    // picture of very many ghosts searches less for each, so that it is still
    // laid out in time; a note that finds no room stays under its box.
    int noteSearch = 40000;
    for (const HeapBox& box : picture_.Boxes) {
        if (box.Kind != BoxKind::Record || !box.Freed || box.FreedStep <= 0) continue;
        const std::string step = "v kroku " + std::to_string(box.FreedStep);
        const int width = std::max(TextWidth("uvolněn", kHeapNoteFont), TextWidth(step, kHeapNoteFont));
        const int height = 2 * kHeapNoteLine;
        HeapRect chosen = SpotAt(Side::Below, box.Rect, width, height, 3);
        const auto fits = [&](const HeapRect& r) {
            --noteSearch;
            return r.X >= 0 && r.Y >= 0 && !solid_.Hits(r);
        };
        bool found = false;
        for (const Side side : {Side::Below, Side::Right, Side::Left, Side::BelowRight, Side::BelowLeft, Side::Above}) {
            const HeapRect r = SpotAt(side, box.Rect, width, height, 3);
            if (fits(r)) {
                chosen = r;
                found = true;
                break;
            }
        }
        for (int gap = 3; !found && noteSearch > 0 && gap <= 30; gap += 9)
            found = AroundBox(box.Rect, width, height, gap, 6, [&](const HeapRect& r) {
                if (!fits(r)) return false;
                chosen = r;
                return true;
            });
        picture_.Notes.push_back({chosen, "uvolněn\n" + step});
        solid_.AddRect(Grown(chosen, 2));
        labels_.AddRect(chosen);
    }
}

void Layout::PlaceTags() {
    std::vector<TagRequest> requests;
    std::unordered_map<RecordId, std::size_t> requestOf;
    for (const HeapPointer& pointer : snapshot_.Pointers) {
        if (pointer.Target == kNilId) continue;
        const auto [found, added] = requestOf.emplace(pointer.Target, requests.size());
        if (added) {
            TagRequest request;
            request.Target = pointer.Target;
            if (const std::optional<std::size_t> record = Find(index_, pointer.Target)) {
                request.Box = boxOf_[*record];
                request.Dangling = !Alive(snapshot_.Records[*record]);
            } else {
                for (std::size_t b = firstWork_; b < picture_.Boxes.size(); ++b)
                    if (picture_.Boxes[b].Kind == BoxKind::Cell && snapshot_.Cells[picture_.Boxes[b].Record].Id == pointer.Target)
                        request.Box = b;
                request.Dangling = request.Box == kGapBox;
            }
            requests.push_back(std::move(request));
        }
        TagRequest& request = requests[found->second];
        request.Lines.push_back(pointer.Name);
        request.Local.push_back(pointer.Local);
    }

    for (TagRequest& request : requests) {
        if (request.Box == kGapBox) {
            nowhere_.push_back(std::move(request));
            continue;
        }
        const HeapBox& box = picture_.Boxes[request.Box];
        const int width = TagWidth(request.Lines);
        const int height = static_cast<int>(request.Lines.size()) * kHeapTagLine;
        const std::vector<Side> sides = SidesFor(snapshot_.Shape, box);
        std::optional<std::pair<HeapRect, HeapArrow>> chosen;
        const auto fits = [&](const HeapRect& r) {
            if (r.X < 0 || r.Y < 0 || solid_.Hits(Grown(r, 1))) return false;
            HeapArrow a = Leader(r, box.Rect);
            if (labels_.HitsSegment({a.X1, a.Y1}, {a.X2, a.Y2}, boxItemId_[request.Box]) ||
                labels_.Hits(ArrowHeadBounds(a), boxItemId_[request.Box]))
                return false;
            chosen.emplace(r, a);
            return true;
        };
        // A dangling tag's arrow is long enough to show its dashes and its
        // cross, where there is room for that.
        const int shortest = request.Dangling ? 24 + kHeapTagArrow / 2 : kHeapTagArrow;
        for (const int gap : {shortest, shortest + 14}) {
            for (const Side side : sides)
                if (fits(SpotAt(side, box.Rect, width, height, gap))) break;
            if (chosen) break;
        }
        for (int gap = kHeapTagArrow; !chosen && gap <= shortest + 200; gap += 12) AroundBox(box.Rect, width, height, gap, 6, fits);
        if (!chosen) {
            const HeapRect r = SpotAt(sides.front(), box.Rect, width, height, shortest);
            chosen.emplace(r, Leader(r, box.Rect));
        }
        HeapTag tag;
        tag.Rect = chosen->first;
        tag.Arrow = chosen->second;
        tag.Dangling = request.Dangling;
        if (tag.Dangling) tag.Arrow.Look = ArrowLook::Dangling;
        tag.Lines = std::move(request.Lines);
        tag.Local = std::move(request.Local);
        solid_.AddRect(Grown(tag.Rect, 2));
        solid_.AddArrow(tag.Arrow);
        labels_.AddRect(tag.Rect);
        picture_.Tags.push_back(std::move(tag));
    }
}

void Layout::Finish() {
    // Extent so far; pointers at nothing drawn go in a strip under it all.
    int width = 0, height = 0;
    const auto cover = [&](const HeapRect& r) {
        width = std::max(width, r.Right() + kHeapMargin);
        height = std::max(height, r.Bottom() + kHeapMargin);
    };
    for (const HeapBox& box : picture_.Boxes) cover(box.Rect);
    for (const HeapTag& tag : picture_.Tags) cover(tag.Rect);
    for (const HeapCaption& caption : picture_.Captions) cover(caption.Rect);
    for (const HeapCaption& note : picture_.Notes) cover(note.Rect);
    for (const HeapArrow& arrow : picture_.Arrows) {
        cover({std::min(arrow.X1, arrow.X2), std::min(arrow.Y1, arrow.Y2), std::abs(arrow.X2 - arrow.X1),
               std::abs(arrow.Y2 - arrow.Y1)});
        for (const HeapPoint& via : arrow.Via) cover({via.X, via.Y, 0, 0});
    }
    if (snapshot_.Shape == HeapShape::Row && n_ > 0) height = std::max(height, RowLineTop(0) + kHeapBoxHeight + kOutDrop + kHeapBoxHeight + kNoteRoom + kHeapMargin);
    int x = kHeapMargin;
    const int y = std::max(height, kHeapMargin);
    for (TagRequest& request : nowhere_) {
        HeapTag tag;
        const int tagWidth = TagWidth(request.Lines);
        const int tagHeight = static_cast<int>(request.Lines.size()) * kHeapTagLine;
        tag.Rect = {x, y, tagWidth, tagHeight};
        tag.Arrow = {tag.Rect.Right() + 2, tag.Rect.CentreY(), tag.Rect.Right() + 2 + 2 * kStub, tag.Rect.CentreY()};
        tag.Arrow.Look = ArrowLook::Dangling;
        tag.Arrow.Cross = true;
        tag.Dangling = true;
        tag.Lines = std::move(request.Lines);
        tag.Local = std::move(request.Local);
        x = tag.Arrow.X2 + 24;
        cover(tag.Rect);
        cover({tag.Arrow.X1, tag.Arrow.Y1 - 8, tag.Arrow.X2 - tag.Arrow.X1 + 8, 16});
        picture_.Tags.push_back(std::move(tag));
    }
    picture_.Width = std::max(width, 2 * kHeapMargin);
    picture_.Height = std::max(height, 2 * kHeapMargin);
    bool anyApart = false;
    for (const BoxPlace place : places_) anyApart = anyApart || place == BoxPlace::Apart;
    picture_.FitWidth = picture_.Width + (anyApart ? 0 : kApartGap + kHeapLinkWidth * 2 + kHeapValueWidth + 40);
    picture_.FitHeight = std::max({picture_.Height, y + 2 * kHeapTagLine + kHeapMargin, workRoomBottom_ + kHeapMargin});
}

}  // namespace

// ---- The picture -------------------------------------------------------------

const HeapBox* HeapPicture::CursorBox() const {
    for (const HeapBox& box : Boxes)
        if (box.Cursor) return &box;
    return nullptr;
}

const HeapBox* HeapPicture::BoxOf(std::size_t record) const {
    for (const HeapBox& box : Boxes)
        if (box.Kind == BoxKind::Record && box.Record == record) return &box;
    return nullptr;
}

HeapRect ArrowHeadBounds(const HeapArrow& arrow) { return {arrow.X2 - 7, arrow.Y2 - 7, 14, 14}; }

HeapRect NumberBadge(const HeapBox& box) {
    const int digits = static_cast<int>(std::to_string(std::max(box.Number, 0)).size());
    const int width = std::max(20, 10 + 8 * digits);
    return {box.Rect.Right() - width / 2, box.Rect.Y - 10, width, 20};
}

HeapScene SceneOf(const Replay& replay) {
    HeapScene scene;
    RecordId last = kNilId;
    for (const HeapRecord& record : replay.Initial) last = std::max(last, record.Id);
    scene.FirstAllocated = last + 1;
    if (replay.Size() > 0) scene.MostWork = replay.WorkPeak(replay.Size() - 1);
    return scene;
}

HeapPicture LayOutHeap(const HeapSnapshot& snapshot, const HeapLayoutLimits& limits, const HeapScene& scene) {
    return Layout(snapshot, limits, scene).Run();
}

double SceneFitScale(const HeapPicture& picture, int areaWidth, int areaHeight, double most) {
    HeapPicture room;
    room.Width = std::max(picture.Width, picture.FitWidth);
    room.Height = std::max(picture.Height, picture.FitHeight);
    return FitScale(room, areaWidth, areaHeight, most);
}

double FitScale(const HeapPicture& picture, int areaWidth, int areaHeight, double most) {
    if (picture.Width <= 0 || picture.Height <= 0 || areaWidth <= 0 || areaHeight <= 0) return most;
    return std::min({most, static_cast<double>(areaWidth) / picture.Width,
                     static_cast<double>(areaHeight) / picture.Height});
}

}  // namespace heapview
