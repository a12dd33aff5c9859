#include "heapview/model.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>
#include <utility>

#include "frame/value_text.h"

namespace heapview {
namespace {

// A record allocated but not yet filled in: every field as value-initialised.
// No stored value is 0, so a 0 is a value not yet set.
bool Blank(const HeapRecord& record) {
    if (record.HasValue && record.Value != 0) return false;
    for (std::size_t i = 0; i < record.LinkCount; ++i)
        if (record.Links[i].Target != kNilId) return false;
    return true;
}

bool SameFields(const HeapRecord& a, const HeapRecord& b) {
    if (a.State != b.State || a.HasValue != b.HasValue || a.Value != b.Value || a.LinkCount != b.LinkCount)
        return false;
    for (std::size_t i = 0; i < a.LinkCount; ++i)
        if (a.Links[i].Name != b.Links[i].Name || a.Links[i].Target != b.Links[i].Target) return false;
    return true;
}

bool SamePointers(std::span<const HeapPointer> a, std::span<const HeapPointer> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const HeapPointer& x, const HeapPointer& y) {
        return x.Name == y.Name && x.Target == y.Target && x.Cursor == y.Cursor && x.Local == y.Local;
    });
}

// A record just allocated: every field as value-initialised, not yet set.
HeapRecord BlankRecord(const HeapReader& reader, RecordId id) {
    HeapRecord record;
    record.Type = reader.Type;
    record.Id = id;
    record.HasValue = reader.Blank.HasValue;
    record.LinkCount = reader.Blank.LinkCount;
    for (std::size_t i = 0; i < reader.Blank.LinkCount; ++i) record.Links[i] = {reader.Blank.LinkNames[i], kNilId};
    record.State = RecordState::New;
    return record;
}

}  // namespace

std::string HeapLogEntry::Detail() const {
    if (!Fields) return {};
    if (Kind == LogKind::Written)
        return "hodnota " + frame::ValueText(Before) + " → " + frame::ValueText(Fields->Value);
    return FieldsText(*Fields);
}

std::string LogLine(const HeapLogEntry& entry) {
    std::string line = std::to_string(entry.Number) + ". ";
    switch (entry.Kind) {
        case LogKind::Allocated: line += "alokace "; break;
        case LogKind::Freed: line += "uvolnění "; break;
        case LogKind::Written: line += "zápis "; break;
    }
    line += std::string(entry.Type) + " " + IdText(entry.Id);
    if (const std::string detail = entry.Detail(); !detail.empty())
        line += (entry.Kind == LogKind::Written ? ": " : ", ") + detail;
    return line;
}

std::string CountsLine(const HeapCounts& counts) {
    return "Alokováno: " + std::to_string(counts.Allocated) + "   Uvolněno: " + std::to_string(counts.Freed) +
           "   Živé: " + std::to_string(counts.Live);
}

HeapModel::HeapModel(Describer describe, std::size_t logCapacity)
    : describe_(std::move(describe)), capacity_(std::max<std::size_t>(logCapacity, 1)) {
    StartWatching();
}

HeapModel::~HeapModel() { StopWatching(); }

HeapCounts HeapModel::Counts() {
    const std::uint64_t allocated = frame::RecordHeap::AllocationCount();
    const long live = frame::RecordHeap::LiveTotal();
    return {allocated, allocated - static_cast<std::uint64_t>(live), live};
}

void HeapModel::StartWatching() {
    if (watching_) return;
    watching_ = true;
    frame::RecordHeap::AddObserver(this);
    previousStepObserver_ = frame::SetStepObserver(this);
    Describe();
    KnowSnapshot();
    // What happened while nobody watched is not in the replay of the last operation.
    lastOperation_.reset();
}

void HeapModel::StopWatching() {
    if (!watching_) return;
    FillPendingDetails();
    frame::RecordHeap::RemoveObserver(this);
    if (frame::detail::stepObserver == this) frame::SetStepObserver(previousStepObserver_);
    watching_ = false;
    recording_.reset();
    dropped_.clear();
    freed_.clear();
    unread_.clear();
    live_.clear();
    known_.clear();
}

void HeapModel::Describe() {
    HeapSnapshot fresh;
    if (describe_) describe_(fresh);
    snapshot_ = std::move(fresh);
}

