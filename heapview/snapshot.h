// What the heap view shows of a structure at one moment: its records in the
// order they are drawn, each with its value and its links given as record ids,
// and the window's own pointers. A describer of each structure fills it by
// walking the records; it never changes them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frame/record_heap.h"
#include "frame/value_text.h"

namespace heapview {

// A record's allocation number (RecordSerial); 0 stands for nil.
using RecordId = std::uint64_t;
inline constexpr RecordId kNilId = 0;

template <class Record>
RecordId IdOf(const Record* record) noexcept {
    return record ? frame::RecordSerial(record) : kNilId;
}

// How the structure is taught: a row from left to right (lists, queue), a
// column from top to bottom (stack), or a tree from the root down.
enum class HeapShape { Row, Column, Tree };

struct HeapLink {
    std::string_view Name;  // the field, e.g. "Next"
    RecordId Target = kNilId;
};

struct HeapRecord {
    // No record type has more link fields than this.
    static constexpr std::size_t kMaxLinks = 3;

    std::string_view Type;
    RecordId Id = kNilId;
    std::int32_t Value = 0;
    // Depth below the root in a tree (the root is 0); 0 in a row or column.
    int Level = 0;
    std::array<HeapLink, kMaxLinks> Links{};
    std::size_t LinkCount = 0;

    template <class Record>
    HeapRecord& Link(std::string_view name, const Record* target) {
        if (LinkCount < kMaxLinks) Links[LinkCount++] = {name, IdOf(target)};
        return *this;
    }
};

// One of the window's own fields (Current, Head, Root, ...) and the record it
// points at. The cursor is drawn highlighted.
struct HeapPointer {
    std::string_view Name;
    RecordId Target = kNilId;
    bool Cursor = false;
};

// How the event log writes a record of one type, read from the record itself
// while it is still allocated (e.g. "hodnota 42").
using HeapRecordText = std::string (*)(const void* record);

struct HeapReader {
    std::string_view Type;
    HeapRecordText Text = nullptr;
};

struct HeapSnapshot {
    HeapShape Shape = HeapShape::Row;
    // In the order they are drawn: first to last in a row or column, and left
    // to right (in order) in a tree, each tree record with its Level.
    std::vector<HeapRecord> Records;
    std::vector<HeapPointer> Pointers;
    std::vector<HeapReader> Readers;

    template <class Record>
    HeapRecord& Add(const Record* record, int level = 0) {
        HeapRecord& added = Records.emplace_back();
        added.Type = Record::TypeName;
        added.Id = IdOf(record);
        added.Value = record->Value;
        added.Level = level;
        return added;
    }

    template <class Record>
    void Point(std::string_view name, const Record* target, bool cursor = false) {
        Pointers.push_back({name, IdOf(target), cursor});
    }

    // The log writes records of this type by their Value field.
    template <class Record>
    void ReadValues() {
        Readers.push_back({Record::TypeName, [](const void* record) {
                               return "hodnota " + frame::ValueText(static_cast<const Record*>(record)->Value);
                           }});
    }
    void ReadWith(std::string_view type, HeapRecordText text) { Readers.push_back({type, text}); }

    // The reader for a type, or nullptr.
    HeapRecordText ReaderOf(std::string_view type) const {
        for (const HeapReader& reader : Readers)
            if (reader.Type == type) return reader.Text;
        return nullptr;
    }
};

// "#12", or "nil" for kNilId.
std::string IdText(RecordId id);

// The names of the pointers that point at a record, joined by ", ".
std::string PointerNames(const HeapSnapshot& snapshot, RecordId id);

// All the window's pointers, nil ones included: "Head = #3   Current = #5".
std::string PointerSummary(const HeapSnapshot& snapshot);

// The link field names in the order they first appear, for table columns.
std::vector<std::string_view> LinkNames(const HeapSnapshot& snapshot);

// The target of a record's link of that name; kNilId when it has none.
RecordId LinkTarget(const HeapRecord& record, std::string_view name);

}  // namespace heapview
