// A picture of the heap laid out, ready to paint: each record as a box of
// fields, each link as an arrow, each pointer as a tag, in the picture's own
// pixels. It holds everything its painter draws, so that painting needs
// nothing else: the ids, values and texts are written into the boxes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "heapview/model/record.h"
#include "heapview/model/snapshot.h"
#include "heapview/picture/geometry.h"

namespace heapview {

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
    Work,    // a work record: Index into the snapshot's WorkItems, or if Freed its WorkGhosts
    Call,    // an open recursive call: Index into the snapshot's WorkItems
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
    Text,      // a work record's node, written out: "→ #3 (50)"
};

struct HeapField {
    HeapRect Rect;
    FieldShows Shows = FieldShows::Value;
    bool IsValue = false;   // the value's field, whatever it shows
    std::uint8_t Link = 0;  // index into the record's Links, for a link's field
    std::string Text;       // a value's digits; a Text field's words
    bool Changed = false;   // the step set it, in a record that was there before
};

struct HeapBox {
    HeapRect Rect;
    BoxKind Kind = BoxKind::Record;
    std::size_t Index = kGapBox;  // as Kind says; kGapBox for a gap
    RecordId Id = kNilId;         // the record drawn, or the call's node
    std::size_t Skipped = 0;      // records a gap box stands for
    BoxPlace Place = BoxPlace::InPlace;
    bool Cursor = false;
    bool Freed = false;    // freed by the operation being replayed: drawn as a ghost
    bool Empty = false;    // allocated, no field set yet
    bool Marked = false;   // the step changed this record: the whole of it unless fields say which
    bool Waiting = false;  // held by the work memory
    int Number = 0;        // place in a free order; 0 for none
    int FreedStep = 0;     // the step that freed it; 0 for none
    std::string Label;     // over the fields: the id, "#3"; over a call, what it calls
    std::string Text;      // a gap's "vynecháno 9983", a call's node "#3 (50)"
    std::vector<HeapField> Fields;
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

// A line or two of text: a heading over the work memory or the records
// apart, or the note under a ghost.
struct HeapCaption {
    HeapRect Rect;
    std::string Text;  // lines split by '\n'
};

// What the picture's legend lists beside the marks every picture can show.
struct LegendNeeds {
    bool Cursor = false;
    // How a node waiting in the work memory is said ("čeká v buňce"), and
    // whether calls hold it; empty when there is no work memory.
    std::string Waiting;
    bool WaitingInCalls = false;
    friend bool operator==(const LegendNeeds&, const LegendNeeds&) = default;
};

struct HeapPicture {
    int Width = 0;
    int Height = 0;
    // What a scene is fitted by: the picture with room for what other steps
    // of its replay may add, a record apart and pointers at nothing drawn.
    int FitWidth = 0;
    int FitHeight = 0;
    Arrangement Arranged = Arrangement::Row;
    std::size_t PerLine = 0;     // boxes a line of a row or column holds
    std::vector<HeapBox> Boxes;  // records in the snapshot's order, then the work memory, then its ghosts
    std::vector<HeapArrow> Arrows;
    std::vector<HeapTag> Tags;
    std::vector<HeapCaption> Captions;
    std::vector<HeapCaption> Notes;  // "uvolněn v kroku 5" under each ghost
    LegendNeeds Legend;

    // The box of the cursor's record, or nullptr.
    const HeapBox* CursorBox() const;
    // The box drawn for a record of the snapshot, by its index, or nullptr.
    const HeapBox* BoxOf(std::size_t record) const;
    // The box drawn for a record or work record, by its id, or nullptr.
    const HeapBox* BoxWithId(RecordId id) const;
};

// The points an arrow's head covers, for telling whether it lands on a label.
HeapRect ArrowHeadBounds(const HeapArrow& arrow);

// The badge with a record's place in a free order, over its box's corner.
HeapRect NumberBadge(const HeapBox& box);

// The largest scale, at most `most`, at which the picture fits the area.
double FitScale(const HeapPicture& picture, int areaWidth, int areaHeight, double most = 1.0);
// Likewise with the room any step of its scene may need.
double SceneFitScale(const HeapPicture& picture, int areaWidth, int areaHeight, double most = 1.0);

}  // namespace heapview
