// The cursor list: the listed cases as a table, and a randomized check against
// a plain reference model.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "frame/record_heap.h"
#include "lists/cursor_list.h"
#include "tests/support/failing_allocations.h"

namespace {

using lists::TDListNode;
using Lines = std::vector<std::string>;

enum class Op { Insert, Next, Prev, Delete };

struct Step {
    Op Operation;
    int Value = 0;  // for Insert
};

struct ListCase {
    const char* Name;
    std::vector<Step> Steps;
    Lines Listing;
    Lines Neighbourhood;  // centre, left, right
    bool LastStepMoved = true;
};

// Names the case instead of dumping its bytes.
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.Name; }

bool Apply(TDListNode*& Current, const Step& step) {
    switch (step.Operation) {
        case Op::Insert: return lists::InsertBeforeCursor(Current, step.Value);
        case Op::Next: return lists::MoveNext(Current);
        case Op::Prev: return lists::MovePrev(Current);
        case Op::Delete: lists::DeleteAtCursor(Current); return true;
    }
    return false;
}

Step Ins(int v) { return {Op::Insert, v}; }
const Step kNext{Op::Next}, kPrev{Op::Prev}, kDelete{Op::Delete};

class CursorListCase : public testing::TestWithParam<ListCase> {};

TEST_P(CursorListCase, ListingAndNeighbourhoodAfterSteps) {
    const ListCase& c = GetParam();
    const long liveBefore = frame::RecordHeap::Live("TDListNode");
    TDListNode* Current = nullptr;
    bool moved = true;
    for (const Step& step : c.Steps) {
        moved = Apply(Current, step);
        ASSERT_TRUE(lists::CheckInvariants(Current));
    }
    EXPECT_EQ(lists::Listing(Current), c.Listing);
    const auto n = lists::Neighbourhood(Current);
    EXPECT_EQ((Lines{n.Centre, n.Left, n.Right}), c.Neighbourhood);
    EXPECT_EQ(moved, c.LastStepMoved);
    EXPECT_EQ(frame::RecordHeap::Live("TDListNode") - liveBefore, static_cast<long>(c.Listing.size()));
    lists::FreeList(Current);
    EXPECT_EQ(frame::RecordHeap::Live("TDListNode"), liveBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CursorListCase,
    testing::Values(
        ListCase{"EmptyList", {}, {}, {"nil", "nil", "nil"}},
        ListCase{"OneInsert", {Ins(5)}, {"5"}, {"5", "nil", "nil"}},
        ListCase{"ThreeInsertsListNewestFirst", {Ins(1), Ins(2), Ins(3)}, {"3", "2", "1"}, {"3", "nil", "2"}},
        ListCase{"InsertAtLastNodeGoesSecondToLast",
                 {Ins(1), Ins(2), Ins(3), kNext, kNext, Ins(9)},
                 {"3", "2", "9", "1"},
                 {"9", "2", "1"}},
        ListCase{"NextOnLastNodeDoesNotMove", {Ins(1), Ins(2), kNext, kNext}, {"2", "1"}, {"1", "2", "nil"}, false},
        ListCase{"PrevOnFirstNodeDoesNotMove", {Ins(1), Ins(2), kPrev}, {"2", "1"}, {"2", "nil", "1"}, false},
        ListCase{"StepsOnEmptyListDoNotMove", {kNext}, {}, {"nil", "nil", "nil"}, false},
        ListCase{"DeleteWithBothNeighboursGoesToSuccessor",
                 {Ins(1), Ins(2), Ins(3), kNext, kDelete},
                 {"3", "1"},
                 {"1", "3", "nil"}},
        ListCase{"DeleteLastGoesToNewLast", {Ins(1), Ins(2), Ins(3), kNext, kNext, kDelete}, {"3", "2"}, {"2", "3", "nil"}},
        ListCase{"DeleteFirstGoesToSuccessor", {Ins(1), Ins(2), kDelete}, {"1"}, {"1", "nil", "nil"}},
        ListCase{"DeleteOnlyNodeEmptiesList", {Ins(1), kDelete}, {}, {"nil", "nil", "nil"}},
        ListCase{"DeleteOnEmptyListChangesNothing", {kDelete}, {}, {"nil", "nil", "nil"}}),
    [](const testing::TestParamInfo<ListCase>& info) { return info.param.Name; });

// The checker the randomized tests rely on: it sees links that disagree, and
// ends with false on a cycle either way instead of walking it forever.
TEST(CursorList, CheckerRejectsDisagreeingLinksAndCycles) {
    TDListNode a{nullptr, 1, nullptr}, b{nullptr, 2, nullptr}, c{nullptr, 3, nullptr};
    const auto link = [](TDListNode& left, TDListNode& right) { left.Next = &right, right.Prev = &left; };
    link(a, b);
    link(b, c);
    EXPECT_TRUE(lists::CheckInvariants(&b));

    c.Prev = &a;  // b -> c, but c <- a
    EXPECT_FALSE(lists::CheckInvariants(&b));
    c.Prev = &b;

    link(c, a);  // a ring: no first node
    EXPECT_FALSE(lists::CheckInvariants(&b));
    a.Prev = nullptr;  // a ring through Next alone
    EXPECT_FALSE(lists::CheckInvariants(&b));
}

TEST(CursorList, FailedAllocationLeavesListAsItWas) {
    TDListNode* Current = nullptr;
    ASSERT_TRUE(lists::InsertBeforeCursor(Current, 1));
    ASSERT_TRUE(lists::InsertBeforeCursor(Current, 2));
    TDListNode* const before = Current;
    {
        testing_support::FailingAllocations failing(1);
        EXPECT_FALSE(lists::InsertBeforeCursor(Current, 3));
    }
    EXPECT_EQ(Current, before);
    EXPECT_EQ(lists::Listing(Current), (Lines{"2", "1"}));
    EXPECT_TRUE(lists::CheckInvariants(Current));
    lists::FreeList(Current);
}

// A plain reference: the values in order and the cursor's index.
struct ReferenceList {
    std::vector<int> Values;
    int Cursor = -1;

    void Insert(int v) {
        if (Cursor < 0) Cursor = 0;
        Values.insert(Values.begin() + Cursor, v);
    }
    bool Next() {
        if (Cursor < 0 || Cursor + 1 >= static_cast<int>(Values.size())) return false;
        ++Cursor;
        return true;
    }
    bool Prev() {
        if (Cursor <= 0) return false;
        --Cursor;
        return true;
    }
    void Delete() {
        if (Cursor < 0) return;
        Values.erase(Values.begin() + Cursor);
        if (Cursor == static_cast<int>(Values.size())) --Cursor;  // no successor: go back, or to -1
    }
    Lines Listing() const {
        Lines lines;
        for (int v : Values) lines.push_back(std::to_string(v));
        return lines;
    }
    Lines Neighbourhood() const {
        auto text = [&](int i) {
            return i < 0 || i >= static_cast<int>(Values.size()) ? std::string("nil") : std::to_string(Values[i]);
        };
        if (Cursor < 0) return {"nil", "nil", "nil"};
        return {text(Cursor), text(Cursor - 1), text(Cursor + 1)};
    }
};

TEST(CursorList, RandomOperationsAgreeWithReferenceAndFreeListLeavesNothing) {
    std::mt19937 random(20261215);
    const long liveBefore = frame::RecordHeap::Live("TDListNode");
    for (int round = 0; round < 20; ++round) {
        TDListNode* Current = nullptr;
        ReferenceList reference;
        for (int i = 0; i < 500; ++i) {
            const int choice = std::uniform_int_distribution<int>(0, 9)(random);
            const int v = std::uniform_int_distribution<int>(1, 100)(random);
            if (choice < 4) {
                ASSERT_TRUE(lists::InsertBeforeCursor(Current, v));
                reference.Insert(v);
            } else if (choice < 6) {
                ASSERT_EQ(lists::MoveNext(Current), reference.Next());
            } else if (choice < 8) {
                ASSERT_EQ(lists::MovePrev(Current), reference.Prev());
            } else {
                lists::DeleteAtCursor(Current);
                reference.Delete();
            }
            ASSERT_TRUE(lists::CheckInvariants(Current));
            ASSERT_EQ(lists::Listing(Current), reference.Listing());
            const auto n = lists::Neighbourhood(Current);
            ASSERT_EQ((Lines{n.Centre, n.Left, n.Right}), reference.Neighbourhood());
            ASSERT_EQ(frame::RecordHeap::Live("TDListNode") - liveBefore, static_cast<long>(reference.Values.size()));
        }
        // Free from a random member, not only from the cursor's usual place.
        const int steps = reference.Values.empty() ? 0 : std::uniform_int_distribution<int>(0, 50)(random);
        for (int i = 0; i < steps; ++i) (i % 3 ? lists::MoveNext(Current) : lists::MovePrev(Current));
        lists::FreeList(Current);
        ASSERT_EQ(frame::RecordHeap::Live("TDListNode"), liveBefore);
    }
}

}  // namespace
