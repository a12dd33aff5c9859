#include "heapview/operation_history.h"

#include <unordered_set>

namespace heapview {

void OperationHistory::Update(const std::deque<HistoryEntry>& kept) {
    std::unordered_set<const Replay*> known;
    for (const HistoryEntry& entry : entries_) known.insert(entry.Operation.get());
    std::unordered_set<const Replay*> modelKeeps;
    std::size_t bytes = 0;
    for (const HistoryEntry& entry : kept) {
        modelKeeps.insert(entry.Operation.get());
        bytes += entry.Bytes;
    }

    // What the model took in since the last time is newer than all the rest.
    std::vector<HistoryEntry> merged;
    for (auto entry = kept.rbegin(); entry != kept.rend(); ++entry)
        if (!known.count(entry->Operation.get())) merged.push_back(*entry);
    std::size_t destroys = 0;
    for (const HistoryEntry& entry : merged) destroys += entry.Operation->Destroys;
    for (HistoryEntry& entry : entries_) {
        if (modelKeeps.count(entry.Operation.get())) {
            destroys += entry.Operation->Destroys;
            merged.push_back(std::move(entry));
        } else if (entry.Operation->Destroys && destroys < kHistoryOperations &&
                   bytes + entry.Bytes <= kHistoryBytes) {
            // Let go by the model: kept while the bound allows, newest first.
            ++destroys;
            bytes += entry.Bytes;
            merged.push_back(std::move(entry));
        }
    }
    entries_ = std::move(merged);
    bytes_ = bytes;
}

void OperationHistory::Clear() {
    entries_.clear();
    bytes_ = 0;
}

}  // namespace heapview
