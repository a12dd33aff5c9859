// Which values the stack and queue windows draw: at most ten, picked by one
// rule that both pictures share.
#pragma once

#include <array>
#include <cstdint>

namespace containers {

inline constexpr int kSlotCount = 10;

// The order in which a picture fills its slots: the stack's box from slot 10
// down to slot 1, the queue's tube from slot 1 up to slot 10.
enum class TSlotOrder { Downward, Upward };

struct TSlotValue {
    int Slot;  // 1..10
    std::int32_t Value;
    friend bool operator==(const TSlotValue&, const TSlotValue&) = default;
};

// The slots to draw, in drawing order.
struct TShownSlots {
    std::array<TSlotValue, kSlotCount> Items{};
    int Used = 0;

    const TSlotValue* begin() const { return Items.data(); }
    const TSlotValue* end() const { return Items.data() + Used; }
};

// Depth is the number of nodes from the first one to draw to the end of the
// chain. When Depth < Count the walk first skips Count - Depth nodes from
// First; then, in the picture's slot order, slot i takes the next node's value
// when i <= Count. So at most ten values are shown, and the cost is the number
// of skipped nodes plus ten. A chain shorter than Count ends the walk early
// rather than following nil.
template <class Node>
TShownSlots SelectShownSlots(const Node* First, int Count, int Depth, TSlotOrder order) {
    const Node* node = First;
    if (Depth <= Count - 1)
        for (int skip = Count - Depth; skip > 0 && node; --skip) node = node->Next;

    TShownSlots shown;
    for (int k = 0; k < kSlotCount && node; ++k) {
        const int slot = order == TSlotOrder::Upward ? k + 1 : kSlotCount - k;
        if (slot > Count) continue;
        shown.Items[shown.Used++] = {slot, node->Value};
        node = node->Next;
    }
    return shown;
}

}  // namespace containers
