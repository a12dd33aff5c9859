// The texts a window's value labels show of a node: its own value and its
// neighbours' values, or nil where there is none.
#pragma once

#include <string>

namespace frame {

// A structure with only one neighbour (the sorted list's successor) fills
// Right and leaves Left empty.
struct NeighbourTexts {
    std::string Centre;
    std::string Left;
    std::string Right;
};

}  // namespace frame
