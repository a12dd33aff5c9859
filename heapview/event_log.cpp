#include "heapview/event_log.h"

#include <utility>

namespace heapview {

std::uint64_t EventLog::Add(HeapLogEntry entry) {
    entry.Number = ++seen_;
    entries_.push_back(std::move(entry));
    if (entries_.size() > capacity_) entries_.pop_front();
    return seen_;
}

HeapLogEntry* EventLog::Entry(std::uint64_t number) {
    if (entries_.empty() || number < entries_.front().Number) return nullptr;
    const std::uint64_t index = number - entries_.front().Number;
    return index < entries_.size() ? &entries_[index] : nullptr;
}

}  // namespace heapview
