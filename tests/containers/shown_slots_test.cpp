// The rule that picks the (at most) ten values a picture shows, as a table:
// the chain holds 1, 2, ..., Count from its first node.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "containers/linked_queue.h"
#include "containers/linked_stack.h"
#include "containers/shown_slots.h"

namespace {

using containers::TSlotOrder;
using containers::TSlotValue;
using containers::TStackNode;
using Shown = std::vector<TSlotValue>;

struct SlotCase {
    const char* Name;
    int Count;
    int Depth;
    TSlotOrder Order;
    Shown Expected;  // in drawing order
};

void PrintTo(const SlotCase& c, std::ostream* os) { *os << c.Name; }

}  // namespace

namespace containers {
void PrintTo(const TSlotValue& s, std::ostream* os) { *os << "slot " << s.Slot << ": " << s.Value; }
}  // namespace containers

namespace {

// Slots `from` down to or up to `to`, holding first, first + 1, ...
Shown Run(int from, int to, int first) {
    Shown shown;
    const int step = from <= to ? 1 : -1;
    for (int slot = from;; slot += step) {
        shown.push_back({slot, first++});
        if (slot == to) break;
    }
    return shown;
}

// A chain of plain nodes 1..count, as the windows hold them.
class Chain {
public:
    explicit Chain(int count) : nodes_(count) {
        for (int i = 0; i < count; ++i) nodes_[i] = {i + 1, i + 1 < count ? &nodes_[i + 1] : nullptr};
    }
    const TStackNode* First() const { return nodes_.empty() ? nullptr : &nodes_.front(); }

private:
    std::vector<TStackNode> nodes_;
};

Shown Select(int count, int depth, TSlotOrder order) {
    const Chain chain(count);
    const containers::TShownSlots shown = containers::SelectShownSlots(chain.First(), count, depth, order);
    return Shown(shown.begin(), shown.end());
}

class ShownSlots : public testing::TestWithParam<SlotCase> {};

TEST_P(ShownSlots, PicksTheValuesAndTheirSlots) {
    const SlotCase& c = GetParam();
    EXPECT_EQ(Select(c.Count, c.Depth, c.Order), c.Expected);
}

const SlotCase kCases[] = {
    {"Empty", 0, 0, TSlotOrder::Downward, {}},
    {"OneValueGoesToSlotOne", 1, 1, TSlotOrder::Downward, {{1, 1}}},
    {"Count4FillsSlots4To1", 4, 4, TSlotOrder::Downward, Run(4, 1, 1)},
    {"Count4FillsSlots1To4", 4, 4, TSlotOrder::Upward, Run(1, 4, 1)},
    {"TenFillEverySlot", 10, 10, TSlotOrder::Downward, Run(10, 1, 1)},
    {"ElevenAtFullDepthLeaveTheLastOut", 11, 11, TSlotOrder::Upward, Run(1, 10, 1)},
    {"ElevenAtDepth10SkipOne", 11, 10, TSlotOrder::Upward, Run(1, 10, 2)},
    {"Count15Depth12SkipsThree", 15, 12, TSlotOrder::Downward, Run(10, 1, 4)},
    {"Count15Depth10ShowsTheLastTen", 15, 10, TSlotOrder::Upward, Run(1, 10, 6)},
    {"DepthAboveCountSkipsNothing", 4, 9, TSlotOrder::Upward, Run(1, 4, 1)},
    {"DepthOfCountSkipsNothing", 15, 15, TSlotOrder::Downward, Run(10, 1, 1)},
};

INSTANTIATE_TEST_SUITE_P(Rule, ShownSlots, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SlotCase>& info) { return info.param.Name; });

// The same rule walks the queue's nodes.
TEST(ShownSlotsWalk, WalksQueueNodesToo) {
    containers::TQueueNode third{30, nullptr}, second{20, &third}, first{10, &second};
    const containers::TShownSlots shown = containers::SelectShownSlots(&first, 3, 2, TSlotOrder::Upward);
    EXPECT_EQ(Shown(shown.begin(), shown.end()), (Shown{{1, 20}, {2, 30}}));
}

// A Depth that would skip past the chain shows nothing rather than following nil.
TEST(ShownSlotsWalk, NeverWalksPastTheChain) {
    EXPECT_EQ(Select(12, 0, TSlotOrder::Downward), Shown{});
    EXPECT_EQ(Select(12, 1, TSlotOrder::Upward), (Shown{{1, 12}}));
}

}  // namespace
