// The one place where every structure allocates and frees its node records.
//
// The programs teach manual memory management, so records are plain aggregates
// allocated one by one. Routing them through here lets the program survive an
// allocation failure (NewRecord returns nullptr instead of throwing), lets tests
// count live records of each type, and lets an observer see every allocation and
// free in the order it happens.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <string_view>
#include <type_traits>

namespace frame {

// A record's id: its allocation number on its heap, from 1, stable for its
// lifetime. 0 names no record.
using RecordId = std::uint64_t;

enum class HeapEventKind { Allocated, Freed };

struct HeapEvent {
    HeapEventKind Kind;
    std::string_view Type;  // the record's type name, e.g. "TDListNode"
    const void* Address;
    RecordId Id;
};

class HeapObserver {
public:
    virtual ~HeapObserver() = default;
    virtual void OnHeapEvent(const HeapEvent& event) = 0;
};

// Bookkeeping shared by all record types. Each thread allocates from a heap
// of its own: its counts, allocation numbers and observers are its own.
class RecordHeap {
public:
    static long Live(std::string_view type);
    static long LiveTotal();
    static std::uint64_t AllocationCount();

    // The next `count` allocations fail as if the heap were exhausted.
    static void FailNextAllocations(int count);

    // Observers (not owned) are told of every allocation and free, in order.
    // While there is one, freed memory is kept a while before it is reused.
    static void AddObserver(HeapObserver* observer);
    static void RemoveObserver(HeapObserver* observer);

    // Used by NewRecord/FreeRecord/IdOf; not for direct use.
    // Each record type gets a slot in the count table once, so that the hot
    // path never compares type names.
    static int TypeSlot(std::string_view type) noexcept;
    static void* Allocate(std::size_t size, std::size_t align, int typeSlot) noexcept;
    static void Release(void* record, std::size_t size, std::size_t align, int typeSlot) noexcept;
    static RecordId IdAt(const void* record, std::size_t align) noexcept;
};

struct HeapState;

// While one lives, the thread allocates its records from a heap of its own,
// fresh: counted apart, numbered from 1, told to no observer of the heap it
// replaces. Records allocated in it must be freed before it ends. Private
// heaps nest.
class PrivateHeap {
public:
    PrivateHeap();
    ~PrivateHeap();
    PrivateHeap(const PrivateHeap&) = delete;
    PrivateHeap& operator=(const PrivateHeap&) = delete;

    // The next record allocated on this heap gets the number `id`, and those
    // after it the numbers after: so a copy of records can carry the numbers
    // of the records it copies. A number this heap has already given, or
    // passed, is ignored.
    void NumberNext(RecordId id) const;

private:
    HeapState* state_;
    HeapState* outer_;
};

// Each record type names itself with `static constexpr std::string_view TypeName`.
// Returns a value-initialised record (all pointers nil, value 0), or nullptr.
template <class Record>
Record* NewRecord() noexcept {
    static_assert(std::is_trivially_destructible_v<Record>, "records are plain data");
    static const int slot = RecordHeap::TypeSlot(Record::TypeName);
    void* raw = RecordHeap::Allocate(sizeof(Record), alignof(Record), slot);
    return raw ? ::new (raw) Record{} : nullptr;
}

// Frees a record allocated by NewRecord. Given nullptr, does nothing. Records
// are plain data, so an observer may still read the record while it is told of
// the free. While observed, the record's memory is not reused for a while
// (see record_heap.cpp), so that its address names it alone.
template <class Record>
void FreeRecord(Record* record) noexcept {
    static_assert(std::is_trivially_destructible_v<Record>, "records are plain data");
    if (!record) return;
    static const int slot = RecordHeap::TypeSlot(Record::TypeName);
    RecordHeap::Release(record, sizeof(Record), alignof(Record), slot);
}

// The id of a live record made by NewRecord, the same its events carry; 0
// for nil.
template <class Record>
RecordId IdOf(const Record* record) noexcept {
    return record ? RecordHeap::IdAt(record, alignof(Record)) : 0;
}

}  // namespace frame
