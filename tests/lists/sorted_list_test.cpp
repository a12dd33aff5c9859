// The sorted list: the listed insertion and deletion cases as tables, and a
// randomized check against a plain reference model.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "frame/record_heap.h"
#include "lists/sorted_list.h"
#include "tests/support/failing_allocations.h"

namespace {

using lists::TSListNode;
using Lines = std::vector<std::string>;

struct SortedList {
    TSListNode* Head = nullptr;
    TSListNode* Current = nullptr;
    ~SortedList() { lists::FreeList(Head); }

    void Insert(std::initializer_list<int> values) {
        for (int v : values) ASSERT_TRUE(lists::InsertSorted(Head, Current, v));
    }
    Lines Cursor() const {
        const auto n = lists::Neighbourhood(Current);
        return {n.Centre, n.Right};
    }
};

TEST(SortedList, InsertingFortyTwentyThirtyTwentyKeepsOrderAndCursorOnTheNewValue) {
    struct Step {
        int Value;
        Lines Listing;
        Lines Cursor;  // centre, right
        const TSListNode* (*ExpectedNode)(const SortedList&);
    };
    // Which node ends up holding the value tells how it was placed.
    const Step steps[] = {
        {40, {"40"}, {"40", "nil"}, [](const SortedList& l) -> const TSListNode* { return l.Head; }},
        {20, {"20", "40"}, {"20", "40"}, [](const SortedList& l) -> const TSListNode* { return l.Head; }},
        {30, {"20", "30", "40"}, {"30", "40"}, [](const SortedList& l) -> const TSListNode* { return l.Head->Next; }},
        {20, {"20", "20", "30", "40"}, {"20", "30"},
         [](const SortedList& l) -> const TSListNode* { return l.Head->Next; }},
    };
    SortedList list;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Value);
        list.Insert({step.Value});
        EXPECT_EQ(lists::Listing(list.Head), step.Listing);
        EXPECT_EQ(list.Cursor(), step.Cursor);
        EXPECT_EQ(list.Current, step.ExpectedNode(list));
        EXPECT_TRUE(lists::CheckInvariants(list.Head, list.Current));
    }
}

TEST(SortedList, ExchangeReusesTheNodeTheSearchStoppedAt) {
    SortedList list;
    list.Insert({40});
    TSListNode* const forty = list.Head;
    list.Insert({20, 30});  // 30 stops at 40, the last node, and takes its place
    EXPECT_EQ(list.Current, forty);
    EXPECT_EQ(forty->Value, 30);
    EXPECT_EQ(forty->Next->Value, 40);
}

TEST(SortedList, ALargestValueIsAppendedAndTheCursorGoesToTheEnd) {
    SortedList list;
    list.Insert({20, 40, 40});
    EXPECT_EQ(lists::Listing(list.Head), (Lines{"20", "40", "40"}));
    EXPECT_EQ(list.Current->Next, nullptr);
    EXPECT_EQ(list.Cursor(), (Lines{"40", "nil"}));
}

struct DeleteCase {
    const char* Name;
    std::vector<int> Values;
    int CursorSteps;  // from the head
    Lines Listing;
    Lines Cursor;
    bool CursorStaysOnItsNode;
};

void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.Name; }

class SortedListDelete : public testing::TestWithParam<DeleteCase> {};

TEST_P(SortedListDelete, RemovesTheValueUnderTheCursor) {
    const DeleteCase& c = GetParam();
    SortedList list;
    for (int v : c.Values) ASSERT_TRUE(lists::InsertSorted(list.Head, list.Current, v));
    lists::GoHead(list.Head, list.Current);
    for (int i = 0; i < c.CursorSteps; ++i) lists::MoveNext(list.Current);
    const TSListNode* before = list.Current;
    const long live = frame::RecordHeap::Live("TSListNode");

    lists::DeleteAtCursor(list.Head, list.Current);

    EXPECT_EQ(lists::Listing(list.Head), c.Listing);
    EXPECT_EQ(list.Cursor(), c.Cursor);
    EXPECT_EQ(list.Current == before, c.CursorStaysOnItsNode);
    EXPECT_EQ(frame::RecordHeap::Live("TSListNode"), live - (c.Values.empty() ? 0 : 1));
    EXPECT_TRUE(lists::CheckInvariants(list.Head, list.Current));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SortedListDelete,
    testing::Values(DeleteCase{"OnlyNode", {5}, 0, {}, {"nil", "nil"}, false},
                    DeleteCase{"HeadOfLonger", {5, 7, 9}, 0, {"7", "9"}, {"7", "9"}, false},
                    DeleteCase{"MiddleCopiesSuccessor", {5, 7, 9}, 1, {"5", "9"}, {"9", "nil"}, true},
                    DeleteCase{"LastGoesBackToNewLast", {5, 7, 9}, 2, {"5", "7"}, {"7", "nil"}, false},
                    DeleteCase{"LastOfTwo", {5, 7}, 1, {"5"}, {"5", "nil"}, false},
                    DeleteCase{"EmptyChangesNothing", {}, 0, {}, {"nil", "nil"}, true}),
    [](const testing::TestParamInfo<DeleteCase>& info) { return info.param.Name; });

