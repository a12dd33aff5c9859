#include "heapview/snapshot.h"

#include <algorithm>

namespace heapview {

std::string IdText(RecordId id) { return id == kNilId ? std::string(frame::NilText) : "#" + std::to_string(id); }

std::string PointerNames(const HeapSnapshot& snapshot, RecordId id) {
    std::string names;
    if (id == kNilId) return names;
    for (const HeapPointer& pointer : snapshot.Pointers)
        if (pointer.Target == id) {
            if (!names.empty()) names += ", ";
            names += pointer.Name;
        }
    return names;
}

std::string PointerSummary(const HeapSnapshot& snapshot) {
    std::string summary;
    for (const HeapPointer& pointer : snapshot.Pointers) {
        if (!summary.empty()) summary += "   ";
        summary += std::string(pointer.Name) + " = " + IdText(pointer.Target);
    }
    return summary;
}

std::vector<std::string_view> LinkNames(const HeapSnapshot& snapshot) {
    std::vector<std::string_view> names;
    for (const HeapRecord& record : snapshot.Records)
        for (std::size_t i = 0; i < record.LinkCount; ++i)
            if (std::find(names.begin(), names.end(), record.Links[i].Name) == names.end())
                names.push_back(record.Links[i].Name);
    return names;
}

RecordId LinkTarget(const HeapRecord& record, std::string_view name) {
    for (std::size_t i = 0; i < record.LinkCount; ++i)
        if (record.Links[i].Name == name) return record.Links[i].Target;
    return kNilId;
}

}  // namespace heapview
