// The record heap's counters as the heap view shows them.
#pragma once

#include <cstdint>

#include "frame/record_heap.h"

namespace heapview {

struct HeapCounts {
    std::uint64_t Allocated = 0;
    std::uint64_t Freed = 0;
    long Live = 0;
};

inline HeapCounts CountHeap() {
    const std::uint64_t allocated = frame::RecordHeap::AllocationCount();
    const long live = frame::RecordHeap::LiveTotal();
    return {allocated, allocated - static_cast<std::uint64_t>(live), live};
}

}  // namespace heapview
