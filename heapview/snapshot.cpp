#include "heapview/snapshot.h"

#include <algorithm>

#include "frame/value_text.h"

namespace heapview {

std::string IdText(RecordId id) {
    if (id == kNilId) return std::string(frame::NilText);
    if (id == kDanglingId) return "uvolněný";
    return "#" + std::to_string(id);
}

std::string FieldsText(const HeapRecord& record) {
    if (record.HasValue) return "hodnota " + frame::ValueText(record.Value);
    std::string text;
    for (std::size_t i = 0; i < record.LinkCount; ++i) {
        if (!text.empty()) text += ", ";
        text += std::string(record.Links[i].Name) + " " + IdText(record.Links[i].Target);
    }
    return text;
}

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
        if (pointer.Local && pointer.Target == kNilId) continue;
        if (!summary.empty()) summary += "   ";
        summary += std::string(pointer.Name) + " = " + IdText(pointer.Target);
    }
    return summary;
}

std::vector<std::string_view> LinkNames(const HeapSnapshot& snapshot) {
    std::vector<std::string_view> names;
    for (const HeapReader& reader : snapshot.Readers) {
        if (reader.Helper) continue;
        for (std::size_t i = 0; i < reader.Blank.LinkCount; ++i)
            if (std::find(names.begin(), names.end(), reader.Blank.LinkNames[i]) == names.end())
                names.push_back(reader.Blank.LinkNames[i]);
    }
    return names;
}

RecordId LinkTarget(const HeapRecord& record, std::string_view name) {
    for (std::size_t i = 0; i < record.LinkCount; ++i)
        if (record.Links[i].Name == name) return record.Links[i].Target;
    return kNilId;
}

}  // namespace heapview
