#include "heapview/model/event_log.h"

namespace heapview {

std::uint64_t EventLog::Add(const HeapLogEntry& entry) {
    ++seen_;
    if (ring_.size() < capacity_) {
        ring_.push_back(entry);
        ring_.back().Number = seen_;
    } else {
        ring_[next_] = entry;
        ring_[next_].Number = seen_;
        next_ = (next_ + 1) % capacity_;
    }
    return seen_;
}

LogEntries EventLog::Entries() const {
    return {ring_, ring_.size() < capacity_ ? 0 : next_, ring_.size()};
}

}  // namespace heapview
