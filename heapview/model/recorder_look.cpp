// What a look at a step reads: the window's pointers and the operation's
// own, and the records near them or those the step's line says it writes;
// each record whose bytes changed since it was last read is a change of the
// step, and each field that differs a write for the log.
#include "heapview/model/recorder.h"

#include <algorithm>
#include <utility>

#include "frame/watch.h"

namespace heapview {
namespace {

// The next name of a list of names a space apart, taken off the list.
std::string_view TakeName(std::string_view& names) {
    const std::size_t space = names.find(' ');
    const std::string_view name = names.substr(0, space);
    names = space == std::string_view::npos ? std::string_view{} : names.substr(space + 1);
    return name;
}

bool Names(std::string_view names, std::string_view name) {
    while (!names.empty())
        if (TakeName(names) == name) return true;
    return false;
}

// The names of what the mark's line sets, or nullptr where its code does not say.
const std::string_view* DeclaredSets(const frame::StepMark& mark) {
    if (!mark.Code || mark.Line < 1 || static_cast<std::size_t>(mark.Line) > mark.Code->Sets.size()) return nullptr;
    return &mark.Code->Sets[static_cast<std::size_t>(mark.Line) - 1];
}

}  // namespace

// The window's pointers, then the operation's own (its watch's, unless the
// window's field lives at the variable's address), and its values. A
// pointer that holds the address it held at the look before keeps the record
// it named then; only one that moved is looked up. Returns whether any moved.
// While the window is the one of the look before and the watch declares what
// that look's did, the variables are read as that look placed them, with no
// name compared.
bool Recorder::Variables(const HeapSnapshot& window, bool withWatch) {
    const frame::Watch* watch = withWatch ? frame::Watch::Innermost() : nullptr;
    const std::span<const frame::Watched> variables = watch ? watch->Variables() : std::span<const frame::Watched>{};
    if (&window != sourceWindow_ || variables.size() != sourceWatched_.size()) return PlaceVariables(window, watch);
    bool moved = false;
    for (std::size_t i = 0; i < variables.size(); ++i)
        if (variables[i].Variable() != sourceWatched_[i].Variable() ||
            variables[i].Name.data() != sourceWatched_[i].Name.data()) {
            if (!Rebind(window, variables, moved)) return PlaceVariables(window, watch);
            break;
        }
    const std::size_t windows = window.WindowPointers.size();
    for (std::size_t k = 0; k < windows; ++k) {
        const void* address = window.WindowPointers[k].Field.Target();
        if (watched_[k].Address == address) continue;
        Move(k, address);
        moved = true;
    }
    for (std::size_t i = 0; i < variables.size(); ++i) {
        const int place = sourcePlaces_[i];
        if (variables[i].IsValue()) {
            values_[static_cast<std::size_t>(place)] = variables[i].Value();
        } else if (place != kWindowsField) {
            const auto k = static_cast<std::size_t>(place);
            const void* address = variables[i].Target();
            if (watched_[k].Address == address) continue;
            Move(k, address);
            moved = true;
        }
    }
    return moved;
}

// Whether the watch declares what the last look's did, the same names and
// kinds in the same order, over the same window: a variable at another
// address (a recursive call's own node) then takes the place of the one of
// its name, and the layout stays.
bool Recorder::Rebind(const HeapSnapshot& window, std::span<const frame::Watched> variables, bool& moved) {
    std::uint32_t others = 0;  // bit i: variable i is not the one of the look before
    for (std::size_t i = 0; i < variables.size(); ++i) {
        const frame::Watched& now = variables[i];
        const frame::Watched& was = sourceWatched_[i];
        if (now.Name.data() != was.Name.data() || now.Name.size() != was.Name.size() || now.IsValue() != was.IsValue())
            return false;
        if (now.Variable() != was.Variable()) others |= 1u << i;
    }
    // A variable stands where its name stood only while it is the window's
    // field exactly when that one was.
    for (std::size_t i = 0; i < variables.size(); ++i) {
        if ((others & (1u << i)) == 0 || variables[i].IsValue()) continue;
        bool windows = false;
        for (const WindowPointer& field : window.WindowPointers) windows |= field.Field.Variable() == variables[i].Variable();
        if (windows != (sourcePlaces_[i] == kWindowsField)) return false;
    }
    for (std::size_t i = 0; i < variables.size(); ++i) {
        if ((others & (1u << i)) == 0) continue;
        const frame::Watched& variable = variables[i];
        sourceWatched_[i] = variable;
        const int place = sourcePlaces_[i];
        if (!variable.IsValue() && place != kWindowsField) {
            const auto k = static_cast<std::size_t>(place);
            const void* address = variable.Target();
            const Slot slot = address ? known_.SlotAt(address) : KnownRecords::kNoSlot;
            watched_[k] = {variable.Variable(), address, slot, slot};
            targets_[k] = IndexAt(address);
            rebound_ = true;
            moved = true;
        }
    }
    return true;
}

// The pointer k now holds that address: it names another record, or none.
void Recorder::Move(std::size_t k, const void* address) {
    Watching& at = watched_[k];
    at.Address = address;
    at.Before = at.Record;
    at.Record = address ? known_.SlotAt(address) : KnownRecords::kNoSlot;
    targets_[k] = !address                            ? kNilIndex
                  : at.Record == KnownRecords::kNoSlot ? kDanglingIndex
                                                       : IndexOf(at.Record);
}

// Reads the variables afresh, by name, and keeps where each stands for the
// looks after.
bool Recorder::PlaceVariables(const HeapSnapshot& window, const frame::Watch* watch) {
    std::size_t k = 0;
    std::size_t v = 0;
    bool moved = false;
    sourcePlaces_.clear();
    const auto put = [&](const frame::Watched& variable, bool cursor, bool local, bool entry) {
        const void* address = variable.Target();
        if (k < watched_.size() && watched_[k].Variable == variable.Variable()) {
            if (watched_[k].Address != address) {
                Move(k, address);
                moved = true;
            }
        } else {
            const Slot slot = address ? known_.SlotAt(address) : KnownRecords::kNoSlot;
            const HeapPointer pointer{variable.Name, kNilId, cursor, local, entry};
            if (k < watched_.size()) {
                watched_[k] = {variable.Variable(), address, slot, slot};
                targets_[k] = IndexAt(address);
                // Another variable of the same name and part, as a recursive
                // call's own node: the layout stays, the pointers are others.
                if (layout_.Pointers[k] == pointer) {
                    rebound_ = true;
                } else {
                    layout_.Pointers[k] = pointer;
                    relaid_ = true;
                }
            } else {
                watched_.push_back({variable.Variable(), address, slot, slot});
                targets_.push_back(IndexAt(address));
                layout_.Pointers.push_back(pointer);
                relaid_ = true;
            }
            moved = true;
        }
        ++k;
    };
    for (const WindowPointer& field : window.WindowPointers) put(field.Field, field.Cursor, false, field.Entry);
    const std::span<const frame::Watched> variables = watch ? watch->Variables() : std::span<const frame::Watched>{};
    for (const frame::Watched& variable : variables) {
        if (variable.IsValue()) {
            if (v >= layout_.Values.size() || layout_.Values[v] != variable.Name) {
                layout_.Values.resize(v);
                layout_.Values.push_back(variable.Name);
                relaid_ = true;
            }
            if (v >= values_.size()) values_.resize(v + 1);
            sourcePlaces_.push_back(static_cast<int>(v));
            values_[v++] = variable.Value();
            continue;
        }
        bool windows = false;
        for (const WindowPointer& field : window.WindowPointers) windows |= field.Field.Variable() == variable.Variable();
        sourcePlaces_.push_back(windows ? kWindowsField : static_cast<int>(k));
        if (!windows) put(variable, false, true, false);
    }
    if (k < watched_.size()) {
        watched_.resize(k);
        targets_.resize(k);
        layout_.Pointers.resize(k);
        moved = true;
        relaid_ = true;
    }
    if (v < layout_.Values.size()) {
        layout_.Values.resize(v);
        relaid_ = true;
    }
    values_.resize(v);
    sourceWindow_ = &window;
    sourceWatched_.assign(variables.begin(), variables.end());
    return moved;
}

// Which values of the operation are not set yet at the mark's step, for its
// layout; looked at only where the operation has values.
void Recorder::UnsetValues(const frame::StepMark& mark) {
    const frame::Watch* watch = frame::Watch::Innermost();
    std::size_t v = 0;
    std::uint8_t unset = 0;
    for (const frame::Watched& variable : watch ? watch->Variables() : std::span<const frame::Watched>{}) {
        if (!variable.IsValue()) continue;
        if (v < 8 && ValueUnset(variable, mark)) unset |= static_cast<std::uint8_t>(1u << v);
        ++v;
    }
    if (unset != layout_.Unset) {
        layout_.Unset = unset;
        relaid_ = true;
    }
}

// A value is not set yet while its operation's code sets it on some line
// and no step has stood at such a line.
bool Recorder::ValueUnset(const frame::Watched& variable, const frame::StepMark& mark) {
    const frame::OperationCode* code = mark.Code;
    if (!code || code->Sets.empty()) return false;
    if (std::find(valuesSet_.begin(), valuesSet_.end(), variable.Variable()) != valuesSet_.end()) return false;
    bool setOnSomeLine = false;
    for (std::size_t line = 0; line < code->Sets.size(); ++line) {
        if (!Names(code->Sets[line], variable.Name)) continue;
        if (line + 1 == static_cast<std::size_t>(mark.Line)) {
            valuesSet_.push_back(variable.Variable());
            return false;
        }
        setOnSomeLine = true;
    }
    return setOnSomeLine;
}

// An operation whose code says what each line writes writes nothing between
// its steps that a flush would find.
void Recorder::Flush(const HeapSnapshot& window, EventLog& log) {
    if (stepByStep_ && !declared_) Look(window, log, nullptr);
}

// What the pointers hold now and held at the look before, then what those
// records link to, then what the operation allocated unread; or, where the
// line of the step says what it writes, only those records and what the
// operation allocated.
void Recorder::Look(const HeapSnapshot& window, EventLog& log, const frame::StepMark* mark) {
    ++look_;
    moved_ = Variables(window, true) || moved_;
    if (mark && (!layout_.Values.empty() || layout_.Unset != 0)) UnsetValues(*mark);
    const std::string_view* writes = mark ? DeclaredWrites(*mark) : nullptr;
    if (writes) {
        ReadWritten(*writes);
        for (const Slot slot : unread_) Visit(slot);
        if (checking_) {
            // What the declaration left out shows as read by a look at everything near.
            const std::size_t declared = read_.size();
            ReadNear();
            for (std::size_t k = declared; k < read_.size(); ++k)
                undeclared_.push_back({mark, replay_->Ids[read_[k].Index]});
        }
    } else {
        ReadNear();
    }
    unread_.clear();
    if (mark) SetFields(*mark);
    LogWrites(log);
}

void Recorder::LogWrites(EventLog& log) {
    if (read_.empty()) return;
    SortById(read_, [&](const StoredRecord& change) { return replay_->Ids[change.Index]; });
    SortById(writes_, [](const Write& write) { return write.Id; });
    // A record the step allocated and the look then read stands once, as read.
    for (const StoredRecord& read : read_) {
        const auto same = std::find_if(pending_.begin(), pending_.end(), [&](const StoredRecord& change) {
            return change.Index == read.Index && change.State == RecordState::Empty;
        });
        if (same != pending_.end())
            *same = read;
        else
            pending_.push_back(read);
    }
    for (const Write& write : writes_) write.LogTo(log);
    read_.clear();
    writes_.clear();
}

const std::string_view* Recorder::DeclaredWrites(const frame::StepMark& mark) {
    if (!mark.Code || mark.Line < 1 || static_cast<std::size_t>(mark.Line) > mark.Code->Writes.size()) return nullptr;
    return &mark.Code->Writes[static_cast<std::size_t>(mark.Line) - 1];
}

void Recorder::ReadNear() {
    for (const Watching& at : watched_) {
        if (at.Record < KnownRecords::kUnknownSlot) Visit(at.Record);
        if (at.Before < KnownRecords::kUnknownSlot) Visit(at.Before);
    }
    // Then what those link to, as read just now.
    const auto links = [&](Slot slot) {
        if (slot >= KnownRecords::kUnknownSlot) return;
        const KnownRecords::Hot& hot = known_.HotAt(slot);
        for (std::size_t l = 0; l < hot.Links; ++l)
            if (hot.LinkSlots[l] < KnownRecords::kUnknownSlot) Visit(hot.LinkSlots[l]);
    };
    for (const Watching& at : watched_) {
        links(at.Record);
        links(at.Before);
    }
    for (const Slot slot : unread_) Visit(slot);
}

// Each name a pointer of the step ("Rear"), or a pointer and the links
// followed from its record ("Current.Prev"): the record it names now, and
// the one it named before it last moved.
void Recorder::ReadWritten(std::string_view names) {
    while (!names.empty()) {
        const std::string_view path = TakeName(names);
        if (path.empty()) continue;
        const std::size_t dot = path.find('.');
        const std::string_view name = path.substr(0, dot);
        for (std::size_t k = watched_.size(); k-- > 0;) {
            if (layout_.Pointers[k].Name != name) continue;
            for (const Slot from : {watched_[k].Record, watched_[k].Before}) {
                Slot slot = from;
                for (std::size_t at = dot; at != std::string_view::npos && slot < KnownRecords::kUnknownSlot;) {
                    const std::size_t next = path.find('.', at + 1);
                    slot = LinkSlot(slot, path.substr(at + 1, next == std::string_view::npos ? next : next - at - 1));
                    at = next;
                }
                if (slot < KnownRecords::kUnknownSlot) Visit(slot);
            }
            break;
        }
    }
}

// Each name a field of the record a pointer of the step names ("N.Next");
// a name without a dot is a value, which Variables sees to.
void Recorder::SetFields(const frame::StepMark& mark) {
    const std::string_view* sets = unsetRecords_ > 0 ? DeclaredSets(mark) : nullptr;
    if (!sets) return;
    for (std::string_view names = *sets; !names.empty();) {
        const std::string_view path = TakeName(names);
        const std::size_t dot = path.find('.');
        if (dot == std::string_view::npos) continue;
        const std::string_view name = path.substr(0, dot);
        for (std::size_t k = watched_.size(); k-- > 0;) {
            if (layout_.Pointers[k].Name != name) continue;
            if (watched_[k].Record < KnownRecords::kUnknownSlot) SetField(watched_[k].Record, path.substr(dot + 1));
            break;
        }
    }
}

// The record as this replay last kept it, the field set: a change of the
// step. A record the operation allocated was kept when it was, and again
// whenever its bytes changed, so its links are kept already.
void Recorder::SetField(Slot slot, std::string_view field) {
    KnownRecords::Known& known = known_.At(slot);
    const RecordType* type = known_.TypeOf(slot);
    if (!type || known.Freed || known.Unset == 0 || slot >= lastStored_.size()) return;
    const FieldBits bit = type->FieldNamed(field);
    if ((known.Unset & bit) == 0) return;
    known.Unset = static_cast<FieldBits>(known.Unset & ~bit);
    if (known.Unset == 0) --unsetRecords_;
    StoredRecord& stored = lastStored_[slot];
    stored.Unset = known.Unset;
    stored.State = known_.Empty(slot) ? RecordState::Empty : RecordState::Live;
    const auto read = std::find_if(read_.begin(), read_.end(), [&](const StoredRecord& r) { return r.Index == stored.Index; });
    if (read != read_.end())
        *read = stored;
    else
        read_.push_back(stored);
}

KnownRecords::Slot Recorder::LinkSlot(Slot slot, std::string_view link) {
    Visit(slot);
    const RecordType* type = known_.TypeOf(slot);
    const KnownRecords::Hot& hot = known_.HotAt(slot);
    if (!type) return KnownRecords::kNoSlot;
    for (std::size_t l = 0; l < type->Links.size() && l < hot.Links; ++l)
        if (type->Links[l].Name == link) return hot.LinkSlots[l];
    return KnownRecords::kNoSlot;
}

void Recorder::Visit(Slot slot) {
    KnownRecords::Hot& hot = known_.HotAt(slot);
    if (hot.Visited == look_) return;
    hot.Visited = look_;
    // A freed record's bytes are no longer its own: they are never read.
    if (hot.Type == KnownRecords::kNoType || known_.At(slot).Freed || known_.Untouched(slot)) return;
    ReadChange(slot);
}

// Reads a record whose bytes changed since it was last read: its new fields
// are a change of the step, and each field that differs a write for the log.
// The links are looked up once, as the record is remembered: the ids they led
// to before are those its last read resolved, and what they lead to now, what
// this one did.
void Recorder::ReadChange(Slot slot) {
    KnownRecords::Known& known = known_.At(slot);
    known_.Read(slot, now_);
    const bool kept = known_.Kept(slot);
    known_.ReadLast(slot, last_);  // nothing when never read: as allocated
    const RecordType& type = *known_.TypeOf(slot);
    const FieldBits wasUnset = known.Unset;
    if (wasUnset != 0) {
        known.Unset = known_.StillUnset(slot, now_, wasUnset);
        if (known.Unset == 0) --unsetRecords_;
    }
    const bool valueWasUnknown = (wasUnset & kValueField) != 0;
    const std::int32_t valueBefore = kept ? last_.ValueRead() : type.EmptyValue;
    // A record the replay has not kept yet, allocated since the look before,
    // is a change of the step as it stands, however empty.
    bool changed = wasUnset != known.Unset || !known.InReplay;
    if (now_.HasValue() && now_.ValueRead() != valueBefore) {
        changed = true;
        writes_.push_back({known.Id, type.Name, {}, valueWasUnknown, valueBefore, now_.ValueRead()});
        // A value written over one the record held is what its step is about.
        if (!valueWasUnknown) marked_ = IndexOf(slot);
    }
    const auto& links = now_.Links();
    const std::size_t resolved = known_.HotAt(slot).Links;
    const std::size_t firstWrite = writes_.size();
    for (std::size_t l = 0; l < links.size(); ++l) {
        const void* before = l < last_.Links().size() ? last_.Links()[l].Target : nullptr;
        if (links[l].Target == before) continue;
        changed = true;
        Write write{known.Id, type.Name, links[l].Name};
        write.LinkBefore = !before ? kNilId : l < resolved ? known_.LinkId(slot, l) : known_.IdAt(before);
        write.LinkNow = static_cast<RecordId>(l);  // the link, until it is resolved below
        writes_.push_back(write);
    }
    known_.Remember(slot, now_);
    known.Value = now_.ValueRead();
    const std::size_t resolvedNow = known_.HotAt(slot).Links;
    for (std::size_t w = firstWrite; w < writes_.size(); ++w) {
        const auto l = static_cast<std::size_t>(writes_[w].LinkNow);
        writes_[w].LinkNow = l < resolvedNow ? known_.LinkId(slot, l) : known_.IdAt(links[l].Target);
    }
    if (changed) read_.push_back(Kept(slot, known_.Empty(slot) ? RecordState::Empty : RecordState::Live));
}

// The record as last read, its links by the slots they led to then.
StoredRecord Recorder::Kept(Slot slot, RecordState state) {
    const KnownRecords::Hot& hot = known_.HotAt(slot);
    const RecordType& type = *known_.TypeOf(slot);
    links_.clear();
    if (hot.Links == type.Links.size()) {
        for (std::size_t l = 0; l < hot.Links; ++l) {
            const Slot target = hot.LinkSlots[l];
            links_.push_back(target == KnownRecords::kNoSlot ? kNilIndex
                             : known_.LinkId(slot, l) == kDanglingId ? kDanglingIndex
                                                                      : IndexOf(target));
        }
        return Stored(slot, known_.At(slot).Value, state);
    }
    known_.Read(slot, now_);
    return Store(slot, now_, state);
}

StoredRecord Recorder::Store(Slot slot, const RecordFields& fields, RecordState state) {
    links_.clear();
    for (const RecordFields::Field& link : fields.Links()) links_.push_back(IndexAt(link.Target));
    return Stored(slot, fields.ValueRead(), state);
}

StoredRecord Recorder::Stored(Slot slot, std::int32_t value, RecordState state) {
    StoredRecord stored;
    stored.Index = IndexOf(slot);
    stored.Type = known_.HotAt(slot).Type;
    stored.State = state;
    stored.Value = value;
    stored.Unset = known_.At(slot).Unset;
    stored.Links = replay_->Links.Append(links_);
    if (lastStored_.size() <= slot) lastStored_.resize(known_.SlotCount());
    lastStored_[slot] = stored;
    known_.At(slot).InReplay = true;
    return stored;
}

}  // namespace heapview
