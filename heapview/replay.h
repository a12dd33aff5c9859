// One operation as the heap view recorded it, step by step: where the
// operation's code stood, where every pointer pointed, and which records
// changed. Any step can be turned back into a snapshot to draw.
//
// How a recording is stored:
//
//   Replay     := Initial Steps PointerPool ValuePool ChangePool Order FreeOrder
//   Initial    := every record as it was read when the operation began
//   Steps      := Step ...   one per picture, in order: the start, one for
//                            each step mark, the end; a deque, so that
//                            appending never moves the steps already kept
//   Step       := What Code Line Point Values Marked CallNode
//                 PointerRun ValueRun ChangeRun
//   PointerRun := a run of PointerPool: where every pointer pointed at the
//                 step. A step that moves no pointer shares the run of the
//                 step before.
//   ValueRun   := a run of ValuePool: the operation's own values at the
//                 step, shared in the same way.
//   ChangeRun  := a run of ChangePool: each record whose fields or state
//                 changed since the step before (allocated, freed, written),
//                 as it is now; a record may stand twice, the later wins.
//   Order      := the structure's records in drawing order, those of the
//                 start and of the end merged, with their levels in a tree
//   FreeOrder  := the structure's records the operation freed, in order
//
// A pool (chunked_pool.h) grows a chunk at a time and never moves what it
// holds, so a long recording neither copies itself over nor needs one block
// for all of it. Step i is rebuilt from Initial by applying the change runs of
// steps 0 to i in order; the replay keeps the state it last rebuilt, so that
// stepping forward applies one run. A step keeps no text of its own: its
// narration is written from its holes, values and pointers only when it is
// shown (texts.h). Work memory in use at each step is counted once, when the
// recording is finished.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "frame/step_trace.h"
#include "heapview/chunked_pool.h"
#include "heapview/record.h"
#include "heapview/record_type.h"
#include "heapview/snapshot.h"

namespace heapview {

// A step reports at most this many values for its narration.
inline constexpr std::size_t kMaxStepValues = 2;

// A destroy of thousands of nodes records tens of thousands of steps, so each
// keeps only what is its own, the small fields last, packed.
struct ReplayStep {
    enum class Kind : std::uint8_t {
        Start,  // the structure before the operation
        Mark,   // a step mark in the operation's code, and what its line did
        End,    // the structure once the handler had returned
    };
    const frame::OperationCode* Code = nullptr;  // nullptr at the start and the end
    // A step mark's place in the code: its narration with its holes ({Name},
    // {0}), and why; nullptr at the start and the end.
    const frame::StepPoint* Point = nullptr;
    // The record the step's line allocated, freed or wrote a value into.
    RecordId Marked = kNilId;
    // A recursive call entered on CallNode's behalf, or its last step: the
    // call returns after it.
    RecordId CallNode = kNilId;
    // A step mark's values, for its narration.
    std::array<std::int32_t, kMaxStepValues> Values{};
    PoolRun PointerRun;
    PoolRun ValueRun;
    PoolRun ChangeRun;
    int Line = 0;  // 1-based line of Code
    Kind What = Kind::Mark;
    frame::CallEdge Call = frame::CallEdge::None;
    std::uint8_t ValueCount = 0;
};

class Replay {
public:
    // Filled by the recorder as the operation runs.
    std::string Operation;  // what the user pressed, e.g. "Přidej prvek"
    HeapShape Shape = HeapShape::Row;
    std::vector<RecordType> Types;
    std::vector<HeapRecord> Initial;
    std::vector<RecordId> Order;
    std::vector<int> Levels;  // of the records in Order, one for each
    std::deque<ReplayStep> Steps;
    ChunkedPool<HeapPointer> PointerPool;
    ChunkedPool<NamedValue> ValuePool;
    ChunkedPool<HeapRecord> ChangePool;
    std::vector<RecordId> FreeOrder;
    bool Destroys = false;
    frame::WorkMemory Work = frame::WorkMemory::None;
    std::string_view CallName;  // how the code labels a recursive call
    bool StepByStep = true;     // false over a structure too large: only the start and the end
    bool Truncated = false;     // too many steps: those in between were not kept

    // Called once the last step is in: counts the work memory at each step.
    void Finish();
    // What the replay holds in memory, about.
    std::size_t Bytes() const;

    std::size_t Size() const { return Steps.size(); }
    // Whether there is anything to replay: a step besides the start and the
    // end, or a window's pointer that moved.
    bool DidSomething() const;
    std::span<const HeapPointer> Pointers(std::size_t i) const { return PointerPool[Steps[i].PointerRun]; }
    // The pointers of step i as shown: its own, and for each link of a record
    // its narration names ({T.Left}) a pointer of that name, where it points.
    std::vector<HeapPointer> PointersShown(std::size_t i) const;
    std::span<const HeapRecord> Changed(std::size_t i) const { return ChangePool[Steps[i].ChangeRun]; }
    std::span<const NamedValue> Values(std::size_t i) const { return ValuePool[Steps[i].ValueRun]; }

    // The structure at step i, drawn as it stood then: freed records stay as
    // ghosts where they were, records not yet allocated are left out, and the
    // work cells or open calls are listed beside it.
    HeapSnapshot At(std::size_t i) const;
    // A record as it stood at step i, ghosts included; nullptr before it was
    // allocated.
    const HeapRecord* RecordAt(std::size_t i, RecordId id) const;
    // Lets go of the state the last rebuilt step kept, which is as large as
    // the structure, once the replay is no longer shown.
    void ForgetRebuilt() const;

    // The step (counted from 1) that freed the record; 0 while it is not freed.
    int FreedStep(RecordId id) const {
        const auto found = freedStep_.find(id);
        return found == freedStep_.end() ? 0 : found->second;
    }

    // Work cells alive (or calls open) at step i, and the most at any step up to i.
    int WorkInUse(std::size_t i) const { return i < workInUse_.size() ? workInUse_[i] : 0; }
    int WorkPeak(std::size_t i) const { return i < workPeak_.size() ? workPeak_[i] : 0; }
    // The declared type of the work cells, or nullptr.
    const RecordType* CellType() const;

private:
    struct State {
        std::size_t Step = 0;
        std::unordered_map<RecordId, HeapRecord> Records;
        std::vector<RecordId> Calls;
    };
    const State& StateAt(std::size_t i) const;
    RecordRole RoleOf(std::string_view type) const;

    std::vector<int> workInUse_;
    std::vector<int> workPeak_;
    std::unordered_map<RecordId, int> freedStep_;  // the step (from 1) that freed each record
    mutable State cache_;
    mutable bool cached_ = false;
};

// The code shown at step i: its own, or before the first step mark and after
// the last the nearest step's, with no line lit; nullptr where no step has any.
const frame::OperationCode* CodeShown(const Replay& replay, std::size_t i);

}  // namespace heapview
