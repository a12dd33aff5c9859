// A Czech noun in the forms the heap view's sentences need: a structure
// names its parts with these (its nodes, its work cells, its calls, itself),
// so that the view can say "ukazuje na uvolněnou buňku" or "Zrušený strom"
// without knowing what a cell or a tree is.
#pragma once

#include <cstdint>
#include <string_view>

namespace frame {

// Of the noun, for the adjectives and pronouns that agree with it; a
// masculine noun here is an inanimate one.
enum class Gender : std::uint8_t { Masculine, Feminine, Neuter };

struct Noun {
    std::string_view One;         // nominative singular: "uzel", "buňka"
    std::string_view Accusative;  // "uzel", "buňku": "ukazuje na uvolněnou buňku"
    std::string_view Few;         // nominative plural, after 2 to 4: "uzly", "buňky"
    std::string_view Many;        // genitive plural, after 0 and 5 on: "uzlů", "buněk": "Uvolněno uzlů: 5"
    std::string_view In;          // with its preposition: "v uzlu", "v buňce", "ve volání"
    frame::Gender Gender = Gender::Masculine;

    // The form that follows a count: 1 buňka, 3 buňky, 5 buněk.
    constexpr std::string_view Counted(long count) const {
        return count == 1 ? One : count >= 2 && count <= 4 ? Few : Many;
    }
};

}  // namespace frame
