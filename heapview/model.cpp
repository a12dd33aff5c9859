#include "heapview/model.h"

#include <algorithm>
#include <utility>

namespace heapview {
namespace {

// Orders longer than this are cut in the disposal line; the drawing numbers
// every node anyway.
constexpr std::size_t kOrderShown = 20;

}  // namespace

std::string LogLine(const HeapLogEntry& entry) {
    std::string line = std::to_string(entry.Number) + ". ";
    line += entry.Kind == frame::HeapEventKind::Allocated ? "alokace " : "uvolnění ";
    line += std::string(entry.Type) + " " + IdText(entry.Id);
    if (!entry.Detail.empty()) line += ", " + entry.Detail;
    return line;
}

std::string CountsLine(const HeapCounts& counts) {
    return "Alokováno: " + std::to_string(counts.Allocated) + "   Uvolněno: " + std::to_string(counts.Freed) +
           "   Živé: " + std::to_string(counts.Live);
}

std::string DisposalLine(const TreeDisposal& disposal) {
    std::unordered_map<RecordId, std::int32_t> values;
    for (const HeapRecord& record : disposal.Tree.Records) values.emplace(record.Id, record.Value);
    std::string line = "Uvolněno uzlů: " + std::to_string(disposal.FreedOrder.size()) + ", v pořadí ";
    for (std::size_t i = 0; i < disposal.FreedOrder.size() && i < kOrderShown; ++i) {
        if (i > 0) line += ", ";
        line += frame::ValueText(values[disposal.FreedOrder[i]]);
    }
    if (disposal.FreedOrder.size() > kOrderShown) line += ", …";
    line += ". ";
    if (disposal.PeakHelpers > 0)
        line += "Nejvíc pomocných záznamů " + std::string(disposal.HelperType) +
                " naráz: " + std::to_string(disposal.PeakHelpers) + ".";
    else
        line += "Nejhlubší rekurze: " + std::to_string(disposal.Height) + ".";
    return line;
}

HeapModel::HeapModel(Describer describe, std::size_t logCapacity)
    : describe_(std::move(describe)), capacity_(std::max<std::size_t>(logCapacity, 1)) {
    if (describe_) describe_(snapshot_);
    frame::RecordHeap::AddObserver(this);
}

HeapModel::~HeapModel() { frame::RecordHeap::RemoveObserver(this); }

HeapCounts HeapModel::Counts() {
    const std::uint64_t allocated = frame::RecordHeap::AllocationCount();
    const long live = frame::RecordHeap::LiveTotal();
    return {allocated, allocated - static_cast<std::uint64_t>(live), live};
}

void HeapModel::OnHeapEvent(const frame::HeapEvent& event) {
    HeapLogEntry entry{++seen_, event.Kind, event.Type, event.Serial, {}};
    if (event.Kind == frame::HeapEventKind::Allocated) {
        // Not constructed yet: its fields are read once the handler is done,
        // or when it is freed, whichever comes first.
        pending_[event.Serial] = {event.Address, entry.Number};
        batchAllocated_.insert(event.Serial);
        if (batchHelperType_.empty()) batchHelperType_ = event.Type;
        batchPeak_ = std::max(batchPeak_, ++batchAlive_);
    } else {
        // Still readable while we are told of the free.
        if (HeapRecordText text = snapshot_.ReaderOf(event.Type)) entry.Detail = text(event.Address);
        if (auto found = pending_.find(event.Serial); found != pending_.end()) {
            if (HeapLogEntry* allocation = Entry(found->second.Number)) allocation->Detail = entry.Detail;
            pending_.erase(found);
        }
        batchFreed_.push_back(event.Serial);
        if (batchAllocated_.erase(event.Serial) > 0) --batchAlive_;
    }
    Append(std::move(entry));
    if (onEvent_) onEvent_();
}

void HeapModel::Refresh() {
    NoteDisposal();
    HeapSnapshot fresh;
    if (describe_) describe_(fresh);
    snapshot_ = std::move(fresh);
    for (const auto& [id, pending] : pending_) {
        HeapLogEntry* allocation = Entry(pending.Number);
        if (!allocation) continue;
        if (HeapRecordText text = snapshot_.ReaderOf(allocation->Type)) allocation->Detail = text(pending.Address);
    }
    pending_.clear();
    batchFreed_.clear();
    batchAllocated_.clear();
    batchAlive_ = 0;
    batchPeak_ = 0;
    batchHelperType_ = {};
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

// The snapshot still shows the tree as the handler found it, since nothing
// else changes a structure between two handlers.
void HeapModel::NoteDisposal() {
    if (snapshot_.Shape != HeapShape::Tree || batchFreed_.empty()) return;
    std::unordered_map<RecordId, std::size_t> index;
    index.reserve(snapshot_.Records.size());
    for (std::size_t i = 0; i < snapshot_.Records.size(); ++i) index.emplace(snapshot_.Records[i].Id, i);

    TreeDisposal disposal;
    disposal.Order.assign(snapshot_.Records.size(), 0);
    for (RecordId id : batchFreed_) {
        const auto found = index.find(id);
        if (found == index.end() || disposal.Order[found->second] != 0) continue;
        disposal.FreedOrder.push_back(id);
        disposal.Order[found->second] = static_cast<int>(disposal.FreedOrder.size());
        disposal.Height = std::max(disposal.Height, snapshot_.Records[found->second].Level + 1);
    }
    if (disposal.FreedOrder.empty()) return;
    disposal.PeakHelpers = batchPeak_;
    disposal.HelperType = batchHelperType_;
    disposal.Tree = snapshot_;
    disposal.Tree.Pointers.clear();
    disposal_ = std::move(disposal);
}

}  // namespace heapview
