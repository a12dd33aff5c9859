// Where the heap view draws each record as a box of fields, each link as an
// arrow and each pointer as a tag, in pixels, worked out without any drawing.
//
// A record stands where the structure's own pointers put it at that step.
// Walking from the window's entry pointer (back along the links that lead
// back to the first record, then along the others, through records freed by
// the operation too, by what they last held) reaches the records in place
// (placement.h). A record the operation allocated and nothing links yet
// stands apart, in an area of its own right of the structure, the same
// wherever it will go; a record unlinked (or freed) by the operation leaves
// the row or column beside its slot, so that the link drawn past it is seen
// going round it, and stays there, as a ghost once freed. A destroy moves
// nothing: its ghosts keep the structure's shape.
//
// Rows and columns (rows.h) keep each record's slot for a whole operation: a
// record unlinked keeps its slot empty, only a record linked in takes a new
// one. A row or column longer than the view can usefully show keeps its ends
// and the records around each pointer; every run in between becomes one gap
// box that says how many records it stands for. Given the area it will be
// shown in, a row or column wraps into several lines so that it fits at the
// largest scale; a scene (the steps of one replay) keeps the wrapping it
// started with. A structure declared as one line never wraps. A tree
// (trees.h) stands in order, one level a band. An operation's work memory
// stands as it declares it (layout_work.cpp): a column right of the
// structure, its head on top (the top of a stack, the innermost call), or a
// row under it, its head on the left (the front of a queue).
// Arrows route round the boxes (arrows.h), and labels go where nothing else
// is (labels.h).
#pragma once

#include <cstddef>
#include <vector>

#include "heapview/model/replay.h"
#include "heapview/model/snapshot.h"
#include "heapview/picture/picture.h"

namespace heapview {

struct HeapLayoutLimits {
    std::size_t MaxBoxes = 40;   // a longer row or column is cut
    std::size_t KeepAtEnds = 3;  // records kept at each end of a cut one
    std::size_t KeepAround = 3;  // records kept on each side of a pointer's target
    // The area the picture will be shown in; a row or column wraps to fit it
    // at the largest scale, up to MostScale, in as few lines as that allows.
    // Zero: one line, however long.
    int AreaWidth = 0;
    int AreaHeight = 0;
    double MostScale = 1.25;
};

// What stays the same over the steps of one replay, so that each step is laid
// out alike.
struct HeapScene {
    // The first id the operation allocated: a record with this id or a later
    // one was not there when the operation began. kNilId when not known: then
    // the newest record is taken for the one allocated, unless it is one of
    // Before.
    RecordId FirstAllocated = kNilId;
    // Boxes a line of a row or column holds; 0: as fits the area.
    std::size_t PerLine = 0;
    // Records known to have been there before the operation: those seen freed
    // by it at some step of the scene.
    std::vector<RecordId> Before;
    // The most work memory at any step: the scene is fitted with room for
    // its busiest step, so that no later step outgrows it.
    int MostWork = 0;
};

// The scene of a replay: which records its operation allocated, and the
// most work memory it held at once.
HeapScene SceneOf(const Replay& replay);

HeapPicture LayOutHeap(const HeapSnapshot& snapshot, const HeapLayoutLimits& limits = {},
                       const HeapScene& scene = {});

}  // namespace heapview
