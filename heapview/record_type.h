// How a structure's shape declares its record types to the heap view: how a
// record of each type is read, and what part it plays. The view names no type
// or field of any structure; what it must know of one, it learns here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "heapview/record.h"

namespace heapview {

// What a record holds, as the reader of its type reads it: its value, when it
// has one, and its links as the addresses they hold.
struct RecordFields {
    bool HasValue = false;
    std::int32_t Value = 0;
    std::uint8_t ValueAt = 0;  // how many links the type declares before its value
    std::array<std::string_view, kMaxLinks> LinkNames{};
    std::array<const void*, kMaxLinks> LinkTargets{};
    std::array<std::size_t, kMaxLinks> LinkAligns{};  // of the records they point at
    std::size_t LinkCount = 0;

    RecordFields& Holds(std::int32_t value) {
        HasValue = true;
        Value = value;
        ValueAt = static_cast<std::uint8_t>(LinkCount);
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

// A node belongs to the structure; a work cell is memory an operation uses
// besides it, holding a node still to be freed.
enum class RecordRole : std::uint8_t { Node, WorkCell };

// The links of a node along which the structure is walked from its entry
// (Next; Left and Right), and the one that leads back (Prev), if any.
struct NodeLinks {
    std::array<std::string_view, 2> Forward{};
    std::string_view Backward{};
};

// The links of a work cell: the one by which it holds its node, and the one
// to the next cell of its stack or queue.
struct CellLinks {
    std::string_view Holds;
    std::string_view Next;
};

struct RecordType {
    std::string_view Name;  // the type's own name, e.g. as the log writes it
    RecordReader Read = nullptr;
    // Bytes unchanged since a read mean fields unchanged.
    std::size_t Size = 0;
    // A value-initialised record, as an empty one reads: its link names.
    RecordFields Empty;
    RecordRole Role = RecordRole::Node;
    NodeLinks Node;  // of a node
    CellLinks Cell;  // of a work cell
};

// Records of type Record are read by ReadFields(const Record&, RecordFields&),
// found next to the type.
template <class Record>
RecordType TypeOf(RecordRole role, NodeLinks node, CellLinks cell) {
    RecordType type{Record::TypeName,
                    [](const void* record, RecordFields& out) { ReadFields(*static_cast<const Record*>(record), out); },
                    sizeof(Record),
                    {},
                    role,
                    node,
                    cell};
    const Record empty{};
    ReadFields(empty, type.Empty);
    return type;
}

}  // namespace heapview
