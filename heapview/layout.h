// Where the heap view draws each record as a box of fields, each link as an
// arrow and each pointer as a tag, in pixels, worked out without any drawing.
//
// A record stands where the structure's own pointers put it at that step.
// Walking from the window's entry pointer (back along the backward link to
// the first record, then along the forward links, through records freed by
// the operation too, by what they last held) reaches the records in place. A
// record the operation allocated and nothing links yet stands apart, in an
// area of its own right of the structure, the same wherever it will go; a
// record unlinked (or freed) by the operation leaves the row or column beside
// its slot, so that the link drawn past it is seen going round it, and stays
// there, as a ghost once freed. A destroy moves nothing: its ghosts keep the
// structure's shape.
//
// Rows and columns keep each record's slot for a whole operation: a record
// unlinked keeps its slot empty, only a record linked in takes a new one. A
// row or column longer than the view can usefully show keeps its ends and the
// records around each pointer; every run in between becomes one gap box that
// says how many records it stands for. Given the area it will be shown in, a
// row or column wraps into several lines so that it fits at the largest
// scale; a scene (the steps of one replay) keeps the wrapping it started
// with. A tree stands in order, one level a band; neighbours in order are
// never on one level, so each record is half a box right of the one before,
// and a whole box right of the last one on its level. An operation's work
// cells or open recursive calls stand in one column right of the structure,
// the head of their chain on top: the top of a stack, the front of a queue,
// the innermost call.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "heapview/replay.h"
#include "heapview/snapshot.h"

namespace heapview {

// Sizes in the picture's pixels, at scale 1.
inline constexpr int kHeapLinkWidth = 18;    // a link's field: its arrow's start, or nil's slash
inline constexpr int kHeapValueWidth = 42;   // a value of three digits and the id above it
inline constexpr int kHeapBoxHeight = 44;
inline constexpr int kHeapGapBoxWidth = 112;  // wide enough for "vynecháno 99999"
inline constexpr int kHeapRowSpacing = 40;    // room for the arrows between boxes
inline constexpr int kHeapColumnSpacing = 36;
inline constexpr int kHeapTreeLinkWidth = 15;
inline constexpr int kHeapTreeValueWidth = 36;
inline constexpr int kHeapTreeBoxHeight = 32;
inline constexpr int kHeapTreeSpacing = 10;   // between boxes on one level of a tree
inline constexpr int kHeapLevelSpacing = 30;  // between levels of a tree: a tag fits
inline constexpr int kHeapCellTextWidth = 86;  // a work cell's node: "#123 (100)"
inline constexpr int kHeapTagFont = 13;        // pointer names, bold
inline constexpr int kHeapTagLine = 16;        // one pointer name
inline constexpr int kHeapTagArrow = 10;       // from a tag to its box
inline constexpr int kHeapNoteFont = 10;       // "uvolněn v kroku 5"
inline constexpr int kHeapNoteLine = 11;
inline constexpr int kHeapCaptionFont = 13;    // headings, bold
inline constexpr int kHeapCaptionLine = 17;
inline constexpr int kHeapMargin = 12;

struct HeapRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    int Right() const { return X + Width; }
    int Bottom() const { return Y + Height; }
    int CentreX() const { return X + Width / 2; }
    int CentreY() const { return Y + Height / 2; }
    bool Intersects(const HeapRect& o) const {
        return X < o.Right() && o.X < Right() && Y < o.Bottom() && o.Y < Bottom();
    }
    bool Contains(int x, int y) const { return x >= X && x <= Right() && y >= Y && y <= Bottom(); }
    friend bool operator==(const HeapRect&, const HeapRect&) = default;
};

struct HeapPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const HeapPoint&, const HeapPoint&) = default;
};

enum class ArrowLook : std::uint8_t {
    Link,      // a link between records alive
    Dangling,  // to a record already freed: its ghost, or nothing drawn (Cross)
    OfGhost,   // a freed record's link, as its memory still holds it
    Pointer,   // from a pointer's tag to its record
};

// A line from (X1, Y1) to its head at (X2, Y2), bending through Via on the way.
struct HeapArrow {
    HeapArrow() = default;
    HeapArrow(int x1, int y1, int x2, int y2, std::vector<HeapPoint> via = {})
        : X1(x1), Y1(y1), X2(x2), Y2(y2), Via(std::move(via)) {}

    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
    std::vector<HeapPoint> Via;
    ArrowLook Look = ArrowLook::Link;
    bool Cross = false;  // ends in a cross instead of a head: the address of nothing drawn
    friend bool operator==(const HeapArrow&, const HeapArrow&) = default;
};

