// What the heap view knows, while it watches: the structure as its shape last
// described it, the log of the heap's events, and each operation recorded for
// its replay. The model listens to the record heap and to the steps of the
// structures' code, and hands each event to the recorder, whose job it is;
// the log is told what the recorder saw. Plain code: the view only shows it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "frame/operation_code.h"
#include "frame/record_heap.h"
#include "frame/step_trace.h"
#include "heapview/model/event_log.h"
#include "heapview/model/history.h"
#include "heapview/model/recorder.h"
#include "heapview/model/replay.h"
#include "heapview/model/snapshot.h"

namespace heapview {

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
    void OnStepMark(const frame::StepMark& mark, std::span<const std::int32_t> values) override;

    const HeapSnapshot& Snapshot() const { return snapshot_; }
    LogEntries Log() const { return log_.Entries(); }
    // Events seen in all, including those dropped from the front of the log.
    std::uint64_t EventsSeen() const { return log_.Seen(); }

    // The last operation that did something (moved a pointer, allocated,
    // freed), and the last one that freed a whole structure; nullptr before,
    // and the first also after an operation over a structure too large to
    // record step by step.
    std::shared_ptr<const Replay> LastOperation() const { return lastOperation_; }
    std::shared_ptr<const Replay> LastDestroy() const { return lastDestroy_; }
    // Every operation recorded since the model was made that there is
    // anything to replay of (history.h): not watching for a while leaves a
    // gap, not an empty list.
    const std::deque<HistoryEntry>& History() const { return history_.Entries(); }
    std::size_t HistoryBytes() const { return history_.Bytes(); }

private:
    HeapSnapshot Describe() const;
    void EnsureOperation();
    void Keep(std::shared_ptr<const Replay> replay);
    void Told();

    Describer describe_;
    bool watching_ = false;
    HeapSnapshot snapshot_;
    EventLog log_;
    Recorder recorder_;
    std::function<void()> onEvent_;
    frame::StepObserver* previousStepObserver_ = nullptr;
    std::shared_ptr<const Replay> lastOperation_;
    std::shared_ptr<const Replay> lastDestroy_;
    heapview::History history_;
};

}  // namespace heapview
