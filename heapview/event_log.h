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

// Each event as it happened, with nothing from later: an allocation is of an
// empty record, and what is written into it follows as writes.
struct HeapLogEntry {
    std::uint64_t Number = 0;  // 1 for the first event the log saw
    LogKind Kind = LogKind::Allocated;
    std::string_view Type;
    RecordId Id = kNilId;
    // A free: the record as it was freed; a write: the record after it.
    // Unset for an allocation, and for a record that cannot be read.
    std::optional<HeapRecord> Fields;
    // A write: the field written (empty for the value) and what it held.
    std::string_view Field;
    bool Filled = false;  // a value set into an empty record: none was there
    std::int32_t Before = 0;
    RecordId LinkBefore = kNilId;
};

class EventLog {
public:
    explicit EventLog(std::size_t capacity) : capacity_(capacity > 0 ? capacity : 1) {}

    // Numbers the entry and keeps it; returns its number.
    std::uint64_t Add(HeapLogEntry entry);

    const std::deque<HeapLogEntry>& Entries() const { return entries_; }
    // Entries made in all, including those dropped from the front.
    std::uint64_t Seen() const { return seen_; }

private:
    std::size_t capacity_;
    std::deque<HeapLogEntry> entries_;
    std::uint64_t seen_ = 0;
};

}  // namespace heapview
