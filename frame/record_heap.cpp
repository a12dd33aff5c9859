#include "frame/record_heap.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <mutex>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define VIEWER_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define VIEWER_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define VIEWER_POISON(address, size) ((void)(address), (void)(size))
#define VIEWER_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace frame {
namespace {

constexpr std::size_t kMaxTypes = 16;
constexpr std::size_t kMaxObservers = 4;

// The record types every heap counts by, each in its slot: one table for all
// threads, filled once per type under a lock; the hot path reads a slot only.
// A fixed table rather than a map: bookkeeping must not allocate, or it could
// fail in the very path that reports allocation failure.
struct TypeTable {
    std::array<std::string_view, kMaxTypes> Names{};
    std::size_t Used = 0;
    std::mutex Lock;
};

TypeTable& Types() {
    static TypeTable table;
    return table;
}

// While anyone watches, a freed block is kept a while before it goes back to
// the system, so that no record allocated soon after gets its address: a
// pointer that still holds that address then names the record that was freed,
// not a newcomer living where it did. The blocks are linked through their own
// memory, so keeping them allocates nothing; under AddressSanitizer they stay
// poisoned, so a read of a freed record is still caught.
constexpr std::size_t kMaxKeptBlocks = std::size_t{1} << 16;

struct KeptBlock {
    KeptBlock* Next;
    std::size_t Align;
    std::size_t Bytes;
};

}  // namespace

// What one heap counts and keeps: the records alive of each type, its
// allocation numbers, its observers and the freed blocks it keeps.
struct HeapState {
    std::array<long, kMaxTypes> Live{};
    long LiveTotal = 0;
    RecordId LastId = 0;
    int FailuresPending = 0;
    std::array<HeapObserver*, kMaxObservers> Observers{};
    int ObserverCount = 0;
    KeptBlock* KeptFirst = nullptr;  // the oldest, released first
    KeptBlock* KeptLast = nullptr;
    std::size_t Kept = 0;

    void Tell(const HeapEvent& event) const {
        if (ObserverCount == 0) return;  // the usual case: nobody watches
        for (HeapObserver* observer : Observers)
            if (observer) observer->OnHeapEvent(event);
    }
};

namespace {

// Each thread allocates from a heap of its own, and a PrivateHeap replaces
// it for a while: so a worker's records never reach the observers of the
// window's thread.
thread_local HeapState threadHeap;
thread_local HeapState* privateHeap = nullptr;

HeapState& State() { return privateHeap ? *privateHeap : threadHeap; }

int FindType(std::string_view type) {
    TypeTable& table = Types();
    const std::lock_guard lock(table.Lock);
    for (std::size_t i = 0; i < table.Used; ++i)
        if (table.Names[i] == type) return static_cast<int>(i);
    return -1;
}

// The id of a record is kept just in front of it, so that a free can
// report which allocation it ends without any lookup structure.
constexpr std::size_t BlockAlign(std::size_t align) {
    return align > alignof(RecordId) ? align : alignof(RecordId);
}

constexpr std::size_t HeaderSize(std::size_t align) { return BlockAlign(align); }

RecordId& IdOfBlock(unsigned char* block, std::size_t align) {
    return *reinterpret_cast<RecordId*>(block + HeaderSize(align) - sizeof(RecordId));
}

// malloc serves every ordinary alignment and is cheaper than the aligned
// operator new; only over-aligned records need the latter.
constexpr bool Ordinary(std::size_t align) { return BlockAlign(align) <= alignof(std::max_align_t); }

void* RawAllocate(std::size_t size, std::size_t align) noexcept {
    if (Ordinary(align)) return std::malloc(size);
    return ::operator new(size, std::align_val_t{BlockAlign(align)}, std::nothrow);
}

void RawFree(void* block, std::size_t align) noexcept {
    if (Ordinary(align))
        std::free(block);
    else
        ::operator delete(block, std::align_val_t{BlockAlign(align)});
}

// Every block can hold the link that keeps it once freed.
constexpr std::size_t BlockBytes(std::size_t header, std::size_t size) {
    return std::max(header + size, sizeof(KeptBlock));
}

void ReleaseOldestKept(HeapState& s) noexcept {
    KeptBlock* oldest = s.KeptFirst;
    VIEWER_UNPOISON(oldest, sizeof(KeptBlock));
    const KeptBlock kept = *oldest;
    VIEWER_UNPOISON(oldest, kept.Bytes);
    s.KeptFirst = kept.Next;
    if (!s.KeptFirst) s.KeptLast = nullptr;
    --s.Kept;
    RawFree(oldest, kept.Align);
}

void Keep(HeapState& s, unsigned char* block, std::size_t align, std::size_t bytes) noexcept {
    auto* kept = ::new (block) KeptBlock{nullptr, align, bytes};
    VIEWER_POISON(block, bytes);
    if (s.KeptLast) {
        VIEWER_UNPOISON(s.KeptLast, sizeof(KeptBlock));
        s.KeptLast->Next = kept;
        VIEWER_POISON(s.KeptLast, sizeof(KeptBlock));
    } else {
        s.KeptFirst = kept;
    }
    s.KeptLast = kept;
    if (++s.Kept > kMaxKeptBlocks) ReleaseOldestKept(s);
}

}  // namespace

