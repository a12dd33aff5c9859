// A record as the heap view knows it, and a pointer with the record it points
// at. Records are named by their allocation number, never by address: an
// address may be handed out again once its record is freed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "frame/record_heap.h"

namespace heapview {

// A record's allocation number (RecordSerial); 0 stands for nil.
using RecordId = std::uint64_t;
inline constexpr RecordId kNilId = 0;
// A pointer that still holds the address of a record freed before the
// operation being shown.
inline constexpr RecordId kDanglingId = ~RecordId{0};

template <class Record>
RecordId IdOf(const Record* record) noexcept {
    return record ? frame::RecordSerial(record) : kNilId;
}

// No record type has more links than this.
inline constexpr std::size_t kMaxLinks = 3;

struct HeapLink {
    std::string_view Name;  // the field, as the record's type names it
    RecordId Target = kNilId;
};

// Where a record stands during a replay of an operation.
enum class RecordState : std::uint8_t {
    Live,
    Empty,  // allocated, no field set yet
    Freed,  // freed by the operation: drawn as a ghost until it ends
};

// A replay keeps one for every change of every step, so the small fields
// come last, packed.
struct HeapRecord {
    std::string_view Type;
    RecordId Id = kNilId;
    std::array<HeapLink, kMaxLinks> Links{};
    std::int32_t Value = 0;
    // Depth below the root in a tree (the root is 0); 0 in a row or column.
    int Level = 0;
    std::uint8_t LinkCount = 0;
    bool HasValue = true;
    std::uint8_t ValueAt = 0;  // how many links its type declares before its value

    RecordState State = RecordState::Live;
    // As a replay shows it at one step:
    bool Marked = false;   // the step is about this record: allocated, freed or written
    bool Waiting = false;  // a work cell or an open call holds it, to free it later
    int Number = 0;        // its place in the order a destroy frees; 0 for none
    int FreedStep = 0;     // the step (counted from 1) that freed it; 0 for none
};

// The target of a record's link of that name; kNilId when it has none.
RecordId LinkTarget(const HeapRecord& record, std::string_view name);

// A pointer and the record it points at: one of the window's own fields (the
// cursor is drawn highlighted) or, during a replay, one of the operation's
// locals.
struct HeapPointer {
    std::string_view Name;
    RecordId Target = kNilId;
    bool Cursor = false;
    bool Local = false;
    // The window's pointer the structure is reached from: its head, top,
    // front or root, or the cursor of a list that has no head.
    bool Entry = false;
};

// A value an operation works with (v), as it is at one step.
struct NamedValue {
    std::string_view Name;
    std::int32_t Value = 0;
};

}  // namespace heapview
