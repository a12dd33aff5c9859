#include "heapview/layout.h"

#include <algorithm>
#include <unordered_map>

#include "heapview/texts.h"

namespace heapview {
namespace {

constexpr int kCorridor = 18;   // beside a line, where arrows turn to the next one
constexpr int kLineGap = 22;    // below a row, where arrows run back to the next line start
constexpr int kColumnGap = 24;  // right of a column, likewise
constexpr int kTreePitch = kHeapTreeBoxWidth + kHeapTreeSpacing;
constexpr int kWorkGap = 40;    // between the structure and its work cells or calls
constexpr int kCaptionHeight = 16;
// In order, the record just left of a tree record is never on its level, so a
// tag beside the box has that column to itself as long as it is no wider.
static_assert(kHeapTagWidth + kHeapTagArrow <= kTreePitch);

// One box of a row or column before it is placed: a record or a gap.
struct Item {
    std::size_t Record = kGapBox;
    std::size_t Skipped = 0;
    int Width = kHeapBoxWidth;
};

// Which records of a long row or column are drawn: the ends and the
// neighbourhood of every pointer's target.
std::vector<bool> KeptRecords(const HeapSnapshot& snapshot, const std::unordered_map<RecordId, std::size_t>& index,
                              const HeapLayoutLimits& limits) {
    const std::size_t n = snapshot.Records.size();
    std::vector<bool> kept(n, n <= limits.MaxBoxes);
    if (n <= limits.MaxBoxes) return kept;
    for (std::size_t i = 0; i < std::min(n, limits.KeepAtEnds); ++i) {
        kept[i] = true;
        kept[n - 1 - i] = true;
    }
    for (const HeapPointer& pointer : snapshot.Pointers) {
        const auto found = index.find(pointer.Target);
        if (found == index.end()) continue;
        const std::size_t t = found->second;
        const std::size_t from = t > limits.KeepAround ? t - limits.KeepAround : 0;
        const std::size_t to = std::min(n - 1, t + limits.KeepAround);
        for (std::size_t i = from; i <= to; ++i) kept[i] = true;
    }
    return kept;
}

// The records and gaps of a row or column in order; boxOf maps every record
// to the item that stands for it.
std::vector<Item> LineItems(const std::vector<bool>& kept, std::vector<std::size_t>& boxOf) {
    std::vector<Item> items;
    for (std::size_t i = 0; i < kept.size();) {
        Item item;
        if (kept[i]) {
            item.Record = i;
            boxOf[i++] = items.size();
        } else {
            item.Width = kHeapGapBoxWidth;
            while (i < kept.size() && !kept[i]) {
                boxOf[i++] = items.size();
                ++item.Skipped;
            }
        }
        items.push_back(item);
    }
    return items;
}

constexpr int RowTagRoom() { return kHeapTagLines * kHeapTagLine + kHeapTagArrow; }
constexpr int ColumnTagRoom() { return kHeapTagWidth + kHeapTagArrow; }

// Places the items perLine to a line: rows one under another, columns side by side.
std::vector<HeapRect> PlaceLines(HeapShape shape, const std::vector<Item>& items, std::size_t perLine) {
    std::vector<HeapRect> rects;
    const bool row = shape == HeapShape::Row;
    int widest = kHeapBoxWidth;
    for (const Item& item : items) widest = std::max(widest, item.Width);
    int along = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::size_t line = perLine ? i / perLine : 0;
        if (perLine && i % perLine == 0) along = 0;
        const int lineIndex = static_cast<int>(line);
        if (row) {
            const int y = kHeapMargin + RowTagRoom() + lineIndex * (RowTagRoom() + kHeapBoxHeight + kLineGap);
            rects.push_back({kHeapMargin + kCorridor + along, y, items[i].Width, kHeapBoxHeight});
            along += items[i].Width + kHeapRowSpacing;
        } else {
            const int x = kHeapMargin + ColumnTagRoom() + lineIndex * (ColumnTagRoom() + widest + kColumnGap);
            rects.push_back({x, kHeapMargin + kCorridor + along, items[i].Width, kHeapBoxHeight});
            along += kHeapBoxHeight + kHeapColumnSpacing;
        }
    }
    return rects;
}

HeapRect Extent(const std::vector<HeapRect>& rects) {
    HeapRect extent;
    for (const HeapRect& r : rects) {
        extent.Width = std::max(extent.Width, r.Right());
        extent.Height = std::max(extent.Height, r.Bottom());
    }
    extent.Width += kHeapMargin + kCorridor;
    extent.Height += kHeapMargin + kCorridor;
    return extent;
}

// How many boxes go to a line so that the row or column fits the area at the
// largest scale; all of them when no area is given.
std::size_t BestPerLine(HeapShape shape, const std::vector<Item>& items, const HeapLayoutLimits& limits) {
    const std::size_t n = items.size();
    if (n <= 1 || limits.AreaWidth <= 0 || limits.AreaHeight <= 0) return n;
    std::size_t best = n;
    double bestScale = 0;
    for (std::size_t perLine = n; perLine >= 1; --perLine) {
        const HeapRect extent = Extent(PlaceLines(shape, items, perLine));
        const double scale = std::min({limits.MostScale, static_cast<double>(limits.AreaWidth) / extent.Width,
                                       static_cast<double>(limits.AreaHeight) / extent.Height});
        if (scale > bestScale + 1e-9) {
            bestScale = scale;
            best = perLine;
        }
    }
    return best;
}

void PlaceTree(const HeapSnapshot& snapshot, HeapPicture& picture, std::vector<std::size_t>& boxOf) {
    const int left = kHeapMargin + kHeapTagWidth + kHeapTagArrow;
    for (std::size_t i = 0; i < snapshot.Records.size(); ++i) {
        HeapBox box;
        box.Record = i;
        box.Rect = {left + static_cast<int>(i) * kTreePitch,
                    kHeapMargin + snapshot.Records[i].Level * (kHeapTreeBoxHeight + kHeapLevelSpacing),
                    kHeapTreeBoxWidth, kHeapTreeBoxHeight};
        boxOf[i] = picture.Boxes.size();
        picture.Boxes.push_back(box);
    }
}

bool SameLine(HeapShape shape, const HeapRect& a, const HeapRect& b) {
    return shape == HeapShape::Row ? a.Y == b.Y : a.X == b.X;
}

// Rows run their forward links along the upper third and backward links along
// the lower third, so a doubly linked pair shows two separate arrows; columns
// do the same with the left and right thirds. A link to another line turns
// into the space beside its line and runs along the gap between the lines.
HeapArrow ArrowBetween(HeapShape shape, const HeapRect& from, const HeapRect& to) {
    const int half = kCorridor / 2;
    switch (shape) {
        case HeapShape::Row: {
            const bool forward = to.Y > from.Y || (to.Y == from.Y && to.X > from.X);
            const int y1 = from.Y + (forward ? from.Height / 3 : 2 * from.Height / 3);
            const int y2 = to.Y + (forward ? to.Height / 3 : 2 * to.Height / 3);
            if (SameLine(shape, from, to)) {
                if (forward) return {from.Right(), y1, to.X, y2};
                return {from.X, y1, to.Right(), y2};
            }
            const int x1 = forward ? from.Right() : from.X, x2 = forward ? to.X : to.Right();
            const int out = forward ? x1 + half : x1 - half, in = forward ? x2 - half : x2 + half;
            const int lane = (forward ? from.Bottom() : to.Bottom()) + (forward ? 7 : 14);
            return {x1, y1, x2, y2, {{out, y1}, {out, lane}, {in, lane}, {in, y2}}};
        }
        case HeapShape::Column: {
            const bool forward = to.X > from.X || (to.X == from.X && to.Y > from.Y);
            const int x1 = from.X + (forward ? from.Width / 3 : 2 * from.Width / 3);
            const int x2 = to.X + (forward ? to.Width / 3 : 2 * to.Width / 3);
            if (SameLine(shape, from, to)) {
                if (forward) return {x1, from.Bottom(), x2, to.Y};
                return {x1, from.Y, x2, to.Bottom()};
            }
            const int y1 = forward ? from.Bottom() : from.Y, y2 = forward ? to.Y : to.Bottom();
            const int out = forward ? y1 + half : y1 - half, in = forward ? y2 - half : y2 + half;
            const int lane = (forward ? from.Right() : to.Right()) + (forward ? 8 : 15);
            return {x1, y1, x2, y2, {{x1, out}, {lane, out}, {lane, in}, {x2, in}}};
        }
        case HeapShape::Tree:
            break;
    }
    return {from.CentreX(), from.Bottom(), to.CentreX(), to.Y};
}

HeapTag TagFor(bool above, const HeapRect& box, std::vector<std::string_view> lines, std::vector<bool> local) {
    HeapTag tag;
    const int height = static_cast<int>(lines.size()) * kHeapTagLine;
    if (above) {
        tag.Rect = {box.CentreX() - kHeapGapBoxWidth / 2, box.Y - kHeapTagArrow - height, kHeapGapBoxWidth, height};
        tag.Arrow = {box.CentreX(), box.Y - kHeapTagArrow, box.CentreX(), box.Y};
    } else {
        const int middle = box.CentreY();
        tag.Rect = {box.X - kHeapTagArrow - kHeapTagWidth, middle - height / 2, kHeapTagWidth, height};
        tag.Arrow = {box.X - kHeapTagArrow, middle, box.X, middle};
    }
    tag.Lines = std::move(lines);
    tag.Local = std::move(local);
    return tag;
}

void TagPointers(const HeapSnapshot& snapshot, RecordId id, bool above, const HeapRect& box, HeapPicture& picture) {
    std::vector<std::string_view> names;
    std::vector<bool> local;
    for (const HeapPointer& pointer : snapshot.Pointers)
        if (pointer.Target == id && id != kNilId && id != kDanglingId) {
            names.push_back(pointer.Name);
            local.push_back(pointer.Local);
        }
    if (!names.empty()) picture.Tags.push_back(TagFor(above, box, std::move(names), std::move(local)));
}

// The work cells or open calls, in a column right of the structure whose
// extent is given, top first (a stack's top, a queue's front, the innermost
// call); a column as tall as the structure wraps into the next.
void PlaceWork(const HeapSnapshot& snapshot, const HeapRect& structure, HeapPicture& picture) {
    if (snapshot.Work == frame::WorkMemory::None) return;
    const bool calls = snapshot.Work == frame::WorkMemory::CallStack;
    const std::size_t n = calls ? snapshot.Calls.size() : snapshot.Cells.size();
    const int x0 = structure.Width + kWorkGap + ColumnTagRoom();
    const int y0 = kHeapMargin + kCaptionHeight + 4;
    constexpr int kPitch = kHeapBoxHeight + kHeapColumnSpacing;
    const std::size_t perColumn = static_cast<std::size_t>(std::max(3, (structure.Height - y0) / kPitch));
    picture.Captions.push_back({{x0 - ColumnTagRoom(), y0 - kCaptionHeight - 4, 320, kCaptionHeight},
                                WorkCaption(snapshot)});
    const std::size_t first = picture.Boxes.size();
    for (std::size_t k = 0; k < n; ++k) {
        HeapBox box;
        box.Kind = calls ? BoxKind::Call : BoxKind::Cell;
        // Calls are listed outermost first and drawn innermost on top.
        box.Record = calls ? n - 1 - k : k;
        const int column = static_cast<int>(k / perColumn), place = static_cast<int>(k % perColumn);
        box.Rect = {x0 + column * (ColumnTagRoom() + kHeapCellWidth + kColumnGap), y0 + place * kPitch,
                    kHeapCellWidth, kHeapBoxHeight};
        if (!calls) {
            const HeapRecord& cell = snapshot.Cells[k];
            box.Marked = cell.Marked;
            box.Empty = cell.State == RecordState::Empty;
        }
        picture.Boxes.push_back(box);
    }
    if (calls) return;
    const RecordType* cellType = snapshot.CellType();
    for (std::size_t k = 0; k < n; ++k) {
        const HeapBox& box = picture.Boxes[first + k];
        if (cellType && k + 1 < n && LinkTarget(snapshot.Cells[k], cellType->Cell.Next) == snapshot.Cells[k + 1].Id)
            picture.Arrows.push_back(ArrowBetween(HeapShape::Column, box.Rect, picture.Boxes[first + k + 1].Rect));
        TagPointers(snapshot, snapshot.Cells[k].Id, false, box.Rect, picture);
    }
}

}  // namespace

