/*
 * Walks a replay forward, keeping for each record index a pointer to its latest stored version and
 * logging the alive counts after each step. The constructor takes in the initial records and step
 * 0; from step 1 on, Enter(i) comes before Apply(i), once per step and in order. The pointers lead
 * into the replay, which must outlive this object.
 */
#include "heapview/model/records_before.h"

namespace heapview {
namespace {

constexpr std::size_t kNever = ~std::size_t{0};

bool Alive(const StoredRecord* record) { return record && record->State != RecordState::Freed; }

}  // namespace

RecordsBefore::RecordsBefore(const Replay& replay)
    : replay_(replay),
      records_(replay.Ids.size(), nullptr),
      allocatedAt_(replay.Ids.size(), kNever),
      drawn_(replay.Ids.size(), 0),
      work_(replay.Ids.size(), 0) {
    // Both flag arrays must be filled before the first Set, which reads them to choose the counts
    // to change.
    for (const OrderEntry& entry : replay.Order)
        if (entry.Index < drawn_.size()) drawn_[entry.Index] = 1;
    for (std::size_t k = 0; k < replay.IdTypes.size(); ++k)
        if (replay.IdTypes[k] < replay.Types.size() && replay.Types[replay.IdTypes[k]].Role == RecordRole::WorkRecord)
            work_[k] = 1;
    drawnAlive_.reserve(replay.Size());
    workAlive_.reserve(replay.Size());
    for (const StoredRecord& record : replay.Initial) Set(record.Index, &record);
    if (!replay.Steps.empty())
        for (const StoredRecord& record : replay.ChangesAt(0)) Set(record.Index, &record);
    Count();
}

void RecordsBefore::Enter(std::size_t i) {
    // A slot still null means no step before had the record. Apply fills it, so this must run
    // first; a freed record keeps its pointer and is not taken for new.
    for (const StoredRecord& record : replay_.ChangesAt(i))
        if (!records_[record.Index]) allocatedAt_[record.Index] = i;
    step_ = i;
}

void RecordsBefore::Apply(std::size_t i) {
    for (const StoredRecord& record : replay_.ChangesAt(i)) Set(record.Index, &record);
    Count();
}

void RecordsBefore::Set(RecordIndex index, const StoredRecord* record) {
    // Null to live gives +1, live to freed -1, a new value in a live record 0. A record standing
    // twice in a run is compared with its own earlier entry.
    const int change = static_cast<int>(Alive(record)) - static_cast<int>(Alive(records_[index]));
    records_[index] = record;
    if (drawn_[index]) drawnNow_ = static_cast<std::size_t>(static_cast<long>(drawnNow_) + change);
    if (work_[index]) workNow_ = static_cast<std::size_t>(static_cast<long>(workNow_) + change);
}

void RecordsBefore::Count() {
    drawnAlive_.push_back(static_cast<std::uint32_t>(drawnNow_));
    workAlive_.push_back(static_cast<std::uint32_t>(workNow_));
}

RecordId RecordsBefore::HeadHolds() const {
    const RecordType* type = replay_.WorkType();
    if (!type) return kNilId;
    std::size_t along = type->Links.size();
    std::size_t holding = type->Links.size();
    // The size stands for not found. Running backwards lets the first link of a role win: Holding
    // at 1 and 3 ends as 1.
    for (std::size_t l = type->Links.size(); l-- > 0;) {
        if (type->Links[l].Role == LinkRole::Along) along = l;
        if (type->Links[l].Role == LinkRole::Holding) holding = l;
    }
    if (holding == type->Links.size()) return kNilId;
    std::vector<char> ledTo(records_.size(), 0);
    if (along < type->Links.size())
        for (RecordIndex index = 0; index < records_.size(); ++index)
            if (work_[index] && Alive(records_[index])) {
                const RecordIndex next = replay_.LinksOf(*records_[index])[along];
                // The nil and dangling indices are the two highest values, so this bound drops
                // them.
                if (next < ledTo.size()) ledTo[next] = 1;
            }
    for (const RecordIndex index : replay_.InIdOrder()) {
        const StoredRecord* record = records_[index];
        if (!work_[index] || !Alive(record) || ledTo[index]) continue;
        // A head whose holding field is not set yet gives nil; no later record is tried.
        if ((record->Unset & LinkField(holding)) != 0) return kNilId;
        return replay_.IdOf(replay_.LinksOf(*record)[holding]);
    }
    return kNilId;
}

}  // namespace heapview
