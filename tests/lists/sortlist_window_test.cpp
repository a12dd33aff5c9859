// The sortlist window, driven through its real buttons, labels and memo.
#include <gtest/gtest.h>

#include "frame/record_heap.h"
#include "lists/sortlist_window.h"
#include "tests/support/scripted_values.h"
#include "tests/support/window_driver.h"

namespace {

using testing_support::Captions;
using testing_support::Click;
using testing_support::ClickTimes;
using testing_support::MemoText;
using testing_support::OpenWindow;
using testing_support::ScriptedValues;
using testing_support::TypeInto;
using Lines = std::vector<std::string>;

class SortlistWindow : public testing::Test {
protected:
    Lines Labels() const { return Captions(form->Label1, form->Label2); }
    Lines Memo() const { return form->Memo1->Lines.All(); }

    OpenWindow<sortlist::TForm1> form;
};

TEST_F(SortlistWindow, AddingInAnyOrderListsAscendingWithTheCursorOnTheNewValue) {
    ScriptedValues values{40, 20, 30, 20, 100, 1};
    const Lines cursorAfter[] = {{"40", "nil"}, {"20", "40"}, {"30", "40"},
                                 {"20", "30"},  {"100", "nil"}, {"1", "20"}};
    for (const Lines& expected : cursorAfter) {
        Click(form->Button1);
        EXPECT_EQ(Labels(), expected);
    }
    EXPECT_EQ(Memo(), (Lines{"1", "20", "20", "30", "40", "100"}));
}

TEST_F(SortlistWindow, PlayAndStopNeverTouchTheMemo) {
    ScriptedValues values{10, 20};
    ClickTimes(form->Button1, 2);  // cursor on 20, the last node
    TypeInto(form->Memo1, "typed");
    const QString memo = MemoText(form->Memo1);
    Click(form->BitBtn1);  // at the last node: nothing
    EXPECT_EQ(Labels(), (Lines{"20", "nil"}));
    Click(form->BitBtn2);
    EXPECT_EQ(Labels(), (Lines{"10", "20"}));
    Click(form->BitBtn1);
    EXPECT_EQ(Labels(), (Lines{"20", "nil"}));
    EXPECT_EQ(MemoText(form->Memo1), memo);
}

TEST_F(SortlistWindow, WasteBinOnAnEmptyListWritesNilTwiceAndClearsTypedText) {
    TypeInto(form->Memo1, "typed");
    Click(form->BitBtn3);
    EXPECT_EQ(Labels(), (Lines{"nil", "nil"}));
    EXPECT_EQ(MemoText(form->Memo1), "");
}

TEST_F(SortlistWindow, WasteBinRewritesLabelsAndMemo) {
    ScriptedValues values{10, 20, 30};
    ClickTimes(form->Button1, 3);
    Click(form->BitBtn2);
    Click(form->BitBtn1);  // on 20, in the middle
    Click(form->BitBtn3);
    EXPECT_EQ(Labels(), (Lines{"30", "nil"}));
    EXPECT_EQ(Memo(), (Lines{"10", "30"}));
}

TEST_F(SortlistWindow, DestroyFreesEverythingWhereverTheCursorWasAndStopThenShowsNil) {
    const long liveBefore = frame::RecordHeap::Live("TSListNode");
    ScriptedValues values{50, 10, 90, 30};
    ClickTimes(form->Button1, 4);
    Click(form->BitBtn1);  // cursor in the middle, not at the head
    Click(form->Button2);
    EXPECT_EQ(frame::RecordHeap::Live("TSListNode"), liveBefore);
    EXPECT_EQ(MemoText(form->Memo1), "");
    Click(form->BitBtn2);
    EXPECT_EQ(Labels(), (Lines{"nil", "nil"}));
}

}  // namespace
