// Records one operation at a time into a replay, step by step, as the
// structure's code reports its steps and the record heap its allocations and
// frees. It shows what the code did, not a second simulation of it: at each
// step mark it reads the watched pointers and the records near them, and
// keeps what changed.
//
// A step reads the records its pointers and the window's point at, the
// records those link to, and the records the operation allocated that no step
// has read yet; every statement of the structures writes within that reach.
// The end of the operation catches up with the rest. An operation over more
// than kMaxReplayRecords records is not recorded step by step, and one of
// more than kMaxReplaySteps steps keeps only the first. A class's structures
// are far smaller than either.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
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

class Recorder {
public:
    explicit Recorder(KnownRecords& known) : known_(known) {}

    bool Recording() const { return replay_ != nullptr; }
    // Begun around a handler, rather than by code that ran outside one.
    bool AroundHandler() const { return aroundHandler_; }

    // Starts recording an operation on the structure as `now` shows it, read
    // afresh so that no change made unseen before passes for one of its steps.
    void Begin(std::string name, const HeapSnapshot& now, bool aroundHandler);

    // The heap's events, each a step of its own.
    void Allocated(const KnownRecords::Known& known);
    void Freed(RecordId id, const KnownRecords::Freed& freed);

    // A value written into a record that already held one.
    struct Write {
        HeapRecord Now;
        std::int32_t Before;
    };
    // A step mark of the code, with the pointers of the innermost watch; the
    // window's pointers are read through `window`. Each value written since
    // the step before becomes a step of its own, before the mark's; they are
    // returned for the log.
    std::span<const Write> Mark(const frame::StepPoint& point, std::span<const std::int32_t> values,
                                const HeapSnapshot& window);

    // Ends the operation on the structure as `end` shows it, and hands over
    // its replay.
    std::shared_ptr<Replay> End(const HeapSnapshot& end);
    // Forgets the operation being recorded.
    void Drop();

private:
    void PointersNow(const HeapSnapshot& window, std::vector<HeapPointer>& out) const;
    void ReadNearRecords(std::span<const HeapPointer> pointers);
    void ReadChange(KnownRecords::Known& known);
    void AddWrites(const frame::StepPoint& point);
    // Adds a step that shows `changed` as they are now, and the pointers
    // given; a step of the heap's leaves the pointers where the step before
    // left them. Unless `always`, a step beyond the most a replay keeps is
    // left out, its changes kept for the end.
    void AddStep(ReplayStep step, std::span<const HeapRecord> changed, std::span<const HeapPointer> pointers,
                 bool always = false);
    void AddEventStep(ReplayStep step, std::span<const HeapRecord> changed);
    bool Full(std::span<const HeapRecord> changed, bool always);
    std::span<const HeapPointer> LastPointers() const;
    // What differs between the steps kept so far and the records as they are.
    std::vector<HeapRecord> Catchup() const;
    void MergeOrder(Replay& replay, const HeapSnapshot& end) const;
    static void PlaceHeapEvents(Replay& replay);

    KnownRecords& known_;
    std::shared_ptr<Replay> replay_;
    HeapSnapshot start_;
    bool aroundHandler_ = false;
    bool stepByStep_ = false;
    // Changes of the steps left out of a long operation, the newest of each record.
    std::unordered_map<RecordId, HeapRecord> dropped_;
    std::vector<RecordId> unread_;  // allocated by the operation, not read by a step yet
    // Reused from step to step.
    std::vector<HeapPointer> pointers_;
    std::vector<HeapRecord> changed_;
    std::vector<Write> writes_;
    std::vector<RecordId> near_;
};

}  // namespace heapview
