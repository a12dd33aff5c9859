// What the heap view knows, while it watches: the structure as its shape last
// described it, the log of the heap's events, and each operation recorded for
// its replay. The model listens to the record heap and to the steps of the
// structures' code, and hands each event to the room whose job it is: the
// known records, the log, the recorder. Plain code: the view only draws it.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "frame/record_heap.h"
#include "frame/step_trace.h"
#include "heapview/event_log.h"
#include "heapview/known_records.h"
#include "heapview/recorder.h"
#include "heapview/replay.h"
#include "heapview/snapshot.h"

namespace heapview {

// The operations kept for replaying while the view is shown: the newest
// within this many bytes in all, and no more than this many.
inline constexpr std::size_t kHistoryBytes = std::size_t{64} << 20;
inline constexpr std::size_t kHistoryOperations = 200;

// An operation kept for replaying, with when it ended.
struct HistoryEntry {
    std::shared_ptr<const Replay> Operation;
    std::chrono::system_clock::time_point When;
    std::size_t Bytes = 0;
};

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
    // describes the structure again. Steps and heap events outside them (code
    // run without a handler) are gathered into one operation, which the next
    // EndOperation ends.
    void BeginOperation(std::string name);
    void EndOperation();

    // Told of every heap event or step outside a handler, e.g. to end that
    // operation once the code is done.
    void SetOnEvent(std::function<void()> onEvent) { onEvent_ = std::move(onEvent); }

    void OnHeapEvent(const frame::HeapEvent& event) override;
    void OnStep(const frame::StepPoint& point, std::span<const std::int32_t> values) override;

    const HeapSnapshot& Snapshot() const { return snapshot_; }
    const std::deque<HeapLogEntry>& Log() const { return log_.Entries(); }
    // Events seen in all, including those dropped from the front of the log.
    std::uint64_t EventsSeen() const { return log_.Seen(); }

    // The last operation that did something (moved a pointer, allocated,
    // freed), and the last one that freed a whole structure; nullptr before,
    // and the first also after an operation over a structure too large to
    // record step by step.
    std::shared_ptr<const Replay> LastOperation() const { return lastOperation_; }
    std::shared_ptr<const Replay> LastDestroy() const { return lastDestroy_; }
    // Every operation since the model began watching that there is anything
    // to replay of, oldest first, within kHistoryBytes and kHistoryOperations:
    // past them the oldest go first, a destroy only when nothing else is left.
    const std::deque<HistoryEntry>& History() const { return history_; }
    std::size_t HistoryBytes() const { return historyBytes_; }

private:
    void Describe();
    void EnsureOperation();
    void Keep(std::shared_ptr<const Replay> replay);
    void AddToHistory(std::shared_ptr<const Replay> replay);
    void LogWrites(std::span<const FieldWrite> writes);
    void Told();

    Describer describe_;
    bool watching_ = false;
    HeapSnapshot snapshot_;
    KnownRecords known_;
    EventLog log_;
    Recorder recorder_{known_};
    std::function<void()> onEvent_;
    frame::StepObserver* previousStepObserver_ = nullptr;
    std::shared_ptr<const Replay> lastOperation_;
    std::shared_ptr<const Replay> lastDestroy_;
    std::deque<HistoryEntry> history_;
    std::size_t historyBytes_ = 0;
};

}  // namespace heapview
