/*
 * Moves a cursor, at_, through a replay and builds what a viewer shows of one step. Step answers
 * from one of two kept views, or calls MoveTo and then Build, which reads current_ and calls_ as
 * they stand at the cursor. MoveTo works through Restart, Forward and Backward: Forward logs what
 * it overwrites in replaced_, replacedFrom_ and callChanges_, and Backward pops the same three.
 * The log of the last step applied also tells Build what to mark as changed. RecordAt and
 * PointersShown move the cursor too, but leave the kept views alone.
 */
#include "heapview/model/replay_reader.h"

#include <algorithm>
#include <utility>

#include "heapview/model/narration.h"
#include "heapview/model/step_texts.h"

namespace heapview {

// Works out once what holds for the whole replay, so that Restart need not touch it. With a
// FreeOrder of 7, 4, 9 the record of id 4 gets number 2; a record missing from that order keeps 0.
ReplayReader::ReplayReader(std::shared_ptr<const Replay> replay) : replay_(std::move(replay)) {
    const Replay& r = *replay_;
    number_.assign(r.Ids.size(), 0);
    if (r.Destroys)
        for (std::size_t k = 0; k < r.FreeOrder.size(); ++k)
            if (const std::uint32_t index = IndexOf(r.FreeOrder[k]); index != kNoIndex)
                number_[index] = static_cast<int>(k) + 1;
    // IdTypes runs in step with Ids, so k serves as the record's index; a type number outside
    // Types is passed over.
    for (std::size_t k = 0; k < r.IdTypes.size(); ++k)
        if (r.IdTypes[k] < r.Types.size() && r.Types[r.IdTypes[k]].Role == RecordRole::WorkRecord)
            workRecords_.push_back(static_cast<std::uint32_t>(k));
    // In id order, as cells of one chain are listed when nothing orders them.
    std::sort(workRecords_.begin(), workRecords_.end(),
              [&](std::uint32_t a, std::uint32_t b) { return r.Ids[a] < r.Ids[b]; });
    Restart();
}

std::uint32_t ReplayReader::IndexOf(RecordId id) const {
    const RecordIndex index = replay_->IndexOf(id);
    return index == kNilIndex ? kNoIndex : index;
}

int ReplayReader::FreedStep(RecordId id) const {
    const std::uint32_t index = IndexOf(id);
    return index == kNoIndex ? 0 : replay_->FreedStep(index);
}

int ReplayReader::FreeNumber(RecordId id) const {
    const std::uint32_t index = IndexOf(id);
    return index == kNoIndex ? 0 : number_[index];
}

const StoredRecord* ReplayReader::Current(RecordId id) const {
    const std::uint32_t index = IndexOf(id);
    return index == kNoIndex ? nullptr : current_[index];
}

// Applies step 0 without logging it, so there is nothing to undo before it and replacedFrom_ and
// callChanges_ each hold exactly at_ entries from here on.
void ReplayReader::Restart() {
    const Replay& r = *replay_;
    current_.assign(r.Ids.size(), nullptr);
    calls_.clear();
    replaced_.clear();
    replacedFrom_.clear();
    callChanges_.clear();
    at_ = 0;
    for (const StoredRecord& stored : r.Initial) current_[stored.Index] = &stored;
    if (r.Steps.empty()) return;
    for (const StoredRecord& stored : r.ChangesAt(0)) current_[stored.Index] = &stored;
    if (r.Steps[0].Call == frame::CallEdge::Enter) calls_.push_back(r.CallNodeAt(0));
}

// Needs a step after at_; MoveTo sees to that by clamping its target.
void ReplayReader::Forward() {
    const Replay& r = *replay_;
    CallChange calls;
    // A call returns after its last step.
    if (const ReplayStep& before = r.Steps[at_]; before.Call == frame::CallEdge::Leave) {
        // Searched from the innermost call outwards, since one node may have several calls open.
        const auto open = std::find(calls_.rbegin(), calls_.rend(), r.IdOf(before.CallNode));
        if (open != calls_.rend()) {
            calls.Closed = true;
            // A reverse iterator's base lies one past its element, hence the std::next. With calls
            // A, B, C open and B returning, this gives 1, the place where Backward puts B back.
            calls.ClosedAt = static_cast<std::size_t>(std::next(open).base() - calls_.begin());
            calls.ClosedNode = *open;
            calls_.erase(std::next(open).base());
        }
    }
    ++at_;
    // Pushed even when the step changes no record, so that each step has a run of its own, if an
    // empty one.
    replacedFrom_.push_back(replaced_.size());
    for (const StoredRecord& stored : r.ChangesAt(at_)) {
        // The old state is saved before it is overwritten. A record changed twice in one step gets
        // two entries, the second holding the state the first change gave it.
        replaced_.push_back({stored.Index, current_[stored.Index]});
        current_[stored.Index] = &stored;
    }
    if (r.Steps[at_].Call == frame::CallEdge::Enter) {
        calls_.push_back(r.CallNodeAt(at_));
        calls.Opened = true;
    }
    callChanges_.push_back(calls);
}

// Undoes Forward in the opposite order, and needs at_ above 0. If B returned and C was then
// entered, A, B became A, C; C must be popped before B goes back at place 1.
void ReplayReader::Backward() {
    const CallChange calls = callChanges_.back();
    callChanges_.pop_back();
    if (calls.Opened) calls_.pop_back();
    // Last entry first, so that a record changed twice ends in the state it had before the step.
    for (std::size_t k = replaced_.size(); k-- > replacedFrom_.back();)
        current_[replaced_[k].Index] = replaced_[k].Before;
    replaced_.resize(replacedFrom_.back());
    replacedFrom_.pop_back();
    if (calls.Closed) calls_.insert(calls_.begin() + static_cast<std::ptrdiff_t>(calls.ClosedAt), calls.ClosedNode);
    --at_;
}

// From step 10 to step 3, undoing takes 7 steps but starting over takes 3, so it restarts; from 10
// to 6 it undoes 4. An index past the end leads to the last step.
void ReplayReader::MoveTo(std::size_t i) {
    if (replay_->Steps.empty()) return;
    i = std::min(i, replay_->Size() - 1);
    // Back to the start is quicker than undoing more steps than there are before.
    if (i < at_ && at_ - i > i) Restart();
    while (at_ > i) Backward();
    while (at_ < i) Forward();
}

std::optional<HeapRecord> ReplayReader::RecordAt(std::size_t i, RecordId id) {
    MoveTo(i);
    const StoredRecord* stored = Current(id);
    if (!stored) return std::nullopt;
    return replay_->Expand(*stored);
}

// For a hole such as {T.Left}, finds the pointer T in the list, then the record it targets, then
// that record's link Left. A hole whose pointer is not in the list, or whose record is not
// allocated yet, adds nothing.
void ReplayReader::AddLinkPointers(const frame::StepMark& mark, std::vector<HeapPointer>& pointers) const {
    for (const Hole& hole : HolesOf(mark.Narration)) {
        if (hole.What != Hole::Kind::Link) continue;
        const HeapPointer* holder = NamedPointer(pointers, hole.Pointer);
        if (!holder) continue;
        const StoredRecord* record = Current(holder->Target);
        if (!record) continue;
        const RecordType& type = replay_->TypeOf(*record);
        const std::span<const RecordIndex> targets = replay_->LinksOf(*record);
        for (std::size_t l = 0; l < targets.size(); ++l)
            if (type.Links[l].Name == hole.Link) {
                // This may move the vector's storage, so holder must not be used after it. The
                // link's target is added even if it is nil.
                pointers.push_back({hole.Name, replay_->IdOf(targets[l]), false, true, false});
                break;
            }
    }
}

std::vector<HeapPointer> ReplayReader::PointersShown(std::size_t i) {
    MoveTo(i);
    // Asks for at_ rather than i, since MoveTo may have clamped i.
    std::vector<HeapPointer> shown = replay_->PointersAt(at_).All();
    if (const frame::StepMark* mark = replay_->MarkAt(at_)) AddLinkPointers(*mark, shown);
    return shown;
}

const StepView& ReplayReader::Step(std::size_t i) {
    // Clamped before the lookup, so that an index past the end finds the kept view of the last
    // step.
    if (!replay_->Steps.empty()) i = std::min(i, replay_->Size() - 1);
    for (std::size_t k = 0; k < views_.size(); ++k)
        if (views_[k] && views_[k]->Index == i) {
            // A hit counts as the newest use. After steps 4 and 5 are built, asking for 4 again
            // means that step 6 replaces 5, and the reference to 4 stays good.
            newest_ = k;
            return *views_[k];
        }
    newest_ = 1 - newest_;
    std::optional<StepView>& view = views_[newest_];
    if (!view) view.emplace();
    MoveTo(i);
    Build(i, *view);
    return *view;
}

// Expects the reader to stand at step i already, as Step arranges.
void ReplayReader::Build(std::size_t i, StepView& view) {
    const Replay& r = *replay_;
    view.Index = i;
    HeapSnapshot& shown = view.Shown;
    shown = HeapSnapshot{};
    shown.Arranged = r.Arranged;
    shown.OneLine = r.OneLine;
    shown.Structure = r.Structure;
    shown.Types = r.Types;
    shown.Work = r.Work;
    // A replay without steps still shows its arrangement and types, with no records or texts.
    if (r.Steps.empty()) return;
    // Must come before the first MarkChanges and before ListWork, as both read changed_.
    NoteChanges();
    shown.Records.reserve(r.Order.size());
    for (const OrderEntry& entry : r.Order) {
        const StoredRecord* stored = current_[entry.Index];
        if (!stored) continue;  // not allocated yet
        HeapRecord record = r.Expand(*stored);
        record.Level = entry.Level;
        // Given to live records too, so the number is there before the record is freed.
        record.Number = number_[entry.Index];
        if (!IsAlive(record)) record.FreedStep = r.FreedStep(entry.Index);
        MarkChanges(entry.Index, record);
        shown.Records.push_back(std::move(record));
    }
    shown.Pointers = r.PointersAt(i).All();
    if (const frame::StepMark* mark = r.MarkAt(i)) AddLinkPointers(*mark, shown.Pointers);
    shown.Values = r.ValuesAt(i);
    // Looks for ghosts through shown.Pointers and sets the waiting marks in shown.Records, so both
    // must be filled first.
    ListWork(view);
    shown.WorkInUse = r.WorkInUse(i);
    shown.WorkPeak = r.WorkPeak(i);

    // The texts come last, as Narration and WorkListText are handed the view with its records,
    // pointers and work in place.
    view.Narration = Narration(r, view, *this);
    view.Counter = StepCounter(r, i);
    view.Values = ValuesText(shown.Values);
    view.WorkCount = WorkText(r, i);
    view.WorkList = WorkListText(view.Shown);
    view.Code = CodeShown(r, i);
    view.Lit = r.LineAt(i);
}

// The work memory at the step, head first: the open calls innermost first,
// or the work records alive along their chains, each chain from the record
// no other points at; and the nodes they hold waiting. A work record freed
// stays as a ghost while a pointer of the step holds it, as at its free.
void ReplayReader::ListWork(StepView& view) const {
    const Replay& r = *replay_;
    HeapSnapshot& shown = view.Shown;
    std::vector<RecordId> waiting;
    if (r.Work && r.Work->Order == frame::WorkOrder::OpenCalls) {
        for (auto call = calls_.rbegin(); call != calls_.rend(); ++call) {
            WorkItem item;
            item.IsRecord = false;
            item.Holds = *call;
            shown.WorkItems.push_back(item);
            waiting.push_back(*call);
        }
    } else if (const RecordType* type = r.WorkType()) {
        const std::string_view along = type->FirstOf(LinkRole::Along);
        const std::string_view holding = type->FirstOf(LinkRole::Holding);
        std::vector<HeapRecord> alive;
        for (const std::uint32_t index : workRecords_) {
            const StoredRecord* stored = current_[index];
            if (!stored) continue;
            const bool freed = stored->State == RecordState::Freed;
            // A freed record that nothing holds is dropped here, so it shows neither as an item
            // nor as a ghost.
            if (freed && !HeldOrJustFreed(index, shown.Pointers)) continue;
            std::vector<HeapRecord>& into = freed ? shown.WorkGhosts : alive;
            into.push_back(r.Expand(*stored));
            MarkChanges(index, into.back());
            if (freed) into.back().FreedStep = r.FreedStep(index);
        }
        std::vector<char> pointedAt(alive.size(), 0), placed(alive.size(), 0);
        // In id order, as workRecords_ lists them.
        const auto find = [&](RecordId id) -> std::ptrdiff_t {
            const auto at = std::lower_bound(alive.begin(), alive.end(), id,
                                             [](const HeapRecord& record, RecordId key) { return record.Id < key; });
            return at != alive.end() && at->Id == id ? at - alive.begin() : -1;
        };
        // Places in alive, or -1 where the chain ends or leads to a record no longer alive. With
        // ids 3, 5, 8 linked 8 to 5 to 3, next is -1, 0, 1 and only 8 is not pointed at, so the
        // items come out 8, 5, 3.
        std::vector<std::ptrdiff_t> next(alive.size(), -1);
        for (std::size_t k = 0; k < alive.size(); ++k) {
            next[k] = find(LinkTarget(alive[k], along));
            if (next[k] >= 0) pointedAt[static_cast<std::size_t>(next[k])] = 1;
        }
        const auto chain = [&](std::size_t from) {
            // Stopping at a placed record ends a ring and keeps chains that join from listing
            // their shared tail twice.
            for (std::ptrdiff_t k = static_cast<std::ptrdiff_t>(from); k >= 0 && !placed[static_cast<std::size_t>(k)];
                 k = next[static_cast<std::size_t>(k)]) {
                const auto at = static_cast<std::size_t>(k);
                placed[at] = 1;
                WorkItem item;
                item.Record = alive[at];
                item.Holds = kNilId;
                // A holding link that is still unset counts as holding nothing.
                for (std::size_t l = 0; l < item.Record.Links.size(); ++l)
                    if (item.Record.Links[l].Name == holding && (item.Record.Unset & LinkField(l)) == 0)
                        item.Holds = item.Record.Links[l].Target;
                if (item.Holds != kNilId) waiting.push_back(item.Holds);
                shown.WorkItems.push_back(std::move(item));
            }
        };
        for (std::size_t k = 0; k < alive.size(); ++k)
            if (!pointedAt[k]) chain(k);
        // Picks up rings, where every record is pointed at and the pass above found no start; for
        // records already placed, chain returns at once.
        for (std::size_t k = 0; k < alive.size(); ++k) chain(k);
    }
    // Sorted for the binary search below; a node held twice does no harm.
    std::sort(waiting.begin(), waiting.end());
    for (HeapRecord& record : shown.Records)
        record.Waiting = record.State == RecordState::Live && std::binary_search(waiting.begin(), waiting.end(), record.Id);
}

bool ReplayReader::HeldOrJustFreed(std::uint32_t index, const std::vector<HeapPointer>& pointers) const {
    const RecordId id = replay_->Ids[index];
    return std::any_of(pointers.begin(), pointers.end(), [&](const HeapPointer& p) { return p.Target == id; }) ||
           std::any_of(changed_.begin(), changed_.end(), [&](const Replaced& c) { return c.Index == index; });
}

// Reads the last run of the log. At step 0 there is none, so nothing is marked there.
void ReplayReader::NoteChanges() {
    changed_.clear();
    if (at_ == 0 || replacedFrom_.empty()) return;
    for (std::size_t k = replacedFrom_.back(); k < replaced_.size(); ++k) {
        const Replaced& replaced = replaced_[k];
        const auto same = [&](const Replaced& c) { return c.Index == replaced.Index; };
        // The first entry of a record is the one from before the step. A record allocated and then
        // filled in by one step thus keeps nullptr and is marked as new.
        if (std::none_of(changed_.begin(), changed_.end(), same)) changed_.push_back(replaced);
    }
}

void ReplayReader::MarkChanges(std::uint32_t index, HeapRecord& record) const {
    const auto found = std::find_if(changed_.begin(), changed_.end(), [&](const Replaced& c) { return c.Index == index; });
    if (found == changed_.end()) return;
    const StoredRecord* was = found->Before;
    const StoredRecord* now = current_[index];
    if (!was || (now->State == RecordState::Freed) != (was->State == RecordState::Freed)) {
        record.Marked = true;
        return;
    }
    const Replay& r = *replay_;
    // A field that went from unset to set, or back, differs in its bit: 011 before and 001 now
    // gives 010.
    record.Changed = static_cast<FieldBits>(was->Unset ^ now->Unset);
    if (was->Value != now->Value) record.Changed |= kValueField;
    const std::span<const RecordIndex> before = r.LinksOf(*was);
    const std::span<const RecordIndex> after = r.LinksOf(*now);
    for (std::size_t l = 0; l < before.size() && l < after.size(); ++l)
        if (before[l] != after[l]) record.Changed |= LinkField(l);
    // A step that stored what was already there leaves the record unmarked.
    record.Marked = record.Changed != 0;
}

StepView ViewOf(std::shared_ptr<const Replay> replay, std::size_t i) {
    ReplayReader reader(std::move(replay));
    // Returned as a copy, since the view referred to goes away with the reader.
    return reader.Step(i);
}

}  // namespace heapview