// The checker the randomized tests rely on: it sees a value out of order, a
// cursor outside the list, and ends with false on a cycle of equal values.
TEST(SortedList, CheckerRejectsDisorderStrayCursorsAndCycles) {
    TSListNode c{7, nullptr}, b{7, &c}, a{3, &b}, stray{5, nullptr};
    EXPECT_TRUE(lists::CheckInvariants(&a, &b));
    EXPECT_FALSE(lists::CheckInvariants(&a, &stray));
    EXPECT_FALSE(lists::CheckInvariants(&a, nullptr));
    a.Value = 9;
    EXPECT_FALSE(lists::CheckInvariants(&a, &b));
    a.Value = 3;
    c.Next = &b;  // 7 -> 7 -> back: never decreasing, never ending
    EXPECT_FALSE(lists::CheckInvariants(&a, &b));
}

TEST(SortedList, GoHeadOnAnEmptyListLeavesTheCursorNil) {
    SortedList list;
    lists::GoHead(list.Head, list.Current);
    EXPECT_EQ(list.Current, nullptr);
    EXPECT_FALSE(lists::MoveNext(list.Current));
}

TEST(SortedList, FailedAllocationChangesNothing) {
    SortedList list;
    list.Insert({10, 30});
    lists::MoveNext(list.Current);
    TSListNode* const cursor = list.Current;
    {
        testing_support::FailingAllocations failing(1);
        EXPECT_FALSE(lists::InsertSorted(list.Head, list.Current, 20));
    }
    EXPECT_EQ(list.Current, cursor);
    EXPECT_EQ(lists::Listing(list.Head), (Lines{"10", "30"}));
}

// A plain reference: sorted values and the cursor's index.
struct ReferenceList {
    std::vector<int> Values;
    int Cursor = -1;

    void Insert(int v) {
        Cursor = static_cast<int>(std::upper_bound(Values.begin(), Values.end(), v) - Values.begin());
        Values.insert(Values.begin() + Cursor, v);
    }
    bool Next() {
        if (Cursor < 0 || Cursor + 1 >= static_cast<int>(Values.size())) return false;
        ++Cursor;
        return true;
    }
    void Head() { Cursor = Values.empty() ? -1 : 0; }
    void Delete() {
        if (Cursor < 0) return;
        Values.erase(Values.begin() + Cursor);
        if (Cursor == static_cast<int>(Values.size())) --Cursor;  // the last: back to the new last
    }
    Lines Listing() const {
        Lines lines;
        for (int v : Values) lines.push_back(std::to_string(v));
        return lines;
    }
    Lines Neighbourhood() const {
        if (Cursor < 0) return {"nil", "nil"};
        return {std::to_string(Values[Cursor]),
                Cursor + 1 < static_cast<int>(Values.size()) ? std::to_string(Values[Cursor + 1]) : "nil"};
    }
};

TEST(SortedList, RandomOperationsAgreeWithReferenceAndFreeListLeavesNothing) {
    std::mt19937 random(151226);
    const long liveBefore = frame::RecordHeap::Live("TSListNode");
    for (int round = 0; round < 20; ++round) {
        SortedList list;
        ReferenceList reference;
        for (int i = 0; i < 400; ++i) {
            const int choice = std::uniform_int_distribution<int>(0, 9)(random);
            const int v = std::uniform_int_distribution<int>(1, 20)(random);  // many equal values
            if (choice < 4) {
                ASSERT_TRUE(lists::InsertSorted(list.Head, list.Current, v));
                reference.Insert(v);
            } else if (choice < 6) {
                ASSERT_EQ(lists::MoveNext(list.Current), reference.Next());
            } else if (choice < 7) {
                lists::GoHead(list.Head, list.Current);
                reference.Head();
            } else {
                lists::DeleteAtCursor(list.Head, list.Current);
                reference.Delete();
            }
            ASSERT_TRUE(lists::CheckInvariants(list.Head, list.Current));
            ASSERT_EQ(lists::Listing(list.Head), reference.Listing());
            ASSERT_EQ(list.Cursor(), reference.Neighbourhood());
            ASSERT_EQ(frame::RecordHeap::Live("TSListNode") - liveBefore, static_cast<long>(reference.Values.size()));
        }
        lists::FreeList(list.Head);
        list.Head = list.Current = nullptr;
        ASSERT_EQ(frame::RecordHeap::Live("TSListNode"), liveBefore);
    }
}

}  // namespace