// The describer walked the structure just now: every record it saw is alive.
void HeapModel::KnowSnapshot() {
    for (std::size_t i = 0; i < snapshot_.Records.size(); ++i) {
        const HeapRecord& record = snapshot_.Records[i];
        const void* address = i < snapshot_.Addresses.size() ? snapshot_.Addresses[i] : nullptr;
        if (!address) continue;
        live_[address] = record.Id;
        Known& known = KnowAt(record.Id, address, ReaderOf(record.Type));
        known.Record = record;
        known.Record.State = RecordState::Live;
        known.Record.Level = 0;
        if (known.Reader) Remember(known);
    }
}

// The record of that id lives at that address and is read by that reader
// (nullptr: not read at all); what was last read of it is forgotten.
HeapModel::Known& HeapModel::KnowAt(RecordId id, const void* address, const HeapReader* reader) {
    Known& known = known_[id];
    known.Address = address;
    known.Reader = reader ? reader->Read : nullptr;
    known.Helper = reader && reader->Helper;
    known.Size = reader && reader->Size <= known.Bytes.size() ? reader->Size : 0;
    known.Copied = false;
    return known;
}

void HeapModel::Remember(Known& known) {
    known.Copied = known.Size != 0;
    if (known.Copied) std::memcpy(known.Bytes.data(), known.Address, known.Size);
}

bool HeapModel::Untouched(const Known& known) {
    return known.Copied && std::memcmp(known.Address, known.Bytes.data(), known.Size) == 0;
}

HeapModel::Known* HeapModel::FindKnown(RecordId id) {
    const auto found = known_.find(id);
    return found == known_.end() ? nullptr : &found->second;
}

const HeapReader* HeapModel::ReaderOf(std::string_view type) const { return snapshot_.ReaderOf(type); }

HeapRecord HeapModel::Read(const Known& known) const {
    RecordFields fields;
    known.Reader(known.Address, fields);
    return FromFields(known.Record, fields);
}

HeapRecord HeapModel::FromFields(const HeapRecord& base, const RecordFields& fields) const {
    HeapRecord record = base;
    record.HasValue = fields.HasValue;
    record.Value = fields.Value;
    record.LinkCount = fields.LinkCount;
    for (std::size_t i = 0; i < fields.LinkCount; ++i)
        record.Links[i] = {fields.LinkNames[i], Resolve(fields.LinkTargets[i])};
    return record;
}

// Only the model's own tables are consulted, so a pointer to a freed record is
// recognised without touching it: one freed by this operation names the ghost
// the replay still draws, one freed earlier is just dangling.
RecordId HeapModel::Resolve(const void* address) const {
    if (!address) return kNilId;
    if (const auto found = live_.find(address); found != live_.end()) return found->second;
    if (const auto freed = freed_.find(address); freed != freed_.end()) return freed->second;
    return kDanglingId;
}

// The window's pointers as the frame before left them, updated by those the
// step names, then the step's own locals. An operation that is not handed a
// window pointer cannot change it: FreeTree(Root) leaves Root where it was,
// at the ghost of the root once that is freed, until the handler clears it.
void HeapModel::Resolve(std::span<const frame::StepPointer> pointers, std::vector<HeapPointer>& resolved) const {
    resolved.clear();
    for (const HeapPointer& pointer : LastPointers())
        if (!pointer.Local) resolved.push_back(pointer);
    const std::size_t fields = resolved.size();
    for (const frame::StepPointer& pointer : pointers) {
        const RecordId target = Resolve(pointer.Target);
        const auto end = resolved.begin() + static_cast<std::ptrdiff_t>(fields);
        const auto field =
            std::find_if(resolved.begin(), end, [&](const HeapPointer& p) { return p.Name == pointer.Name; });
        if (field != end)
            field->Target = target;
        else
            resolved.push_back({pointer.Name, target, false, true});
    }
}

void HeapModel::Append(HeapLogEntry entry) {
    log_.push_back(std::move(entry));
    if (log_.size() > capacity_) log_.pop_front();
}

HeapLogEntry* HeapModel::Entry(std::uint64_t number) {
    if (log_.empty() || number < log_.front().Number) return nullptr;
    const std::uint64_t index = number - log_.front().Number;
    return index < log_.size() ? &log_[index] : nullptr;
}

void HeapModel::FillPendingDetails() {
    for (RecordId id : pending_) {
        Known* known = FindKnown(id);
        if (!known || !known->PendingLog) continue;
        if (HeapLogEntry* entry = Entry(known->PendingLog)) entry->Fields = Read(*known);
        known->PendingLog = 0;
    }
    pending_.clear();
}

