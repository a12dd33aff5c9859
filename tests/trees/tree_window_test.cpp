// The tree window of bstrec, bstpile and bstline, driven through its real
// buttons, labels and memo, once for each program's strategy of freeing the tree.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "frame/record_heap.h"
#include "tests/support/example_trees.h"
#include "tests/support/heap_log.h"
#include "tests/support/scripted_values.h"
#include "tests/support/window_driver.h"
#include "trees/free_tree.h"
#include "trees/tree_window.h"

namespace {

using testing_support::Captions;
using testing_support::Click;
using testing_support::ClickTimes;
using testing_support::HeapLog;
using testing_support::MemoText;
using testing_support::OpenWindow;
using testing_support::ScriptedValues;
using testing_support::TypeInto;
using trees::TBSTNode;
using Lines = std::vector<std::string>;

// One row per program; each test in the suite runs once for every row, with the window built on
// that row's strategy.
struct Program {
    const char* Name;
    const trees::FreeStrategy* Strategy;
    // True when destroying an empty tree leaves the memo as it was, false when the memo is cleared
    // even then.
    bool DestroyIgnoresEmptyTree;
};

// GoogleTest finds this by argument-dependent lookup and prints the name when a test fails,
// instead of the raw bytes of the struct.
void PrintTo(const Program& p, std::ostream* os) { *os << p.Name; }

class TreeWindow : public testing::TestWithParam<Program> {
protected:
    Lines Labels() const { return Captions(form->Label1, form->Label2, form->Label3); }  // centre, left, right
    Lines Memo() const { return form->Memo1->Lines.All(); }
    static long LiveNodes() { return frame::RecordHeap::Live(TBSTNode::TypeName); }

