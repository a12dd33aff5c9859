/*
 * Answers questions about a record type by scanning its links in declared order; a link's position
 * there decides its bit.
 */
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

FieldBits RecordType::AllUnset() const {
    FieldBits all = HasValue ? kValueField : FieldBits{0};
    // Two links and a value give 0x01 | 0x02 | 0x80 = 0x83; links past the seventh add no bit.
    for (std::size_t l = 0; l < Links.size(); ++l) all |= LinkField(l);
    return all;
}

// A record's value has no name of its own: code calls it Value.
FieldBits RecordType::FieldNamed(std::string_view name) const {
    // A link past the seventh yields 0, just as an unknown name does.
    for (std::size_t l = 0; l < Links.size(); ++l)
        if (Links[l].Name == name) return LinkField(l);
    return HasValue && name == "Value" ? kValueField : FieldBits{0};
}

}  // namespace heapview
