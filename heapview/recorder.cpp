#include "heapview/recorder.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace heapview {
namespace {

bool SamePointers(std::span<const HeapPointer> a, std::span<const HeapPointer> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const HeapPointer& x, const HeapPointer& y) {
        return x.Name == y.Name && x.Target == y.Target && x.Cursor == y.Cursor && x.Local == y.Local &&
               x.Entry == y.Entry;
    });
}

bool SameValues(std::span<const NamedValue> a, std::span<const NamedValue> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const NamedValue& x, const NamedValue& y) { return x.Name == y.Name && x.Value == y.Value; });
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
    events_.clear();
    eventRecord_ = kNilId;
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
    AddStep(start, {}, now.Pointers, {}, true);
}

void Recorder::Drop() {
    replay_.reset();
    dropped_.clear();
    unread_.clear();
    events_.clear();
    aroundHandler_ = false;
}

std::span<const FieldWrite> Recorder::Flush(const HeapSnapshot& window) {
    writes_.clear();
    if (!stepByStep_) return writes_;
    VariablesNow(window, pointers_, values_);
    ReadNearRecords(pointers_);
    events_.insert(events_.end(), changed_.begin(), changed_.end());
    changed_.clear();
    return writes_;
}

void Recorder::Allocated(const KnownRecords::Known& known) {
    unread_.push_back(known.Record.Id);
    if (!stepByStep_) return;
    events_.push_back(known.Record);
    eventRecord_ = known.Record.Id;
}

void Recorder::Freed(RecordId id, const KnownRecords::Freed& freed) {
    if (!freed.Last) return;
    if (freed.Role == RecordRole::Node) replay_->FreeOrder.push_back(id);
    if (!stepByStep_) return;
    events_.push_back(*freed.Last);
    eventRecord_ = id;
}

std::span<const FieldWrite> Recorder::Mark(const frame::StepPoint& point, std::span<const std::int32_t> values,
                                           const HeapSnapshot& window) {
    Replay& replay = *replay_;
    writes_.clear();
    if (point.Code) {
        if (point.Code->Destroys) replay.Destroys = true;
        if (point.Code->Work != frame::WorkMemory::None) replay.Work = point.Code->Work;
        if (!point.Code->Call.empty()) replay.CallName = point.Code->Call;
    }
    if (!stepByStep_) return writes_;
    VariablesNow(window, pointers_, values_);
    ReadNearRecords(pointers_);
    // The events first: a record allocated and filled in before the mark
    // shows filled in.
    changed_.insert(changed_.begin(), events_.begin(), events_.end());
    ReplayStep step;
    step.What = ReplayStep::Kind::Mark;
    step.Code = point.Code;
    step.Line = point.Line;
    step.Point = &point;
    step.Marked = eventRecord_;
    step.ValueCount = static_cast<std::uint8_t>(std::min(values.size(), kMaxStepValues));
    std::copy_n(values.begin(), step.ValueCount, step.Values.begin());
    step.Call = point.Call;
    // A call is made on behalf of the first pointer its watch declares.
    if (point.Call != frame::CallEdge::None)
        if (const frame::Watch* watch = frame::Watch::Innermost())
            for (const frame::Watched& variable : watch->Variables())
                if (!variable.IsValue()) {
                    step.CallNode = known_.IdAt(variable.Target());
                    break;
                }
    AddStep(step, changed_, pointers_, values_);
    events_.clear();
    eventRecord_ = kNilId;
    return writes_;
}

