#include "heapview/model.h"

#include <algorithm>
#include <list>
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

bool SameRaw(const RecordFields& a, const RecordFields& b) {
    if (a.HasValue != b.HasValue || a.Value != b.Value || a.LinkCount != b.LinkCount) return false;
    for (std::size_t i = 0; i < a.LinkCount; ++i)
        if (a.LinkTargets[i] != b.LinkTargets[i]) return false;
    return true;
}

bool SameFields(const HeapRecord& a, const HeapRecord& b) {
    if (a.State != b.State || a.HasValue != b.HasValue || a.Value != b.Value || a.LinkCount != b.LinkCount)
        return false;
    for (std::size_t i = 0; i < a.LinkCount; ++i)
        if (a.Links[i].Name != b.Links[i].Name || a.Links[i].Target != b.Links[i].Target) return false;
    return true;
}

// "uzel 21 (#2)" for a record of the structure, "buňku #12" for a helper.
std::string RecordWords(const HeapRecord& record, bool helper) {
    if (helper) return "buňku " + IdText(record.Id);
    if (record.HasValue) return "uzel " + frame::ValueText(record.Value) + " (" + IdText(record.Id) + ")";
    return "záznam " + IdText(record.Id);
}

}  // namespace

std::string LogLine(const HeapLogEntry& entry) {
    std::string line = std::to_string(entry.Number) + ". ";
    switch (entry.Kind) {
        case LogKind::Allocated: line += "alokace "; break;
        case LogKind::Freed: line += "uvolnění "; break;
        case LogKind::Written: line += "zápis "; break;
    }
    line += std::string(entry.Type) + " " + IdText(entry.Id);
    if (!entry.Detail.empty()) line += (entry.Kind == LogKind::Written ? ": " : ", ") + entry.Detail;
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
    framed_.clear();
    freed_.clear();
    born_.clear();
    unread_.clear();
    live_.clear();
    known_.clear();
    index_.clear();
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
        Known& known = KnowAs(record.Id);
        known.Address = address;
        const HeapReader* reader = ReaderOf(record.Type);
        known.Reader = reader ? reader->Read : nullptr;
        known.Helper = reader && reader->Helper;
        known.Record = record;
        known.Record.State = RecordState::Live;
        known.Record.Level = 0;
        known.RawKnown = known.Reader != nullptr;
        known.Raw = {};
        if (known.Reader) known.Reader(address, known.Raw);
    }
}

HeapModel::Known& HeapModel::KnowAs(RecordId id) {
    Known& known = known_[id];
    index_[id] = &known;
    return known;
}

