#include "heapview/layout.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace heapview {
namespace {

constexpr int kTagLines = 3;      // room above a row for this many pointer names
constexpr int kTagArrow = 8;      // length of the arrow from a tag to its box
constexpr int kTreePitch = kHeapBoxWidth + kHeapTreeSpacing;
// In order, the record just left of a tree record is never on its level, so a
// tag beside the box has that column to itself as long as it is no wider.
static_assert(kHeapTagWidth + kTagArrow <= kTreePitch);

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

// Boxes of a row or column: each kept record, and one gap box per cut run.
// boxOf maps every record to the box that stands for it.
void PlaceLine(const HeapSnapshot& snapshot, const std::vector<bool>& kept, HeapPicture& picture,
               std::vector<std::size_t>& boxOf) {
    const bool row = snapshot.Shape == HeapShape::Row;
    int along = kHeapMargin;
    const int across = row ? kHeapMargin + kTagLines * kHeapTagLine + kTagArrow
                           : kHeapMargin + kHeapTagWidth + kTagArrow;
    const int spacing = row ? kHeapRowSpacing : kHeapColumnSpacing;
    for (std::size_t i = 0; i < kept.size();) {
        HeapBox box;
        if (kept[i]) {
            box.Record = i;
            boxOf[i++] = picture.Boxes.size();
        } else {
            while (i < kept.size() && !kept[i]) {
                boxOf[i++] = picture.Boxes.size();
                ++box.Skipped;
            }
        }
        const int width = box.Record == kGapBox ? kHeapGapBoxWidth : kHeapBoxWidth;
        box.Rect = row ? HeapRect{along, across, width, kHeapBoxHeight} : HeapRect{across, along, width, kHeapBoxHeight};
        along += (row ? width : kHeapBoxHeight) + spacing;
        picture.Boxes.push_back(box);
    }
}

void PlaceTree(const HeapSnapshot& snapshot, HeapPicture& picture, std::vector<std::size_t>& boxOf) {
    const int left = kHeapMargin + kHeapTagWidth + kTagArrow;
    for (std::size_t i = 0; i < snapshot.Records.size(); ++i) {
        HeapBox box;
        box.Record = i;
        box.Rect = {left + static_cast<int>(i) * kTreePitch,
                    kHeapMargin + snapshot.Records[i].Level * (kHeapBoxHeight + kHeapLevelSpacing), kHeapBoxWidth,
                    kHeapBoxHeight};
        boxOf[i] = picture.Boxes.size();
        picture.Boxes.push_back(box);
    }
}

// Rows run their forward links along the upper third and backward links along
// the lower third, so a doubly linked pair shows two separate arrows; columns
// do the same with the left and right thirds.
HeapArrow ArrowBetween(HeapShape shape, const HeapRect& from, const HeapRect& to) {
    switch (shape) {
        case HeapShape::Row:
            if (to.X > from.X)
                return {from.Right(), from.Y + from.Height / 3, to.X, to.Y + to.Height / 3};
            return {from.X, from.Y + 2 * from.Height / 3, to.Right(), to.Y + 2 * to.Height / 3};
        case HeapShape::Column:
            if (to.Y > from.Y) return {from.X + from.Width / 3, from.Bottom(), from.X + from.Width / 3, to.Y};
            return {from.X + 2 * from.Width / 3, from.Y, from.X + 2 * from.Width / 3, to.Bottom()};
        case HeapShape::Tree:
            break;
    }
    return {from.CentreX(), from.Bottom(), to.CentreX(), to.Y};
}

HeapTag TagFor(HeapShape shape, const HeapRect& box, std::vector<std::string_view> lines) {
    HeapTag tag;
    const int height = static_cast<int>(lines.size()) * kHeapTagLine;
    if (shape == HeapShape::Row) {
        tag.Rect = {box.X, box.Y - kTagArrow - height, box.Width, height};
        tag.Arrow = {box.CentreX(), box.Y - kTagArrow, box.CentreX(), box.Y};
    } else {
        const int middle = box.Y + box.Height / 2;
        tag.Rect = {box.X - kTagArrow - kHeapTagWidth, middle - height / 2, kHeapTagWidth, height};
        tag.Arrow = {box.X - kTagArrow, middle, box.X, middle};
    }
    tag.Lines = std::move(lines);
    return tag;
}

}  // namespace

const HeapBox* HeapPicture::CursorBox() const {
    for (const HeapBox& box : Boxes)
        if (box.Cursor) return &box;
    return nullptr;
}

std::string GapText(std::size_t skipped) { return "vynecháno " + std::to_string(skipped); }

HeapPicture LayOutHeap(const HeapSnapshot& snapshot, const std::vector<int>& numbers,
                       const HeapLayoutLimits& limits) {
    const std::size_t n = snapshot.Records.size();
    std::unordered_map<RecordId, std::size_t> index;
    index.reserve(n);
    for (std::size_t i = 0; i < n; ++i) index.emplace(snapshot.Records[i].Id, i);

    HeapPicture picture;
    std::vector<std::size_t> boxOf(n, kGapBox);
    if (snapshot.Shape == HeapShape::Tree)
        PlaceTree(snapshot, picture, boxOf);
    else
        PlaceLine(snapshot, KeptRecords(snapshot, index, limits), picture, boxOf);

    RecordId cursor = kNilId;
    for (const HeapPointer& pointer : snapshot.Pointers)
        if (pointer.Cursor) cursor = pointer.Target;

    for (HeapBox& box : picture.Boxes) {
        if (box.Record == kGapBox) continue;
        const HeapRecord& record = snapshot.Records[box.Record];
        box.Cursor = cursor != kNilId && record.Id == cursor;
        if (box.Record < numbers.size()) box.Number = numbers[box.Record];
        for (std::size_t l = 0; l < record.LinkCount; ++l) {
            const auto target = index.find(record.Links[l].Target);
            if (record.Links[l].Target == kNilId || target == index.end()) continue;
            const std::size_t to = boxOf[target->second];
            if (&picture.Boxes[to] == &box) continue;
            picture.Arrows.push_back(ArrowBetween(snapshot.Shape, box.Rect, picture.Boxes[to].Rect));
        }
        std::vector<std::string_view> names;
        for (const HeapPointer& pointer : snapshot.Pointers)
            if (pointer.Target == record.Id) names.push_back(pointer.Name);
        if (!names.empty()) picture.Tags.push_back(TagFor(snapshot.Shape, box.Rect, std::move(names)));
    }

    for (const HeapBox& box : picture.Boxes) {
        picture.Width = std::max(picture.Width, box.Rect.Right() + kHeapMargin);
        picture.Height = std::max(picture.Height, box.Rect.Bottom() + kHeapMargin);
    }
    return picture;
}

}  // namespace heapview
