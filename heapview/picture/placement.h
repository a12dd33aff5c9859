// Where each record of a snapshot stands: reached from the window's entry
// pointer (in place), unlinked by the operation (out, beside its slot), or
// allocated by it and linked from nothing yet (apart).
#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

#include "heapview/model/record.h"
#include "heapview/model/snapshot.h"
#include "heapview/picture/layout.h"
#include "heapview/picture/picture.h"

namespace heapview::layout {

// Each record's place in the snapshot's Records, by its id.
using Index = std::unordered_map<RecordId, std::size_t>;

// The record of that id in the index; nothing for nil or a dangling pointer.
std::optional<std::size_t> Find(const Index& index, RecordId id);

// Where each record stands, in the snapshot's order.
std::vector<BoxPlace> Places(const HeapSnapshot& snapshot, const Index& index, const HeapScene& scene);

}  // namespace heapview::layout
