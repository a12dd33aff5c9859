// The log of what happened on the heap while the view watched: every
// allocation, free and field written, numbered in the order it happened. It
// keeps the newest entries up to its capacity and counts all of them. An
// operation recorded step by step logs tens of thousands of events, most of
// them written over before anyone reads them, so an event is kept in forty
// bytes, its names as numbers of the log's own list of names, and spelt out
// only when read.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>
#include <vector>

#include "heapview/model/record.h"

namespace heapview {

enum class LogKind : std::uint8_t { Allocated, Freed, Written };

// Each event as it happened, with nothing from later: an allocation is of an
// empty record, and what is written into it follows as writes.
struct HeapLogEntry {
    // A freed record's links kept for the log; a record with a value is
    // logged by its value alone.
    static constexpr std::size_t kLinksKept = 2;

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

// An event as the log keeps it.
struct LoggedEvent {
    RecordId Id = kNilId;
    // A free: the targets of its links; a write of a link: before and now.
    std::array<RecordId, HeapLogEntry::kLinksKept> Targets{};
    std::int32_t Value = 0;   // a free: its value; a write of the value: now
    std::int32_t Before = 0;  // a write of the value: before
    // The names, in the log's own list: of the type, and of the links of a
    // free, or the field written first among them (none for the value).
    std::uint16_t Type = 0;
    std::array<std::uint16_t, HeapLogEntry::kLinksKept> LinkNames{};
    LogKind Kind = LogKind::Allocated;
    std::uint8_t Flags = 0;  // kRead, kHasValue, kFilled, and the links kept, shifted by kLinkCountShift

    static constexpr std::uint8_t kRead = 1, kHasValue = 2, kFilled = 4, kLinkCountShift = 4;
};
static_assert(sizeof(LoggedEvent) <= 40, "an event stays small");

// The entries a log keeps, oldest first, each spelt out as it is read.
class LogEntries {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = HeapLogEntry;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = HeapLogEntry;
        Iterator(const LogEntries* entries, std::size_t at) : entries_(entries), at_(at) {}
        HeapLogEntry operator*() const { return (*entries_)[at_]; }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        friend bool operator==(const Iterator&, const Iterator&) = default;

    private:
        const LogEntries* entries_;
        std::size_t at_;
    };

    LogEntries(const std::vector<LoggedEvent>& ring, const std::vector<std::string_view>& names, std::size_t first,
               std::uint64_t firstNumber)
        : ring_(ring), names_(names), first_(first), firstNumber_(firstNumber) {}
    std::size_t size() const { return ring_.size(); }
    bool empty() const { return ring_.empty(); }
    HeapLogEntry operator[](std::size_t i) const;
    HeapLogEntry front() const { return (*this)[0]; }
    HeapLogEntry back() const { return (*this)[size() - 1]; }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }

private:
    const std::vector<LoggedEvent>& ring_;
    const std::vector<std::string_view>& names_;
    std::size_t first_;
    std::uint64_t firstNumber_;
};

// The newest entries in a ring that is filled once and then written over,
// so that logging allocates nothing.
class EventLog {
public:
    explicit EventLog(std::size_t capacity) : capacity_(capacity > 0 ? capacity : 1) {}

    // Each numbers the event and keeps it. Names are the static names of
    // types and fields, kept by the log as they are.
    void Allocated(std::string_view type, RecordId id);
    // A record freed that could not be read.
    void Freed(std::string_view type, RecordId id);
    void FreedWithValue(std::string_view type, RecordId id, std::int32_t value);
    // Its links, by name and target; the first kLinksKept are kept.
    void FreedWithLinks(std::string_view type, RecordId id, std::span<const std::string_view> names,
                        std::span<const RecordId> targets);
    void LinkWritten(std::string_view type, RecordId id, std::string_view field, RecordId before, RecordId now);
    void ValueWritten(std::string_view type, RecordId id, bool filled, std::int32_t before, std::int32_t now);

    LogEntries Entries() const;
    // Entries made in all, including those dropped from the front.
    std::uint64_t Seen() const { return seen_; }

private:
    // Numbers the event and keeps it.
    void Add(const LoggedEvent& event);
    LoggedEvent Event(LogKind kind, std::string_view type, RecordId id);
    std::uint16_t Name(std::string_view name);

    std::size_t capacity_;
    std::vector<LoggedEvent> ring_;
    std::size_t next_ = 0;  // where the next entry goes once the ring is full
    std::uint64_t seen_ = 0;
    // Every name the log has used, each once; 0 is the empty name.
    std::vector<std::string_view> names_{std::string_view{}};
    struct CachedName {
        const char* Data = nullptr;
        std::size_t Size = 0;
        std::uint16_t Index = 0;
    };
    static constexpr std::size_t kNameCache = 64;  // the hash of Name takes six bits
    std::array<CachedName, kNameCache> nameCache_{};
};

}  // namespace heapview
