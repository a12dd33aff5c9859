#include "frame/record_heap.h"

#include <array>
#include <cstddef>
#include <cstdlib>

namespace frame {
namespace {

// A fixed table rather than a map: bookkeeping must not allocate, or it could
// fail in the very path that reports allocation failure.
struct TypeCount {
    std::string_view Type;
    long Live = 0;
};

constexpr std::size_t kMaxTypes = 16;
constexpr std::size_t kMaxObservers = 4;

struct HeapState {
    std::array<TypeCount, kMaxTypes> Counts{};
    std::size_t Used = 0;
    long LiveTotal = 0;
    std::uint64_t Serial = 0;
    int FailuresPending = 0;
    std::array<HeapObserver*, kMaxObservers> Observers{};
    int ObserverCount = 0;

    void Tell(const HeapEvent& event) const {
        if (ObserverCount == 0) return;  // the usual case: nobody watches
        for (HeapObserver* observer : Observers)
            if (observer) observer->OnHeapEvent(event);
    }
};

HeapState& State() {
    static HeapState state;
    return state;
}

TypeCount* Find(std::string_view type) {
    HeapState& s = State();
    for (std::size_t i = 0; i < s.Used; ++i)
        if (s.Counts[i].Type == type) return &s.Counts[i];
    return nullptr;
}

TypeCount& FindOrAdd(std::string_view type) {
    if (TypeCount* found = Find(type)) return *found;
    HeapState& s = State();
    if (s.Used == kMaxTypes) std::abort();  // a new record type needs a bigger table
    s.Counts[s.Used].Type = type;
    return s.Counts[s.Used++];
}

// The serial of a record is kept just in front of it, so that a free can
// report which allocation it ends without any lookup structure.
constexpr std::size_t BlockAlign(std::size_t align) {
    return align > alignof(std::uint64_t) ? align : alignof(std::uint64_t);
}

constexpr std::size_t HeaderSize(std::size_t align) { return BlockAlign(align); }

std::uint64_t& SerialOf(unsigned char* block, std::size_t align) {
    return *reinterpret_cast<std::uint64_t*>(block + HeaderSize(align) - sizeof(std::uint64_t));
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

}  // namespace

std::uint64_t RecordHeap::SerialAt(const void* record, std::size_t align) noexcept {
    auto* block = static_cast<unsigned char*>(const_cast<void*>(record)) - HeaderSize(align);
    return SerialOf(block, align);
}

long RecordHeap::Live(std::string_view type) {
    const TypeCount* count = Find(type);
    return count ? count->Live : 0;
}

long RecordHeap::LiveTotal() { return State().LiveTotal; }

std::uint64_t RecordHeap::AllocationCount() { return State().Serial; }

void RecordHeap::FailNextAllocations(int count) { State().FailuresPending = count; }

int RecordHeap::TypeSlot(std::string_view type) noexcept {
    return static_cast<int>(&FindOrAdd(type) - State().Counts.data());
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
    for (HeapObserver*& slot : State().Observers)
        if (slot == observer) {
            slot = nullptr;
            --State().ObserverCount;
        }
}

void* RecordHeap::Allocate(std::size_t size, std::size_t align, int typeSlot) noexcept {
    HeapState& s = State();
    if (s.FailuresPending > 0) {
        --s.FailuresPending;
        return nullptr;
    }
    const std::size_t header = HeaderSize(align);
    auto* block = static_cast<unsigned char*>(RawAllocate(header + size, align));
    if (!block) return nullptr;
    const std::uint64_t serial = ++s.Serial;
    SerialOf(block, align) = serial;
    void* record = block + header;
    TypeCount& count = s.Counts[typeSlot];
    ++count.Live;
    ++s.LiveTotal;
    s.Tell({HeapEventKind::Allocated, count.Type, record, serial});
    return record;
}

void RecordHeap::Release(void* record, std::size_t align, int typeSlot) noexcept {
    HeapState& s = State();
    const std::size_t header = HeaderSize(align);
    auto* block = static_cast<unsigned char*>(record) - header;
    const std::uint64_t serial = SerialOf(block, align);
    TypeCount& count = s.Counts[typeSlot];
    --count.Live;
    --s.LiveTotal;
    s.Tell({HeapEventKind::Freed, count.Type, record, serial});
    RawFree(block, align);
}

}  // namespace frame
