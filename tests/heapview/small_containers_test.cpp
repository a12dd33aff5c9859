// The containers a recording and its pictures keep their many small parts
// in: the list of a record's links, in place up to its room and beyond it,
// and the chunked list of a replay's steps, read back by place across its
// chunks as they double and then stay their largest.
#include <gtest/gtest.h>

#include <numeric>
#include <utility>
#include <vector>

#include "heapview/model/chunked_vector.h"
#include "heapview/model/small_list.h"

namespace {

using heapview::ChunkedVector;
using heapview::SmallList;
using List = SmallList<int, 2>;

std::vector<int> Items(const List& list) { return {list.begin(), list.end()}; }

TEST(SmallList, KeepsItsItemsInPlaceAndBeyondThroughCopiesAndMoves) {
    for (const int count : {0, 1, 2, 3, 9}) {
        SCOPED_TRACE(count);
        std::vector<int> expected(static_cast<std::size_t>(count));
        std::iota(expected.begin(), expected.end(), 10);
        List list;
        for (const int item : expected) list.push_back(item);
        ASSERT_EQ(list.size(), expected.size());
        EXPECT_EQ(Items(list), expected);

        List copy = list;
        EXPECT_EQ(Items(copy), expected);
        EXPECT_TRUE(copy == list);
        if (count > 0) {
            copy[0] = -1;  // the copy has a room of its own
            EXPECT_EQ(list[0], 10);
            EXPECT_FALSE(copy == list);
        }

        List moved = std::move(list);
        EXPECT_EQ(Items(moved), expected);
        EXPECT_TRUE(list.empty());
        list.push_back(7);  // a list moved from takes items again
        EXPECT_EQ(Items(list), std::vector<int>{7});

        List assigned{1, 2, 3};
        assigned = moved;
        EXPECT_EQ(Items(assigned), expected);
    }
}

TEST(SmallList, AnItemOfItsOwnPushedWhenItGrows) {
    List list{4, 5};
    list.push_back(list[0]);  // the room moves as the item is read
    EXPECT_EQ(Items(list), (std::vector<int>{4, 5, 4}));
}

TEST(ChunkedVector, ReadsEveryStepBackByItsPlaceAcrossChunks) {
    ChunkedVector<int> steps;
    const std::size_t count = ChunkedVector<int>::kGrowing + 3 * ChunkedVector<int>::kLargest + 5;
    for (std::size_t i = 0; i < count; ++i) steps.push_back(static_cast<int>(i));
    ASSERT_EQ(steps.size(), count);
    for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(steps[i], static_cast<int>(i)) << i;
    int next = 0;
    for (const int step : steps) ASSERT_EQ(step, next++);
    EXPECT_EQ(static_cast<std::size_t>(next), count);
    EXPECT_EQ(steps.back(), static_cast<int>(count - 1));
}

}  // namespace