HeapModel::Known* HeapModel::FindKnown(RecordId id) {
    const auto found = index_.find(id);
    return found == index_.end() ? nullptr : found->second;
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
std::vector<HeapPointer> HeapModel::Resolve(std::span<const frame::StepPointer> pointers) const {
    std::vector<HeapPointer> resolved;
    resolved.reserve(LastPointers().size() + pointers.size());
    for (const HeapPointer& pointer : LastPointers())
        if (!pointer.Local) resolved.push_back(pointer);
    for (const frame::StepPointer& pointer : pointers) {
        const RecordId target = Resolve(pointer.Target);
        const auto field = std::find_if(resolved.begin(), resolved.end(), [&](const HeapPointer& p) {
            return !p.Local && p.Name == pointer.Name;
        });
        if (field != resolved.end())
            field->Target = target;
        else
            resolved.push_back({pointer.Name, target, false, true});
    }
    return resolved;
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
    for (const auto& [id, number] : pending_) {
        const auto known = known_.find(id);
        HeapLogEntry* entry = Entry(number);
        if (known != known_.end() && known->second.Reader && entry) entry->Detail = FieldsText(Read(known->second));
    }
    pending_.clear();
}

void HeapModel::OnHeapEvent(const frame::HeapEvent& event) {
    const bool allocated = event.Kind == frame::HeapEventKind::Allocated;
    HeapLogEntry entry{++seen_, allocated ? LogKind::Allocated : LogKind::Freed, event.Type, event.Serial, {}};
    EnsureOperation();
    const HeapReader* reader = ReaderOf(event.Type);
    if (allocated) {
        // Not constructed yet: its fields are read at the next step, once the
        // handler is done, or when it is freed, whichever comes first.
        pending_[event.Serial] = entry.Number;
        live_[event.Address] = event.Serial;
        freed_.erase(event.Address);
        born_.insert(event.Serial);
        if (reader) {
            unread_.insert(event.Serial);
            Known& known = KnowAs(event.Serial);
            known.Address = event.Address;
            known.Reader = reader->Read;
            known.Helper = reader->Helper;
            known.Record = HeapRecord{};
            known.Record.Type = event.Type;
            known.Record.Id = event.Serial;
            known.Record.HasValue = reader->Blank.HasValue;
            known.Record.LinkCount = reader->Blank.LinkCount;
            for (std::size_t i = 0; i < reader->Blank.LinkCount; ++i)
                known.Record.Links[i] = {reader->Blank.LinkNames[i], kNilId};
            known.Record.State = RecordState::New;
            known.RawKnown = false;  // not constructed yet: read at the next step
            if (stepwise_) {
                ReplayFrame frame;
                frame.What = ReplayFrame::Kind::Allocated;
                frame.Narration = "Alokuji " + std::string(event.Type) + " " + IdText(event.Serial);
                frame.Pointers = LastPointers();
                frame.Changed = {known.Record};
                frame.Marked = event.Serial;
                AddFrame(std::move(frame));
            }
        }
    } else {
        // Still readable while we are told of the free.
        if (const auto known = known_.find(event.Serial); known != known_.end() && known->second.Reader) {
            const bool helper = known->second.Helper;
            HeapRecord last = Read(known->second);
            last.State = RecordState::Freed;
            entry.Detail = FieldsText(last);
            if (!helper) recording_->FreeOrder.push_back(event.Serial);
            if (stepwise_) {
                ReplayFrame frame;
                frame.What = ReplayFrame::Kind::Freed;
                frame.Narration = "Uvolňuji " + RecordWords(last, helper);
                frame.Pointers = LastPointers();
                frame.Changed = {last};
                frame.Marked = event.Serial;
                AddFrame(std::move(frame));
            }
        }
        known_.erase(event.Serial);
        index_.erase(event.Serial);
        unread_.erase(event.Serial);
        if (const auto found = pending_.find(event.Serial); found != pending_.end()) {
            if (HeapLogEntry* allocation = Entry(found->second)) allocation->Detail = entry.Detail;
            pending_.erase(found);
        }
        live_.erase(event.Address);
        freed_[event.Address] = event.Serial;
    }
    Append(std::move(entry));
    if (!explicit_ && onEvent_) onEvent_();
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
        std::vector<HeapPointer> named = Resolve(pointers);
        std::vector<HeapRecord> changed = ReadChanges(&point, named);
        ReplayFrame frame;
        frame.What = ReplayFrame::Kind::Step;
        frame.Code = point.Code;
        frame.Line = point.Line;
        frame.Pointers = std::move(named);
        frame.Narration = Narrate(point.Narration, frame.Pointers, values);
        frame.Changed = std::move(changed);
        frame.Call = point.Call;
        // A call is made on behalf of the first pointer the step names.
        if (point.Call != frame::CallEdge::None && !pointers.empty()) frame.CallNode = Resolve(pointers.front().Target);
        AddFrame(std::move(frame));
    }
    if (!explicit_ && onEvent_) onEvent_();
}

std::vector<HeapRecord> HeapModel::ReadChanges(const frame::StepPoint* at, std::span<const HeapPointer> pointers) {
    std::vector<HeapRecord> changed;
    if (known_.size() <= kMaxFullReadRecords) {
        for (auto& [id, known] : known_) ReadChange(id, known, at, changed);
        return changed;
    }
    // Near the code: what the pointers hold, one link further, and the
    // records the operation allocated that no step has read yet. In id order,
    // as a full read goes.
    std::vector<RecordId> near;
    near.reserve(unread_.size() + (1 + kMaxLinks) * (pointers.size() + LastPointers().size()));
    near.assign(unread_.begin(), unread_.end());
    const auto nearPointers = [&](std::span<const HeapPointer> held) {
        for (const HeapPointer& pointer : held) {
            const Known* known = FindKnown(pointer.Target);
            if (!known) continue;
            near.push_back(pointer.Target);
            for (std::size_t i = 0; i < known->Record.LinkCount; ++i) near.push_back(known->Record.Links[i].Target);
        }
    };
    nearPointers(pointers);
    nearPointers(LastPointers());
    std::sort(near.begin(), near.end());
    near.erase(std::unique(near.begin(), near.end()), near.end());
    for (RecordId id : near)
        if (Known* known = FindKnown(id)) ReadChange(id, *known, at, changed);
    return changed;
}

void HeapModel::ReadChange(RecordId id, Known& known, const frame::StepPoint* at, std::vector<HeapRecord>& changed) {
    if (!known.RawKnown) unread_.erase(id);
    if (!known.Reader) return;
    RecordFields raw;
    known.Reader(known.Address, raw);
    if (known.RawKnown && SameRaw(raw, known.Raw)) return;  // nothing written to it since
    known.Raw = raw;
    known.RawKnown = true;
    HeapRecord now = FromFields(known.Record, raw);
    const HeapRecord& before = known.Record;
    now.State = before.State == RecordState::New && Blank(now) ? RecordState::New : RecordState::Live;
    // Filling in a record the operation allocated is no write: only a
    // value that replaces one the record held before the operation is.
    if (!born_.count(id) && before.HasValue && now.Value != before.Value) {
        const std::string change =
            "hodnota " + frame::ValueText(before.Value) + " → " + frame::ValueText(now.Value);
        Append({++seen_, LogKind::Written, now.Type, id, change});
        ReplayFrame frame;
        frame.What = ReplayFrame::Kind::Written;
        frame.Code = at ? at->Code : nullptr;
        frame.Line = at ? at->Line : 0;
        frame.Narration = IdText(id) + ": " + change;
        frame.Pointers = LastPointers();
        frame.Changed = {now};
        frame.Marked = id;
        known.Record = now;
        AddFrame(std::move(frame));
        return;
    }
    if (!SameFields(now, before)) {
        known.Record = now;
        changed.push_back(now);
    }
}