// The window's fields as they are now, then the operation's own pointers;
// and the operation's values. An operation's pointer is the window's field
// exactly when it lives at the field's address, whatever its name.
void Recorder::VariablesNow(const HeapSnapshot& window, std::vector<HeapPointer>& pointers,
                            std::vector<NamedValue>& values) const {
    pointers.clear();
    values.clear();
    const frame::Watch* watch = frame::Watch::Innermost();
    const std::span<const frame::Watched> watched = watch ? watch->Variables() : std::span<const frame::Watched>{};
    for (const WindowPointer& field : window.WindowPointers)
        pointers.push_back({field.Field.Name, known_.IdAt(field.Field.Target()), field.Cursor, false, field.Entry});
    for (const frame::Watched& variable : watched) {
        if (variable.IsValue()) {
            values.push_back({variable.Name, variable.Value()});
            continue;
        }
        const bool windows = std::any_of(window.WindowPointers.begin(), window.WindowPointers.end(),
                                         [&](const WindowPointer& f) { return f.Field.Variable() == variable.Variable(); });
        if (!windows) pointers.push_back({variable.Name, known_.IdAt(variable.Target()), false, true, false});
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
    std::stable_sort(writes_.begin(), writes_.end(),
                     [](const FieldWrite& a, const FieldWrite& b) { return ById(a.Now, b.Now); });
}

// Reads a record whose bytes changed since it was last read: its new fields
// are a change of the step, and each field that differs a write for the log.
void Recorder::ReadChange(KnownRecords::Known& known) {
    if (!known.Read || KnownRecords::Untouched(known)) return;
    HeapRecord now = known_.Read(known);
    KnownRecords::Remember(known);
    const HeapRecord& before = known.Record;
    now.State = before.State == RecordState::Empty && IsEmpty(now) ? RecordState::Empty : RecordState::Live;
    if (SameFields(now, before)) return;
    if (now.HasValue && now.Value != before.Value) {
        // No stored value is 0: a record of the operation's own that held 0
        // had none yet.
        const bool filled = known.New && before.Value == 0;
        writes_.push_back({now, {}, filled, before.Value, kNilId});
        // A value written over one the record held is what its step is about.
        if (!filled) eventRecord_ = now.Id;
    }
    for (std::size_t l = 0; l < now.LinkCount && l < before.LinkCount; ++l)
        if (now.Links[l].Target != before.Links[l].Target)
            writes_.push_back({now, now.Links[l].Name, false, 0, before.Links[l].Target});
    known.Record = now;
    changed_.push_back(now);
}

void Recorder::AddStep(ReplayStep step, std::span<const HeapRecord> changed, std::span<const HeapPointer> pointers,
                       std::span<const NamedValue> values, bool always) {
    Replay& replay = *replay_;
    if (!always && replay.Steps.size() + 1 >= kMaxReplaySteps) {
        replay.Truncated = true;
        for (const HeapRecord& record : changed) dropped_[record.Id] = record;
        return;
    }
    const bool first = replay.Steps.empty();
    const std::size_t before = replay.Steps.size() - (first ? 0 : 1);
    if (first || !SamePointers(pointers, replay.Pointers(before)))
        step.PointerRun = replay.PointerPool.Append(pointers);
    else
        step.PointerRun = replay.Steps.back().PointerRun;
    if (first || !SameValues(values, replay.Values(before)))
        step.ValueRun = replay.ValuePool.Append(values);
    else
        step.ValueRun = replay.Steps.back().ValueRun;
    step.ChangeRun = replay.ChangePool.Append(changed);
    replay.Steps.push_back(step);
}

std::span<const HeapPointer> Recorder::LastPointers() const {
    if (!replay_ || replay_->Steps.empty()) return start_.Pointers;
    return replay_->Pointers(replay_->Steps.size() - 1);
}

// Every change is in a step, except those of steps left out of a long
// operation and whatever the code did after its last step mark.
std::vector<HeapRecord> Recorder::Catchup() {
    changed_.clear();
    for (auto& [id, known] : known_.All()) ReadChange(known);
    std::vector<HeapRecord> changes;
    changes.reserve(dropped_.size() + events_.size() + changed_.size());
    for (const auto& [id, record] : dropped_) changes.push_back(record);
    changes.insert(changes.end(), events_.begin(), events_.end());
    // A dropped change and an event come before a newer read of the same record.
    std::stable_sort(changes.begin(), changes.end(), ById);
    std::sort(changed_.begin(), changed_.end(), ById);
    changes.insert(changes.end(), changed_.begin(), changed_.end());
    return changes;
}

std::shared_ptr<Replay> Recorder::End(const HeapSnapshot& end, std::vector<FieldWrite>& writes) {
    Replay& replay = *replay_;
    writes_.clear();
    // Anything the steps do not show yet: the statements after the last step
    // mark, or steps left out of a long operation.
    ReplayStep last;
    last.What = ReplayStep::Kind::End;
    last.Marked = eventRecord_;
    std::vector<HeapRecord> changes;
    if (stepByStep_) {
        changes = Catchup();
    } else {
        // Read once now: what the records allocated were filled in with.
        for (RecordId id : unread_)
            if (KnownRecords::Known* known = known_.Find(id)) ReadChange(*known);
        if (replay.Destroys) {
            // Too large to record step by step, a destroy still shows what
            // was freed, numbered in the order it went.
            for (HeapRecord record : start_.Records) {
                record.State = RecordState::Live;
                replay.Initial.push_back(record);
                record.State = RecordState::Freed;
                if (!known_.Find(record.Id)) changes.push_back(record);
            }
        }
    }
    // The window's pointers as the records they name: one left holding a
    // record the operation freed names its ghost, as at the steps before.
    VariablesNow(end, pointers_, values_);
    AddStep(last, changes, pointers_, {}, true);
    MergeOrder(replay, end);
    replay.Finish();
    known_.ForgetFreedAddresses();
    writes.assign(writes_.begin(), writes_.end());
    dropped_.clear();
    unread_.clear();
    events_.clear();
    eventRecord_ = kNilId;
    aroundHandler_ = false;
    return std::exchange(replay_, nullptr);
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
