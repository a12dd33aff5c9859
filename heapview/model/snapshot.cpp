/*
 * Turns fields read from live records into HeapRecords that name their links by id, and answers
 * lookups by address, type name and role. The templates in the header read a record into scratch_
 * and pass it to AddRead; Point then relies on IdAtAddress, so records must be added before
 * pointers.
 */
#include "heapview/model/snapshot.h"

#include <algorithm>

namespace heapview {

HeapRecord RecordFromFields(std::string_view type, RecordId id, const RecordFields& fields) {
    HeapRecord record;
    record.Type = type;
    record.Id = id;
    record.HasValue = fields.HasValue();
    record.Value = fields.ValueRead();
    record.ValueAt = fields.ValueAt();
    record.Links.reserve(fields.Links().size());
    // A null link has no address to derive an id from, so it becomes kNilId without asking the
    // heap.
    for (const RecordFields::Field& link : fields.Links())
        record.Links.push_back({link.Name, link.Target ? frame::RecordHeap::IdAt(link.Target, link.Align) : kNilId});
    return record;
}

HeapRecord& HeapSnapshot::AddRead(std::string_view type, RecordId id, const RecordFields& fields, int level) {
    // The reference holds until the next record is added, which may move Records.
    HeapRecord& added = Records.emplace_back(RecordFromFields(type, id, fields));
    added.Level = level;
    return added;
}

RecordId HeapSnapshot::IdAtAddress(const void* address) const {
    if (!address) return kNilId;
    const auto found = std::find(Addresses.begin(), Addresses.end(), address);
    // Add appends to Records and Addresses together, so a place in one is the place in the other.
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

const RecordType* HeapSnapshot::WorkType() const {
    for (const RecordType& type : Types)
        if (type.Role == RecordRole::WorkRecord) return &type;
    return nullptr;
}

std::vector<std::string_view> LinkNames(const HeapSnapshot& snapshot) {
    std::vector<std::string_view> names;
    for (const RecordType& type : snapshot.Types) {
        if (type.Role != RecordRole::Node) continue;
        // Node types that share a link name give it one column, placed where it was first met.
        for (const RecordFields::Field& link : type.Links)
            if (std::find(names.begin(), names.end(), link.Name) == names.end()) names.push_back(link.Name);
    }
    return names;
}

}  // namespace heapview
