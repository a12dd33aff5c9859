#include "heapview/recorder.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace heapview {
namespace {

bool SamePointers(std::span<const HeapPointer> a, std::span<const HeapPointer> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const HeapPointer& x, const HeapPointer& y) {
        return x.Name == y.Name && x.Target == y.Target && x.Cursor == y.Cursor && x.Local == y.Local;
    });
}

bool ById(const HeapRecord& a, const HeapRecord& b) { return a.Id < b.Id; }

}  // namespace

void Recorder::Begin(std::string name, const HeapSnapshot& now, bool aroundHandler) {
    replay_ = std::make_shared<Replay>();
    Replay& replay = *replay_;
    replay.Operation = std::move(name);
    replay.Shape = now.Shape;
    replay.Types = now.Types;
    start_ = now;
    stepByStep_ = known_.Count() <= kMaxReplayRecords;
    replay.StepByStep = stepByStep_;
    aroundHandler_ = aroundHandler;
    dropped_.clear();
    unread_.clear();
    if (stepByStep_) {
        replay.Initial.reserve(known_.Count());
        for (auto& [id, known] : known_.All()) {
            known.New = false;
            if (!known.Read) continue;
            known.Record = known_.Read(known);
            KnownRecords::Remember(known);
            replay.Initial.push_back(known.Record);
        }
    }
    ReplayStep start;
    start.What = ReplayStep::Kind::Start;
    AddStep(start, {}, now.Pointers, true);
}

void Recorder::Drop() {
    replay_.reset();
    dropped_.clear();
    unread_.clear();
    aroundHandler_ = false;
}

void Recorder::Allocated(const KnownRecords::Known& known) {
    if (!stepByStep_) return;
    unread_.push_back(known.Record.Id);
    ReplayStep step;
    step.What = ReplayStep::Kind::Allocated;
    step.Marked = known.Record.Id;
    AddEventStep(step, {&known.Record, 1});
}

void Recorder::Freed(RecordId id, const KnownRecords::Freed& freed) {
    if (!freed.Last) return;
    if (freed.Role == RecordRole::Node) replay_->FreeOrder.push_back(id);
    if (!stepByStep_) return;
    ReplayStep step;
    step.What = ReplayStep::Kind::Freed;
    step.Marked = id;
    AddEventStep(step, {&*freed.Last, 1});
}

std::span<const Recorder::Write> Recorder::Mark(const frame::StepPoint& point, std::span<const std::int32_t> values,
                                                const HeapSnapshot& window) {
    Replay& replay = *replay_;
    writes_.clear();
    if (point.Code) {
        if (point.Code->Destroys) replay.Destroys = true;
        if (point.Code->Work != frame::WorkMemory::None) replay.Work = point.Code->Work;
        if (!point.Code->Call.empty()) replay.CallName = point.Code->Call;
    }
    if (!stepByStep_) return writes_;
    PointersNow(window, pointers_);
    ReadNearRecords(pointers_);
    AddWrites(point);
    ReplayStep step;
    step.What = ReplayStep::Kind::Mark;
    step.Code = point.Code;
    step.Line = point.Line;
    step.Text = point.Narration;
    step.ValueCount = static_cast<std::uint8_t>(std::min(values.size(), kMaxStepValues));
    std::copy_n(values.begin(), step.ValueCount, step.Values.begin());
    step.Call = point.Call;
    // A call is made on behalf of the first pointer its watch declares.
    const frame::Watch* watch = frame::Watch::Innermost();
    if (point.Call != frame::CallEdge::None && watch && !watch->Pointers().empty())
        step.CallNode = known_.IdAt(watch->Pointers().front().Target());
    AddStep(step, changed_, pointers_);
    return writes_;
}

// The window's fields as they are now (one the window does not read now only
// where the operation watches it), then the operation's own pointers. An
// operation's pointer is the window's field exactly when it lives at the
// field's address, whatever its name.
void Recorder::PointersNow(const HeapSnapshot& window, std::vector<HeapPointer>& out) const {
    out.clear();
    const frame::Watch* watch = frame::Watch::Innermost();
    const std::span<const frame::WatchedPointer> watched =
        watch ? watch->Pointers() : std::span<const frame::WatchedPointer>{};
    const auto watches = [&](const void* variable) {
        return std::any_of(watched.begin(), watched.end(),
                           [&](const frame::WatchedPointer& p) { return p.Variable() == variable; });
    };
    for (const WindowPointer& field : window.WindowPointers)
        if (field.Used || watches(field.Field.Variable()))
            out.push_back({field.Field.Name, known_.IdAt(field.Field.Target()), field.Cursor, false});
    for (const frame::WatchedPointer& pointer : watched) {
        const bool windows = std::any_of(window.WindowPointers.begin(), window.WindowPointers.end(),
                                         [&](const WindowPointer& f) { return f.Field.Variable() == pointer.Variable(); });
        if (!windows) out.push_back({pointer.Name, known_.IdAt(pointer.Target()), false, true});
    }
}

