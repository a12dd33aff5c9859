/*
 * Looks up records and their types in one moment's picture of a structure, by linear search
 * through the vectors that a walk over the structure filled. Each search ends in a plain answer
 * when nothing matches: a special id or nullptr.
 */
#include "heapview/snapshot.h"

#include <algorithm>

namespace heapview {

// Addresses and Records run in parallel, so a hit at position 2 of one is the record at position 2
// of the other; whatever adds to one must add to the other.
RecordId HeapSnapshot::IdAtAddress(const void* address) const {
    if (!address) return kNilId;
    const auto found = std::find(Addresses.begin(), Addresses.end(), address);
    return found == Addresses.end() ? kDanglingId : Records[static_cast<std::size_t>(found - Addresses.begin())].Id;
}

const RecordType* HeapSnapshot::TypeNamed(std::string_view name) const {
    for (const RecordType& type : Types)
        if (type.Name == name) return &type;
    return nullptr;
}

const RecordType* HeapSnapshot::NodeType() const {
    for (const RecordType& type : Types)
        if (type.Role == RecordRole::Node) return &type;
    return nullptr;
}

const RecordType* HeapSnapshot::CellType() const {
    for (const RecordType& type : Types)
        if (type.Role == RecordRole::WorkCell) return &type;
    return nullptr;
}

std::vector<std::string_view> LinkNames(const HeapSnapshot& snapshot) {
    std::vector<std::string_view> names;
    for (const RecordType& type : snapshot.Types) {
        if (type.Role != RecordRole::Node) continue;
        for (std::size_t i = 0; i < type.Empty.LinkCount; ++i)
            if (std::find(names.begin(), names.end(), type.Empty.LinkNames[i]) == names.end())
                names.push_back(type.Empty.LinkNames[i]);
    }
    return names;
}

}  // namespace heapview
