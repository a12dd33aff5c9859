// What a label must not cover, in the buckets of a grid, so that a picture of
// thousands of records is asked about a few of them at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <unordered_map>
#include <vector>

#include "heapview/picture/arrows.h"
#include "heapview/picture/picture.h"

namespace heapview::layout {

// What is known before any label is placed (boxes, arrows, headings) is
// bucketed at once in one flat table, filled in two passes; the labels placed
// after it are chained to the table's buckets.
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
            fx0_ = std::min(fx0_, BucketOf(r.X - reach));
            fy0_ = std::min(fy0_, BucketOf(r.Y - reach));
            fx1 = std::max(fx1, BucketOf(r.Right() + reach));
            fy1 = std::max(fy1, BucketOf(r.Bottom() + reach));
        }
        fcolumns_ = fx1 - fx0_ + 1;
        frows_ = fy1 - fy0_ + 1;
        // Each rectangle's reach counted at its corners, then summed across
        // the grid: a picture of thousands of ghosts has thousands of them.
        const std::size_t columns = static_cast<std::size_t>(fcolumns_) + 1;
        std::vector<int> corners(columns * (static_cast<std::size_t>(frows_) + 1), 0);
        for (const HeapRect& r : near) {
            const std::size_t x0 = static_cast<std::size_t>(BucketOf(r.X - reach) - fx0_);
            const std::size_t x1 = static_cast<std::size_t>(BucketOf(r.Right() + reach) - fx0_) + 1;
            const std::size_t y0 = static_cast<std::size_t>(BucketOf(r.Y - reach) - fy0_);
            const std::size_t y1 = static_cast<std::size_t>(BucketOf(r.Bottom() + reach) - fy0_) + 1;
            ++corners[y0 * columns + x0];
            --corners[y0 * columns + x1];
            --corners[y1 * columns + x0];
            ++corners[y1 * columns + x1];
        }
        for (std::size_t y = 0; y <= static_cast<std::size_t>(frows_); ++y)
            for (std::size_t x = 0; x < columns; ++x) {
                int& c = corners[y * columns + x];
                if (x > 0) c += corners[y * columns + x - 1];
                if (y > 0) c += corners[(y - 1) * columns + x];
                if (x > 0 && y > 0) c -= corners[(y - 1) * columns + x - 1];
            }
        focus_.assign(static_cast<std::size_t>(fcolumns_) * static_cast<std::size_t>(frows_), 0);
        for (std::size_t y = 0; y < static_cast<std::size_t>(frows_); ++y)
            for (std::size_t x = 0; x < static_cast<std::size_t>(fcolumns_); ++x)
                focus_[y * static_cast<std::size_t>(fcolumns_) + x] = corners[y * columns + x] > 0;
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
            cx0_ = std::min(cx0_, BucketOf(item.Bounds.X));
            cy0_ = std::min(cy0_, BucketOf(item.Bounds.Y));
            cx1 = std::max(cx1, BucketOf(item.Bounds.Right()));
            cy1 = std::max(cy1, BucketOf(item.Bounds.Bottom()));
        }
        columns_ = cx1 - cx0_ + 1;
        rows_ = cy1 - cy0_ + 1;
        starts_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_) + 1, 0);
        const auto buckets = [&](const Item& item, auto visit) {
            for (int cy = BucketOf(item.Bounds.Y); cy <= BucketOf(item.Bounds.Bottom()); ++cy)
                for (int cx = BucketOf(item.Bounds.X); cx <= BucketOf(item.Bounds.Right()); ++cx)
                    visit(static_cast<std::size_t>(cy - cy0_) * static_cast<std::size_t>(columns_) +
                          static_cast<std::size_t>(cx - cx0_));
        };
        for (const Item& item : items_) buckets(item, [&](std::size_t bucket) { ++starts_[bucket + 1]; });
        for (std::size_t c = 1; c < starts_.size(); ++c) starts_[c] += starts_[c - 1];
        ids_.resize(starts_.back());
        std::vector<std::size_t> filled(starts_.begin(), starts_.end() - 1);
        for (std::size_t id = 0; id < items_.size(); ++id) buckets(items_[id], [&](std::size_t bucket) { ids_[filled[bucket]++] = id; });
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
    static constexpr int kBucket = 96;

    static std::int64_t Key(int cx, int cy) {
        return (static_cast<std::int64_t>(cx) << 32) ^ static_cast<std::uint32_t>(cy);
    }
    static int BucketOf(int v) { return v >= 0 ? v / kBucket : -((-v + kBucket - 1) / kBucket); }

    bool InFocus(const HeapRect& bounds) const {
        if (!focused_) return true;
        // Most of a large picture lies wholly beside the focus's buckets.
        if (bounds.Right() < fx0_ * kBucket || bounds.X >= (fx0_ + fcolumns_) * kBucket ||
            bounds.Bottom() < fy0_ * kBucket || bounds.Y >= (fy0_ + frows_) * kBucket)
            return false;
        const int cx0 = std::max(BucketOf(bounds.X), fx0_), cx1 = std::min(BucketOf(bounds.Right()), fx0_ + fcolumns_ - 1);
        const int cy0 = std::max(BucketOf(bounds.Y), fy0_), cy1 = std::min(BucketOf(bounds.Bottom()), fy0_ + frows_ - 1);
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
        for (int cx = BucketOf(item.Bounds.X); cx <= BucketOf(item.Bounds.Right()); ++cx)
            for (int cy = BucketOf(item.Bounds.Y); cy <= BucketOf(item.Bounds.Bottom()); ++cy) {
                if (cx < cx0_ || cx - cx0_ >= columns_ || cy < cy0_ || cy - cy0_ >= rows_) {
                    laterBeside_[Key(cx, cy)].push_back(id);
                    continue;
                }
                if (laterHead_.empty())
                    laterHead_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), kEnd);
                std::uint32_t& head = laterHead_[TableBucket(cx, cy)];
                laterChain_.push_back({id, head});
                head = static_cast<std::uint32_t>(laterChain_.size() - 1);
            }
        return id;
    }

    std::size_t TableBucket(int cx, int cy) const {
        return static_cast<std::size_t>(cy - cy0_) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(cx - cx0_);
    }

    template <class Test>
    bool Any(const HeapRect& rect, std::size_t except, Test test) const {
        for (int cy = BucketOf(rect.Y); cy <= BucketOf(rect.Bottom()); ++cy)
            for (int cx = BucketOf(rect.X); cx <= BucketOf(rect.Right()); ++cx) {
                if (cx >= cx0_ && cx - cx0_ < columns_ && cy >= cy0_ && cy - cy0_ < rows_) {
                    const std::size_t bucket = TableBucket(cx, cy);
                    for (std::size_t k = starts_[bucket]; k < starts_[bucket + 1]; ++k)
                        if (ids_[k] != except && test(items_[ids_[k]])) return true;
                    if (laterHead_.empty()) continue;
                    for (std::uint32_t at = laterHead_[bucket]; at != kEnd; at = laterChain_[at].Older)
                        if (laterChain_[at].Id != except && test(items_[laterChain_[at].Id])) return true;
                    continue;
                }
                if (laterBeside_.empty()) continue;
                const auto bucket = laterBeside_.find(Key(cx, cy));
                if (bucket == laterBeside_.end()) continue;
                for (const std::size_t id : bucket->second)
                    if (id != except && test(items_[id])) return true;
            }
        return false;
    }

    std::vector<Item> items_;
    bool focused_ = false;
    int fx0_ = 0, fy0_ = 0, fcolumns_ = 0, frows_ = 0;
    std::vector<char> focus_;      // per bucket of the focus: whether to keep what is there
    std::size_t settled_ = kNone;  // items bucketed in the table; kNone before Settle
    int cx0_ = 0, cy0_ = 0, columns_ = 0, rows_ = 0;
    std::vector<std::size_t> starts_;  // per bucket, where its ids start in ids_
    std::vector<std::size_t> ids_;
    // What is added after Settle: in the table's buckets a chain for each,
    // newest first; beside the table, a few buckets of their own.
    static constexpr std::uint32_t kEnd = ~std::uint32_t{0};
    struct Later {
        std::size_t Id;
        std::uint32_t Older;  // the one added before it to the bucket, or kEnd
    };
    std::vector<std::uint32_t> laterHead_;  // per bucket of the table: its newest in laterChain_, or kEnd
    std::vector<Later> laterChain_;
    std::unordered_map<std::int64_t, std::vector<std::size_t>> laterBeside_;
};

}  // namespace heapview::layout
