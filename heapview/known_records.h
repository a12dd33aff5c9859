// The records alive that the heap view knows of: where each lives, how its
// type is read, and what it held when last read. An address is named from
// these tables alone, so a pointer to a freed record is recognised without
// touching the record.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "frame/record_heap.h"
#include "heapview/record.h"
#include "heapview/record_type.h"
#include "heapview/snapshot.h"

namespace heapview {

class KnownRecords {
public:
    struct Known {
        const void* Address = nullptr;
        // How to read it, kept by value: the shape declares its types afresh
        // at every look. Null for a type no shape declares.
        RecordReader Read = nullptr;
        RecordRole Role = RecordRole::Node;
        bool New = false;  // allocated by the operation being recorded
        // Its bytes as they were when last read, for a record small enough:
        // while they stay the same, so do its fields.
        std::size_t Size = 0;
        std::array<unsigned char, 32> Bytes{};
        bool Copied = false;
        HeapRecord Record;  // as last read
    };

    // Forgets every record and address.
    void Clear();
    std::size_t Count() const { return known_.size(); }

    // The shape walked the structure just now: every record it saw is alive.
    void LearnSnapshot(const HeapSnapshot& snapshot);
    // A record just allocated at that address, still empty; nullptr for a type
    // that no shape declares, which is named but not read.
    Known* LearnAllocated(RecordId id, const void* address, const RecordType* type);
    // A record being freed: it is read one last time, while it still can be,
    // and its address names it until the operation ends.
    struct Freed {
        std::optional<HeapRecord> Last;  // unset for a record that cannot be read
        RecordRole Role = RecordRole::Node;
    };
    Freed LearnFreed(RecordId id, const void* address);
    // The operation has ended: the addresses of what it freed name nothing now.
    void ForgetFreedAddresses();

    // The record at an address: one alive, one freed by the operation being
    // recorded (its ghost), kNilId for nil, kDanglingId for any other.
    RecordId IdAt(const void* address) const;

    Known* Find(RecordId id);
    std::unordered_map<RecordId, Known>& All() { return known_; }
    const std::unordered_map<RecordId, Known>& All() const { return known_; }

    // Its fields as they are now, links named by id.
    HeapRecord Read(const Known& known) const;
    // Keeps its bytes as they are now; Untouched tells whether they still are.
    static void Remember(Known& known);
    static bool Untouched(const Known& known);

private:
    Known& KnowAt(RecordId id, const void* address, const RecordType* type);

    // Every record alive that the view knows of, and those freed by the
    // operation being recorded, by address; a free only marks its entry.
    struct AtAddress {
        RecordId Id = kNilId;
        bool Freed = false;
    };
    std::unordered_map<const void*, AtAddress> addresses_;
    std::vector<const void*> freed_;  // the marked ones, to forget when the operation ends
    std::unordered_map<RecordId, Known> known_;        // those of a declared type
};

// A record just allocated: every field as value-initialised, none set yet.
HeapRecord EmptyRecord(const RecordType& type, RecordId id);

// Not filled in at all since it was allocated. No stored value is ever 0
// (values lie in 1..100), so a value of 0 is one not set yet.
bool IsEmpty(const HeapRecord& record);

// The same fields and state.
bool SameFields(const HeapRecord& a, const HeapRecord& b);

}  // namespace heapview
