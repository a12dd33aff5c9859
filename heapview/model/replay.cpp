/*
 * Turns the compact form of a replay back into what a view reads: indices into ids, runs of
 * targets and numbers into named pointers and values, stored records into full ones. A step keeps
 * only where its runs start; their lengths come from its layout, so the two must agree. Nothing
 * here changes the replay.
 */
#include "heapview/model/replay.h"

#include <algorithm>

namespace heapview {

RecordIndex Replay::IndexOf(RecordId id) const {
    const std::vector<RecordIndex>& indices = ById.Indices;
    // With Least 100, id 103 reads slot 3; an id in the range that the replay does not name finds
    // kNilIndex there.
    if (ById.Table) return id >= ById.Least && id - ById.Least < indices.size() ? indices[id - ById.Least] : kNilIndex;
    const auto at = std::lower_bound(indices.begin(), indices.end(), id,
                                     [&](RecordIndex index, RecordId key) { return Ids[index] < key; });
    // The search stops at the first id not less than the one sought, so it may be a larger one and
    // has to be compared.
    return at != indices.end() && Ids[*at] == id ? *at : kNilIndex;
}

std::vector<RecordIndex> Replay::InIdOrder() const {
    if (!ById.Table) return ById.Indices;
    std::vector<RecordIndex> indices;
    indices.reserve(Ids.size());
    // Slots lie in the order of their ids already, so dropping the empty ones is enough and no
    // sort is needed.
    for (const RecordIndex index : ById.Indices)
        if (index != kNilIndex) indices.push_back(index);
    return indices;
}

HeapPointer StepPointers::operator[](std::size_t k) const {
    HeapPointer pointer = layout_->Pointers[k];
    // The layout is shared by many steps and its targets are unused, so the target is filled into
    // a copy.
    pointer.Target = replay_->IdOf(targets_[k]);
    return pointer;
}

StepPointers Replay::PointersAt(std::size_t i) const {
    const StepLayout& layout = Layouts[Steps[i].Layout];
    // The result points into this replay and its layout instead of copying them, so it must not
    // outlive the replay.
    return {*this, layout, Targets.Run(Steps[i].PointerRun, layout.Pointers.size())};
}

std::vector<NamedValue> Replay::ValuesAt(std::size_t i) const {
    const StepLayout& layout = Layouts[Steps[i].Layout];
    const std::span<const std::int32_t> values = Values.Run(Steps[i].ValueRun, layout.Values.size());
    std::vector<NamedValue> named;
    named.reserve(values.size());
    // Unset has eight bits, so a value from the ninth on is never shown as unset. With Unset 5,
    // values 0 and 2 are.
    for (std::size_t k = 0; k < values.size(); ++k)
        named.push_back({layout.Values[k], values[k], k < 8 && (layout.Unset >> k & 1u) != 0});
    return named;
}

std::size_t Replay::Bytes() const {
    std::size_t layouts = 0;
    for (const StepLayout& layout : Layouts)
        layouts += sizeof(StepLayout) + layout.Pointers.capacity() * sizeof(HeapPointer) +
                   layout.Values.capacity() * sizeof(std::string_view);
    // Capacities are counted, not sizes, since reserved room takes memory too.
    return sizeof(Replay) + Operation.capacity() + Types.capacity() * sizeof(RecordType) +
           Ids.capacity() * sizeof(RecordId) + IdTypes.capacity() * sizeof(std::uint16_t) +
           Marks.capacity() * sizeof(const frame::StepMark*) + layouts + Initial.capacity() * sizeof(StoredRecord) +
           Steps.Bytes() + Targets.Bytes() + Values.Bytes() + Changes.Bytes() +
           Links.Bytes() + Order.capacity() * sizeof(OrderEntry) + FreeOrder.capacity() * sizeof(RecordId) +
           FreedSteps.capacity() * sizeof(std::uint32_t) + ById.Indices.capacity() * sizeof(RecordIndex);
}

bool Replay::DidSomething() const {
    // More than two steps means at least one between the start and the end. Otherwise pointers
    // that are not local are matched by name, and one with another target at the end is enough.
    if (Steps.size() > 2) return true;
    if (Steps.empty()) return false;
    for (const HeapPointer end : PointersAt(Steps.size() - 1))
        for (const HeapPointer start : PointersAt(0))
            if (!start.Local && !end.Local && start.Name == end.Name && start.Target != end.Target) return true;
    return false;
}

HeapRecord Replay::Expand(const StoredRecord& stored) const {
    const RecordType& type = TypeOf(stored);
    HeapRecord record;
    record.Type = type.Name;
    record.Id = IdOf(stored);
    record.HasValue = type.HasValue;
    record.Value = stored.Value;
    record.ValueAt = type.ValueAt;
    record.State = stored.State;
    record.ValueUnknown = (stored.Unset & kValueField) != 0;
    record.Unset = stored.Unset;
    const std::span<const RecordIndex> targets = LinksOf(stored);
    record.Links.reserve(targets.size());
    // Names and targets pair by position; both lengths come from the same type, so l fits either.
    for (std::size_t l = 0; l < targets.size(); ++l) record.Links.push_back({type.Links[l].Name, IdOf(targets[l])});
    return record;
}

const RecordType* Replay::WorkType() const {
    for (const RecordType& type : Types)
        if (type.Role == RecordRole::WorkRecord) return &type;
    return nullptr;
}

const frame::OperationCode* CodeShown(const Replay& replay, std::size_t i) {
    const frame::OperationCode* code = replay.CodeAt(i);
    // Looks ahead first, so the start shows the code of the first mark after it; the end finds
    // nothing ahead and falls to the loop below, which from step 4 tries 3, 2, 1, 0.
    for (std::size_t k = i + 1; !code && k < replay.Size(); ++k) code = replay.CodeAt(k);
    for (std::size_t k = i; !code && k-- > 0;) code = replay.CodeAt(k);
    return code;
}

}  // namespace heapview
