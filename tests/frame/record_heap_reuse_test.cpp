// While anyone watches the record heap, a freed record's address is not given
// to the records allocated soon after, so that a pointer still holding it
// names the record that was freed. Unwatched, memory is reused as usual,
// again as soon as the last watcher leaves. Runs with AddressSanitizer's own
// quarantine off, which would otherwise hide reuse.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "frame/record_heap.h"
#include "tests/support/heap_log.h"

namespace {

struct TCell {
    static constexpr std::string_view TypeName = "TCell";
    TCell* Next;
    std::int32_t Value;
};

// Allocates and frees one record at a time, `times` over; true when some
// address came back.
bool AnAddressComesBack(int times) {
    std::set<const void*> seen;
    bool again = false;
    for (int i = 0; i < times; ++i) {
        TCell* cell = frame::NewRecord<TCell>();
        again |= !seen.insert(cell).second;
        frame::FreeRecord(cell);
    }
    return again;
}

TEST(RecordHeapReuse, AFreedAddressComesBackOnlyWhileNobodyWatches) {
    EXPECT_TRUE(AnAddressComesBack(100)) << "this heap never reuses memory: the test cannot tell";
    {
        auto watcher = std::make_unique<testing_support::HeapLog>();
        EXPECT_FALSE(AnAddressComesBack(1000));
    }
    EXPECT_TRUE(AnAddressComesBack(100));
}

}  // namespace
