// The holes of a step's narration or of its why, read once: {Name} is a
// pointer, written as the record it points at; {Name.Link} a link of that
// record, shown in the picture as a pointer of that name; {0}, {1} ... the
// step's values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "heapview/model/record.h"

namespace heapview {

struct Hole {
    enum class Kind : std::uint8_t { Pointer, Link, Value };
    Kind What = Kind::Pointer;
    std::string_view Name;     // as written: "T", "T.Left", "0"
    std::string_view Pointer;  // of a link: "T"
    std::string_view Link;     // of a link: "Left"
    std::size_t Value = 0;     // of a value: its place
    std::size_t Begin = 0;     // where the hole stands in the text, braces included
    std::size_t End = 0;
};

std::vector<Hole> HolesOf(std::string_view text);

// The text with its holes filled: a pointer by the record it points at
// ("#5", "nil"), a value by its digits, "?" for a value the step lacks. A
// name no pointer supplies is written as "‹Name?›" and added to `unknown`,
// if given. The operation's own pointer of a name comes after a window's
// field of the same name, and is the one its code means.
std::string Fill(std::string_view text, std::span<const Hole> holes, std::span<const HeapPointer> pointers,
                 std::span<const std::int32_t> values, std::vector<std::string_view>* unknown = nullptr);
// Likewise, reading the holes itself.
std::string Narrate(std::string_view text, std::span<const HeapPointer> pointers, std::span<const std::int32_t> values,
                    std::vector<std::string_view>* unknown = nullptr);

// The pointer a hole's name means: the operation's own before the window's.
const HeapPointer* NamedPointer(std::span<const HeapPointer> pointers, std::string_view name);

}  // namespace heapview
