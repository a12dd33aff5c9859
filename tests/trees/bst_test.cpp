// The binary search tree with its cursor: the listed insertion and cursor
// cases as a table, the ordering checker against broken trees, and a
// randomized check that every insert adds one leaf and moves no other link.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "frame/record_heap.h"
#include "tests/support/failing_allocations.h"
#include "trees/bst.h"
#include "trees/free_tree.h"

namespace {

using trees::TBSTNode;
using Lines = std::vector<std::string>;  // centre, left, right

enum class Op { Insert, Left, Right, Root };

// One scripted action and what must hold after it. The test compares Moved only for Left and
// Right; Insert and Root steps carry a true that is never read.
struct Step {
    Op Operation;
    int Value;      // for Insert
    bool Moved;     // for Left and Right
    Lines Shown;    // Neighbourhood(Current) after the step
};

// The expected texts are those round the root, not round the new leaf, because a successful insert
// puts the cursor back on the root.
Step Ins(int v, Lines shown) { return {Op::Insert, v, true, std::move(shown)}; }
Step Left(Lines shown, bool moved = true) { return {Op::Left, 0, moved, std::move(shown)}; }
Step Right(Lines shown, bool moved = true) { return {Op::Right, 0, moved, std::move(shown)}; }
Step Root(Lines shown) { return {Op::Root, 0, true, std::move(shown)}; }

const Lines kNil{"nil", "nil", "nil"};

struct TreeCase {
    const char* Name;
    std::vector<Step> Steps;
    int Height;  // of the final tree
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const TreeCase& c, std::ostream* os) { *os << c.Name; }

class BstCursorCase : public testing::TestWithParam<TreeCase> {};

// Replays one script on an initially empty tree. After every step the cursor's surroundings and
// the whole tree's ordering are checked, so a failure is reported at the step that caused it,
// whose index the trace gives.
TEST_P(BstCursorCase, NeighbourhoodAfterEachStep) {
    const TreeCase& c = GetParam();
    // Live counts are compared with this baseline rather than with zero, so records already alive
    // when the test starts do not disturb it.
    const long liveBefore = frame::RecordHeap::Live("TBSTNode");
    TBSTNode* Root = nullptr;
    TBSTNode* Current = nullptr;
    long inserted = 0;
    for (std::size_t i = 0; i < c.Steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        const Step& step = c.Steps[i];
        switch (step.Operation) {
            case Op::Insert:
                // A failed insert ends the test here, since every later expectation in the script
                // assumes the node is in the tree.
                ASSERT_TRUE(trees::InsertValue(Root, Current, step.Value));
                ++inserted;
                EXPECT_EQ(Current, Root);
                break;
            // A move reports false when there is no child on that side or the cursor is nil; the
            // texts compared below then show that the cursor stayed put.
            case Op::Left: EXPECT_EQ(trees::MoveLeft(Current), step.Moved); break;
            case Op::Right: EXPECT_EQ(trees::MoveRight(Current), step.Moved); break;
            case Op::Root:
                trees::GoRoot(Root, Current);
                EXPECT_EQ(Current, Root);
                break;
        }
        const frame::NeighbourTexts n = trees::Neighbourhood(Current);
        EXPECT_EQ((Lines{n.Centre, n.Left, n.Right}), step.Shown);
        ASSERT_TRUE(trees::CheckInvariants(Root, Current));
    }
    // Height counts nodes on the longest path, not links: 0 for an empty tree, 1 for a lone root.
    EXPECT_EQ(trees::Height(Root), c.Height);
    // Each insert must allocate exactly one record; a spare or missing one would show here before
    // the tree is freed.
    EXPECT_EQ(frame::RecordHeap::Live("TBSTNode") - liveBefore, inserted);
    trees::work_stack::FreeTree(Root);
    EXPECT_EQ(frame::RecordHeap::Live("TBSTNode"), liveBefore);
}

// Smaller values go left, equal or larger ones right. In InsertFromALeafReturnsToTheRoot, 20 is
// inserted while the cursor is on 30, yet the step shows 50, 30, 70: the search starts at the root
// and the cursor ends there. The later Left step shows 30 with 20 below it. The names become parts
// of the test names, so they must be unique and hold only letters, digits and the like.
INSTANTIATE_TEST_SUITE_P(
    Cases, BstCursorCase,
    testing::Values(
        TreeCase{"EmptyTree", {Root(kNil), Left(kNil, false), Right(kNil, false)}, 0},
        TreeCase{"FirstInsertMakesTheRoot",
                 {Ins(50, {"50", "nil", "nil"}), Left({"50", "nil", "nil"}, false), Right({"50", "nil", "nil"}, false)},
                 1},
        TreeCase{"EqualValueBecomesTheRightChild",
                 {Ins(50, {"50", "nil", "nil"}), Ins(50, {"50", "nil", "50"}), Right({"50", "nil", "nil"}),
                  Right({"50", "nil", "nil"}, false)},
                 2},
        TreeCase{"SmallerGoesLeftLargerGoesRight",
                 {Ins(50, {"50", "nil", "nil"}), Ins(30, {"50", "30", "nil"}), Ins(70, {"50", "30", "70"}),
                  Left({"30", "nil", "nil"}), Left({"30", "nil", "nil"}, false), Right({"30", "nil", "nil"}, false),
                  Root({"50", "30", "70"}), Right({"70", "nil", "nil"})},
                 2},
        TreeCase{"CopyBelowALargerValueGoesLeftOfIt",
                 {Ins(50, {"50", "nil", "nil"}), Ins(60, {"50", "nil", "60"}), Ins(50, {"50", "nil", "60"}),
                  Right({"60", "50", "nil"}), Left({"50", "nil", "nil"})},
                 3},
        // The third 50 passes both earlier copies and lands below 55, left of it.
        TreeCase{"LaterCopyLandsRightOfEveryEarlierCopy",
                 {Ins(50, {"50", "nil", "nil"}), Ins(60, {"50", "nil", "60"}), Ins(50, {"50", "nil", "60"}),
                  Ins(55, {"50", "nil", "60"}), Ins(50, {"50", "nil", "60"}), Right({"60", "50", "nil"}),
                  Left({"50", "nil", "55"}), Right({"55", "50", "nil"}), Left({"50", "nil", "nil"})},
                 5},
        TreeCase{"InsertFromALeafReturnsToTheRoot",
                 {Ins(50, {"50", "nil", "nil"}), Ins(30, {"50", "30", "nil"}), Ins(70, {"50", "30", "70"}),
                  Left({"30", "nil", "nil"}), Ins(20, {"50", "30", "70"}), Left({"30", "20", "nil"}),
                  Left({"20", "nil", "nil"}), Ins(40, {"50", "30", "70"}), Left({"30", "20", "40"}),
                  Right({"40", "nil", "nil"})},
                 3}),
    [](const testing::TestParamInfo<TreeCase>& info) { return info.param.Name; });

// Covers both places a new node can be hung: as the root of an empty tree, and below an existing
// node while the cursor is away from the root.
TEST(BstInsert, FailedAllocationChangesNothing) {
    TBSTNode* Root = nullptr;
    TBSTNode* Current = nullptr;
    {
        // The block bounds the failure's lifetime; the inserts after it need working allocations.
        testing_support::FailingAllocations failing(1);
        EXPECT_FALSE(trees::InsertValue(Root, Current, 50));
    }
    EXPECT_EQ(Root, nullptr);
    EXPECT_EQ(Current, nullptr);

    ASSERT_TRUE(trees::InsertValue(Root, Current, 50));
    ASSERT_TRUE(trees::InsertValue(Root, Current, 70));
    // The cursor is moved off the root on purpose: a failed insert that still reset it to the root
    // would otherwise go unnoticed.
    ASSERT_TRUE(trees::MoveRight(Current));
    TBSTNode* const seventy = Current;
    const long live = frame::RecordHeap::Live("TBSTNode");
    {
        testing_support::FailingAllocations failing(1);
        // 60 is not below 50, so it goes right, and it is below 70, so it would hang left of 70.
        // That is why the links of the root and of 70 are checked afterwards.
        EXPECT_FALSE(trees::InsertValue(Root, Current, 60));
    }
    EXPECT_EQ(Current, seventy);  // the cursor stays where it was
    EXPECT_EQ(Root->Right, seventy);
    EXPECT_EQ(seventy->Left, nullptr);
    EXPECT_EQ(frame::RecordHeap::Live("TBSTNode"), live);
    trees::work_stack::FreeTree(Root);
}

// A valid tree built on the stack (50; 30 with 20 and 40; 70), which each case
// breaks in one way. The checker must accept the intact tree and refuse each
// broken one.
struct Sample {
    // The nodes are members, so they live and die with the sample and must never be passed to
    // FreeTree. The links point into the same object, so a copy would still refer to the
    // original's nodes.
    TBSTNode n50{nullptr, 50, nullptr}, n30{nullptr, 30, nullptr}, n70{nullptr, 70, nullptr};
    TBSTNode n20{nullptr, 20, nullptr}, n40{nullptr, 40, nullptr};
    // Holds the same value as the root but is linked from nowhere, so a cursor check that compared
    // values instead of addresses would wrongly accept it.
    TBSTNode outsider{nullptr, 50, nullptr};
    const TBSTNode* Root = &n50;
    const TBSTNode* Current = &n30;

