// Where each record of a snapshot stands: reached from the window's entry
// pointer (in place), unlinked by the operation (out, beside its slot), or
// allocated by it and linked from nothing yet (apart).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "heapview/model/record.h"
#include "heapview/model/snapshot.h"
#include "heapview/picture/layout.h"
#include "heapview/picture/picture.h"

namespace heapview::layout {

// Each record's place in the snapshot's Records, by its id. The ids of one
// snapshot are allocation numbers close together, so a table over their
// range finds each at once; ids spread far apart are looked up in a map.
class Index {
public:
    explicit Index(const std::vector<HeapRecord>& records);

    // The record of that id; nothing for nil, a dangling pointer or an id
    // not among the records. The first of the records with that id.
    std::optional<std::size_t> Find(RecordId id) const {
        if (!table_.empty()) {
            if (id < low_ || id - low_ >= table_.size()) return std::nullopt;
            const std::uint32_t at = table_[id - low_];
            if (at == kAbsent) return std::nullopt;
            return at;
        }
        if (id == kNilId || id == kDanglingId) return std::nullopt;
        const auto found = spread_.find(id);
        if (found == spread_.end()) return std::nullopt;
        return found->second;
    }

private:
    static constexpr std::uint32_t kAbsent = ~std::uint32_t{0};
    RecordId low_ = 0;
    std::vector<std::uint32_t> table_;  // by id - low_: the record's place, or kAbsent
    std::unordered_map<RecordId, std::size_t> spread_;
};

inline std::optional<std::size_t> Find(const Index& index, RecordId id) { return index.Find(id); }

// Where each record stands, in the snapshot's order.
std::vector<BoxPlace> Places(const HeapSnapshot& snapshot, const Index& index, const HeapScene& scene);

}  // namespace heapview::layout