// What the pointers hold, what those records link to, and the records the
// operation allocated that no step has read yet. A handful of ids, so a plain
// search keeps each one read once.
void Recorder::ReadNearRecords(std::span<const HeapPointer> pointers) {
    changed_.clear();
    near_.clear();
    const auto addNear = [&](RecordId id) {
        if (id != kNilId && id != kDanglingId && std::find(near_.begin(), near_.end(), id) == near_.end())
            near_.push_back(id);
    };
    for (const HeapPointer& pointer : pointers) addNear(pointer.Target);
    for (const HeapPointer& pointer : LastPointers()) addNear(pointer.Target);
    const std::size_t pointedAt = near_.size();
    for (std::size_t i = 0; i < pointedAt; ++i) {
        KnownRecords::Known* known = known_.Find(near_[i]);
        if (!known) continue;
        ReadChange(*known);
        for (std::size_t l = 0; l < known->Record.LinkCount; ++l) addNear(known->Record.Links[l].Target);
    }
    for (RecordId id : unread_) addNear(id);
    for (std::size_t i = pointedAt; i < near_.size(); ++i)
        if (KnownRecords::Known* known = known_.Find(near_[i])) ReadChange(*known);
    unread_.clear();
    // In id order, however the records were visited.
    std::sort(changed_.begin(), changed_.end(), ById);
    std::sort(writes_.begin(), writes_.end(), [](const Write& a, const Write& b) { return ById(a.Now, b.Now); });
}

void Recorder::ReadChange(KnownRecords::Known& known) {
    if (!known.Read || KnownRecords::Untouched(known)) return;
    HeapRecord now = known_.Read(known);
    KnownRecords::Remember(known);
    const HeapRecord& before = known.Record;
    now.State = before.State == RecordState::Empty && IsEmpty(now) ? RecordState::Empty : RecordState::Live;
    // Filling in a record the operation allocated is no write: only a value
    // that replaces one the record held before the operation is.
    if (!known.New && before.HasValue && now.Value != before.Value) {
        writes_.push_back({now, before.Value});
        known.Record = now;
        return;
    }
    if (!SameFields(now, before)) {
        known.Record = now;
        changed_.push_back(now);
    }
}

// Each value written since the step before is a step of its own, at the line
// of the step mark that follows it.
void Recorder::AddWrites(const frame::StepPoint& point) {
    for (const Write& write : writes_) {
        ReplayStep step;
        step.What = ReplayStep::Kind::Written;
        step.Code = point.Code;
        step.Line = point.Line;
        step.Values = {write.Before, write.Now.Value};
        step.ValueCount = 2;
        step.Marked = write.Now.Id;
        AddEventStep(step, {&write.Now, 1});
    }
}

void Recorder::AddStep(ReplayStep step, std::span<const HeapRecord> changed, std::span<const HeapPointer> pointers,
                       bool always) {
    if (Full(changed, always)) return;
    Replay& replay = *replay_;
    if (replay.Steps.empty() || !SamePointers(pointers, replay.Pointers(replay.Steps.size() - 1)))
        step.PointerRun = replay.PointerPool.Append(pointers);
    else
        step.PointerRun = replay.Steps.back().PointerRun;
    step.ChangeRun = replay.ChangePool.Append(changed);
    replay.Steps.push_back(step);
}

void Recorder::AddEventStep(ReplayStep step, std::span<const HeapRecord> changed) {
    if (Full(changed, false)) return;
    Replay& replay = *replay_;
    step.PointerRun = replay.Steps.back().PointerRun;
    step.ChangeRun = replay.ChangePool.Append(changed);
    replay.Steps.push_back(step);
}

bool Recorder::Full(std::span<const HeapRecord> changed, bool always) {
    Replay& replay = *replay_;
    if (always || replay.Steps.size() + 1 < kMaxReplaySteps) return false;
    replay.Truncated = true;
    for (const HeapRecord& record : changed) dropped_[record.Id] = record;
    return true;
}

