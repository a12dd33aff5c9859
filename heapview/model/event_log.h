// The log of what happened on the heap while the view watched: every
// allocation, free and field written, numbered in the order it happened. It
// keeps the newest entries up to its capacity and counts all of them. An
// entry is plain data, so that logging tens of thousands of events while an
// operation is recorded costs no allocation each.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>
#include <string_view>

#include "heapview/model/record.h"

namespace heapview {

enum class LogKind : std::uint8_t { Allocated, Freed, Written };

// Each event as it happened, with nothing from later: an allocation is of an
// empty record, and what is written into it follows as writes.
struct HeapLogEntry {
    // A freed record's links kept for the log; a record with a value is
    // logged by its value alone.
    static constexpr std::size_t kLinksKept = 4;

    std::uint64_t Number = 0;  // 1 for the first event the log saw
    LogKind Kind = LogKind::Allocated;
    std::string_view Type;
    RecordId Id = kNilId;
    // A free: whether the record could be read as it was freed, and what it
    // held: its value, or else its links (the first kLinksKept of them).
    bool Read = false;
    bool HasValue = false;
    std::int32_t Value = 0;
    std::array<HeapLink, kLinksKept> Links{};
    std::uint8_t LinkCount = 0;
    // A write: the field written (empty for the value), what it held before
    // and what it holds now. `Filled`: a value set where none was written yet.
    std::string_view Field;
    bool Filled = false;
    std::int32_t Before = 0;
    RecordId LinkBefore = kNilId;
    RecordId LinkNow = kNilId;
};

// The entries a log keeps, oldest first.
class LogEntries {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = HeapLogEntry;
        using difference_type = std::ptrdiff_t;
        using pointer = const HeapLogEntry*;
        using reference = const HeapLogEntry&;
        Iterator(const LogEntries* entries, std::size_t at) : entries_(entries), at_(at) {}
        reference operator*() const { return (*entries_)[at_]; }
        pointer operator->() const { return &(*entries_)[at_]; }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        friend bool operator==(const Iterator&, const Iterator&) = default;

    private:
        const LogEntries* entries_;
        std::size_t at_;
    };

    LogEntries(const std::vector<HeapLogEntry>& ring, std::size_t first, std::size_t count)
        : ring_(ring), first_(first), count_(count) {}
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const HeapLogEntry& operator[](std::size_t i) const { return ring_[(first_ + i) % ring_.size()]; }
    const HeapLogEntry& front() const { return (*this)[0]; }
    const HeapLogEntry& back() const { return (*this)[count_ - 1]; }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, count_}; }

private:
    const std::vector<HeapLogEntry>& ring_;
    std::size_t first_;
    std::size_t count_;
};

// The newest entries in a ring that is filled once and then written over,
// so that logging allocates nothing.
class EventLog {
public:
    explicit EventLog(std::size_t capacity) : capacity_(capacity > 0 ? capacity : 1) {}

    // Numbers the entry and keeps it; returns its number.
    std::uint64_t Add(const HeapLogEntry& entry);

    LogEntries Entries() const;
    // Entries made in all, including those dropped from the front.
    std::uint64_t Seen() const { return seen_; }

private:
    std::size_t capacity_;
    std::vector<HeapLogEntry> ring_;
    std::size_t next_ = 0;  // where the next entry goes once the ring is full
    std::uint64_t seen_ = 0;
};

}  // namespace heapview
