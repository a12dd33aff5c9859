// A record as the heap view knows it, and a pointer with the record it points
// at. Records are named by their id (their allocation number), never by
// address: an address may be handed out again once its record is freed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "frame/record_heap.h"
#include "heapview/model/small_list.h"

namespace heapview {

using frame::RecordId;
inline constexpr RecordId kNilId = 0;
// A pointer that still holds the address of a record freed before the
// operation being shown.
inline constexpr RecordId kDanglingId = ~RecordId{0};

struct HeapLink {
    std::string_view Name;  // the field, as the record's type names it
    RecordId Target = kNilId;
};

// Some fields of a record, a bit each: one for each of its first links, in
// the order its type declares them, and one for its value.
using FieldBits = std::uint8_t;
inline constexpr FieldBits kValueField = 0x80;
inline constexpr std::size_t kLinksTracked = 7;
inline constexpr FieldBits LinkField(std::size_t link) {
    return link < kLinksTracked ? static_cast<FieldBits>(1u << link) : FieldBits{0};
}

// Where a record stands during a replay of an operation.
enum class RecordState : std::uint8_t {
    Live,
    Empty,  // allocated, no field written yet
    Freed,  // freed by the operation: drawn as a ghost until it ends
};

struct HeapRecord {
    std::string_view Type;
    RecordId Id = kNilId;
    // In the order its type declares them; the value stands before link
    // ValueAt. Two links stand in the record itself, as most types have.
    SmallList<HeapLink, 2> Links;
    std::int32_t Value = 0;
    bool HasValue = true;
    std::uint8_t ValueAt = 0;
    RecordState State = RecordState::Live;
    // Allocated by the operation shown and its value not set yet: its value
    // field still holds what value-initialisation put there.
    bool ValueUnknown = false;
    // Depth below the root in a tree (the root is 0); 0 in a row or column.
    int Level = 0;
    // As a replay shows it at one step:
    bool Marked = false;    // changed by the step: allocated, freed or a field set
    bool Waiting = false;   // work memory holds it, to free it later
    FieldBits Unset = 0;    // allocated by the operation: the fields not set yet, its value's with ValueUnknown
    FieldBits Changed = 0;  // the fields the step set in a record that was there before
    int Number = 0;         // its place in the order a destroy frees; 0 for none
    int FreedStep = 0;      // the step (counted from 1) that freed it; 0 for none
};

// Not freed: alive, or allocated and still empty.
inline bool IsAlive(const HeapRecord& record) { return record.State != RecordState::Freed; }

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
    friend bool operator==(const HeapPointer&, const HeapPointer&) = default;
};

// A value an operation works with (v), as it is at one step.
struct NamedValue {
    std::string_view Name;
    std::int32_t Value = 0;
    bool Unset = false;  // not set yet at the step: what it holds means nothing
    friend bool operator==(const NamedValue&, const NamedValue&) = default;
};

}  // namespace heapview
