#include "heapview/model.h"

#include <algorithm>
#include <utility>

namespace heapview {

HeapModel::HeapModel(Describer describe, std::size_t logCapacity) : describe_(std::move(describe)), log_(logCapacity) {
    StartWatching();
}

HeapModel::~HeapModel() { StopWatching(); }

void HeapModel::StartWatching() {
    if (watching_) return;
    watching_ = true;
    frame::RecordHeap::AddObserver(this);
    previousStepObserver_ = frame::SetStepObserver(this);
    Describe();
    known_.LearnSnapshot(snapshot_);
    // What happened while nobody watched is not in the replay of the last operation.
    lastOperation_.reset();
    history_.clear();
    historyBytes_ = 0;
}

void HeapModel::StopWatching() {
    if (!watching_) return;
    frame::RecordHeap::RemoveObserver(this);
    if (frame::detail::stepObserver == this) frame::SetStepObserver(previousStepObserver_);
    watching_ = false;
    recorder_.Drop();
    known_.Clear();
}

void HeapModel::Describe() {
    HeapSnapshot now;
    if (describe_) describe_(now);
    snapshot_ = std::move(now);
}

void HeapModel::BeginOperation(std::string name) {
    if (recorder_.Recording()) EndOperation();
    recorder_.Begin(std::move(name), snapshot_, true);
}

void HeapModel::EnsureOperation() {
    if (!recorder_.Recording()) recorder_.Begin({}, snapshot_, false);
}

void HeapModel::EndOperation() {
    Describe();
    if (!recorder_.Recording()) return;
    std::vector<FieldWrite> writes;
    Keep(recorder_.End(snapshot_, writes));
    LogWrites(writes);
}

void HeapModel::Keep(std::shared_ptr<const Replay> replay) {
    if (replay->Destroys) lastDestroy_ = replay;
    if (!replay->StepByStep) {
        // Nothing to step through: the view shows the structure as it is.
        lastOperation_ = replay->Destroys ? replay : nullptr;
    } else if (replay->DidSomething()) {
        lastOperation_ = replay;
    } else {
        return;
    }
    if (replay->StepByStep || replay->Destroys) AddToHistory(std::move(replay));
}

// Past the bounds the oldest operation goes, but a destroy only when no other
// is left to let go: a lecture's many steps of the cursor after a destroy
// never push it out of reach.
void HeapModel::AddToHistory(std::shared_ptr<const Replay> replay) {
    const std::size_t bytes = replay->Bytes();
    history_.push_back({std::move(replay), std::chrono::system_clock::now(), bytes});
    historyBytes_ += bytes;
    while (history_.size() > 1 && (historyBytes_ > kHistoryBytes || history_.size() > kHistoryOperations)) {
        auto oldest = std::find_if(history_.begin(), history_.end() - 1,
                                   [](const HistoryEntry& entry) { return !entry.Operation->Destroys; });
        if (oldest == history_.end() - 1) oldest = history_.begin();
        historyBytes_ -= oldest->Bytes;
        history_.erase(oldest);
    }
}

// An allocation is logged as it happens, empty: what goes into the record
// is logged as writes when a step reads it.
void HeapModel::OnHeapEvent(const frame::HeapEvent& event) {
    EnsureOperation();
    LogWrites(recorder_.Flush(snapshot_));
    HeapLogEntry entry;
    entry.Type = event.Type;
    entry.Id = event.Serial;
    if (event.Kind == frame::HeapEventKind::Allocated) {
        entry.Kind = LogKind::Allocated;
        if (const KnownRecords::Known* known =
                known_.LearnAllocated(event.Serial, event.Address, snapshot_.TypeNamed(event.Type)))
            recorder_.Allocated(*known);
    } else {
        entry.Kind = LogKind::Freed;
        const KnownRecords::Freed freed = known_.LearnFreed(event.Serial, event.Address);
        recorder_.Freed(event.Serial, freed);
        entry.Fields = freed.Last;
    }
    log_.Add(std::move(entry));
    Told();
}

void HeapModel::OnStep(const frame::StepPoint& point, std::span<const std::int32_t> values) {
    EnsureOperation();
    LogWrites(recorder_.Mark(point, values, snapshot_));
    Told();
}

void HeapModel::LogWrites(std::span<const FieldWrite> writes) {
    for (const FieldWrite& write : writes) {
        HeapLogEntry entry;
        entry.Kind = LogKind::Written;
        entry.Type = write.Now.Type;
        entry.Id = write.Now.Id;
        entry.Fields = write.Now;
        entry.Field = write.Field;
        entry.Filled = write.Filled;
        entry.Before = write.ValueBefore;
        entry.LinkBefore = write.LinkBefore;
        log_.Add(std::move(entry));
    }
}

void HeapModel::Told() {
    if (!recorder_.AroundHandler() && onEvent_) onEvent_();
}


}  // namespace heapview