void HeapModel::OnHeapEvent(const frame::HeapEvent& event) {
    const bool allocated = event.Kind == frame::HeapEventKind::Allocated;
    HeapLogEntry entry{++seen_, allocated ? LogKind::Allocated : LogKind::Freed, event.Type, event.Serial, {}};
    EnsureOperation();
    if (allocated)
        KnowAllocated(event, entry.Number);
    else
        entry.Fields = ForgetFreed(event);
    Append(std::move(entry));
    if (!explicit_ && onEvent_) onEvent_();
}

// Not constructed yet: its fields are read at the next step, and go into the
// log once the handler is done or when it is freed, whichever comes first.
void HeapModel::KnowAllocated(const frame::HeapEvent& event, std::uint64_t logNumber) {
    live_[event.Address] = event.Serial;
    freed_.erase(event.Address);
    const HeapReader* reader = ReaderOf(event.Type);
    if (!reader) return;
    Known& known = KnowAt(event.Serial, event.Address, reader);
    known.Born = true;
    known.Record = BlankRecord(*reader, event.Serial);
    known.PendingLog = logNumber;
    pending_.push_back(event.Serial);
    if (!stepwise_) return;
    unread_.push_back(event.Serial);
    ReplayFrame frame;
    frame.What = ReplayFrame::Kind::Allocated;
    frame.Marked = event.Serial;
    AddFrame(frame, {&known.Record, 1});
}

// Still readable while we are told of the free: its fields as it was, or
// nothing for a record the model cannot read.
std::optional<HeapRecord> HeapModel::ForgetFreed(const frame::HeapEvent& event) {
    live_.erase(event.Address);
    freed_[event.Address] = event.Serial;
    const auto found = known_.find(event.Serial);
    if (found == known_.end()) return std::nullopt;
    std::optional<HeapRecord> last;
    if (const Known& known = found->second; known.Reader) {
        last = Read(known);
        last->State = RecordState::Freed;
        if (!known.Helper) recording_->FreeOrder.push_back(event.Serial);
        if (stepwise_) {
            ReplayFrame frame;
            frame.What = ReplayFrame::Kind::Freed;
            frame.Marked = event.Serial;
            AddFrame(frame, {&*last, 1});
        }
        if (HeapLogEntry* allocation = known.PendingLog ? Entry(known.PendingLog) : nullptr)
            allocation->Fields = last;
    }
    known_.erase(found);
    return last;
}

void HeapModel::OnStep(const frame::StepPoint& point, std::span<const frame::StepPointer> pointers,
                       std::span<const std::int32_t> values) {
    EnsureOperation();
    lastPoint_ = &point;
    if (point.Code) {
        if (point.Code->Destroys) recording_->Destroys = true;
        if (point.Code->Memory != frame::WorkMemory::None) recording_->Memory = point.Code->Memory;
    }
    if (stepwise_) {
        Resolve(pointers, named_);
        ReadChanges(&point, named_);
        ReplayFrame frame;
        frame.What = ReplayFrame::Kind::Step;
        frame.Code = point.Code;
        frame.Line = point.Line;
        frame.Text = point.Narration;
        frame.ValueCount = static_cast<std::uint8_t>(std::min(values.size(), kMaxStepValues));
        std::copy_n(values.begin(), frame.ValueCount, frame.Values.begin());
        frame.Call = point.Call;
        // A call is made on behalf of the first pointer the step names.
        if (point.Call != frame::CallEdge::None && !pointers.empty()) frame.CallNode = Resolve(pointers.front().Target);
        AddFrame(frame, changed_, &named_);
    }
    if (!explicit_ && onEvent_) onEvent_();
}

void HeapModel::ReadChanges(const frame::StepPoint* at, std::span<const HeapPointer> pointers) {
    changed_.clear();
    writes_.clear();
    if (known_.size() <= kMaxFullReadRecords) {
        for (auto& [id, known] : known_) ReadChange(known);
    } else {
        // Near the code: what the pointers hold, what those records link to,
        // and the records the operation allocated that no step has read yet.
        // A handful of ids, so a plain search keeps each one read once.
        near_.clear();
        const auto addNear = [&](RecordId id) {
            if (id != kNilId && id != kDanglingId && std::find(near_.begin(), near_.end(), id) == near_.end())
                near_.push_back(id);
        };
        for (const HeapPointer& pointer : pointers) addNear(pointer.Target);
        for (const HeapPointer& pointer : LastPointers()) addNear(pointer.Target);
        const std::size_t held = near_.size();
        for (std::size_t i = 0; i < held; ++i) {
            Known* known = FindKnown(near_[i]);
            if (!known) continue;
            ReadChange(*known);
            for (std::size_t l = 0; l < known->Record.LinkCount; ++l) addNear(known->Record.Links[l].Target);
        }
        for (RecordId id : unread_) addNear(id);
        for (std::size_t i = held; i < near_.size(); ++i)
            if (Known* known = FindKnown(near_[i])) ReadChange(*known);
    }
    unread_.clear();
    // In id order, however the records were visited.
    const auto byId = [](const HeapRecord& a, const HeapRecord& b) { return a.Id < b.Id; };
    std::sort(changed_.begin(), changed_.end(), byId);
    std::sort(writes_.begin(), writes_.end(), [&](const Write& a, const Write& b) { return byId(a.Now, b.Now); });
    AddWrites(at);
}

