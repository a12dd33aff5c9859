/*
 * Turns a heap snapshot into a picture in pixels: record rectangles first, then boxes, arrows,
 * labels and the overall size. The stages run once, in a fixed order, and hand results on through
 * the Layout object's members, mostly vectors indexed by record or by box. Records map to line
 * items and items to boxes, so several records left out can share one gap box, and kGapBox in
 * those maps means there is none. SceneOf works out from a replay what its steps have in common,
 * and LayOutHeap runs a fresh Layout for one snapshot.
 */
#include "heapview/picture/layout.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "heapview/model/record_texts.h"
#include "heapview/model/step_texts.h"
#include "heapview/picture/arrows.h"
#include "heapview/picture/boxes.h"
#include "heapview/picture/layout_stages.h"
#include "heapview/picture/text_measure.h"
#include "heapview/picture/trees.h"

namespace heapview {
namespace layout {

// Snapshot, limits and scene are kept by reference, so they must outlive this object. The
// placement is worked out in the body because it needs index_ already built.
Layout::Layout(const HeapSnapshot& snapshot, const HeapLayoutLimits& limits, const HeapScene& scene)
    : snapshot_(snapshot), limits_(limits), scene_(scene), n_(snapshot.Records.size()), index_(snapshot.Records) {
    places_ = Places(snapshot_, index_, scene_);
    picture_.Arranged = snapshot_.Arranged;
    boxOf_.assign(n_, kGapBox);
    rects_.resize(n_);
    itemOf_.assign(n_, kGapBox);
}

// Good for one call only, since picture_ is moved out at the end. The order matters: links need
// the work boxes to exist, obstacles need the finished arrows, and notes go before tags so that
// tags avoid them.
HeapPicture Layout::Run() {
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

void Layout::PlaceStructure() {
    // Records in place or out of it, where their slots are: in a row or
    // column, the records not apart in the snapshot's order.
    if (snapshot_.Arranged == Arrangement::Tree) {
        // A tree has no line items: items_ stays empty, itemOf_ stays kGapBox throughout and
        // widest_ stays 0, which later stages rely on to tell it from a row or column.
        PlaceTree(snapshot_, places_, rects_);
    } else {
        std::vector<std::size_t> slots;
        for (std::size_t i = 0; i < n_; ++i)
            if (places_[i] != BoxPlace::Apart) slots.push_back(i);
        items_ = LineItems(snapshot_, slots, KeptSlots(snapshot_, slots, limits_), itemOf_);
        // A structure declared as one line wins over the scene's wrapping, and that wins over the
        // best fit. The choice is stored in the picture, where Link reads it again to route
        // arrows.
        picture_.PerLine = snapshot_.OneLine  ? 0
                           : scene_.PerLine ? scene_.PerLine
                                            : BestPerLine(snapshot_.Arranged, items_, limits_);
        const std::vector<HeapRect> placed = PlaceLines(snapshot_.Arranged, items_, picture_.PerLine);
        widest_ = Widest(items_);
        itemFilled_.assign(items_.size(), 0);
        // A gap counts as filled, but the slot of a record out of place does not: that record is
        // drawn beside it, and arrows are routed knowing the slot is empty.
        for (std::size_t k = 0; k < items_.size(); ++k)
            itemFilled_[k] = items_[k].Skipped > 0 || places_[items_[k].Record] == BoxPlace::InPlace;
        for (std::size_t i = 0; i < n_; ++i) {
            if (itemOf_[i] == kGapBox) continue;
            HeapRect rect = placed[itemOf_[i]];
            // Only a record with its own box steps out of line; one inside a gap keeps the gap's
            // rectangle. The column shift uses the widest item, so the record clears every box in
            // its column.
            if (items_[itemOf_[i]].Skipped == 0 && places_[i] == BoxPlace::Out) {
                if (snapshot_.Arranged == Arrangement::Row)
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
    if (snapshot_.Arranged == Arrangement::Row) structureRight_ += kCorridor;
    // Room for a record out of place is kept even when there is none, so what stands to the right
    // does not shift when one steps out.
    if (snapshot_.Arranged == Arrangement::Column) structureRight_ += widest_ + kOutShift + kLaneRoom;
}

void Layout::PlaceApart() {
    // Records apart: right of the structure, one under another, their heading
    // under them, where their links into the structure do not cross it.
    apartRight_ = structureRight_;
    {
        const int x = structureRight_ + kApartGap;
        // In a tree, between the top two levels: on none of them.
        int y = snapshot_.Arranged == Arrangement::Row      ? RowLineTop(0) + kHeapBoxHeight + kOutDrop
                : snapshot_.Arranged == Arrangement::Column ? kHeapMargin + kCorridor
                                                      : TreeLevelY(0) + (kHeapTreeBoxHeight + kHeapLevelSpacing) / 2;
        // Stays -1 while no record is apart, and then no heading is added.
        int bottom = -1;
        for (std::size_t i = 0; i < n_; ++i) {
            if (places_[i] != BoxPlace::Apart) continue;
            const Widths& widths = snapshot_.Arranged == Arrangement::Tree ? kTreeWidths : kRowWidths;
            rects_[i] = {x, y, BoxWidth(snapshot_.Records[i], widths), widths.Height};
            y += widths.Height + kApartSpacing;
            apartRight_ = std::max(apartRight_, rects_[i].Right());
            bottom = rects_[i].Bottom();
        }
        if (bottom >= 0) {
            const std::string heading = "mimo strukturu";
            picture_.Captions.push_back(
                {{x, bottom + 6, TextWidth(heading, kHeapCaptionFont, true), kHeapCaptionLine}, heading});
            // The heading may be wider than the boxes above it, and a work column has to clear
            // both.
            apartRight_ = std::max(apartRight_, picture_.Captions.back().Rect.Right());
        }
    }
}

void Layout::MakeBoxes() {
    // The boxes, in the snapshot's order; a gap box once for its run.
    RecordId cursor = kNilId;
    // If several pointers are marked as cursor, the last one in the snapshot wins.
    for (const HeapPointer& pointer : snapshot_.Pointers)
        if (pointer.Cursor) cursor = pointer.Target;
    picture_.Boxes.reserve(n_ + snapshot_.WorkItems.size() + snapshot_.WorkGhosts.size());
    boxItem_.reserve(n_);
    for (std::size_t i = 0; i < n_; ++i) {
        const bool inGap = itemOf_[i] != kGapBox && items_[itemOf_[i]].Skipped > 0;
        if (inGap) {
            // Only the record the item names makes the gap box; the others of the run copy its box
            // number. That record must therefore come first in the run, or they would copy
            // kGapBox.
            if (items_[itemOf_[i]].Record != i) {
                boxOf_[i] = boxOf_[items_[itemOf_[i]].Record];
                continue;
            }
            HeapBox gap;
            gap.Kind = BoxKind::Gap;
            gap.Skipped = items_[itemOf_[i]].Skipped;
            gap.Text = GapText(gap.Skipped);
            gap.Rect = rects_[i];
            // Only the box gets the gap width; rects_ keeps the rectangle of the line item.
            gap.Rect.Width = kHeapGapBoxWidth;
            boxOf_[i] = picture_.Boxes.size();
            boxItem_.push_back(itemOf_[i]);
            picture_.Boxes.push_back(std::move(gap));
            continue;
        }
        const HeapRecord& record = snapshot_.Records[i];
        HeapBox box;
        box.Index = i;
        box.Rect = rects_[i];
        box.Place = places_[i];
        box.Freed = !IsAlive(record);
        box.Id = record.Id;
        box.Empty = record.State == RecordState::Empty;
        // A nil cursor marks nothing, and neither does a cursor left on a freed record.
        box.Cursor = cursor != kNilId && record.Id == cursor && !box.Freed;
        box.Marked = record.Marked;
        box.Waiting = record.Waiting;
        box.Number = record.Number;
        box.FreedStep = record.FreedStep;
        FillFields(snapshot_, index_, record, false, box);
        boxOf_[i] = picture_.Boxes.size();
        // Pushed together with the box, here and for gaps, so that boxItem_ and picture_.Boxes
        // share indices up to structureBoxes_.
        boxItem_.push_back(itemOf_[i]);
        picture_.Boxes.push_back(std::move(box));
    }
    structureBoxes_ = picture_.Boxes.size();
}

void Layout::Link() {
    // Links: each from the middle of its field.
    ArrowMaker maker(snapshot_, widest_, picture_.PerLine);
    const LinkWays ways(snapshot_);
    // Tree boxes have no item and get slot 0, as do the work boxes, whose links are drawn
    // separately.
    std::vector<std::size_t> slotOfBox(picture_.Boxes.size(), 0);
    for (std::size_t b = 0; b < structureBoxes_; ++b) slotOfBox[b] = boxItem_[b] == kGapBox ? 0 : boxItem_[b];
    const auto addLink = [&](std::size_t fromBox, const HeapRecord& record, std::size_t link, const HeapField& field) {
        const HeapBox& from = picture_.Boxes[fromBox];
        const int sx = field.Rect.CentreX();
        const HeapLink& l = record.Links[link];
        const LinkWay role = ways.Of(l.Name);
        const std::optional<std::size_t> target = Find(index_, l.Target);
        // The target is no record of the structure. A live record's non-nil link becomes a short
        // stub; a nil link, or one held by a freed record, draws nothing.
        if (!target) {
            if (l.Target != kNilId && IsAlive(record))
                picture_.Arrows.push_back(maker.Stub(from.Rect, sx, role.Backward, role.Forward, false));
            return;
        }
        const std::size_t toBox = boxOf_[*target];
        // A link that begins and ends at the same box, such as a record's link to itself, gets no
        // arrow.
        if (toBox == kGapBox || toBox == fromBox) return;
        const HeapBox& to = picture_.Boxes[toBox];
        HeapArrow arrow = maker.Link(from, field, role.Backward, to, slotOfBox[fromBox], slotOfBox[toBox], itemFilled_);
        // The source is checked first: a link from one freed record to another looks like a
        // ghost's, not like a dangling one.
        if (!IsAlive(record))
            arrow.Look = ArrowLook::OfGhost;
        else if (!IsAlive(snapshot_.Records[*target]))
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
                for (std::size_t l = 0; l < record.Links.size(); ++l) {
                    const std::optional<std::size_t> target = Find(index_, record.Links[l].Target);
                    // Links inside the run are hidden with it, and a link whose target is not
                    // found gets no stub here.
                    if (!target || itemOf_[*target] == boxItem_[b]) continue;
                    const bool backward = ways.Of(record.Links[l].Name).Backward;
                    HeapField edge;
                    // A made-up field two pixels wide stands in for the missing one, on the side
                    // the link leaves by: for a gap box from 100 to 140, a forward link starts in
                    // the strip at 138, a backward one in the strip at 100.
                    edge.Rect = {backward ? box.Rect.X : box.Rect.Right() - 2, box.Rect.Y, 2, box.Rect.Height};
                    addLink(b, record, l, edge);
                }
            }
            continue;
        }
        if (box.Empty) continue;
        const HeapRecord& record = snapshot_.Records[box.Index];
        for (std::size_t f = 0; f < box.Fields.size(); ++f) {
            const HeapField& field = box.Fields[f];
            // Both kinds go through addLink, which sets the arrow's look from the state of the two
            // records.
            if (field.Shows == FieldShows::Arrow || field.Shows == FieldShows::Dangling)
                addLink(b, record, field.Link, field);
        }
    }
    LinkWork(maker);
}

void Layout::Finish() {
    // Extent so far; pointers at nothing drawn go in a strip under it all.
    int width = 0, height = 0;
    // The margin is already added here, so width and height are outer sizes and stay 0 if nothing
    // is drawn.
    const auto cover = [&](const HeapRect& r) {
        width = std::max(width, r.Right() + kHeapMargin);
        height = std::max(height, r.Bottom() + kHeapMargin);
    };
    for (const HeapBox& box : picture_.Boxes) cover(box.Rect);
    for (const HeapTag& tag : picture_.Tags) cover(tag.Rect);
    for (const HeapCaption& caption : picture_.Captions) cover(caption.Rect);
    for (const HeapCaption& note : picture_.Notes) cover(note.Rect);
    for (const HeapArrow& arrow : picture_.Arrows) {
        // Arrows may run left or up, so the corner is the smaller of the ends and the size is the
        // absolute difference.
        cover({std::min(arrow.X1, arrow.X2), std::min(arrow.Y1, arrow.Y2), std::abs(arrow.X2 - arrow.X1),
               std::abs(arrow.Y2 - arrow.Y1)});
        for (const HeapPoint& via : arrow.Via) cover({via.X, via.Y, 0, 0});
    }
    // A row keeps height for a dropped box and its note under the first line even when nothing has
    // dropped, so the height holds when a record leaves the row.
    if (snapshot_.Arranged == Arrangement::Row && n_ > 0) height = std::max(height, RowLineTop(0) + kHeapBoxHeight + kOutDrop + kHeapBoxHeight + kNoteRoom + kHeapMargin);
    int x = kHeapMargin;
    const int y = std::max(height, kHeapMargin);
    // Tags run left to right on one fixed y. With a tag ending at 100, its arrow runs from 102 to
    // 150 and the next tag starts at 174. The sizes are taken before Lines is moved out of the
    // request.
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
        // Leaves eight pixels above, below and past the arrow's end for its cross.
        cover({tag.Arrow.X1, tag.Arrow.Y1 - 8, tag.Arrow.X2 - tag.Arrow.X1 + 8, 16});
        picture_.Tags.push_back(std::move(tag));
    }
    picture_.Width = std::max(width, 2 * kHeapMargin);
    picture_.Height = std::max(height, 2 * kHeapMargin);
    bool anyApart = false;
    for (const BoxPlace place : places_) anyApart = anyApart || place == BoxPlace::Apart;
    // With no record apart, the fitting width still reserves space for one, so the scale need not
    // change when one appears. FitHeight likewise reserves a two-line tag in the bottom strip.
    picture_.FitWidth = picture_.Width + (anyApart ? 0 : kApartGap + kHeapLinkWidth * 2 + kHeapValueWidth + 40);
    picture_.FitWidth = std::max(picture_.FitWidth, workRoomRight_ + kHeapMargin);
    picture_.FitHeight = std::max({picture_.Height, y + 2 * kHeapTagLine + kHeapMargin, workRoomBottom_ + kHeapMargin});
    // What the legend under the picture explains.
    for (const HeapPointer& pointer : snapshot_.Pointers) picture_.Legend.Cursor |= pointer.Cursor;
    if (snapshot_.Work) {
        picture_.Legend.Waiting = "čeká " + std::string(snapshot_.Work->Items.In);
        picture_.Legend.WaitingInCalls = snapshot_.Work->Order == frame::WorkOrder::OpenCalls;
    }
}

}  // namespace layout

// Takes ids to grow with each allocation: initial records 1, 2 and 5 make 6 the first allocated
// id. PerLine is left at 0, so lines wrap to the area unless the caller sets it.
HeapScene SceneOf(const Replay& replay) {
    HeapScene scene;
    RecordId last = kNilId;
    for (const StoredRecord& record : replay.Initial) last = std::max(last, replay.IdOf(record));
    scene.FirstAllocated = last + 1;
    // An empty replay has no last step to ask about, so MostWork stays 0.
    if (replay.Size() > 0) scene.MostWork = replay.WorkPeak(replay.Size() - 1);
    return scene;
}

// Nothing carries over between calls; whatever must stay alike from step to step has to come in
// through the scene.
HeapPicture LayOutHeap(const HeapSnapshot& snapshot, const HeapLayoutLimits& limits, const HeapScene& scene) {
    return layout::Layout(snapshot, limits, scene).Run();
}

}  // namespace heapview
