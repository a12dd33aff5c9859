// What the heap view knows: the structure as its describer last saw it, every
// allocation, free and value written since the view was opened, the counters,
// and each operation recorded step by step for its replay. Plain code: the
// view only draws it.
//
// The replay shows what the code did, not a second simulation of it: the
// structures report their steps, the record heap reports allocations and
// frees, and at each step the model reads the records it knows to be alive
// and keeps its own copy of them. It never reads a freed record.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "frame/record_heap.h"
#include "frame/step_trace.h"
#include "heapview/replay.h"
#include "heapview/snapshot.h"

namespace heapview {

enum class LogKind { Allocated, Freed, Written };

struct HeapLogEntry {
    std::uint64_t Number = 0;  // 1 for the first event the model saw
    LogKind Kind = LogKind::Allocated;
    std::string_view Type;
    RecordId Id = kNilId;
    // The record as it was read: an allocation once filled in, a free as the
    // record was, a write after it. Unset when nothing could be read.
    std::optional<HeapRecord> Fields;
    std::int32_t Before = 0;  // a write: the value it replaced

    // The record's fields as the log writes them ("hodnota 42"); for a write,
    // the value before and after ("hodnota 81 → 27"); empty when unread.
    std::string Detail() const;
};

// "12. alokace TDListNode #5, hodnota 42", "13. zápis TSListNode #32: hodnota 81 → 27".
std::string LogLine(const HeapLogEntry& entry);

struct HeapCounts {
    std::uint64_t Allocated = 0;
    std::uint64_t Freed = 0;
    long Live = 0;
};

// "Alokováno: 12   Uvolněno: 3   Živé: 9".
std::string CountsLine(const HeapCounts& counts);

// Over a structure of up to kMaxFullReadRecords records, every step reads
// every record the model knows, so that each write shows at the step that made
// it. Over a larger one a step reads only the records near the code: those its
// pointers and the window's point at, the records they link to, and those the
// operation allocated; the end of the operation catches up with the rest. An
// operation over more than kMaxReplayRecords records is not recorded step by
// step, and one with more than kMaxReplayFrames frames keeps only the first.
// A class's structures are far smaller than either.
inline constexpr std::size_t kMaxFullReadRecords = 500;
inline constexpr std::size_t kMaxReplayRecords = 20000;
inline constexpr std::size_t kMaxReplayFrames = 200000;

class HeapModel : public frame::HeapObserver, public frame::StepObserver {
public:
    using Describer = std::function<void(HeapSnapshot&)>;

    // Starts watching and describes the structure at once. The log keeps the
    // newest `logCapacity` events.
    explicit HeapModel(Describer describe, std::size_t logCapacity = 10000);
    ~HeapModel() override;
    HeapModel(const HeapModel&) = delete;
    HeapModel& operator=(const HeapModel&) = delete;

    // While the model does not watch, it is told nothing and keeps nothing new.
    void StartWatching();
    void StopWatching();
    bool Watching() const { return watching_; }

    // Around a handler: the operation runs between the two, and EndOperation
    // reads the structure again. Steps and heap events outside them (a
    // handler called directly) are gathered into one operation that Refresh ends.
    void BeginOperation(std::string name);
    void EndOperation();
    void Refresh();

    // Told of every heap event or step outside an operation, e.g. to ask for
    // a Refresh once the handler is done.
    void SetOnEvent(std::function<void()> onEvent) { onEvent_ = std::move(onEvent); }

    void OnHeapEvent(const frame::HeapEvent& event) override;
    void OnStep(const frame::StepPoint& point, std::span<const frame::StepPointer> pointers,
                std::span<const std::int32_t> values) override;

    const HeapSnapshot& Snapshot() const { return snapshot_; }
    const std::deque<HeapLogEntry>& Log() const { return log_; }
    // Events seen in all, including those dropped from the front of the log.
    std::uint64_t EventsSeen() const { return seen_; }
    static HeapCounts Counts();

