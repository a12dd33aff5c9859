// The duolist window, driven through its real buttons, labels and memo.
#include <gtest/gtest.h>

#include "frame/record_heap.h"
#include "lists/duolist_window.h"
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

class DuolistWindow : public testing::Test {
protected:
    Lines Labels() const { return Captions(form->Label2, form->Label1, form->Label3); }
    Lines Memo() const { return form->Memo1->Lines.All(); }

    OpenWindow<duolist::TForm1> form;
};

TEST_F(DuolistWindow, StartsWithNilLabelsAndAnEmptyMemo) {
    EXPECT_EQ(Labels(), (Lines{"nil", "nil", "nil"}));
    EXPECT_EQ(MemoText(form->Memo1), "");
}

TEST_F(DuolistWindow, AddShowsTheNewValueBeforeTheOldCursorAndListsAll) {
    ScriptedValues values{10, 20, 30};
    ClickTimes(form->Button1, 3);
    EXPECT_EQ(Labels(), (Lines{"nil", "30", "20"}));
    EXPECT_EQ(Memo(), (Lines{"30", "20", "10"}));
}

TEST_F(DuolistWindow, SteppingAtTheEndsChangesNothing) {
    Click(form->BitBtn1);  // empty list
    Click(form->BitBtn3);
    EXPECT_EQ(Labels(), (Lines{"nil", "nil", "nil"}));

    ScriptedValues values{10, 20};
    ClickTimes(form->Button1, 2);  // 20 10, cursor on 20 (first)
    TypeInto(form->Memo1, "x");
    const QString memo = MemoText(form->Memo1);
    Click(form->BitBtn3);  // already first
    EXPECT_EQ(Labels(), (Lines{"nil", "20", "10"}));
    Click(form->BitBtn1);
    EXPECT_EQ(Labels(), (Lines{"20", "10", "nil"}));
    Click(form->BitBtn1);  // already last
    EXPECT_EQ(Labels(), (Lines{"20", "10", "nil"}));
    EXPECT_EQ(MemoText(form->Memo1), memo);
}

TEST_F(DuolistWindow, TypedTextSurvivesSteppingAndIsLostOnRewrite) {
    using Pick = platform::TControl* (*)(const duolist::TForm1&);
    const std::pair<const char*, Pick> rewrites[] = {
        {"add", [](const duolist::TForm1& f) -> platform::TControl* { return f.Button1; }},
        {"delete", [](const duolist::TForm1& f) -> platform::TControl* { return f.BitBtn4; }},
        {"destroy", [](const duolist::TForm1& f) -> platform::TControl* { return f.Button2; }},
    };
    for (const auto& [name, pick] : rewrites) {
        SCOPED_TRACE(name);
        Click(form->Button2);
        ClickTimes(form->Button1, 3);
        Click(form->BitBtn1);
        TypeInto(form->Memo1, "typed");
        Click(form->BitBtn1);
        Click(form->BitBtn3);
        EXPECT_TRUE(MemoText(form->Memo1).endsWith("typed"));
        Click(pick(*form));
        EXPECT_FALSE(MemoText(form->Memo1).contains("typed"));
    }
}

TEST_F(DuolistWindow, WasteBinOnAnEmptyListWritesNilAndClearsTypedText) {
    TypeInto(form->Memo1, "typed");
    Click(form->BitBtn4);
    EXPECT_EQ(Labels(), (Lines{"nil", "nil", "nil"}));
    EXPECT_EQ(MemoText(form->Memo1), "");
}

TEST_F(DuolistWindow, DestroyFreesEveryNodeAndTheNextAddStartsANewList) {
    const long liveBefore = frame::RecordHeap::Live("TDListNode");
    ScriptedValues values{1, 2, 3, 4};
    ClickTimes(form->Button1, 3);
    Click(form->BitBtn1);  // cursor in the middle
    Click(form->Button2);
    EXPECT_EQ(frame::RecordHeap::Live("TDListNode"), liveBefore);
    EXPECT_EQ(Labels(), (Lines{"nil", "nil", "nil"}));
    EXPECT_EQ(MemoText(form->Memo1), "");
    Click(form->Button1);
    EXPECT_EQ(Labels(), (Lines{"nil", "4", "nil"}));
    EXPECT_EQ(Memo(), (Lines{"4"}));
}

TEST_F(DuolistWindow, EveryValueShownLiesInOneToHundred) {
    ClickTimes(form->Button1, 300);  // the real generator
    for (const std::string& line : Memo()) {
        const int v = std::stoi(line);
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 100);
        EXPECT_EQ(std::to_string(v), line);
    }
    EXPECT_EQ(Memo().size(), 300u);
}

}  // namespace
