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

UnsetFields RecordType::AllUnset() const {
    UnsetFields all = HasValue ? kValueUnset : UnsetFields{0};
    for (std::size_t l = 0; l < Links.size(); ++l) all |= LinkUnset(l);
    return all;
}

// A record's value has no name of its own: code calls it Value.
UnsetFields RecordType::FieldNamed(std::string_view name) const {
    for (std::size_t l = 0; l < Links.size(); ++l)
        if (Links[l].Name == name) return LinkUnset(l);
    return HasValue && name == "Value" ? kValueUnset : UnsetFields{0};
}

}  // namespace heapview