    // Members are initialised in order of declaration, so this baseline is counted before the
    // window exists. Tests compare against it rather than zero, since the count belongs to the
    // whole process.
    const long liveBefore = LiveNodes();
    OpenWindow<treeview::TForm1> form{*GetParam().Strategy};
};

TEST_P(TreeWindow, StartsWithNilLabelsAndAnEmptyMemo) {
    EXPECT_EQ(Labels(), (Lines{"nil", "nil", "nil"}));
    EXPECT_EQ(MemoText(form->Memo1), "");
}

// The typed x joins the last line, 30, and is still there after two more insertions; a memo
// refilled from the tree would lose it. The second 30 goes below the first, so the labels around
// 50 don't show it.
TEST_P(TreeWindow, MemoLogsInsertionsInOrderAndIsNeverRebuilt) {
    ScriptedValues values{50, 30, 70, 30};
    ClickTimes(form->Button1, 2);
    TypeInto(form->Memo1, "x");
    ClickTimes(form->Button1, 2);
    EXPECT_EQ(Memo(), (Lines{"50", "30x", "70", "30"}));
    EXPECT_EQ(Labels(), (Lines{"50", "30", "70"}));
}

// 20 is inserted from the root, not from the cursor at 30: it goes left of 50, then left of 30.
// The cursor is back on 50 afterwards, so one more step left is needed to see it.
TEST_P(TreeWindow, AddingAfterSteppingDownShowsTheRoot) {
    ScriptedValues values{50, 30, 70, 20};
    ClickTimes(form->Button1, 3);
    Click(form->BitBtn3);
    EXPECT_EQ(Labels(), (Lines{"30", "nil", "nil"}));
    Click(form->Button1);
    EXPECT_EQ(Labels(), (Lines{"50", "30", "70"}));
    Click(form->BitBtn3);
    EXPECT_EQ(Labels(), (Lines{"30", "20", "nil"}));
}

// BitBtn3 steps left, BitBtn1 steps right and BitBtn4 returns to the root. A step towards nil
// leaves the cursor and the labels unchanged.
TEST_P(TreeWindow, StepButtonsMoveOnlyToAnExistingChild) {
    Click(form->BitBtn1);  // empty tree
    Click(form->BitBtn3);
    EXPECT_EQ(Labels(), (Lines{"nil", "nil", "nil"}));

    ScriptedValues values{50, 70};
    ClickTimes(form->Button1, 2);
    Click(form->BitBtn3);  // no left child
    EXPECT_EQ(Labels(), (Lines{"50", "nil", "70"}));
    Click(form->BitBtn1);
    EXPECT_EQ(Labels(), (Lines{"70", "nil", "nil"}));
    Click(form->BitBtn1);  // a leaf
    Click(form->BitBtn3);
    EXPECT_EQ(Labels(), (Lines{"70", "nil", "nil"}));
    Click(form->BitBtn4);
    EXPECT_EQ(Labels(), (Lines{"50", "nil", "70"}));
}

TEST_P(TreeWindow, StopOnAnEmptyTreeShowsNil) {
    Click(form->BitBtn4);
    EXPECT_EQ(Labels(), (Lines{"nil", "nil", "nil"}));
}

// The cursor stands on 30, not on the root, when the tree goes. Both pointers must become nil, or
// the next click would read a freed node. The script's third value, 80, is left for the new tree.
TEST_P(TreeWindow, DestroyThenAddStartsANewTree) {
    ScriptedValues values{50, 30, 80};
    ClickTimes(form->Button1, 2);
    Click(form->BitBtn3);
    Click(form->Button2);
    EXPECT_EQ(Labels(), (Lines{"nil", "nil", "nil"}));
    EXPECT_EQ(MemoText(form->Memo1), "");
    EXPECT_EQ(LiveNodes(), liveBefore);
    Click(form->BitBtn4);  // the cursor went with the tree
    EXPECT_EQ(Labels(), (Lines{"nil", "nil", "nil"}));

    Click(form->Button1);
    EXPECT_EQ(Labels(), (Lines{"80", "nil", "nil"}));
    EXPECT_EQ(Memo(), (Lines{"80"}));
}

// The window frees its tree with the strategy it was made with: the frees come
// in the order that strategy gives the same tree, whatever that order is.
TEST_P(TreeWindow, DestroyHandsTheTreeToItsStrategy) {
    // The expected order comes from running the strategy directly on a separate tree. Values are
    // compared because the two trees consist of different records.
    std::vector<std::int32_t> strategysOrder;
    {
        TBSTNode* root = testing_support::GrowTree(testing_support::kRootWithTwoChildren);
        HeapLog log;
        log.WatchValuesOf<TBSTNode>();
        GetParam().Strategy->FreeTree(root);
        strategysOrder = log.FreedValues<TBSTNode>();
    }
    ScriptedValues values{testing_support::kRootWithTwoChildren};
    ClickTimes(form->Button1, 3);
    // Created after the insertions, and after the first log has gone out of scope, so it follows
    // only the window's own frees.
    HeapLog log;
    log.WatchValuesOf<TBSTNode>();
    Click(form->Button2);
    EXPECT_EQ(log.FreedValues<TBSTNode>(), strategysOrder);
    EXPECT_EQ(frame::RecordHeap::Live(trees::TWorkCell::TypeName), 0);
}

TEST_P(TreeWindow, DestroyOnAnEmptyTreeWithTypedText) {
    TypeInto(form->Memo1, "typed");
    Click(form->Button2);
    EXPECT_EQ(MemoText(form->Memo1), GetParam().DestroyIgnoresEmptyTree ? "typed" : "");
    EXPECT_EQ(Labels(), (Lines{"nil", "nil", "nil"}));
}

// The last argument names each run after its program. GoogleTest needs these names to be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Programs, TreeWindow,
    testing::Values(Program{"bstrec", &trees::FreeByRecursion, true},
                    Program{"bstpile", &trees::FreeByStack, false},
                    Program{"bstline", &trees::FreeByQueue, false}),
    [](const testing::TestParamInfo<Program>& info) { return info.param.Name; });

}  // namespace
