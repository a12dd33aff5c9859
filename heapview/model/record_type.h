// How a structure's shape declares its record types to the heap view: how a
// record of each type is read, the part each of its links plays, the part
// the record plays, and the noun the view's sentences call it by. The view
// names no type or field of any structure; what it must know of one, it
// learns here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "frame/noun.h"
#include "heapview/model/record.h"

namespace heapview {

// What a link of a record does, as its type's reader says.
enum class LinkRole : std::uint8_t {
    Along,    // the structure is walked along it from its entry: Next, a child
    Back,     // it leads back along such a link: a doubly linked list's Prev
    Holding,  // a work record's hold on the structure's record it stands for
};

// What a record holds, as the reader of its type reads it: its value, when it
// has one, and its links, in the order the type declares them, with the
// addresses they hold. A reader fills it by naming each field in order:
//   out.BackLink("Prev", node.Prev).Value(node.Value).Link("Next", node.Next);
class RecordFields {
public:
    struct Field {
        std::string_view Name;
        LinkRole Role = LinkRole::Along;
        const void* Target = nullptr;
        std::size_t Align = 1;  // of the record it points at
    };

    RecordFields& Value(std::int32_t value) {
        hasValue_ = true;
        value_ = value;
        valueAt_ = static_cast<std::uint8_t>(links_.size());
        return *this;
    }
    template <class Record>
    RecordFields& Link(std::string_view name, const Record* target) {
        return Add(name, LinkRole::Along, target, alignof(Record));
    }
    template <class Record>
    RecordFields& BackLink(std::string_view name, const Record* target) {
        return Add(name, LinkRole::Back, target, alignof(Record));
    }
    template <class Record>
    RecordFields& Holding(std::string_view name, const Record* target) {
        return Add(name, LinkRole::Holding, target, alignof(Record));
    }

    // Empties it for the next read, keeping its room.
    void Clear() {
        links_.clear();
        hasValue_ = false;
        value_ = 0;
        valueAt_ = 0;
    }

    bool HasValue() const { return hasValue_; }
    std::int32_t ValueRead() const { return value_; }
    std::uint8_t ValueAt() const { return valueAt_; }  // links the type declares before its value
    const std::vector<Field>& Links() const { return links_; }

private:
    RecordFields& Add(std::string_view name, LinkRole role, const void* target, std::size_t align) {
        links_.push_back({name, role, target, align});
        return *this;
    }

    std::vector<Field> links_;
    bool hasValue_ = false;
    std::int32_t value_ = 0;
    std::uint8_t valueAt_ = 0;
};

using RecordReader = void (*)(const void* record, RecordFields& out);

// A node belongs to the structure; a work record is memory an operation uses
// besides it (a work cell), holding a node still to be dealt with.
enum class RecordRole : std::uint8_t { Node, WorkRecord };

struct RecordType {
    std::string_view Name;  // the type's own name, e.g. as the log writes it
    RecordReader Read = nullptr;
    // Bytes unchanged since a read mean fields unchanged.
    std::size_t Size = 0;
    std::size_t Align = 1;
    RecordRole Role = RecordRole::Node;
    frame::Noun Noun;
    // A value-initialised record, as an empty one reads: the names and roles
    // of its links, and where its value stands among them.
    std::vector<RecordFields::Field> Links;
    bool HasValue = false;
    std::int32_t EmptyValue = 0;
    std::uint8_t ValueAt = 0;

    // The names of its links of that role, in order.
    std::vector<std::string_view> LinksOf(LinkRole role) const;
    // The first link of that role, or empty.
    std::string_view FirstOf(LinkRole role) const;
    // Every field of a record just allocated: none set yet.
    FieldBits AllUnset() const;
    // The field of that name: its link's bit, or the value's for "Value"
    // where no link is named so; 0 for none.
    FieldBits FieldNamed(std::string_view name) const;
};

// Records of type Record are read by ReadFields(const Record&, RecordFields&),
// found next to the type.
template <class Record>
RecordType TypeOf(RecordRole role, const frame::Noun& noun) {
    RecordType type{Record::TypeName,
                    [](const void* record, RecordFields& out) { ReadFields(*static_cast<const Record*>(record), out); },
                    sizeof(Record),
                    alignof(Record),
                    role,
                    noun,
                    {},
                    false,
                    0,
                    0};
    const Record empty{};
    RecordFields fields;
    ReadFields(empty, fields);
    type.Links = fields.Links();
    for (RecordFields::Field& link : type.Links) link.Target = nullptr;
    type.HasValue = fields.HasValue();
    type.EmptyValue = fields.ValueRead();
    type.ValueAt = fields.ValueAt();
    return type;
}

}  // namespace heapview
