#include "frame/record_heap.h"

#include <array>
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

    void Tell(const HeapEvent& event) const {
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

}  // namespace

long RecordHeap::Live(std::string_view type) {
    const TypeCount* count = Find(type);
    return count ? count->Live : 0;
}

long RecordHeap::LiveTotal() { return State().LiveTotal; }

std::uint64_t RecordHeap::AllocationCount() { return State().Serial; }

void RecordHeap::FailNextAllocations(int count) { State().FailuresPending = count; }

void RecordHeap::AddObserver(HeapObserver* observer) {
    for (HeapObserver*& slot : State().Observers)
        if (!slot) {
            slot = observer;
            return;
        }
    std::abort();  // more watchers than anyone needs
}

void RecordHeap::RemoveObserver(HeapObserver* observer) {
    for (HeapObserver*& slot : State().Observers)
        if (slot == observer) slot = nullptr;
}

void* RecordHeap::Allocate(std::size_t size, std::size_t align, std::string_view type) noexcept {
    HeapState& s = State();
    if (s.FailuresPending > 0) {
        --s.FailuresPending;
        return nullptr;
    }
    const std::size_t header = HeaderSize(align);
    auto* block = static_cast<unsigned char*>(
        ::operator new(header + size, std::align_val_t{BlockAlign(align)}, std::nothrow));
    if (!block) return nullptr;
    const std::uint64_t serial = ++s.Serial;
    SerialOf(block, align) = serial;
    void* record = block + header;
    ++FindOrAdd(type).Live;
    ++s.LiveTotal;
    s.Tell({HeapEventKind::Allocated, type, record, serial});
    return record;
}

void RecordHeap::Release(void* record, std::size_t align, std::string_view type) noexcept {
    HeapState& s = State();
    const std::size_t header = HeaderSize(align);
    auto* block = static_cast<unsigned char*>(record) - header;
    const std::uint64_t serial = SerialOf(block, align);
    --FindOrAdd(type).Live;
    --s.LiveTotal;
    s.Tell({HeapEventKind::Freed, type, record, serial});
    ::operator delete(block, std::align_val_t{BlockAlign(align)});
}

}  // namespace frame