const HeapBox* HeapPicture::CursorBox() const {
    for (const HeapBox& box : Boxes)
        if (box.Cursor) return &box;
    return nullptr;
}

HeapPicture LayOutHeap(const HeapSnapshot& snapshot, const HeapLayoutLimits& limits) {
    const std::size_t n = snapshot.Records.size();
    std::unordered_map<RecordId, std::size_t> index;
    index.reserve(n);
    for (std::size_t i = 0; i < n; ++i) index.emplace(snapshot.Records[i].Id, i);

    HeapPicture picture;
    picture.Shape = snapshot.Shape;
    std::vector<std::size_t> boxOf(n, kGapBox);
    if (snapshot.Shape == HeapShape::Tree) {
        PlaceTree(snapshot, picture, boxOf);
    } else {
        const std::vector<Item> items = LineItems(KeptRecords(snapshot, index, limits), boxOf);
        const std::vector<HeapRect> rects = PlaceLines(snapshot.Shape, items, BestPerLine(snapshot.Shape, items, limits));
        for (std::size_t i = 0; i < items.size(); ++i) {
            HeapBox box;
            box.Kind = items[i].Record == kGapBox ? BoxKind::Gap : BoxKind::Record;
            box.Record = items[i].Record;
            box.Skipped = items[i].Skipped;
            box.Rect = rects[i];
            picture.Boxes.push_back(box);
        }
    }

    RecordId cursor = kNilId;
    for (const HeapPointer& pointer : snapshot.Pointers)
        if (pointer.Cursor) cursor = pointer.Target;

    const bool tagsAbove = snapshot.Shape == HeapShape::Row;
    for (HeapBox& box : picture.Boxes) {
        if (box.Kind != BoxKind::Record) continue;
        const HeapRecord& record = snapshot.Records[box.Record];
        box.Freed = record.State == RecordState::Freed;
        box.Empty = record.State == RecordState::Empty;
        box.Cursor = cursor != kNilId && record.Id == cursor && !box.Freed;
        box.Marked = record.Marked;
        box.Waiting = record.Waiting;
        box.Number = record.Number;
        if (!box.Freed)
            for (std::size_t l = 0; l < record.LinkCount; ++l) {
                const auto target = index.find(record.Links[l].Target);
                if (record.Links[l].Target == kNilId || target == index.end()) continue;
                const HeapBox& to = picture.Boxes[boxOf[target->second]];
                if (&to == &box) continue;
                HeapArrow arrow = ArrowBetween(snapshot.Shape, box.Rect, to.Rect);
                arrow.ToFreed = snapshot.Records[target->second].State == RecordState::Freed;
                picture.Arrows.push_back(std::move(arrow));
            }
        TagPointers(snapshot, record.Id, tagsAbove, box.Rect, picture);
    }

    HeapRect structure;
    for (const HeapBox& box : picture.Boxes) {
        structure.Width = std::max(structure.Width, box.Rect.Right() + kHeapMargin);
        structure.Height = std::max(structure.Height, box.Rect.Bottom() + kHeapMargin);
    }
    PlaceWork(snapshot, structure, picture);

    picture.Width = structure.Width;
    picture.Height = structure.Height;
    for (const HeapBox& box : picture.Boxes) {
        picture.Width = std::max(picture.Width, box.Rect.Right() + kHeapMargin);
        picture.Height = std::max(picture.Height, box.Rect.Bottom() + kHeapMargin);
    }
    for (const HeapCaption& caption : picture.Captions)
        picture.Width = std::max(picture.Width, caption.Rect.Right() + kHeapMargin);
    return picture;
}

double FitScale(const HeapPicture& picture, int areaWidth, int areaHeight, double most) {
    if (picture.Width <= 0 || picture.Height <= 0 || areaWidth <= 0 || areaHeight <= 0) return most;
    return std::min({most, static_cast<double>(areaWidth) / picture.Width,
                     static_cast<double>(areaHeight) / picture.Height});
}

}  // namespace heapview
