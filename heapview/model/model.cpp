#include "heapview/model/model.h"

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
    snapshot_ = Describe();
    recorder_.LearnSnapshot(snapshot_);
    // What happened while nobody watched is not in the replay of the last
    // operation; the operations recorded before stay to be replayed again.
    lastOperation_.reset();
}

void HeapModel::StopWatching() {
    if (!watching_) return;
    frame::RecordHeap::RemoveObserver(this);
    if (frame::detail::stepObserver == this) frame::SetStepObserver(previousStepObserver_);
    watching_ = false;
    recorder_.Forget();
}

HeapSnapshot HeapModel::Describe() const {
    HeapSnapshot now;
    if (describe_) describe_(now);
    return now;
}

void HeapModel::BeginOperation(std::string name) {
    if (recorder_.Recording()) EndOperation();
    recorder_.Begin(std::move(name), snapshot_, true);
}

void HeapModel::EnsureOperation() {
    if (!recorder_.Recording()) recorder_.Begin({}, snapshot_, false);
}

void HeapModel::EndOperation() {
    HeapSnapshot end = Describe();
    if (recorder_.Recording()) Keep(recorder_.End(snapshot_, end, log_));
    snapshot_ = std::move(end);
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
    if (replay->StepByStep || replay->Destroys) history_.Add(std::move(replay));
}

// An allocation is logged as it happens, empty: what goes into the record
// is logged as writes when a look reads it.
void HeapModel::OnHeapEvent(const frame::HeapEvent& event) {
    EnsureOperation();
    recorder_.Flush(snapshot_, log_);
    if (event.Kind == frame::HeapEventKind::Allocated)
        recorder_.Allocated(event, log_);
    else
        recorder_.Freed(event, log_);
    Told();
}

void HeapModel::OnStepMark(const frame::StepMark& mark, std::span<const std::int32_t> values) {
    EnsureOperation();
    recorder_.StepMarked(mark, values, snapshot_, log_);
    Told();
}

void HeapModel::Told() {
    if (!recorder_.AroundHandler() && onEvent_) onEvent_();
}

}  // namespace heapview
