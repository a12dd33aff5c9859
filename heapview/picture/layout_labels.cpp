// The stages of laying out a picture that place its labels: where nothing
// else is, the notes under the ghosts, then the pointers' tags, trying the
// sides a reader looks at first, then farther out.
#include <algorithm>
#include <optional>
#include <string>

#include "heapview/picture/layout_stages.h"
#include "heapview/picture/text_measure.h"

namespace heapview::layout {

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
    const int freedWidth = TextWidth("uvolněn", kHeapNoteFont);
    for (const HeapBox& box : picture_.Boxes) {
        if ((box.Kind != BoxKind::Record && box.Kind != BoxKind::Work) || !box.Freed || box.FreedStep <= 0) continue;
        const std::string step = "v kroku " + std::to_string(box.FreedStep);
        const int width = std::max(freedWidth, TextWidth(step, kHeapNoteFont));
        const int height = 2 * kHeapNoteLine;
        HeapRect chosen = SpotAt(Side::South, box.Rect, width, height, 3);
        const auto fits = [&](const HeapRect& r) {
            --noteSearch;
            return r.X >= 0 && r.Y >= 0 && !solid_.Hits(r);
        };
        bool found = false;
        for (const Side side : {Side::South, Side::East, Side::West, Side::SouthEast, Side::SouthWest, Side::North}) {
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
                request.Dangling = !IsAlive(snapshot_.Records[*record]);
            } else {
                for (std::size_t b = firstWork_; b < picture_.Boxes.size(); ++b)
                    if (picture_.Boxes[b].Kind == BoxKind::Work && picture_.Boxes[b].Id == pointer.Target)
                        request.Box = b;
                request.Dangling = request.Box == kGapBox || picture_.Boxes[request.Box].Freed;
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
        const bool work = box.Kind == BoxKind::Work || box.Kind == BoxKind::Call;
        const std::vector<Side> sides = SidesFor(work && workInRow_ ? Arrangement::Row : snapshot_.Arranged, box);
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

}  // namespace heapview::layout
