#include "heapview/picture/rows.h"

#include <algorithm>
#include <unordered_map>

#include "heapview/picture/boxes.h"

namespace heapview::layout {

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

std::vector<HeapRect> PlaceLines(Arrangement arranged, const std::vector<Item>& items, std::size_t perLine) {
    std::vector<HeapRect> rects;
    rects.reserve(items.size());
    const int widest = Widest(items);
    int along = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int line = static_cast<int>(perLine ? i / perLine : 0);
        if (perLine && i % perLine == 0) along = 0;
        if (arranged == Arrangement::Row) {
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

namespace {

HeapRect Extent(Arrangement arranged, const std::vector<Item>& items, const std::vector<HeapRect>& rects) {
    HeapRect extent;
    const int widest = Widest(items);
    for (const HeapRect& r : rects) {
        const bool row = arranged == Arrangement::Row;
        extent.Width = std::max(extent.Width, r.Right() + (row ? kCorridor : widest + kOutShift + kLaneRoom));
        extent.Height = std::max(extent.Height, r.Bottom() + (row ? kOutDrop + kHeapBoxHeight + kNoteRoom : kCorridor));
    }
    extent.Width += kHeapMargin;
    extent.Height += kHeapMargin;
    return extent;
}

}  // namespace

std::size_t BestPerLine(Arrangement arranged, const std::vector<Item>& items, const HeapLayoutLimits& limits) {
    const std::size_t n = items.size();
    if (n <= 1 || limits.AreaWidth <= 0 || limits.AreaHeight <= 0) return std::max<std::size_t>(n, 1);
    std::vector<double> scales(n + 1, 0);
    double best = 0;
    for (std::size_t perLine = n; perLine >= 1; --perLine) {
        const HeapRect extent = Extent(arranged, items, PlaceLines(arranged, items, perLine));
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

}  // namespace heapview::layout
