#include "heapview/model/history.h"

#include <algorithm>
#include <utility>

namespace heapview {

void History::Add(std::shared_ptr<const Replay> replay) {
    const std::size_t bytes = replay->Bytes();
    entries_.push_back({std::move(replay), std::chrono::system_clock::now(), bytes});
    bytes_ += bytes;
    while (entries_.size() > 1 && (bytes_ > kHistoryBytes || entries_.size() > kHistoryOperations)) {
        auto oldest = std::find_if(entries_.begin(), entries_.end() - 1,
                                   [](const HistoryEntry& entry) { return !entry.Operation->Destroys; });
        if (oldest == entries_.end() - 1) oldest = entries_.begin();
        bytes_ -= oldest->Bytes;
        entries_.erase(oldest);
    }
}

}  // namespace heapview
