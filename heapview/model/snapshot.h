// What the heap view shows of a structure at one moment: its records in the
// order they are drawn, each with its value and its links given as record ids,
// and the window's pointers into it; during a replay also the operation's own
// pointers and values and its work memory. Each structure's shape fills one by
// declaring its record types and walking its records; it never changes them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "frame/noun.h"
#include "frame/watch.h"
#include "frame/work_memory.h"
#include "heapview/model/record.h"
#include "heapview/model/record_type.h"

namespace heapview {

// How the structure is drawn: a row from left to right, a column from top to
// bottom, or a tree from the root down.
enum class Arrangement : std::uint8_t { Row, Column, Tree };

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

// One item of an operation's work memory at a step: a work record alive, or
// a recursive call open on behalf of a node.
struct WorkItem {
    bool IsRecord = true;
    HeapRecord Record;       // a work record's fields; for a call, nothing
    RecordId Holds = kNilId;  // the node the record holds, or the call is for
};

struct HeapSnapshot {
    Arrangement Arranged = Arrangement::Row;
    // A row or a column drawn as one line however long, never wrapped to
    // fit its area: a structure whose order is what it shows.
    bool OneLine = false;
    // What the structure is called: "strom", "seznam"; and whether the view
    // offers the page of the freed structure before anything is freed.
    frame::Noun Structure;
    bool DestroyAhead = false;
    // In the order they are drawn: first to last in a row or column, and left
    // to right (in order) in a tree, each tree record with its Level.
    std::vector<HeapRecord> Records;
    std::vector<const void*> Addresses;  // of Records, while they are alive
    std::vector<HeapPointer> Pointers;   // as shown: the window's used fields, then an operation's locals
    std::vector<WindowPointer> WindowPointers;
    std::vector<RecordType> Types;
    std::vector<NamedValue> Values;      // during a replay: the operation's own values

    // During a replay: the work memory the operation declared, and what it
    // holds at the step, head first (the top of a stack, the front of a
    // queue, the innermost call); how many items that is and the most at any
    // step so far.
    const frame::WorkMemory* Work = nullptr;
    std::vector<WorkItem> WorkItems;
    // The work records the operation freed that a pointer of the step still
    // holds: drawn as ghosts beside the work memory, where they stood.
    std::vector<HeapRecord> WorkGhosts;
    int WorkInUse = 0;
    int WorkPeak = 0;

    // The types of the records the structure is made of, and of the work
    // records an operation on it may use.
    template <class Record>
    void DeclareNodes(const frame::Noun& noun) {
        Types.push_back(TypeOf<Record>(RecordRole::Node, noun));
    }
    template <class Record>
    void DeclareWorkRecords(const frame::Noun& noun) {
        Types.push_back(TypeOf<Record>(RecordRole::WorkRecord, noun));
    }

    // Adds a live record of the structure; its links must point at live
    // records or be nil.
    template <class Record>
    HeapRecord& Add(const Record* record, int level = 0) {
        scratch_.Clear();
        ReadFields(*record, scratch_);
        HeapRecord& added = AddRead(Record::TypeName, frame::IdOf(record), scratch_, level);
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
    // The declared type of the structure's nodes, or of its work records, or nullptr.
    const RecordType* NodeType() const;
    const RecordType* WorkType() const;

private:
    HeapRecord& AddRead(std::string_view type, RecordId id, const RecordFields& fields, int level);

    RecordFields scratch_;
};

// A record as its reader gave it, links named by the ids of live records.
HeapRecord RecordFromFields(std::string_view type, RecordId id, const RecordFields& fields);

// The link names of the structure's node types, in the order their readers
// give them, for table columns; known even while nothing is alive.
std::vector<std::string_view> LinkNames(const HeapSnapshot& snapshot);

}  // namespace heapview