    Sample() {
        n50.Left = &n30;
        n50.Right = &n70;
        n30.Left = &n20;
        n30.Right = &n40;
    }
};

struct CheckerCase {
    const char* Name;
    // A plain function pointer, so the lambdas in the table cannot capture anything; all they
    // change is the sample they are given.
    void (*Change)(Sample&);
    bool Valid;
};

void PrintTo(const CheckerCase& c, std::ostream* os) { *os << c.Name; }

class BstInvariantCheck : public testing::TestWithParam<CheckerCase> {};

TEST_P(BstInvariantCheck, JudgesTheSample) {
    Sample s;
    GetParam().Change(s);
    EXPECT_EQ(trees::CheckInvariants(s.Root, s.Current), GetParam().Valid);
}

// Two cases need more than comparing a node with its parent. With 40 changed to 50, the node is
// still properly right of 30, but it sits in the left subtree of 50, where values must be below
// 50. With 70 linked to itself, equal values on the right are in order, so the checker must notice
// the repeated node and also terminate.
INSTANTIATE_TEST_SUITE_P(
    Cases, BstInvariantCheck,
    testing::Values(
        CheckerCase{"IntactTree", [](Sample&) {}, true},
        CheckerCase{"EqualValueOnTheRight", [](Sample& s) { s.n70.Value = 50; }, true},
        CheckerCase{"EmptyTreeWithNilCursor", [](Sample& s) { s.Root = s.Current = nullptr; }, true},
        CheckerCase{"EqualValueOnTheLeft", [](Sample& s) { s.n20.Value = 30; }, false},
        CheckerCase{"SmallerValueOnTheRight", [](Sample& s) { s.n40.Value = 29; }, false},
        CheckerCase{"GrandchildOutsideItsAncestorsRange", [](Sample& s) { s.n40.Value = 50; }, false},
        CheckerCase{"NodeLinkedToItself", [](Sample& s) { s.n70.Right = &s.n70; }, false},
        CheckerCase{"CursorOutsideTheTree", [](Sample& s) { s.Current = &s.outsider; }, false},
        CheckerCase{"NilCursorInATree", [](Sample& s) { s.Current = nullptr; }, false},
        CheckerCase{"CursorWithoutATree", [](Sample& s) { s.Root = nullptr; }, false}),
    [](const testing::TestParamInfo<CheckerCase>& info) { return info.param.Name; });

using Links = std::map<const TBSTNode*, std::pair<const TBSTNode*, const TBSTNode*>>;

// Maps each reachable node's address to its two children, using an explicit stack. Visited nodes
// are not remembered, so the links must be free of cycles or the walk would not end. A null root
// gives an empty map.
Links LinksOf(const TBSTNode* root) {
    Links links;
    std::vector<const TBSTNode*> pending;
    if (root) pending.push_back(root);
    while (!pending.empty()) {
        const TBSTNode* n = pending.back();
        pending.pop_back();
        links[n] = {n->Left, n->Right};
        if (n->Left) pending.push_back(n->Left);
        if (n->Right) pending.push_back(n->Right);
    }
    return links;
}

// An ordered tree in which the only change is one new leaf holding v, hung on
// a nil link, is exactly what inserting v must give.
void ExpectOneNewLeaf(const Links& before, const Links& after, int v) {
    // A fatal assertion leaves only this helper, so the caller has to check for it to stop its own
    // test.
    ASSERT_EQ(after.size(), before.size() + 1);
    const TBSTNode* added = nullptr;
    for (const auto& [node, children] : after)
        if (!before.count(node)) added = node;
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->Value, v);
    EXPECT_EQ(added->Left, nullptr);
    EXPECT_EQ(added->Right, nullptr);
    int changed = 0;
    for (const auto& [node, children] : before) {
        // A node that has disappeared makes at() throw, which also fails the test.
        const auto& now = after.at(node);
        if (now == children) continue;
        ++changed;
        // The new leaf may only replace a nil link, and the node's other link must be as before.
        const bool hungLeft = children.first == nullptr && now.first == added && now.second == children.second;
        const bool hungRight = children.second == nullptr && now.second == added && now.first == children.first;
        EXPECT_TRUE(hungLeft || hungRight);
    }
    // Exactly one existing node gains the leaf, except in an empty tree, where the leaf becomes
    // the root and there is no parent to change.
    EXPECT_EQ(changed, before.empty() ? 0 : 1);
}

