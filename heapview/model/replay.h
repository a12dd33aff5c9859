// One operation as the heap view recorded it, step by step: where the
// operation's code stood, where every pointer pointed, and which records
// changed. Complete once recorded: nothing in it changes while it is shown,
// and any number of readers (replay_reader.h) rebuild its steps, each for
// itself.
//
// How a recording is stored:
//
//   Replay     := Header Types Ids Marks Layouts Initial Steps Targets
//                 Values Changes Links Order FreeOrder FreedSteps ById
//   Header     := Operation Arranged OneLine Structure Work Destroys
//                 StepByStep Truncated
//   Types      := the record types the shape declared when the operation
//                 began; a Stored record names its type by its place here
//   Ids        := (RecordId IdType) ...  every record the replay names, each
//                 once, with its type: the replay names a record by its
//                 place here, its index, in four bytes
//   Marks      := the step marks the steps stand at, each once
//   Layouts    := (pointer names and parts, value names, values unset) ...
//                 the pointers and values of a step, named once for all the
//                 steps that have the same; a value its operation's code
//                 sets on a line not reached yet is unset, shown as "?"
//   Initial    := Stored ...  every record the view knew when the operation
//                 began, as read then; of a destroy too large to record step
//                 by step, as read when it ended (it changed nothing but
//                 what it freed)
//   Steps      := Step ...  one per picture, in order: the start, one for
//                 each step mark, the end
//   Step       := Mark Layout Kind Call ValueCount Values Marked CallNode
//                 PointerRun ValueRun ChangeRun ChangeCount WorkInUse
//                 WorkPeak
//   Mark       := the step mark's place in Marks; none at the start and the
//                 end, which are Kind Start and End, the others StepMark
//   Call       := None | Enter | Leave: the step enters a recursive call made
//                 on behalf of the node CallNode, or is its last (the call
//                 returns after it)
//   Values     := up to kMaxStepValues numbers the narration names as {0},
//                 {1}, ValueCount of them
//   Marked     := the record the step's line allocated, freed or wrote a
//                 value into, or none
//   PointerRun := where the step's pointers point, a run of Targets, one
//                 index for each pointer of the Layout, nil and a dangling
//                 address each with an index of its own. A step that moves
//                 no pointer shares the run of the step before, so that two
//                 steps differ in their pointers exactly when their runs
//                 differ (questions.h relies on it)
//   ValueRun   := the operation's own values at the step (v = 45), a run of
//                 Values, shared in the same way
//   ChangeRun  := ChangeCount records whose fields or state changed since
//                 the step before (allocated, freed, written), a run of
//                 Changes, each as it is now; a record may stand twice, the
//                 later wins
//   WorkInUse  := work records alive, or calls open, at the step; WorkPeak
//                 the most at any step so far
//   Stored     := Index Value LinkRun Type State Unset: the record, its
//                 value and, a run of Links, the index of each record its
//                 links lead to, in the order its type declares them; of a
//                 record the operation allocated, the fields not set yet
//   Order      := the structure's records in drawing order, those of the
//                 start and of the end merged, each with its level in a tree
//   FreeOrder  := the ids of the structure's nodes the operation freed, in order
//   FreedSteps := for each record of Ids, the step (from 1) that freed it, or 0
//   ById       := to find a record's index from its id: where the ids lie
//                 close together (ById.Table), the index of each id by its
//                 distance from the least (ById.Least), kNilIndex for an id
//                 the replay does not name; else the indices of Ids in the
//                 order of their ids
//
// Pools (chunked_pool.h) grow a chunk at a time and never move what they
// hold, so a long recording never copies itself over, and a reader points
// into them instead of copying; a step takes about fifty bytes, and a step
// that moves a pointer or changes a record a few more. Step i is rebuilt from
// Initial by applying the change runs of steps 0 to i in order; a reader
// keeps what it rebuilt and what each step it applied replaced, so that it
// steps forward or back by one change run. Nothing is written as text while
// recording: a step's narration is made from its mark's holes, values and
// pointers when it is shown (step_texts.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frame/noun.h"
#include "frame/operation_code.h"
#include "frame/work_memory.h"
#include "heapview/model/chunked_pool.h"
#include "heapview/model/chunked_vector.h"
#include "heapview/model/record.h"
#include "heapview/model/record_type.h"
#include "heapview/model/snapshot.h"

