// The log of what happened on the heap while the view watched: every
// allocation, free and value written, numbered in the order it happened. It
// keeps the newest entries up to its capacity and counts all of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>

#include "heapview/record.h"

namespace heapview {

enum class LogKind { Allocated, Freed, Written };

struct HeapLogEntry {
    std::uint64_t Number = 0;  // 1 for the first event the log saw
    LogKind Kind = LogKind::Allocated;
    std::string_view Type;
    RecordId Id = kNilId;
    // The record as it was read: an allocation once filled in, a free as the
    // record was, a write after it. Unset when nothing could be read.
    std::optional<HeapRecord> Fields;
    std::int32_t Before = 0;  // a write: the value it replaced
};

class EventLog {
public:
    explicit EventLog(std::size_t capacity) : capacity_(capacity > 0 ? capacity : 1) {}

    // Numbers the entry and keeps it; returns its number.
    std::uint64_t Add(HeapLogEntry entry);
    // The entry of that number while it is still kept, or nullptr.
    HeapLogEntry* Entry(std::uint64_t number);

    const std::deque<HeapLogEntry>& Entries() const { return entries_; }
    // Entries made in all, including those dropped from the front.
    std::uint64_t Seen() const { return seen_; }

private:
    std::size_t capacity_;
    std::deque<HeapLogEntry> entries_;
    std::uint64_t seen_ = 0;
};

}  // namespace heapview
