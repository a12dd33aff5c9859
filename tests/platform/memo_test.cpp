// The memo: writing all lines in one pass looks exactly like clearing and
// adding them one by one.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QScrollBar>

#include "lists/duolist_window.h"
#include "tests/support/window_driver.h"

namespace {

struct MemoState {
    QString Text;
    int CursorPosition;
    int ScrollValue;
    int LineCount;
    bool operator==(const MemoState&) const = default;
};

MemoState StateOf(const platform::TMemo* memo) {
    auto* edit = static_cast<QPlainTextEdit*>(memo->Widget());
    return {edit->toPlainText(), edit->textCursor().position(), edit->verticalScrollBar()->value(),
            memo->Lines.Count()};
}

std::vector<std::string> Numbered(int count) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) lines.push_back(std::to_string(i));
    return lines;
}

TEST(Memo, AssignLooksLikeClearThenAddForEachLine) {
    testing_support::OpenWindow<duolist::TForm1> oneByOne;
    testing_support::OpenWindow<duolist::TForm1> onePass;
    for (int count : {0, 1, 5, 40}) {
        SCOPED_TRACE(count);
        for (auto* memo : {oneByOne->Memo1, onePass->Memo1}) {  // start each from typed text, scrolled up
            memo->Lines.Assign(Numbered(60));
            testing_support::TypeInto(memo, "typed");
            static_cast<QPlainTextEdit*>(memo->Widget())->verticalScrollBar()->setValue(0);
        }
        oneByOne->Memo1->Clear();
        for (const std::string& line : Numbered(count)) oneByOne->Memo1->Lines.Add(line);
        onePass->Memo1->Lines.Assign(Numbered(count));
        EXPECT_EQ(StateOf(onePass->Memo1), StateOf(oneByOne->Memo1));
        EXPECT_EQ(onePass->Memo1->Lines.All(), Numbered(count));
    }
}

TEST(Memo, ShowsTheLastLineAfterWriting) {
    testing_support::OpenWindow<duolist::TForm1> form;
    form->Memo1->Lines.Assign(Numbered(100));
    auto* bar = static_cast<QPlainTextEdit*>(form->Memo1->Widget())->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
}

}  // namespace
