// The stage of laying out a picture that places an operation's work memory,
// in the shape the operation declares for it (frame::WorkShape): a column
// right of the structure, its head on top and its bottom where it stays from
// step to step, as a pile stands; or a row under the structure, its head on
// the left, with room before the head for what leaves it. Either keeps room
// for the most the scene ever holds, so that no step outgrows the picture.
// A work record freed while a pointer still holds it stands as a ghost where
// it left the line, just before the record its link still leads to: in the
// room before a row's head, beside a column, whose records above the head
// come and go.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "heapview/model/record_texts.h"
#include "heapview/model/step_texts.h"
#include "heapview/picture/arrows.h"
#include "heapview/picture/boxes.h"
#include "heapview/picture/layout_stages.h"
#include "heapview/picture/text_measure.h"
#include "heapview/picture/trees.h"

namespace heapview::layout {
namespace {

constexpr int kItemWidth = kHeapWorkTextWidth + kHeapLinkWidth;

// The place in the line of the item a record's first link along leads to, or
// none.
std::optional<int> PlaceOfNext(const HeapSnapshot& snapshot, const HeapRecord& record) {
    const RecordType* type = snapshot.WorkType();
    if (!type) return std::nullopt;
    const RecordId next = LinkTarget(record, type->FirstOf(LinkRole::Along));
    for (std::size_t k = 0; k < snapshot.WorkItems.size(); ++k)
        if (next != kNilId && snapshot.WorkItems[k].Record.Id == next) return static_cast<int>(k);
    return std::nullopt;
}

}  // namespace

void Layout::PlaceWork() {
    firstWork_ = picture_.Boxes.size();
    if (!snapshot_.Work) return;
    workInRow_ = snapshot_.Work->Shape == frame::WorkShape::Row;
    const int count = static_cast<int>(snapshot_.WorkItems.size());
    const int room = std::max({count, scene_.MostWork, 1});
    AddWorkBoxes(workInRow_ ? WorkRow(room) : WorkColumn(room, count));
}

// Under everything else, its heading over it and room for tags between.
Layout::WorkPlace Layout::WorkRow(int room) {
    int bottom = 0;
    for (const HeapBox& box : picture_.Boxes) bottom = std::max(bottom, box.Rect.Bottom());
    for (const HeapCaption& caption : picture_.Captions) bottom = std::max(bottom, caption.Rect.Bottom());
    const int top = bottom + kNoteRoom + kHeapMargin;
    const std::string heading = WorkCaption(snapshot_);
    picture_.Captions.push_back({{kHeapMargin, top, TextWidth(heading, kHeapCaptionFont, true), kHeapCaptionLine}, heading});
    const int y = top + kHeapCaptionLine + kRowTagRoom;
    const int pitch = kItemWidth + kWorkSpacing;
    // The place before the head is where a record taken from it goes; a
    // ghost anywhere else steps out of the row, under it.
    const int x0 = kHeapMargin + kSideTagRoom / 2 + pitch;
    workRoomRight_ = x0 + room * pitch;
    workRoomBottom_ = y + kHeapTreeBoxHeight + kNoteRoom;
    return [=](int k, bool ghost) {
        return HeapRect{x0 + k * pitch, ghost && k >= 0 ? y + kHeapTreeBoxHeight + kOutDrop : y, kItemWidth,
                        kHeapTreeBoxHeight};
    };
}

// Right of everything else, under its heading, filled from the bottom up:
// the records under the head stay where they are.
Layout::WorkPlace Layout::WorkColumn(int room, int count) {
    const bool calls = snapshot_.Work->Order == frame::WorkOrder::OpenCalls;
    const int x0 = std::max(structureRight_, apartRight_) + kWorkGap + kSideTagRoom;
    int lines = 0;
    const std::string heading = Wrapped(WorkCaption(snapshot_), kSideTagRoom + kItemWidth, kHeapCaptionFont, true, lines);
    picture_.Captions.push_back(
        {{x0 - kSideTagRoom, kHeapMargin, kSideTagRoom + kItemWidth, lines * kHeapCaptionLine}, heading});
    const int top = kHeapMargin + lines * kHeapCaptionLine + kHeapTagLine;
    const int pitch = kHeapTreeBoxHeight + (calls ? kCallSpacing : kWorkSpacing);
    workRoomRight_ = x0 + (calls ? kItemWidth : 2 * kItemWidth + kOutShift);
    workRoomBottom_ = top + room * pitch;
    return [=](int k, bool ghost) {
        return HeapRect{ghost ? x0 + kItemWidth + kOutShift : x0, top + (room - count + k) * pitch, kItemWidth,
                        kHeapTreeBoxHeight};
    };
}

void Layout::AddWorkBoxes(const WorkPlace& place) {
    const int count = static_cast<int>(snapshot_.WorkItems.size());
    for (int k = 0; k < count; ++k) {
        HeapBox box;
        const WorkItem& item = snapshot_.WorkItems[static_cast<std::size_t>(k)];
        box.Kind = item.IsRecord ? BoxKind::Work : BoxKind::Call;
        box.Index = static_cast<std::size_t>(k);
        box.Rect = place(k, false);
        if (item.IsRecord) {
            box.Id = item.Record.Id;
            box.Marked = item.Record.Marked;
            box.Empty = item.Record.State == RecordState::Empty;
            FillFields(snapshot_, index_, item.Record, true, box);
        } else {
            // A call is labelled as the code calls it, with its node.
            box.Id = item.Holds;
            box.Label = std::string(snapshot_.Work->CallLabel);
            const std::optional<std::size_t> node = Find(index_, item.Holds);
            box.Text = RecordText(node ? &snapshot_.Records[*node] : nullptr, item.Holds);
        }
        picture_.Boxes.push_back(std::move(box));
    }
    for (std::size_t g = 0; g < snapshot_.WorkGhosts.size(); ++g) {
        const HeapRecord& record = snapshot_.WorkGhosts[g];
        const std::optional<int> next = PlaceOfNext(snapshot_, record);
        HeapBox box;
        box.Kind = BoxKind::Work;
        box.Index = g;
        box.Id = record.Id;
        box.Freed = true;
        box.Marked = record.Marked;
        box.FreedStep = record.FreedStep;
        // With no record after it, it was the last: the place a row is left
        // from, or the bottom of a column.
        box.Rect = place(next ? *next - 1 : workInRow_ ? -1 : count - 1, true);
        FillFields(snapshot_, index_, record, true, box);
        picture_.Boxes.push_back(std::move(box));
    }
}

// Work records link on to the next: down a column, along a row; a ghost's
// link, as its memory still holds it, faintly.
void Layout::LinkWork(const ArrowMaker& maker) {
    std::unordered_map<RecordId, std::size_t> workBox;
    for (std::size_t b = firstWork_; b < picture_.Boxes.size(); ++b)
        if (picture_.Boxes[b].Kind == BoxKind::Work && !picture_.Boxes[b].Freed) workBox.emplace(picture_.Boxes[b].Id, b);
    for (std::size_t b = firstWork_; b < picture_.Boxes.size(); ++b) {
        const HeapBox& box = picture_.Boxes[b];
        if (box.Empty || box.Kind != BoxKind::Work) continue;
        const HeapRecord& cell = box.Freed ? snapshot_.WorkGhosts[box.Index] : snapshot_.WorkItems[box.Index].Record;
        for (std::size_t f = 0; f < box.Fields.size(); ++f) {
            HeapField& field = picture_.Boxes[b].Fields[f];
            if (field.Shows != FieldShows::Arrow) continue;
            const RecordId target = cell.Links[field.Link].Target;
            const auto to = workBox.find(target);
            const int sx = field.Rect.CentreX();
            if (to == workBox.end()) {
                if (box.Freed) continue;
                field.Shows = FieldShows::Dangling;
                picture_.Arrows.push_back(maker.Stub(box.Rect, sx, false, 0, true));
                continue;
            }
            const HeapRect& t = picture_.Boxes[to->second].Rect;
            HeapArrow arrow;
            if (box.Freed && !workInRow_)
                arrow = {sx, box.Rect.Bottom(), t.Right(), t.CentreY(), {{sx, t.CentreY()}}};
            else if (box.Freed && box.Rect.Y != t.Y)
                arrow = {sx, box.Rect.Y, t.CentreX(), t.Bottom(),
                         {{sx, t.Bottom() + kOutDrop / 2}, {t.CentreX(), t.Bottom() + kOutDrop / 2}}};
            else if (workInRow_)
                arrow = {sx, box.Rect.CentreY(), t.X, t.CentreY()};
            else if (t.Y > box.Rect.Y)
                arrow = {sx, box.Rect.CentreY(), sx, t.Y};
            else
                arrow = {sx, box.Rect.CentreY(), t.Right(), t.CentreY(),
                         {{box.Rect.Right() + 12, box.Rect.CentreY()}, {box.Rect.Right() + 12, t.CentreY()}}};
            if (box.Freed) arrow.Look = ArrowLook::OfGhost;
            picture_.Arrows.push_back(std::move(arrow));
        }
    }
}

}  // namespace heapview::layout
