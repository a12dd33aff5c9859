/*
 * Finds a link by scanning in declared order; the first match wins.
 */
#include "heapview/model/record.h"

namespace heapview {

RecordId LinkTarget(const HeapRecord& record, std::string_view name) {
    for (const HeapLink& link : record.Links)
        if (link.Name == name) return link.Target;
    return kNilId;
}

}  // namespace heapview