void HeapModel::ReadChange(Known& known) {
    if (!known.Reader || Untouched(known)) return;
    HeapRecord now = Read(known);
    Remember(known);
    const HeapRecord& before = known.Record;
    now.State = before.State == RecordState::New && Blank(now) ? RecordState::New : RecordState::Live;
    // Filling in a record the operation allocated is no write: only a
    // value that replaces one the record held before the operation is.
    if (!known.Born && before.HasValue && now.Value != before.Value) {
        writes_.push_back({now, before.Value});
        known.Record = now;
        return;
    }
    if (!SameFields(now, before)) {
        known.Record = now;
        changed_.push_back(now);
    }
}

// Each value written since the step before is a frame of its own, at the
// line of the step that follows it.
void HeapModel::AddWrites(const frame::StepPoint* at) {
    for (const Write& write : writes_) {
        HeapLogEntry entry{++seen_, LogKind::Written, write.Now.Type, write.Now.Id, write.Now};
        entry.Before = write.Before;
        Append(std::move(entry));
        ReplayFrame frame;
        frame.What = ReplayFrame::Kind::Written;
        frame.Code = at ? at->Code : nullptr;
        frame.Line = at ? at->Line : 0;
        frame.Values = {write.Before, write.Now.Value};
        frame.ValueCount = 2;
        frame.Marked = write.Now.Id;
        AddFrame(frame, {&write.Now, 1});
    }
}

void HeapModel::AddFrame(ReplayFrame frame, std::span<const HeapRecord> changed,
                         const std::vector<HeapPointer>* pointers, bool always) {
    Replay& replay = *recording_;
    if (!always && replay.Frames.size() + 1 >= kMaxReplayFrames) {
        replay.Truncated = true;
        for (const HeapRecord& record : changed) dropped_[record.Id] = record;
        return;
    }
    const bool first = replay.Frames.empty();
    if (pointers && (first || !SamePointers(*pointers, replay.Pointers(replay.Frames.size() - 1))))
        frame.PointerRun = replay.PointerPool.Append(*pointers);
    else if (!first)
        frame.PointerRun = replay.Frames.back().PointerRun;
    frame.ChangeRun = replay.ChangePool.Append(changed);
    replay.Frames.push_back(frame);
}

std::span<const HeapPointer> HeapModel::LastPointers() const {
    if (!recording_ || recording_->Frames.empty()) return snapshot_.Pointers;
    return recording_->Pointers(recording_->Frames.size() - 1);
}

// Every change is in a frame, except those of frames left out of a long
// operation and whatever the code did after its last step.
std::vector<HeapRecord> HeapModel::Catchup() const {
    std::vector<HeapRecord> changes;
    changes.reserve(dropped_.size());
    for (const auto& [id, record] : dropped_) changes.push_back(record);
    for (const auto& [id, known] : known_) {
        if (!known.Reader) continue;
        HeapRecord now = Read(known);
        now.State = known.Record.State == RecordState::New && Blank(now) ? RecordState::New : RecordState::Live;
        if (!SameFields(known.Record, now)) changes.push_back(now);
    }
    // A dropped change comes before a newer one of the same record.
    std::stable_sort(changes.begin(), changes.end(),
                     [](const HeapRecord& a, const HeapRecord& b) { return a.Id < b.Id; });
    return changes;
}

void HeapModel::EnsureOperation() {
    if (recording_) return;
    BeginOperation({});
    explicit_ = false;
}

void HeapModel::BeginOperation(std::string name) {
    if (recording_) EndOperation();
    recording_ = std::make_shared<Replay>();
    Replay& replay = *recording_;
    replay.Operation = std::move(name);
    replay.Shape = snapshot_.Shape;
    replay.Readers = snapshot_.Readers;
    start_ = snapshot_;
    stepwise_ = known_.size() <= kMaxReplayRecords;
    explicit_ = true;
    lastPoint_ = nullptr;
    dropped_.clear();
    if (stepwise_) {
        // Read afresh what a large operation before may have changed unseen,
        // so that no old change passes for a step of this one.
        replay.Initial.reserve(known_.size());
        for (auto& [id, known] : known_) {
            known.Born = false;
            if (!known.Reader) continue;
            known.Record = Read(known);
            Remember(known);
            replay.Initial.push_back(known.Record);
        }
    }

    ReplayFrame start;
    start.What = ReplayFrame::Kind::Start;
    start.Text = "Před operací.";
    AddFrame(start, {}, &snapshot_.Pointers, true);
}