    // The last operation that did something (moved a pointer, allocated,
    // freed), and the last one that freed a whole structure; nullptr before,
    // and the first also after an operation over a structure too large to
    // record step by step.
    std::shared_ptr<const Replay> LastOperation() const { return lastOperation_; }
    std::shared_ptr<const Replay> LastDestroy() const { return lastDestroy_; }

private:
    // A record the model knows to be alive, and its fields as last read.
    struct Known {
        const void* Address = nullptr;
        // How to read it, kept by value: the describer's readers are replaced
        // at every refresh. Null for a type the describer does not read.
        RecordReader Reader = nullptr;
        bool Helper = false;
        bool Born = false;  // allocated by the operation being recorded
        // Its bytes as they were when last read, for a record small enough:
        // while they stay the same, so do its fields, and a step reads it
        // again only where something was written.
        std::size_t Size = 0;
        std::array<unsigned char, 32> Bytes{};
        bool Copied = false;
        HeapRecord Record;
        std::uint64_t PendingLog = 0;  // its allocation's log entry, still without fields
    };

    void Describe();
    void KnowSnapshot();
    const HeapReader* ReaderOf(std::string_view type) const;
    HeapRecord Read(const Known& known) const;
    static void Remember(Known& known);
    static bool Untouched(const Known& known);
    HeapRecord FromFields(const HeapRecord& record, const RecordFields& fields) const;
    RecordId Resolve(const void* address) const;
    void Resolve(std::span<const frame::StepPointer> pointers, std::vector<HeapPointer>& resolved) const;
    void Append(HeapLogEntry entry);
    HeapLogEntry* Entry(std::uint64_t number);
    void FillPendingDetails();
    void KnowAllocated(const frame::HeapEvent& event, std::uint64_t logNumber);
    std::optional<HeapRecord> ForgetFreed(const frame::HeapEvent& event);
    Known& KnowAt(RecordId id, const void* address, const HeapReader* reader);
    Known* FindKnown(RecordId id);

    // Recording.
    void EnsureOperation();
    // Reads the records the step may have written (see kMaxFullReadRecords)
    // into changed_; value writes become frames of their own first.
    void ReadChanges(const frame::StepPoint* at, std::span<const HeapPointer> pointers);
    void ReadChange(Known& known);
    void AddWrites(const frame::StepPoint* at);
    // Adds a frame that shows `changed` as they are now, and the pointers
    // given, or where the frame before left them.
    void AddFrame(ReplayFrame frame, std::span<const HeapRecord> changed,
                  const std::vector<HeapPointer>* pointers = nullptr, bool always = false);
    std::span<const HeapPointer> LastPointers() const;
    // What differs between the frames kept so far and the records as they are.
    std::vector<HeapRecord> Catchup() const;
    void MergeOrder(Replay& replay) const;
    static void PlaceHeapEvents(Replay& replay);

    Describer describe_;
    std::size_t capacity_;
    bool watching_ = false;
    HeapSnapshot snapshot_;
    std::deque<HeapLogEntry> log_;
    std::uint64_t seen_ = 0;
    std::function<void()> onEvent_;

    std::unordered_map<const void*, RecordId> live_;   // every record alive that the model knows of
    std::unordered_map<const void*, RecordId> freed_;  // freed by the operation being recorded
    std::unordered_map<RecordId, Known> known_;        // those it can read
    std::vector<RecordId> unread_;   // allocated by the operation, not read by a step yet
    std::vector<RecordId> pending_;  // allocated, fields not yet in the log

    // The operation being recorded.
    std::shared_ptr<Replay> recording_;
    HeapSnapshot start_;
    bool explicit_ = false;  // begun by BeginOperation
    bool stepwise_ = false;  // small enough to record step by step
    // Changes of the frames left out of a long operation, the newest of each record.
    std::unordered_map<RecordId, HeapRecord> dropped_;
    const frame::StepPoint* lastPoint_ = nullptr;
    frame::StepObserver* previousStepObserver_ = nullptr;
    // Reused from step to step.
    std::vector<HeapPointer> named_;
    std::vector<HeapRecord> changed_;
    struct Write {
        HeapRecord Now;
        std::int32_t Before;
    };
    std::vector<Write> writes_;
    std::vector<RecordId> near_;

    std::shared_ptr<const Replay> lastOperation_;
    std::shared_ptr<const Replay> lastDestroy_;
};

}  // namespace heapview
