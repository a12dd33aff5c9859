// Records one operation at a time into a replay, step by step, as the
// structure's code marks its steps and the record heap reports its
// allocations and frees. It shows what the code did, not a second simulation
// of it: at each step mark it reads the watched variables and the records
// near them, and keeps what changed.
//
// One line of code, one step: the allocations, frees and writes since the
// step mark before belong to the line the next mark stands at, and show in
// that step. A step reads the records its pointers and the window's point at,
// the records those link to, and the records the operation allocated that no
// step has read yet; every statement of the structures writes within that
// reach. The end of the operation catches up with the rest. An operation over
// more than kMaxReplayRecords records is not recorded step by step, and one
// of more than kMaxReplaySteps steps keeps only the first. A class's
// structures are far smaller than either.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "frame/step_trace.h"
#include "heapview/known_records.h"
#include "heapview/record.h"
#include "heapview/replay.h"
#include "heapview/snapshot.h"

namespace heapview {

inline constexpr std::size_t kMaxReplayRecords = 20000;
inline constexpr std::size_t kMaxReplaySteps = 200000;

// A field of a record written, as the log tells it: the record as it is
// after, the field (empty for the value), and what the field held before.
struct FieldWrite {
    HeapRecord Now;
    std::string_view Field;
    bool Filled = false;  // the value was set into an empty record: there was none before
    std::int32_t ValueBefore = 0;
    RecordId LinkBefore = kNilId;
};

class Recorder {
public:
    explicit Recorder(KnownRecords& known) : known_(known) {}

    bool Recording() const { return replay_ != nullptr; }
    // Begun around a handler, rather than by code that ran outside one.
    bool AroundHandler() const { return aroundHandler_; }

    // Starts recording an operation on the structure as `now` shows it, read
    // afresh so that no change made unseen before passes for one of its steps.
    void Begin(std::string name, const HeapSnapshot& now, bool aroundHandler);

    // Before a heap event: reads what the code wrote since the last look, so
    // that the log tells the writes before the event; shown at the next step.
    std::span<const FieldWrite> Flush(const HeapSnapshot& window);
    // The heap's events, shown at the next step.
    void Allocated(const KnownRecords::Known& known);
    void Freed(RecordId id, const KnownRecords::Freed& freed);

    // A step mark of the code, with the variables of the innermost watch; the
    // window's pointers are read through `window`. Returns the fields found
    // written since the step before, for the log.
    std::span<const FieldWrite> Mark(const frame::StepPoint& point, std::span<const std::int32_t> values,
                                     const HeapSnapshot& window);

    // Ends the operation on the structure as `end` shows it, and hands over
    // its replay; the fields written after the last step mark go to `writes`.
    std::shared_ptr<Replay> End(const HeapSnapshot& end, std::vector<FieldWrite>& writes);
    // Forgets the operation being recorded.
    void Drop();

private:
    void VariablesNow(const HeapSnapshot& window, std::vector<HeapPointer>& pointers,
                      std::vector<NamedValue>& values) const;
    void ReadNearRecords(std::span<const HeapPointer> pointers);
    void ReadChange(KnownRecords::Known& known);
    // Adds a step that shows `changed` as they are now and the pointers and
    // values given. Unless `always`, a step beyond the most a replay keeps is
    // left out, its changes kept for the end.
    void AddStep(ReplayStep step, std::span<const HeapRecord> changed, std::span<const HeapPointer> pointers,
                 std::span<const NamedValue> values, bool always = false);
    std::span<const HeapPointer> LastPointers() const;
    // What differs between the steps kept so far and the records as they are.
    std::vector<HeapRecord> Catchup();
    void MergeOrder(Replay& replay, const HeapSnapshot& end) const;

    KnownRecords& known_;
    std::shared_ptr<Replay> replay_;
    HeapSnapshot start_;
    bool aroundHandler_ = false;
    bool stepByStep_ = false;
    // Changes of the steps left out of a long operation, the newest of each record.
    std::unordered_map<RecordId, HeapRecord> dropped_;
    std::vector<RecordId> unread_;  // allocated by the operation, not read by a step yet
    // The heap's events since the last step mark, and the record the last was about.
    std::vector<HeapRecord> events_;
    RecordId eventRecord_ = kNilId;
    // Reused from step to step.
    std::vector<HeapPointer> pointers_;
    std::vector<NamedValue> values_;
    std::vector<HeapRecord> changed_;
    std::vector<FieldWrite> writes_;
    std::vector<RecordId> near_;
};

}  // namespace heapview