namespace heapview {

// A step reports at most this many values for its narration.
inline constexpr std::size_t kMaxStepValues = 2;

// A record as the replay names it: its place among the replay's ids, or one
// of these.
using RecordIndex = std::uint32_t;
inline constexpr RecordIndex kNilIndex = ~RecordIndex{0};
inline constexpr RecordIndex kDanglingIndex = kNilIndex - 1;

// A record as a step of the replay keeps it.
struct StoredRecord {
    RecordIndex Index = 0;
    std::int32_t Value = 0;
    PoolAt Links = 0;  // of Replay::Links, as many as its type has
    std::uint16_t Type = 0;
    RecordState State = RecordState::Live;
    FieldBits Unset = 0;  // allocated by the operation: its fields not set yet
};

// The pointers and values a step shows, by name, the targets and numbers apart.
struct StepLayout {
    std::vector<HeapPointer> Pointers;  // names and parts; targets unused
    std::vector<std::string_view> Values;
    std::uint8_t Unset = 0;  // bit k: value k not set yet
    friend bool operator==(const StepLayout&, const StepLayout&) = default;
};

struct ReplayStep {
    enum class Kind : std::uint8_t {
        Start,     // the structure before the operation
        StepMark,  // a step mark in the operation's code, and what its line did
        End,       // the structure once the handler had returned
    };
    static constexpr std::uint16_t kNoMark = 0xFFFF;

    std::uint16_t Mark = kNoMark;
    std::uint16_t Layout = 0;
    Kind What = Kind::StepMark;
    frame::CallEdge Call = frame::CallEdge::None;
    std::uint8_t ValueCount = 0;
    std::int32_t Values[kMaxStepValues] = {};
    RecordIndex Marked = kNilIndex;
    RecordIndex CallNode = kNilIndex;
    PoolAt PointerRun = 0;
    PoolAt ValueRun = 0;
    PoolAt ChangeRun = 0;
    std::uint32_t ChangeCount = 0;
    std::uint32_t WorkInUse = 0;
    std::uint32_t WorkPeak = 0;

    std::span<const std::int32_t> MarkValues() const { return {Values, ValueCount}; }
};

struct OrderEntry {
    RecordIndex Index = 0;
    int Level = 0;
};

class Replay;

// The pointers of one step, each read out as the view shows it.
class StepPointers {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = HeapPointer;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = HeapPointer;
        Iterator(const StepPointers* pointers, std::size_t at) : pointers_(pointers), at_(at) {}
        HeapPointer operator*() const { return (*pointers_)[at_]; }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        friend bool operator==(const Iterator&, const Iterator&) = default;

    private:
        const StepPointers* pointers_;
        std::size_t at_;
    };

    StepPointers(const Replay& replay, const StepLayout& layout, std::span<const RecordIndex> targets)
        : replay_(&replay), layout_(&layout), targets_(targets) {}
    std::size_t size() const { return targets_.size(); }
    HeapPointer operator[](std::size_t k) const;
    RecordIndex TargetIndex(std::size_t k) const { return targets_[k]; }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }
    std::vector<HeapPointer> All() const { return {begin(), end()}; }

private:
    const Replay* replay_;
    const StepLayout* layout_;
    std::span<const RecordIndex> targets_;
};

class Replay {
public:
    std::string Operation;  // what the user pressed, e.g. "Přidej prvek"
    Arrangement Arranged = Arrangement::Row;
    bool OneLine = false;
    frame::Noun Structure;
    const frame::WorkMemory* Work = nullptr;
    bool Destroys = false;
    bool StepByStep = true;  // false over a structure too large: only the start and the end
    bool Truncated = false;  // too many steps: those in between were not kept