void HeapModel::AddFrame(ReplayFrame frame, bool always) {
    Replay& replay = *recording_;
    if (!always && replay.Frames.size() + 1 >= kMaxReplayFrames) {
        replay.Truncated = true;
        return;
    }
    for (const HeapRecord& record : frame.Changed) framed_[record.Id] = record;
    replay.Frames.push_back(std::move(frame));
}

const std::vector<HeapPointer>& HeapModel::LastPointers() const {
    if (!recording_ || recording_->Frames.empty()) return snapshot_.Pointers;
    return recording_->Frames.back().Pointers;
}

std::vector<HeapRecord> HeapModel::Catchup() const {
    std::vector<HeapRecord> changes;
    for (const auto& [id, known] : known_) {
        if (!known.Reader) continue;
        HeapRecord now = Read(known);
        now.State = known.Record.State == RecordState::New && Blank(now) ? RecordState::New : RecordState::Live;
        const auto framed = framed_.find(id);
        if (framed == framed_.end() || !SameFields(framed->second, now)) changes.push_back(now);
    }
    for (const auto& [id, record] : framed_)
        if (record.State != RecordState::Freed && !known_.count(id)) {
            HeapRecord gone = record;
            gone.State = RecordState::Freed;
            changes.push_back(gone);
        }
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
    framed_.clear();
    if (stepwise_) {
        // Read afresh what a large operation before may have changed unseen,
        // so that no old change passes for a step of this one.
        for (auto& [id, known] : known_) {
            if (!known.Reader) continue;
            known.Raw = {};  // the reader adds to what it is given
            known.Reader(known.Address, known.Raw);
            known.RawKnown = true;
            known.Record = FromFields(known.Record, known.Raw);
            replay.Initial.push_back(known.Record);
            framed_[id] = known.Record;
        }
    }

    ReplayFrame start;
    start.What = ReplayFrame::Kind::Start;
    start.Narration = "Před operací.";
    start.Pointers = snapshot_.Pointers;
    AddFrame(std::move(start), true);
}

void HeapModel::EndOperation() {
    if (!recording_) {
        Describe();
        FillPendingDetails();
        return;
    }
    std::shared_ptr<Replay> done = std::exchange(recording_, nullptr);
    Replay& replay = *done;
    Describe();
    // Anything the frames do not show yet: the statements after the last step,
    // or frames left out of a long operation.
    ReplayFrame end;
    end.What = ReplayFrame::Kind::End;
    end.Narration = replay.Truncated ? "Po operaci. Kroky mezi nimi se nevešly do záznamu." : "Po operaci.";
    end.Pointers = snapshot_.Pointers;
    if (stepwise_) {
        end.Changed = Catchup();
    } else if (replay.Destroys) {
        // Too large to record step by step, a destroy still shows what was
        // freed, numbered in the order it went.
        for (HeapRecord record : start_.Records) {
            record.State = RecordState::Live;
            replay.Initial.push_back(record);
            record.State = RecordState::Freed;
            if (!known_.count(record.Id)) end.Changed.push_back(record);
        }
        end.Narration = "Po operaci. Nad tolika záznamy se kroky nezaznamenávají.";
    }
    replay.Frames.push_back(std::move(end));

    if (stepwise_) PlaceHeapEvents(replay);
    if (replay.Destroys)
        replay.Frames.front().Narration = "Před zrušením. Čísla u uzlů říkají, v jakém pořadí se uvolní.";
    MergeOrder(replay);
    replay.Finish();
    FillPendingDetails();
    framed_.clear();
    freed_.clear();
    born_.clear();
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

// Records of the end in their order, and records that were there at the start
// but are gone at the end put back after the record they followed.
void HeapModel::MergeOrder(Replay& replay) const {
    std::list<RecordId> order;
    std::unordered_map<RecordId, std::list<RecordId>::iterator> at;
    for (const HeapRecord& record : snapshot_.Records) {
        at[record.Id] = order.insert(order.end(), record.Id);
        replay.Levels[record.Id] = record.Level;
    }
    RecordId previous = kNilId;
    for (const HeapRecord& record : start_.Records) {
        if (!at.count(record.Id)) {
            const auto after = at.find(previous);
            const auto place = after == at.end() ? order.begin() : std::next(after->second);
            at[record.Id] = order.insert(place, record.Id);
            replay.Levels[record.Id] = record.Level;
        }
        previous = record.Id;
    }
    replay.Order.assign(order.begin(), order.end());
}

}  // namespace heapview
