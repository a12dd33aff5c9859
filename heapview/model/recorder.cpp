// An operation recorded from its beginning to its end: the heap's events and
// the step marks as they come, each step added to the replay, and at the end
// whatever no look saw. What a look reads is recorder_look.cpp's.
#include "heapview/model/recorder.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <unordered_map>
#include <utility>

#include "frame/watch.h"

namespace heapview {
namespace {

// How a replay finds a record's index from its id. Ids are allocation
// numbers, and those of one replay mostly lie close together: then a table
// by distance from the least, else the indices sorted by id.
void IndexById(Replay& replay) {
    const std::vector<RecordId>& ids = replay.Ids;
    Replay::IdIndex& byId = replay.ById;
    byId = {};
    if (ids.empty()) return;
    const auto [least, most] = std::minmax_element(ids.begin(), ids.end());
    const RecordId span = *most - *least;
    if (span < 2 * ids.size()) {
        byId.Table = true;
        byId.Least = *least;
        byId.Indices.assign(span + 1, kNilIndex);
        for (std::size_t k = 0; k < ids.size(); ++k) byId.Indices[ids[k] - *least] = static_cast<RecordIndex>(k);
        return;
    }
    std::vector<std::pair<RecordId, RecordIndex>> pairs(ids.size());
    for (std::size_t k = 0; k < ids.size(); ++k) pairs[k] = {ids[k], static_cast<RecordIndex>(k)};
    std::sort(pairs.begin(), pairs.end());
    byId.Indices.resize(ids.size());
    for (std::size_t k = 0; k < pairs.size(); ++k) byId.Indices[k] = pairs[k].second;
}

}  // namespace

void Recorder::LearnSnapshot(const HeapSnapshot& snapshot) {
    known_.LearnSnapshot(snapshot);
    // Read now, when the view opens, rather than when the first operation
    // begins: what a look compares against.
    for (Slot slot = 0; slot < known_.SlotCount(); ++slot)
        if (known_.Used(slot) && known_.TypeOf(slot) && !known_.Kept(slot)) {
            known_.Read(slot, now_);
            known_.Remember(slot, now_);
            known_.At(slot).Value = now_.ValueRead();
        }
}

void Recorder::Forget() {
    Drop();
    known_.Clear();
}

void Recorder::Reset() {
    pending_.clear();
    dropped_.clear();
    droppedAt_.clear();
    unread_.clear();
    unsetRecords_ = 0;
    marked_ = kNilIndex;
    workAlive_ = 0;
    callsOpen_ = 0;
    callLeaving_ = false;
    peak_ = 0;
    // A pointer's record is kept only within an operation: between two, a
    // freed record's slot is let go.
    watched_.clear();
    targets_.clear();
    layout_ = {};
    values_.clear();
    valuesSet_.clear();
    moved_ = false;
    relaid_ = false;
    rebound_ = false;
    sourceWatched_.clear();
    sourcePlaces_.clear();
    sourceWindow_ = nullptr;
    declared_ = false;
    aroundHandler_ = false;
}

void Recorder::Drop() {
    replay_.reset();
    known_.ForgetFreed();
    Reset();
}

void Recorder::Begin(std::string name, const HeapSnapshot& now, bool aroundHandler) {
    Reset();
    known_.SetTypes(now.Types);
    replay_ = std::make_shared<Replay>();
    Replay& replay = *replay_;
    replay.Operation = std::move(name);
    replay.Arranged = now.Arranged;
    replay.OneLine = now.OneLine;
    replay.Structure = now.Structure;
    replay.Types = known_.Types();
    stepByStep_ = known_.Count() <= kMaxReplayRecords;
    replay.StepByStep = stepByStep_;
    aroundHandler_ = aroundHandler;
    for (Slot slot = 0; slot < known_.SlotCount(); ++slot) {
        known_.At(slot).ReplayIndex = KnownRecords::kNoIndex;
        known_.At(slot).InReplay = false;
    }
    if (stepByStep_) {
        replay.Initial.reserve(known_.Count());
        replay.Ids.reserve(known_.Count());
        replay.IdTypes.reserve(known_.Count());
        replay.FreedSteps.reserve(known_.Count());
        lastStored_.resize(known_.SlotCount());
    }
    for (Slot slot = 0; slot < known_.SlotCount(); ++slot) {
        KnownRecords::Known& known = known_.At(slot);
        if (!known_.Used(slot) || known.Freed) continue;
        const RecordType* type = known_.TypeOf(slot);
        if (!type) continue;
        if (type->Role == RecordRole::WorkRecord) ++workAlive_;
        if (!stepByStep_) continue;
        // Read afresh unless its bytes are as when last read, so that no
        // change made unseen before passes for one of the steps.
        if (!known_.Untouched(slot)) {
            known_.Read(slot, now_);
            known_.Remember(slot, now_);
            known.Value = now_.ValueRead();
        }
        replay.Initial.push_back(Kept(slot, known_.Empty(slot) ? RecordState::Empty : RecordState::Live));
    }
    Variables(now, false);
    ReplayStep start;
    start.What = ReplayStep::Kind::Start;
    AddStep(start, true);
}

RecordIndex Recorder::IndexOf(Slot slot) {
    KnownRecords::Known& known = known_.At(slot);
    if (known.ReplayIndex == KnownRecords::kNoIndex) {
        known.ReplayIndex = static_cast<RecordIndex>(replay_->Ids.size());
        replay_->Ids.push_back(known.Id);
        replay_->IdTypes.push_back(known_.HotAt(slot).Type);
        replay_->FreedSteps.push_back(0);
    }
    return known.ReplayIndex;
}

RecordIndex Recorder::IndexAt(const void* address) {
    if (!address) return kNilIndex;
    const Slot slot = known_.SlotAt(address);
    return slot == KnownRecords::kNoSlot ? kDanglingIndex : IndexOf(slot);
}

void Recorder::Allocated(const frame::HeapEvent& event, EventLog& log) {
    log.Allocated(event.Type, event.Id);
    const Slot slot = known_.LearnAllocated(event.Id, event.Address, event.Type);
    const RecordType* type = known_.TypeOf(slot);
    if (!type) return;
    if (type->Role == RecordRole::WorkRecord) ++workAlive_;
    known_.At(slot).Value = type->EmptyValue;
    if (known_.At(slot).Unset != 0) ++unsetRecords_;
    unread_.push_back(slot);
    // The next look reads it, empty or filled in, as a change of its step.
    if (stepByStep_) marked_ = IndexOf(slot);
}

void Recorder::Freed(const frame::HeapEvent& event, EventLog& log) {
    const Slot slot = known_.LearnFreed(event.Address);
    const RecordType* type = slot == KnownRecords::kNoSlot ? nullptr : known_.TypeOf(slot);
    if (!type) {
        log.Freed(event.Type, event.Id);
        return;
    }
    if (known_.At(slot).Unset != 0) --unsetRecords_;
    // Read one last time, while it still can be; what was written into it
    // since the look before is not logged apart, but shows in what it held.
    StoredRecord freed;
    if (known_.Untouched(slot) && known_.At(slot).InReplay) {
        freed = lastStored_[slot];  // as this replay last kept it
        freed.State = RecordState::Freed;
    } else if (known_.Untouched(slot)) {
        freed = Kept(slot, RecordState::Freed);
    } else {
        known_.Read(slot, now_);
        known_.At(slot).Value = now_.ValueRead();
        freed = Store(slot, now_, RecordState::Freed);
    }
    // A record with a value is logged by it; one without, by its links.
    if (type->HasValue) {
        log.FreedWithValue(event.Type, event.Id, freed.Value);
    } else {
        const std::span<const RecordIndex> targets = replay_->LinksOf(freed);
        std::array<std::string_view, HeapLogEntry::kLinksKept> names;
        std::array<RecordId, HeapLogEntry::kLinksKept> ids;
        const std::size_t kept = std::min(targets.size(), HeapLogEntry::kLinksKept);
        for (std::size_t l = 0; l < kept; ++l) {
            names[l] = type->Links[l].Name;
            ids[l] = replay_->IdOf(targets[l]);
        }
        log.FreedWithLinks(event.Type, event.Id, std::span(names).first(kept), std::span(ids).first(kept));
    }
    if (type->Role == RecordRole::Node) replay_->FreeOrder.push_back(event.Id);
    if (type->Role == RecordRole::WorkRecord) --workAlive_;
    if (!stepByStep_) return;
    pending_.push_back(freed);
    marked_ = freed.Index;
}

std::uint16_t Recorder::MarkIndex(const frame::StepMark& mark) {
    std::vector<const frame::StepMark*>& marks = replay_->Marks;
    for (std::size_t k = marks.size(); k-- > 0;)
        if (marks[k] == &mark) return static_cast<std::uint16_t>(k);
    if (marks.size() >= ReplayStep::kNoMark) return ReplayStep::kNoMark;
    marks.push_back(&mark);
    return static_cast<std::uint16_t>(marks.size() - 1);
}

void Recorder::StepMarked(const frame::StepMark& mark, std::span<const std::int32_t> values,
                          const HeapSnapshot& window, EventLog& log) {
    Replay& replay = *replay_;
    if (mark.Code && mark.Code->Destroys) replay.Destroys = true;
    const frame::Watch* watch = frame::Watch::Innermost();
    if (watch && watch->Work()) replay.Work = watch->Work();
    if (!stepByStep_) return;
    declared_ = DeclaredWrites(mark) != nullptr;
    Look(window, log, &mark);
    ReplayStep step;
    step.What = ReplayStep::Kind::StepMark;
    step.Mark = MarkIndex(mark);
    step.Marked = marked_;
    step.ValueCount = static_cast<std::uint8_t>(std::min(values.size(), kMaxStepValues));
    std::copy_n(values.begin(), step.ValueCount, step.Values);
    step.Call = mark.Call;
    // A call is made on behalf of the first pointer its watch declares.
    if (mark.Call != frame::CallEdge::None && watch)
        for (const frame::Watched& variable : watch->Variables())
            if (!variable.IsValue()) {
                step.CallNode = IndexAt(variable.Target());
                break;
            }
    AddStep(step);
    marked_ = kNilIndex;
}

void Recorder::AddStep(ReplayStep step, bool always) {
    Replay& replay = *replay_;
    if (!always && (replay.Steps.size() + 1 >= kMaxReplaySteps || replay.Targets.Full() || replay.Changes.Full() ||
                    replay.Links.Full() || replay.Values.Full())) {
        replay.Truncated = true;
        for (const StoredRecord& change : pending_) {
            if (droppedAt_.size() <= change.Index) droppedAt_.resize(change.Index + 1, KnownRecords::kNoIndex);
            if (droppedAt_[change.Index] == KnownRecords::kNoIndex) {
                droppedAt_[change.Index] = static_cast<std::uint32_t>(dropped_.size());
                dropped_.push_back(change);
            } else {
                dropped_[droppedAt_[change.Index]] = change;
            }
        }
        pending_.clear();
        moved_ = true;
        return;
    }
    // Calls are counted as they open and close: one opens at the step that
    // enters it and closes after its last step.
    if (callLeaving_) --callsOpen_;
    callLeaving_ = step.Call == frame::CallEdge::Leave;
    if (step.Call == frame::CallEdge::Enter) ++callsOpen_;
    const bool calls = replay.Work && replay.Work->Order == frame::WorkOrder::OpenCalls;
    step.WorkInUse = static_cast<std::uint32_t>(std::max(calls ? callsOpen_ : workAlive_, 0));
    peak_ = std::max(peak_, step.WorkInUse);
    step.WorkPeak = peak_;

    const bool first = replay.Steps.empty();
    if (relaid_ || first) {
        const auto same = std::find(replay.Layouts.begin(), replay.Layouts.end(), layout_);
        layoutIndex_ = static_cast<std::uint16_t>(same - replay.Layouts.begin());
        if (same == replay.Layouts.end()) replay.Layouts.push_back(layout_);
    }
    step.Layout = layoutIndex_;
    // Two steps differ in their pointers exactly when their runs differ: the
    // same pointers, moved and back since, share the run too.
    const ReplayStep* before = first ? nullptr : &replay.Steps.back();
    const bool sameLayout = before && before->Layout == layoutIndex_;
    bool samePointers = sameLayout && !relaid_ && !rebound_;
    if (samePointers && moved_) {
        const std::span<const RecordIndex> was = replay.Targets.Run(before->PointerRun, targets_.size());
        samePointers = std::equal(targets_.begin(), targets_.end(), was.begin(), was.end());
    }
    step.PointerRun = samePointers ? before->PointerRun : replay.Targets.Append(targets_);
    bool sameValues = sameLayout;
    if (sameValues && !values_.empty()) {
        const std::span<const std::int32_t> was = replay.Values.Run(before->ValueRun, values_.size());
        sameValues = std::equal(values_.begin(), values_.end(), was.begin(), was.end());
    }
    step.ValueRun = sameValues ? before->ValueRun : replay.Values.Append(values_);
    moved_ = false;
    relaid_ = false;
    rebound_ = false;
    if (!pending_.empty()) {
        step.ChangeRun = replay.Changes.Append(pending_);
        step.ChangeCount = static_cast<std::uint32_t>(pending_.size());
        const auto number = static_cast<std::uint32_t>(replay.Steps.size() + 1);
        for (const StoredRecord& change : pending_)
            if (change.State == RecordState::Freed && replay.FreedSteps[change.Index] == 0)
                replay.FreedSteps[change.Index] = number;
        pending_.clear();
    }
    replay.Steps.push_back(step);
}

// Every change is in a step, except those of steps left out of a long
// operation and whatever the code did after its last step mark.
void Recorder::CatchUp(EventLog& log) {
    ++look_;
    for (Slot slot = 0; slot < known_.SlotCount(); ++slot)
        if (known_.Used(slot)) Visit(slot);
    SortById(read_, [&](const StoredRecord& change) { return replay_->Ids[change.Index]; });
    std::stable_sort(writes_.begin(), writes_.end(), [](const Write& a, const Write& b) { return a.Id < b.Id; });
    // A dropped change comes before the events after it, and those before
    // a newer read of the same record.
    std::vector<StoredRecord> changes = std::move(dropped_);
    changes.insert(changes.end(), pending_.begin(), pending_.end());
    changes.insert(changes.end(), read_.begin(), read_.end());
    pending_ = std::move(changes);
    for (const Write& write : writes_) write.LogTo(log);
    read_.clear();
    writes_.clear();
}

std::shared_ptr<Replay> Recorder::End(const HeapSnapshot& start, const HeapSnapshot& end, EventLog& log) {
    Replay& replay = *replay_;
    ReplayStep last;
    last.What = ReplayStep::Kind::End;
    if (stepByStep_) {
        CatchUp(log);
    } else {
        // Read once now: what the records allocated were filled in with.
        ++look_;
        for (const Slot slot : unread_) Visit(slot);
        for (const Write& write : writes_) write.LogTo(log);
        read_.clear();
        writes_.clear();
        if (replay.Destroys) {
            // Too large to record step by step, a destroy still shows what
            // was freed, numbered in the order it went: every record of the
            // start, as the start read it.
            std::unordered_map<RecordId, RecordIndex> index;
            for (std::size_t i = 0; i < start.Records.size() && i < start.Addresses.size(); ++i)
                if (const Slot slot = known_.SlotAt(start.Addresses[i]); slot != KnownRecords::kNoSlot)
                    index.emplace(start.Records[i].Id, IndexOf(slot));
            for (std::size_t i = 0; i < start.Records.size() && i < start.Addresses.size(); ++i) {
                const Slot slot = known_.SlotAt(start.Addresses[i]);
                if (slot == KnownRecords::kNoSlot || !known_.TypeOf(slot)) continue;
                const HeapRecord& record = start.Records[i];
                links_.clear();
                for (const HeapLink& link : record.Links) {
                    const auto found = index.find(link.Target);
                    links_.push_back(link.Target == kNilId ? kNilIndex
                                     : found == index.end() ? kDanglingIndex
                                                            : found->second);
                }
                StoredRecord stored = Stored(slot, record.Value, RecordState::Live);
                replay.Initial.push_back(stored);
                if (known_.At(slot).Freed) {
                    stored.State = RecordState::Freed;
                    pending_.push_back(stored);
                }
            }
        }
    }
    last.Marked = marked_;
    // The window's pointers as the records they name: one left holding a
    // record the operation freed names its ghost, as at the steps before.
    moved_ = Variables(end, true) || moved_;
    relaid_ = true;
    AddStep(last, true);
    MergeOrder(start, end);
    IndexById(replay);
    known_.ForgetFreed();
    std::shared_ptr<Replay> done = std::exchange(replay_, nullptr);
    Reset();
    return done;
}

// Records of the end in their order, and each run of records that were there
// at the start but are gone at the end put back after the record it followed.
void Recorder::MergeOrder(const HeapSnapshot& start, const HeapSnapshot& end) {
    Replay& replay = *replay_;
    const std::uint32_t atEnd = ++look_;
    std::vector<std::uint32_t> endPosition(known_.SlotCount(), 0);
    const auto slotOf = [&](const HeapSnapshot& snapshot, std::size_t i) {
        return i < snapshot.Addresses.size() ? known_.SlotAt(snapshot.Addresses[i]) : KnownRecords::kNoSlot;
    };
    for (std::size_t i = 0; i < end.Records.size(); ++i)
        if (const Slot slot = slotOf(end, i); slot != KnownRecords::kNoSlot) {
            known_.HotAt(slot).Visited = atEnd;
            endPosition[slot] = static_cast<std::uint32_t>(i + 1);
        }
    // Gone records, each with the place in the end of the record it followed
    // (0: in front), in the order of the start.
    struct Gone {
        std::uint32_t After = 0;
        std::size_t Start = 0;
    };
    std::vector<Gone> gone;
    std::uint32_t after = 0;
    for (std::size_t i = 0; i < start.Records.size(); ++i) {
        const Slot slot = slotOf(start, i);
        if (slot == KnownRecords::kNoSlot) continue;
        if (known_.HotAt(slot).Visited == atEnd)
            after = endPosition[slot];
        else
            gone.push_back({after, i});
    }
    const auto before = [](const Gone& a, const Gone& b) { return a.After < b.After; };
    if (!std::is_sorted(gone.begin(), gone.end(), before)) std::stable_sort(gone.begin(), gone.end(), before);
    replay.Order.reserve(end.Records.size() + gone.size());
    const auto place = [&](const HeapSnapshot& snapshot, std::size_t i) {
        const Slot slot = slotOf(snapshot, i);
        if (slot == KnownRecords::kNoSlot || !known_.TypeOf(slot)) return;
        replay.Order.push_back({IndexOf(slot), snapshot.Records[i].Level});
    };
    std::size_t g = 0;
    for (; g < gone.size() && gone[g].After == 0; ++g) place(start, gone[g].Start);
    for (std::size_t i = 0; i < end.Records.size(); ++i) {
        place(end, i);
        for (; g < gone.size() && gone[g].After == i + 1; ++g) place(start, gone[g].Start);
    }
}

}  // namespace heapview
