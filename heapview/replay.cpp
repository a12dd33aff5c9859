/*
 * Rebuilds any step of a recording from the records at its start and the changes kept with each
 * step. Finish walks the steps once and fills the work counts and the step each record was freed
 * at; it has to run after the last step is in, or those read as 0. StateAt applies the changes up
 * to a step and keeps the result in a mutable cache that the snapshot, single records and named
 * links are all read from. Since const methods write that cache, two threads must not read one
 * replay at the same time without a lock.
 */
#include "heapview/replay.h"

#include <algorithm>
#include <unordered_set>

namespace heapview {
namespace {

// An empty record counts as alive too: only the Freed state rules a record out.
bool Alive(const HeapRecord& record) { return record.State != RecordState::Freed; }

// A narration that names a link of a record ({T.Left}) shows where it points
// as a pointer of that name, for the step it speaks of.
void PointLinksNamed(std::string_view narration, const std::unordered_map<RecordId, HeapRecord>& records,
                     std::vector<HeapPointer>& pointers) {
    // The hole "T.Left" splits at its dot into the holder "T" and the field "Left". Holes without
    // a dot, such as {0}, are passed over, and a brace never closed ends the search.
    for (std::size_t open = narration.find('{'); open != std::string_view::npos; open = narration.find('{', open + 1)) {
        const std::size_t close = narration.find('}', open);
        if (close == std::string_view::npos) return;
        const std::string_view hole = narration.substr(open + 1, close - open - 1);
        const std::size_t dot = hole.find('.');
        if (dot == std::string_view::npos) continue;
        // The operation's own pointer of a name comes after a window's field of the same name.
        const auto holder = std::find_if(pointers.rbegin(), pointers.rend(),
                                         [&](const HeapPointer& p) { return p.Name == hole.substr(0, dot); });
        if (holder == pointers.rend()) continue;
        const auto record = records.find(holder->Target);
        if (record == records.end()) continue;
        // The name added holds a dot, while a holder's name ends before the first one, so a
        // pointer added here is never taken as the holder of a later hole. Adding may move the
        // vector, so the holder is looked up afresh for each hole.
        pointers.push_back({hole, LinkTarget(record->second, hole.substr(dot + 1)), false, true});
    }
}

}  // namespace

// A type that was not declared passes for a node, and so is never counted as a work cell.
RecordRole Replay::RoleOf(std::string_view type) const {
    for (const RecordType& declared : Types)
        if (declared.Name == type) return declared.Role;
    return RecordRole::Node;
}

// The first declared work cell type wins. The pointer leads into Types, and holds only while that
// vector is not changed.
const RecordType* Replay::CellType() const {
    for (const RecordType& type : Types)
        if (type.Role == RecordRole::WorkCell) return &type;
    return nullptr;
}

void Replay::Finish() {
    workInUse_.assign(Steps.size(), 0);
    workPeak_.assign(Steps.size(), 0);
    freedStep_.clear();
    int calls = 0;
    int peak = 0;
    std::unordered_set<RecordId> cells;
    // Records of one type follow each other: ask about a type once per run.
    std::string_view lastType;
    bool lastCell = false;
    // The same address and length mean the same text, so the characters need no comparing; equal
    // text at another address costs only one more lookup.
    const auto isCell = [&](std::string_view type) {
        if (type.data() != lastType.data() || type.size() != lastType.size()) {
            lastType = type;
            lastCell = RoleOf(type) == RecordRole::WorkCell;
        }
        return lastCell;
    };
    for (const HeapRecord& record : Initial)
        if (isCell(record.Type) && Alive(record)) cells.insert(record.Id);
    for (std::size_t i = 0; i < Steps.size(); ++i) {
        // The step marked Leave still counts its call: Enter, plain, Leave, plain gives 1, 1, 1, 0
        // calls open.
        if (i > 0 && Steps[i - 1].Call == frame::CallEdge::Leave) --calls;  // it returned after its last step
        for (const HeapRecord& record : Changed(i)) {
            // emplace keeps the first step found, so a freed record that stands in a later change
            // run keeps its number. Index 4 is stored as step 5, which leaves 0 to mean not freed.
            if (!Alive(record)) freedStep_.emplace(record.Id, static_cast<int>(i) + 1);
            if (!isCell(record.Type)) continue;
            if (Alive(record))
                cells.insert(record.Id);
            else
                cells.erase(record.Id);
        }
        if (Steps[i].Call == frame::CallEdge::Enter) ++calls;
        // A set holds the cells because a live one may turn up in many change runs and must count
        // once.
        const int inUse = Work == frame::WorkMemory::CallStack ? calls : static_cast<int>(cells.size());
        peak = std::max(peak, inUse);
        workInUse_[i] = inUse;
        workPeak_[i] = peak;
    }
    cached_ = false;
}

// An estimate: a deque tells no capacity, so its steps are counted by size, and the records held
// by the rebuilt state are left out.
std::size_t Replay::Bytes() const {
    return sizeof(Replay) + Operation.capacity() + Types.capacity() * sizeof(RecordType) +
           Initial.capacity() * sizeof(HeapRecord) + Order.capacity() * sizeof(RecordId) +
           Levels.capacity() * sizeof(int) + Steps.size() * sizeof(ReplayStep) + PointerPool.Bytes() +
           ValuePool.Bytes() + ChangePool.Bytes() + FreeOrder.capacity() * sizeof(RecordId) +
           (workInUse_.capacity() + workPeak_.capacity()) * sizeof(int) +
           freedStep_.size() * (sizeof(RecordId) + sizeof(int) + 2 * sizeof(void*));
}

bool Replay::DidSomething() const {
    if (Steps.size() > 2) return true;
    if (Steps.empty()) return false;
    // With only a start and an end left, a window's pointer counts as moved when the same name has
    // another target at the end; local pointers are ignored.
    for (const HeapPointer& end : Pointers(Steps.size() - 1))
        for (const HeapPointer& start : Pointers(0))
            if (!start.Local && !end.Local && start.Name == end.Name && start.Target != end.Target) return true;
    return false;
}

const Replay::State& Replay::StateAt(std::size_t i) const {
    i = std::min(i, Steps.empty() ? 0 : Steps.size() - 1);
    // The cache only goes forward: from step 10 to 11 one run is applied, from 10 to 9 everything
    // starts again from Initial.
    if (!cached_ || cache_.Step > i) {
        cache_ = State{};
        for (const HeapRecord& record : Initial) cache_.Records[record.Id] = record;
        cached_ = true;
        if (Steps.empty()) return cache_;
        cache_.Step = 0;
        for (const HeapRecord& record : Changed(0)) cache_.Records[record.Id] = record;
    }
    while (cache_.Step < i) {
        // A call returns after its last step.
        if (const ReplayStep& before = Steps[cache_.Step]; before.Call == frame::CallEdge::Leave) {
            // A node may have more than one call open, so the innermost is closed.
            // std::next(open).base() is the forward iterator to the element the reverse one stands
            // at.
            const auto open = std::find(cache_.Calls.rbegin(), cache_.Calls.rend(), before.CallNode);
            if (open != cache_.Calls.rend()) cache_.Calls.erase(std::next(open).base());
        }
        const ReplayStep& step = Steps[++cache_.Step];
        for (const HeapRecord& record : Changed(cache_.Step)) cache_.Records[record.Id] = record;
        if (step.Call == frame::CallEdge::Enter) cache_.Calls.push_back(step.CallNode);
    }
    return cache_;
}

void Replay::ForgetRebuilt() const {
    cache_ = State{};
    cached_ = false;
}

// The pointer leads into the cached state: use it before asking for another step or calling
// ForgetRebuilt.
const HeapRecord* Replay::RecordAt(std::size_t i, RecordId id) const {
    const State& state = StateAt(i);
    const auto found = state.Records.find(id);
    return found == state.Records.end() ? nullptr : &found->second;
}

HeapSnapshot Replay::At(std::size_t i) const {
    HeapSnapshot out;
    out.Shape = Shape;
    out.Types = Types;
    out.Work = Work;
    out.CallName = CallName;
    if (Steps.empty()) return out;
    i = std::min(i, Steps.size() - 1);
    const State& state = StateAt(i);
    const ReplayStep& step = Steps[i];

    std::unordered_map<RecordId, int> numbers;
    // In a destroy, records are numbered by the order they are freed in, from 1, at every step,
    // also before their turn comes.
    if (Destroys)
        for (std::size_t k = 0; k < FreeOrder.size(); ++k) numbers.emplace(FreeOrder[k], static_cast<int>(k) + 1);
    for (std::size_t k = 0; k < Order.size(); ++k) {
        const RecordId id = Order[k];
        const auto found = state.Records.find(id);
        if (found == state.Records.end()) continue;  // not allocated yet
        HeapRecord record = found->second;
        if (k < Levels.size()) record.Level = Levels[k];
        if (const auto number = numbers.find(id); number != numbers.end()) record.Number = number->second;
        // freedStep_ covers the whole replay, so the state at this step decides whether the record
        // is freed yet.
        if (const auto freed = freedStep_.find(id); freed != freedStep_.end() && !Alive(record))
            record.FreedStep = freed->second;
        record.Marked = id == step.Marked;
        out.Records.push_back(record);
    }

    // Work cells from the head of each chain: a cell no other cell's next
    // link points at.
    const RecordType* cellType = CellType();
    std::vector<const HeapRecord*> cells;
    std::unordered_set<RecordId> pointedAt;
    if (cellType)
        for (const auto& [id, record] : state.Records)
            if (record.Type == cellType->Name && Alive(record)) {
                cells.push_back(&record);
                pointedAt.insert(LinkTarget(record, cellType->Cell.Next));
            }
    // The map gives no fixed order; sorting by id keeps the chains in a steady order from step to
    // step.
    std::sort(cells.begin(), cells.end(), [](const HeapRecord* a, const HeapRecord* b) { return a->Id < b->Id; });
    std::unordered_set<RecordId> placed;
    // Follows the next links while they lead to live cells. A cell already placed ends the walk,
    // so a ring cannot loop forever. With 3 linking to 2 and 2 to 1, only 3 is a head, and the
    // chain is listed 3, 2, 1.
    auto place = [&](const HeapRecord* from) {
        for (const HeapRecord* record = from; record && placed.insert(record->Id).second;) {
            HeapRecord shown = *record;
            shown.Marked = shown.Id == step.Marked;
            out.Cells.push_back(shown);
            const auto next = state.Records.find(LinkTarget(*record, cellType->Cell.Next));
            record = next != state.Records.end() && next->second.Type == cellType->Name && Alive(next->second)
                         ? &next->second
                         : nullptr;
        }
    };
    for (const HeapRecord* record : cells)
        if (!pointedAt.count(record->Id)) place(record);
    // Cells in a ring have no head and were not reached above; those already placed are skipped.
    for (const HeapRecord* record : cells) place(record);

    out.Calls = state.Calls;
    const std::span<const HeapPointer> pointers = Pointers(i);
    out.Pointers.assign(pointers.begin(), pointers.end());
    // A record waits when an open call stands for it or a filled work cell holds it; below, only
    // live records are marked so.
    std::unordered_set<RecordId> waiting(state.Calls.begin(), state.Calls.end());
    for (const HeapRecord& cell : out.Cells)
        if (cell.State != RecordState::Empty) waiting.insert(LinkTarget(cell, cellType->Cell.Holds));
    for (HeapRecord& record : out.Records)
        record.Waiting = record.State == RecordState::Live && waiting.count(record.Id);
    out.WorkInUse = WorkInUse(i);
    out.WorkPeak = WorkPeak(i);
    const std::span<const NamedValue> values = Values(i);
    out.Values.assign(values.begin(), values.end());
    if (step.Point) PointLinksNamed(step.Point->Narration, state.Records, out.Pointers);
    return out;
}

// Needs i below Size(), as Steps[i] is read without the clamping that At does.
std::vector<HeapPointer> Replay::PointersShown(std::size_t i) const {
    const std::span<const HeapPointer> own = Pointers(i);
    std::vector<HeapPointer> shown(own.begin(), own.end());
    if (Steps[i].Point) PointLinksNamed(Steps[i].Point->Narration, StateAt(i).Records, shown);
    return shown;
}

const frame::OperationCode* CodeShown(const Replay& replay, std::size_t i) {
    const frame::OperationCode* code = replay.Steps[i].Code;
    for (std::size_t k = i + 1; !code && k < replay.Size(); ++k) code = replay.Steps[k].Code;
    // Looks back only when no later step has code. The test comes before the decrement, so the
    // first step read is i - 1 and the last is 0.
    for (std::size_t k = i; !code && k-- > 0;) code = replay.Steps[k].Code;
    return code;
}

}  // namespace heapview