struct RandomRun {
    const char* Name;
    int Low, High;  // values drawn from Low..High
};

void PrintTo(const RandomRun& r, std::ostream* os) { *os << r.Name; }

class BstRandomized : public testing::TestWithParam<RandomRun> {};

TEST_P(BstRandomized, EveryInsertAddsOneLeafAndKeepsTheOrder) {
    // The fixed seed makes a failing run repeatable with the same standard library.
    std::mt19937 random(20240501);
    std::uniform_int_distribution<int> value(GetParam().Low, GetParam().High);
    // Draws 0 to 2 move the cursor and 3 to 5 insert, so about half of the 150 operations grow the
    // tree.
    std::uniform_int_distribution<int> op(0, 5);
    for (int run = 0; run < 20; ++run) {
        TBSTNode* Root = nullptr;
        TBSTNode* Current = nullptr;
        for (int i = 0; i < 150; ++i) {
            switch (op(random)) {
                case 0: trees::MoveLeft(Current); break;
                case 1: trees::MoveRight(Current); break;
                case 2: trees::GoRoot(Root, Current); break;
                default: {
                    const int v = value(random);
                    // Taken before the insert, as the tree is changed in place.
                    const Links before = LinksOf(Root);
                    ASSERT_TRUE(trees::InsertValue(Root, Current, v));
                    ASSERT_NO_FATAL_FAILURE(ExpectOneNewLeaf(before, LinksOf(Root), v));
                    ASSERT_EQ(Current, Root);
                }
            }
            // The link comparison does not look at ordering; this check does, and it also confirms
            // after each move that the cursor is still in the tree.
            ASSERT_TRUE(trees::CheckInvariants(Root, Current));
        }
        trees::work_stack::FreeTree(Root);
    }
    // An absolute zero, so this also requires that no earlier test in the same process left a node
    // alive.
    EXPECT_EQ(frame::RecordHeap::Live("TBSTNode"), 0);
}

// Three possible values over dozens of inserts force long chains of equal values, while the wide
// range makes repeats rare and brings in negative values.
INSTANTIATE_TEST_SUITE_P(Ranges, BstRandomized,
                         testing::Values(RandomRun{"ProgramValues", 1, 100}, RandomRun{"FewValues", 1, 3},
                                         RandomRun{"WideRange", -1000000000, 1000000000}),
                         [](const testing::TestParamInfo<RandomRun>& info) { return info.param.Name; });

}  // namespace