std::span<const HeapPointer> Recorder::LastPointers() const {
    if (!replay_ || replay_->Steps.empty()) return start_.Pointers;
    return replay_->Pointers(replay_->Steps.size() - 1);
}

// Every change is in a step, except those of steps left out of a long
// operation and whatever the code did after its last step mark.
std::vector<HeapRecord> Recorder::Catchup() const {
    std::vector<HeapRecord> changes;
    changes.reserve(dropped_.size());
    for (const auto& [id, record] : dropped_) changes.push_back(record);
    for (const auto& [id, known] : known_.All()) {
        if (!known.Read) continue;
        HeapRecord now = known_.Read(known);
        now.State = known.Record.State == RecordState::Empty && IsEmpty(now) ? RecordState::Empty : RecordState::Live;
        if (!SameFields(known.Record, now)) changes.push_back(now);
    }
    // A dropped change comes before a newer one of the same record.
    std::stable_sort(changes.begin(), changes.end(), ById);
    return changes;
}

std::shared_ptr<Replay> Recorder::End(const HeapSnapshot& end) {
    Replay& replay = *replay_;
    // Anything the steps do not show yet: the statements after the last step
    // mark, or steps left out of a long operation.
    ReplayStep last;
    last.What = ReplayStep::Kind::End;
    std::vector<HeapRecord> changes;
    if (stepByStep_) {
        changes = Catchup();
    } else if (replay.Destroys) {
        // Too large to record step by step, a destroy still shows what was
        // freed, numbered in the order it went.
        for (HeapRecord record : start_.Records) {
            record.State = RecordState::Live;
            replay.Initial.push_back(record);
            record.State = RecordState::Freed;
            if (!known_.Find(record.Id)) changes.push_back(record);
        }
    }
    AddStep(last, changes, end.Pointers, true);
    if (stepByStep_) PlaceHeapEvents(replay);
    MergeOrder(replay, end);
    replay.Finish();
    known_.ForgetFreedAddresses();
    dropped_.clear();
    unread_.clear();
    aroundHandler_ = false;
    return std::exchange(replay_, nullptr);
}

// Heap events stand at the line of the step mark that follows an allocation
// and of the step mark that comes before a free.
void Recorder::PlaceHeapEvents(Replay& replay) {
    const frame::OperationCode* code = nullptr;
    int line = 0;
    for (ReplayStep& step : replay.Steps) {
        if (step.Code) {
            code = step.Code;
            line = step.Line;
        } else if (step.What == ReplayStep::Kind::Freed) {
            step.Code = code;
            step.Line = line;
        }
    }
    code = nullptr;
    for (auto step = replay.Steps.rbegin(); step != replay.Steps.rend(); ++step) {
        if (step->What == ReplayStep::Kind::Mark) {
            code = step->Code;
            line = step->Line;
        } else if (step->What == ReplayStep::Kind::Allocated && code) {
            step->Code = code;
            step->Line = line;
        }
    }
}

// Records of the end in their order, and each run of records that were there
// at the start but are gone at the end put back after the record it followed.
void Recorder::MergeOrder(Replay& replay, const HeapSnapshot& end) const {
    std::unordered_set<RecordId> atEnd;
    atEnd.reserve(end.Records.size());
    for (const HeapRecord& record : end.Records) atEnd.insert(record.Id);
    std::unordered_map<RecordId, std::vector<const HeapRecord*>> gone;  // by the record before; kNilId: in front
    RecordId before = kNilId;
    for (const HeapRecord& record : start_.Records) {
        if (atEnd.contains(record.Id))
            before = record.Id;
        else
            gone[before].push_back(&record);
    }
    replay.Order.reserve(end.Records.size() + start_.Records.size());
    replay.Levels.reserve(replay.Order.capacity());
    const auto place = [&](const HeapRecord& record) {
        replay.Order.push_back(record.Id);
        replay.Levels.push_back(record.Level);
    };
    const auto placeGone = [&](RecordId after) {
        if (const auto run = gone.find(after); run != gone.end())
            for (const HeapRecord* record : run->second) place(*record);
    };
    placeGone(kNilId);
    for (const HeapRecord& record : end.Records) {
        place(record);
        placeGone(record.Id);
    }
}

}  // namespace heapview