RecordId RecordHeap::IdAt(const void* record, std::size_t align) noexcept {
    auto* block = static_cast<unsigned char*>(const_cast<void*>(record)) - HeaderSize(align);
    return IdOfBlock(block, align);
}

long RecordHeap::Live(std::string_view type) {
    const int slot = FindType(type);
    return slot < 0 ? 0 : State().Live[static_cast<std::size_t>(slot)];
}

long RecordHeap::LiveTotal() { return State().LiveTotal; }

std::uint64_t RecordHeap::AllocationCount() { return State().LastId; }

void RecordHeap::FailNextAllocations(int count) { State().FailuresPending = count; }

int RecordHeap::TypeSlot(std::string_view type) noexcept {
    TypeTable& table = Types();
    const std::lock_guard lock(table.Lock);
    for (std::size_t i = 0; i < table.Used; ++i)
        if (table.Names[i] == type) return static_cast<int>(i);
    if (table.Used == kMaxTypes) std::abort();  // a new record type needs a bigger table
    table.Names[table.Used] = type;
    return static_cast<int>(table.Used++);
}

void RecordHeap::AddObserver(HeapObserver* observer) {
    for (HeapObserver*& slot : State().Observers)
        if (!slot) {
            slot = observer;
            ++State().ObserverCount;
            return;
        }
    std::abort();  // more watchers than anyone needs
}

void RecordHeap::RemoveObserver(HeapObserver* observer) {
    HeapState& s = State();
    for (HeapObserver*& slot : s.Observers)
        if (slot == observer) {
            slot = nullptr;
            --s.ObserverCount;
        }
    if (s.ObserverCount == 0)
        while (s.KeptFirst) ReleaseOldestKept(s);
}

void* RecordHeap::Allocate(std::size_t size, std::size_t align, int typeSlot) noexcept {
    HeapState& s = State();
    if (s.FailuresPending > 0) {
        --s.FailuresPending;
        return nullptr;
    }
    const std::size_t header = HeaderSize(align);
    auto* block = static_cast<unsigned char*>(RawAllocate(BlockBytes(header, size), align));
    if (!block) return nullptr;
    const RecordId id = ++s.LastId;
    IdOfBlock(block, align) = id;
    void* record = block + header;
    ++s.Live[static_cast<std::size_t>(typeSlot)];
    ++s.LiveTotal;
    s.Tell({HeapEventKind::Allocated, Types().Names[static_cast<std::size_t>(typeSlot)], record, id});
    return record;
}

void RecordHeap::Release(void* record, std::size_t size, std::size_t align, int typeSlot) noexcept {
    HeapState& s = State();
    const std::size_t header = HeaderSize(align);
    auto* block = static_cast<unsigned char*>(record) - header;
    const RecordId id = IdOfBlock(block, align);
    --s.Live[static_cast<std::size_t>(typeSlot)];
    --s.LiveTotal;
    if (s.ObserverCount == 0) {
        RawFree(block, align);
        return;
    }
    s.Tell({HeapEventKind::Freed, Types().Names[static_cast<std::size_t>(typeSlot)], record, id});
    Keep(s, block, align, BlockBytes(header, size));
}

PrivateHeap::PrivateHeap() : state_(new HeapState), outer_(privateHeap) { privateHeap = state_; }

void PrivateHeap::NumberNext(RecordId id) const {
    if (id > state_->LastId) state_->LastId = id - 1;
}

PrivateHeap::~PrivateHeap() {
    while (state_->KeptFirst) ReleaseOldestKept(*state_);
    privateHeap = outer_;
    delete state_;
}

}  // namespace frame