void HeapModel::EndOperation() {
    if (!recording_) {
        Describe();
        FillPendingDetails();
        return;
    }
    Replay& replay = *recording_;
    Describe();
    // Anything the frames do not show yet: the statements after the last step,
    // or frames left out of a long operation.
    ReplayFrame end;
    end.What = ReplayFrame::Kind::End;
    end.Text = replay.Truncated ? "Po operaci. Kroky mezi nimi se nevešly do záznamu." : "Po operaci.";
    std::vector<HeapRecord> changes;
    if (stepwise_) {
        changes = Catchup();
    } else if (replay.Destroys) {
        // Too large to record step by step, a destroy still shows what was
        // freed, numbered in the order it went.
        for (HeapRecord record : start_.Records) {
            record.State = RecordState::Live;
            replay.Initial.push_back(record);
            record.State = RecordState::Freed;
            if (!known_.contains(record.Id)) changes.push_back(record);
        }
        end.Text = "Po operaci. Nad tolika záznamy se kroky nezaznamenávají.";
    }
    AddFrame(end, changes, &snapshot_.Pointers, true);
    std::shared_ptr<Replay> done = std::exchange(recording_, nullptr);

    if (stepwise_) PlaceHeapEvents(replay);
    if (replay.Destroys) replay.Frames.front().Text = "Před zrušením. Čísla u uzlů říkají, v jakém pořadí se uvolní.";
    MergeOrder(replay);
    replay.Finish();
    FillPendingDetails();
    dropped_.clear();
    freed_.clear();
    unread_.clear();
    lastPoint_ = nullptr;
    explicit_ = false;

    if (!stepwise_) {
        // Nothing to step through: the view shows the structure as it is.
        lastOperation_ = replay.Destroys ? done : nullptr;
        if (replay.Destroys) lastDestroy_ = done;
        return;
    }
    bool moved = false;
    for (const HeapPointer& pointer : snapshot_.Pointers)
        for (const HeapPointer& before : start_.Pointers)
            if (pointer.Name == before.Name && pointer.Target != before.Target) moved = true;
    if (replay.Frames.size() > 2 || moved) lastOperation_ = done;
    if (replay.Destroys) lastDestroy_ = done;
}

// Heap events stand at the line of the step that follows an allocation and of
// the step that comes before a free.
void HeapModel::PlaceHeapEvents(Replay& replay) {
    const frame::Listing* code = nullptr;
    int line = 0;
    for (ReplayFrame& frame : replay.Frames) {
        if (frame.Code) {
            code = frame.Code;
            line = frame.Line;
        } else if (frame.What == ReplayFrame::Kind::Freed) {
            frame.Code = code;
            frame.Line = line;
        }
    }
    code = nullptr;
    for (auto frame = replay.Frames.rbegin(); frame != replay.Frames.rend(); ++frame) {
        if (frame->What == ReplayFrame::Kind::Step) {
            code = frame->Code;
            line = frame->Line;
        } else if (frame->What == ReplayFrame::Kind::Allocated && code) {
            frame->Code = code;
            frame->Line = line;
        }
    }
}

void HeapModel::Refresh() { EndOperation(); }

// Records of the end in their order, and each run of records that were there
// at the start but are gone at the end put back after the record it followed.
void HeapModel::MergeOrder(Replay& replay) const {
    std::unordered_set<RecordId> atEnd;
    atEnd.reserve(snapshot_.Records.size());
    for (const HeapRecord& record : snapshot_.Records) atEnd.insert(record.Id);
    std::unordered_map<RecordId, std::vector<const HeapRecord*>> gone;  // by the record before; kNilId: in front
    RecordId before = kNilId;
    for (const HeapRecord& record : start_.Records) {
        if (atEnd.contains(record.Id))
            before = record.Id;
        else
            gone[before].push_back(&record);
    }
    replay.Order.reserve(snapshot_.Records.size() + start_.Records.size());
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
    for (const HeapRecord& record : snapshot_.Records) {
        place(record);
        placeGone(record.Id);
    }
}

}  // namespace heapview
