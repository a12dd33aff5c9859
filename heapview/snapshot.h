// What the heap view shows of a structure at one moment: its records in the
// order they are drawn, each with its value and its links given as record ids,
// and the window's pointers into it. Each structure's shape fills one by
// walking the records; it never changes them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/step_trace.h"
#include "heapview/record.h"
#include "heapview/record_type.h"

namespace heapview {

// How the structure is taught: a row from left to right (lists, queue), a
// column from top to bottom (stack), or a tree from the root down.
enum class HeapShape { Row, Column, Tree };

// A field of the window that points into the structure, known by its address:
// it is read afresh at every step of a replay, and an operation's pointer is
// the window's own exactly when it lives at that address.
struct WindowPointer {
    frame::Watched Field;
    bool Cursor = false;
    bool Entry = false;
};

// What part a window's pointer plays, as its shape declares it.
struct PointerRole {
    bool Cursor = false;  // drawn highlighted
    bool Entry = false;   // the structure is reached from it (HeapPointer::Entry)
};

struct HeapSnapshot {
    HeapShape Shape = HeapShape::Row;
    // In the order they are drawn: first to last in a row or column, and left
    // to right (in order) in a tree, each tree record with its Level.
    std::vector<HeapRecord> Records;
    std::vector<const void*> Addresses;  // of Records, while they are alive
    std::vector<HeapPointer> Pointers;   // as shown: the window's used fields, then an operation's locals
    std::vector<WindowPointer> WindowPointers;
    std::vector<RecordType> Types;
    std::vector<NamedValue> Values;      // during a replay: the operation's own values

    // During a replay: the work memory of the operation at that step. Its
    // work cells alive, from the head of their chain (top of a stack, front of
    // a queue), or the nodes whose recursive calls are open, outermost first.
    frame::WorkMemory Work = frame::WorkMemory::None;
    std::vector<HeapRecord> Cells;
    std::vector<RecordId> Calls;
    std::string_view CallName;  // how the code labels a call
    int WorkInUse = 0;          // cells alive or calls open
    int WorkPeak = 0;           // the most at any step so far

    // The types of the records the structure is made of, and of the work
    // cells an operation on it may use.
    template <class Record>
    void DeclareNodes(NodeLinks links) {
        Types.push_back(TypeOf<Record>(RecordRole::Node, links, {}));
    }
    template <class Record>
    void DeclareWorkCells(CellLinks links) {
        Types.push_back(TypeOf<Record>(RecordRole::WorkCell, {}, links));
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
        added.ValueAt = fields.ValueAt;
        added.Level = level;
        for (std::size_t i = 0; i < fields.LinkCount; ++i) {
            const void* target = fields.LinkTargets[i];
            added.Links[added.LinkCount++] = {
                fields.LinkNames[i], target ? frame::RecordHeap::SerialAt(target, fields.LinkAligns[i]) : kNilId};
        }
        Addresses.push_back(record);
        return added;
    }

    // A pointer field of the window, by its address; the window must outlive
    // what the view records of it. Given once the records are added: it
    // points at one of them, is nil, or dangles (and then is not followed).
    template <class Record>
    void Point(std::string_view name, Record* const* field, PointerRole role = {}) {
        WindowPointers.push_back({frame::Watched(name, field), role.Cursor, role.Entry});
        Pointers.push_back({name, IdAtAddress(*field), role.Cursor, false, role.Entry});
    }

    // The record added at that address: kNilId for nil, kDanglingId for none.
    RecordId IdAtAddress(const void* address) const;
    // The declared type of that name, or nullptr.
    const RecordType* TypeNamed(std::string_view name) const;
    // The declared type of the structure's nodes, or nullptr.
    const RecordType* NodeType() const;
    // The type of the work cells, or nullptr when none is declared.
    const RecordType* CellType() const;
};

// The link names of the structure's node types, in the order their readers
// give them, for table columns; known even while nothing is alive.
std::vector<std::string_view> LinkNames(const HeapSnapshot& snapshot);

}  // namespace heapview
