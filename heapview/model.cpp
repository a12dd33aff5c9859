#include "heapview/model.h"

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
}

void HeapModel::StopWatching() {
    if (!watching_) return;
    FillPendingDetails();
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
    if (recorder_.Recording()) Keep(recorder_.End(snapshot_));
    FillPendingDetails();
}

void HeapModel::Keep(std::shared_ptr<const Replay> replay) {
    if (replay->Destroys) lastDestroy_ = replay;
    if (!replay->StepByStep) {
        // Nothing to step through: the view shows the structure as it is.
        lastOperation_ = replay->Destroys ? replay : nullptr;
        return;
    }
    if (replay->DidSomething()) lastOperation_ = std::move(replay);
}

void HeapModel::OnHeapEvent(const frame::HeapEvent& event) {
    EnsureOperation();
    HeapLogEntry entry;
    entry.Type = event.Type;
    entry.Id = event.Serial;
    if (event.Kind == frame::HeapEventKind::Allocated) {
        entry.Kind = LogKind::Allocated;
        const std::uint64_t number = log_.Add(std::move(entry));
        // Not constructed yet: its fields are read at the next step.
        if (KnownRecords::Known* known =
                known_.LearnAllocated(event.Serial, event.Address, snapshot_.TypeNamed(event.Type))) {
            known->PendingLog = number;
            pending_.push_back(event.Serial);
            recorder_.Allocated(*known);
        }
    } else {
        entry.Kind = LogKind::Freed;
        const KnownRecords::Freed freed = known_.LearnFreed(event.Serial, event.Address);
        if (HeapLogEntry* allocation = freed.PendingLog ? log_.Entry(freed.PendingLog) : nullptr)
            allocation->Fields = freed.Last;
        recorder_.Freed(event.Serial, freed);
        entry.Fields = freed.Last;
        log_.Add(std::move(entry));
    }
    Told();
}

void HeapModel::OnStep(const frame::StepPoint& point, std::span<const std::int32_t> values) {
    EnsureOperation();
    for (const Recorder::Write& write : recorder_.Mark(point, values, snapshot_)) {
        HeapLogEntry entry;
        entry.Kind = LogKind::Written;
        entry.Type = write.Now.Type;
        entry.Id = write.Now.Id;
        entry.Fields = write.Now;
        entry.Before = write.Before;
        log_.Add(std::move(entry));
    }
    Told();
}

void HeapModel::Told() {
    if (!recorder_.AroundHandler() && onEvent_) onEvent_();
}

void HeapModel::FillPendingDetails() {
    for (RecordId id : pending_) {
        KnownRecords::Known* known = known_.Find(id);
        if (!known || !known->PendingLog) continue;
        if (HeapLogEntry* entry = log_.Entry(known->PendingLog)) entry->Fields = known_.Read(*known);
        known->PendingLog = 0;
    }
    pending_.clear();
}

}  // namespace heapview
