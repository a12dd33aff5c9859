// Makes the next allocations of the record heap fail for the lifetime of the
// object, and disarms whatever is left when it ends, so that a test that stops
// early cannot leave failures armed for the next one.
#pragma once

#include "frame/record_heap.h"

namespace testing_support {

class FailingAllocations {
public:
    explicit FailingAllocations(int count) { frame::RecordHeap::FailNextAllocations(count); }
    ~FailingAllocations() { frame::RecordHeap::FailNextAllocations(0); }
    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;

    // Arms a new count in place of what is left, e.g. from a heap observer
    // once a given number of allocations has succeeded.
    void Rearm(int count) { frame::RecordHeap::FailNextAllocations(count); }
};

}  // namespace testing_support
