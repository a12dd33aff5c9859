#include "heapview/record.h"

namespace heapview {

RecordId LinkTarget(const HeapRecord& record, std::string_view name) {
    for (std::size_t i = 0; i < record.LinkCount; ++i)
        if (record.Links[i].Name == name) return record.Links[i].Target;
    return kNilId;
}

}  // namespace heapview
