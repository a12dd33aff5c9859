#include "heapview/model/record_type.h"

namespace heapview {

std::vector<std::string_view> RecordType::LinksOf(LinkRole role) const {
    std::vector<std::string_view> names;
    for (const RecordFields::Field& link : Links)
        if (link.Role == role) names.push_back(link.Name);
    return names;
}

std::string_view RecordType::FirstOf(LinkRole role) const {
    for (const RecordFields::Field& link : Links)
        if (link.Role == role) return link.Name;
    return {};
}

}  // namespace heapview
