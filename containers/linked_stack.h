// The stack behind lifoview: a singly linked chain from the most recently
// pushed node. Taking returns 0 when there is nothing to take, which is safe
// because no stored value is ever 0.
#pragma once

#include <cstdint>
#include <string_view>

namespace containers {

struct TStackNode {
    static constexpr std::string_view TypeName = "TStackNode";

    std::int32_t Value;
    TStackNode* Next;  // the node pushed before this one; nil at the bottom
};

void InitStack(TStackNode*& Top);

// Puts v on top. Returns false, changing nothing, when no node could be allocated.
bool Push(TStackNode*& Top, std::int32_t v);

// Takes the top value and frees its node at once; 0 when the stack is empty.
std::int32_t Pop(TStackNode*& Top);

// True when the chain from Top ends after exactly Count nodes.
bool CheckInvariants(const TStackNode* Top, int Count);

}  // namespace containers