inline constexpr std::size_t kGapBox = static_cast<std::size_t>(-1);

enum class BoxKind : std::uint8_t {
    Record,  // a record of the structure: Index into the snapshot's Records
    Gap,     // a run of records left out
    Cell,    // a work cell: Index into Cells
    Call,    // an open recursive call: Index into Calls
};

// Where a record stands at the step.
enum class BoxPlace : std::uint8_t {
    InPlace,  // reached from the entry pointer
    Out,      // unlinked by the operation: beside its slot
    Apart,    // allocated by the operation, linked from nothing yet
};

// One field of a record's box, in the order its type declares them.
enum class FieldShows : std::uint8_t {
    Value,     // the value, with the record's id above it
    Unknown,   // not filled in yet: "?"
    Nil,       // nil: a slash across the field
    Arrow,     // a link: its arrow starts in the middle of the field
    Dangling,  // a link to a record already freed
    Text,      // a work cell's node, written out: "#3 (50)"
};

struct HeapField {
    HeapRect Rect;
    FieldShows Shows = FieldShows::Value;
    bool IsValue = false;   // the value's field, whatever it shows
    std::uint8_t Link = 0;  // index into the record's Links, for a link's field
};

struct HeapBox {
    HeapRect Rect;
    BoxKind Kind = BoxKind::Record;
    std::size_t Record = kGapBox;  // index as Kind says; kGapBox for a gap
    std::size_t Skipped = 0;       // records a gap box stands for
    BoxPlace Place = BoxPlace::InPlace;
    bool Cursor = false;
    bool Freed = false;    // freed by the operation being replayed: drawn as a ghost
    bool Empty = false;    // allocated, no field set yet
    bool Marked = false;   // the step is about this record
    bool Waiting = false;  // held by a work cell or an open call
    int Number = 0;        // place in a free order; 0 for none
    int FreedStep = 0;     // the step that freed it; 0 for none
    std::array<HeapField, kMaxLinks + 1> Fields{};
    std::uint8_t FieldCount = 0;
};

// The names of the pointers at one record, one per line, with an arrow from
// the tag to the box. Local tells the operation's own pointers from the
// window's. A tag of a freed record, or of an address nothing drawn holds,
// dangles.
struct HeapTag {
    HeapRect Rect;
    std::vector<std::string_view> Lines;
    std::vector<bool> Local;
    HeapArrow Arrow;
    bool Dangling = false;
};

// A line or two of text: a heading over the work cells, calls or the records
// apart, or the note under a ghost.
struct HeapCaption {
    HeapRect Rect;
    std::string Text;  // lines split by '\n'
};

struct HeapPicture {
    int Width = 0;
    int Height = 0;
    // What a scene is fitted by: the picture with room for what other steps
    // of its replay may add, a record apart and pointers at nothing drawn.
    int FitWidth = 0;
    int FitHeight = 0;
    HeapShape Shape = HeapShape::Row;
    std::size_t PerLine = 0;     // boxes a line of a row or column holds
    std::vector<HeapBox> Boxes;  // records in the snapshot's order, then work cells or calls
    std::vector<HeapArrow> Arrows;
    std::vector<HeapTag> Tags;
    std::vector<HeapCaption> Captions;
    std::vector<HeapCaption> Notes;  // "uvolněn v kroku 5" under each ghost

    // The box of the cursor's record, or nullptr.
    const HeapBox* CursorBox() const;
    // The box drawn for a record of the snapshot, or nullptr.
    const HeapBox* BoxOf(std::size_t record) const;
};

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
    // The most work cells or open calls at any step: the scene is fitted with
    // room for its busiest step, so that no later step outgrows it.
    int MostWork = 0;
};

// The scene of a replay: which records its operation allocated, and the
// most work memory it held at once.
HeapScene SceneOf(const Replay& replay);

HeapPicture LayOutHeap(const HeapSnapshot& snapshot, const HeapLayoutLimits& limits = {},
                       const HeapScene& scene = {});

// The largest scale, at most `most`, at which the picture fits the area.
double FitScale(const HeapPicture& picture, int areaWidth, int areaHeight, double most = 1.0);
// Likewise with the room any step of its scene may need.
double SceneFitScale(const HeapPicture& picture, int areaWidth, int areaHeight, double most = 1.0);

// The points an arrow's head covers, for telling whether it lands on a label.
HeapRect ArrowHeadBounds(const HeapArrow& arrow);

// The badge with a record's place in a free order, over its box's corner.
HeapRect NumberBadge(const HeapBox& box);

}  // namespace heapview