    std::vector<RecordType> Types;
    std::vector<RecordId> Ids;
    std::vector<std::uint16_t> IdTypes;  // one for each of Ids
    std::vector<const frame::StepMark*> Marks;
    std::vector<StepLayout> Layouts;
    std::vector<StoredRecord> Initial;
    ChunkedVector<ReplayStep> Steps;
    ChunkedPool<RecordIndex> Targets;
    ChunkedPool<std::int32_t> Values;
    ChunkedPool<StoredRecord> Changes;
    ChunkedPool<RecordIndex> Links;
    std::vector<OrderEntry> Order;
    std::vector<RecordId> FreeOrder;
    std::vector<std::uint32_t> FreedSteps;  // one for each of Ids
    struct IdIndex {
        bool Table = false;
        RecordId Least = 0;
        std::vector<RecordIndex> Indices;
    } ById;

    std::size_t Size() const { return Steps.size(); }
    // What the replay holds in memory, about.
    std::size_t Bytes() const;
    // Whether there is anything to replay: a step besides the start and the
    // end, or a window's pointer that moved.
    bool DidSomething() const;

    // The record an index names: nil, dangling, or an id.
    RecordId IdOf(RecordIndex index) const {
        return index == kNilIndex ? kNilId : index == kDanglingIndex ? kDanglingId : Ids[index];
    }
    RecordId IdOf(const StoredRecord& stored) const { return Ids[stored.Index]; }
    // The index that names the record of that id; kNilIndex where the replay names none.
    RecordIndex IndexOf(RecordId id) const;
    // The indices of the records the replay names, in the order of their ids.
    std::vector<RecordIndex> InIdOrder() const;

    const frame::StepMark* MarkAt(std::size_t i) const {
        return Steps[i].Mark == ReplayStep::kNoMark ? nullptr : Marks[Steps[i].Mark];
    }
    const frame::OperationCode* CodeAt(std::size_t i) const {
        const frame::StepMark* mark = MarkAt(i);
        return mark ? mark->Code : nullptr;
    }
    // The step's line of code, from 1; 0 at the start and the end.
    int LineAt(std::size_t i) const {
        const frame::StepMark* mark = MarkAt(i);
        return mark ? mark->Line : 0;
    }
    RecordId MarkedAt(std::size_t i) const { return IdOf(Steps[i].Marked); }
    RecordId CallNodeAt(std::size_t i) const { return IdOf(Steps[i].CallNode); }

    StepPointers PointersAt(std::size_t i) const;
    std::vector<NamedValue> ValuesAt(std::size_t i) const;
    std::span<const StoredRecord> ChangesAt(std::size_t i) const {
        return Changes.Run(Steps[i].ChangeRun, Steps[i].ChangeCount);
    }
    std::span<const RecordIndex> LinksOf(const StoredRecord& stored) const {
        return Links.Run(stored.Links, Types[stored.Type].Links.size());
    }
    const RecordType& TypeOf(const StoredRecord& stored) const { return Types[stored.Type]; }
    RecordRole RoleOf(const StoredRecord& stored) const { return Types[stored.Type].Role; }
    // The record as the view shows it: its type's field names, its links by id.
    HeapRecord Expand(const StoredRecord& stored) const;

    // The step (counted from 1) that freed the record of that index; 0 while not freed.
    int FreedStep(RecordIndex index) const {
        return index < FreedSteps.size() ? static_cast<int>(FreedSteps[index]) : 0;
    }
    // Work records alive (or calls open) at step i, and the most at any step up to i.
    int WorkInUse(std::size_t i) const { return i < Steps.size() ? static_cast<int>(Steps[i].WorkInUse) : 0; }
    int WorkPeak(std::size_t i) const { return i < Steps.size() ? static_cast<int>(Steps[i].WorkPeak) : 0; }
    // The declared type of the work records, or nullptr.
    const RecordType* WorkType() const;
};

// The code shown at step i: its own, or before the first step mark and after
// the last the nearest step's, with no line lit; nullptr where no step has any.
const frame::OperationCode* CodeShown(const Replay& replay, std::size_t i);

}  // namespace heapview
