// What the heap view shows of a structure at one moment: its records in the
// order they are drawn, each with its value and its links given as record ids,
// and the pointers that point into it. A describer of each structure fills it
// by walking the records; it never changes them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frame/record_heap.h"
#include "frame/step_trace.h"

namespace heapview {

// A record's allocation number (RecordSerial); 0 stands for nil.
using RecordId = std::uint64_t;
inline constexpr RecordId kNilId = 0;
// A link that still holds the address of a record already freed.
inline constexpr RecordId kDanglingId = ~RecordId{0};

template <class Record>
RecordId IdOf(const Record* record) noexcept {
    return record ? frame::RecordSerial(record) : kNilId;
}

// How the structure is taught: a row from left to right (lists, queue), a
// column from top to bottom (stack), or a tree from the root down.
enum class HeapShape { Row, Column, Tree };

// No record type has more link fields than this.
inline constexpr std::size_t kMaxLinks = 3;

// What a record holds, as the reader of its type reads it: its value, when it
// has one, and its links as the addresses they hold.
struct RecordFields {
    bool HasValue = false;
    std::int32_t Value = 0;
    std::array<std::string_view, kMaxLinks> LinkNames{};
    std::array<const void*, kMaxLinks> LinkTargets{};
    std::array<std::size_t, kMaxLinks> LinkAligns{};  // of the records they point at
    std::size_t LinkCount = 0;

    RecordFields& Holds(std::int32_t value) {
        HasValue = true;
        Value = value;
        return *this;
    }
    template <class Record>
    RecordFields& Link(std::string_view name, const Record* target) {
        if (LinkCount < kMaxLinks) {
            LinkNames[LinkCount] = name;
            LinkTargets[LinkCount] = target;
            LinkAligns[LinkCount++] = alignof(Record);
        }
        return *this;
    }
};

using RecordReader = void (*)(const void* record, RecordFields& out);

// How the view reads records of one type, found by ReadFields(record, fields)
// next to the type. Helper records are those an operation uses besides the
// structure, such as work cells.
struct HeapReader {
    std::string_view Type;
    RecordReader Read = nullptr;
    bool Helper = false;
    RecordFields Blank;  // a value-initialised record: its link names
    std::size_t Size = 0;  // of the record: bytes unchanged since a read mean fields unchanged
};

struct HeapLink {
    std::string_view Name;  // the field, e.g. "Next"
    RecordId Target = kNilId;
};

// Where a record stands during a replay of an operation.
enum class RecordState : std::uint8_t {
    Live,
    New,    // allocated, its fields not yet set
    Freed,  // freed by the operation: drawn as a ghost
};

// A replay keeps one for every change of every step, so the small fields
// come last, packed.
struct HeapRecord {
    std::string_view Type;
    RecordId Id = kNilId;
    std::array<HeapLink, kMaxLinks> Links{};
    std::size_t LinkCount = 0;
    std::int32_t Value = 0;
    // Depth below the root in a tree (the root is 0); 0 in a row or column.
    int Level = 0;
    bool HasValue = true;

    RecordState State = RecordState::Live;
    bool Marked = false;  // the step is about this record: allocated, freed or written
    bool Held = false;    // a work cell or an open call holds it, waiting to free it
    int Number = 0;       // its place in the order a destroy frees; 0 for none
};

// A pointer and the record it points at: one of the window's own fields
// (Current, Head, Root ...; the cursor is drawn highlighted) or, during a
// replay, one of the operation's locals (N, Parent, T, Top ...).
struct HeapPointer {
    std::string_view Name;
    RecordId Target = kNilId;
    bool Cursor = false;
    bool Local = false;
};

struct HeapSnapshot {
    HeapShape Shape = HeapShape::Row;
    // In the order they are drawn: first to last in a row or column, and left
    // to right (in order) in a tree, each tree record with its Level.
    std::vector<HeapRecord> Records;
    std::vector<const void*> Addresses;  // of Records, while they are alive
    std::vector<HeapPointer> Pointers;
    std::vector<HeapReader> Readers;

    // During a replay: the operation's helper records alive at that step, from
    // the head of their chain (top of a stack, front of a queue), and the
    // nodes whose recursive calls are open, outermost first.
    frame::WorkMemory Memory = frame::WorkMemory::None;
    std::vector<HeapRecord> Helpers;
    std::vector<RecordId> Calls;
    std::string MemoryCounts;  // e.g. "2, nejvíc dosud: 3", written beside them

    // Records of this type are read with ReadFields(const Record&, RecordFields&).
    template <class Record>
    void Read(bool helper = false) {
        HeapReader reader{Record::TypeName, &ReadRecord<Record>, helper, {}, sizeof(Record)};
        const Record blank{};
        ReadFields(blank, reader.Blank);
        Readers.push_back(reader);
    }
    template <class Record>
    void ReadHelper() {
        Read<Record>(true);
    }

    // Adds a live record of the structure; its links must point at live
    // records or be nil.
    template <class Record>
    HeapRecord& Add(const Record* record, int level = 0) {
        RecordFields fields;
        ReadFields(*record, fields);
        HeapRecord& added = Records.emplace_back();
        added.Type = Record::TypeName;
        added.Id = IdOf(record);
        added.HasValue = fields.HasValue;
        added.Value = fields.Value;
        added.Level = level;
        for (std::size_t i = 0; i < fields.LinkCount; ++i) {
            const void* target = fields.LinkTargets[i];
            added.Links[added.LinkCount++] = {
                fields.LinkNames[i], target ? frame::RecordHeap::SerialAt(target, fields.LinkAligns[i]) : kNilId};
        }
        Addresses.push_back(record);
        return added;
    }

    template <class Record>
    void Point(std::string_view name, const Record* target, bool cursor = false) {
        Pointers.push_back({name, IdOf(target), cursor, false});
    }

    // The reader for a type, or nullptr.
    const HeapReader* ReaderOf(std::string_view type) const {
        for (const HeapReader& reader : Readers)
            if (reader.Type == type) return &reader;
        return nullptr;
    }

private:
    template <class Record>
    static void ReadRecord(const void* record, RecordFields& out) {
        ReadFields(*static_cast<const Record*>(record), out);
    }
};

// "#12", "nil" for kNilId, and "uvolněný" for a dangling link.
std::string IdText(RecordId id);

// How the log writes a record's fields: "hodnota 42", or its links
// ("Node #3, Next nil") when it has no value.
std::string FieldsText(const HeapRecord& record);

// The names of the pointers that point at a record, joined by ", ".
std::string PointerNames(const HeapSnapshot& snapshot, RecordId id);

// The window's pointers, nil ones included, then the operation's locals that
// are not nil: "Head = #3   Current = #5".
std::string PointerSummary(const HeapSnapshot& snapshot);

// The link field names of the structure's record types, in the order their
// readers give them, for table columns; known even while nothing is alive.
std::vector<std::string_view> LinkNames(const HeapSnapshot& snapshot);

// The target of a record's link of that name; kNilId when it has none.
RecordId LinkTarget(const HeapRecord& record, std::string_view name);

}  // namespace heapview
