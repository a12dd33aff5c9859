/*
 * Stamps entries from a running count that dropping old ones never lowers, keeping numbers
 * distinct.
 */
#include "heapview/event_log.h"

#include <utility>

namespace heapview {

std::uint64_t EventLog::Add(HeapLogEntry entry) {
    entry.Number = ++seen_;
    entries_.push_back(std::move(entry));
    if (entries_.size() > capacity_) entries_.pop_front();
    return seen_;
}

}  // namespace heapview
