// The memo: writing all lines in one pass looks exactly like clearing and
// adding them one by one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "tests/platform/sample_form.h"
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
    QPlainTextEdit* edit = memo->TextBox();
    return {edit->toPlainText(), edit->textCursor().position(), edit->verticalScrollBar()->value(),
            memo->Lines.Count()};
}

std::vector<std::string> Numbered(int count) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) lines.push_back(std::to_string(i));
    return lines;
}

TEST(Memo, AssignLooksLikeClearThenAddForEachLine) {
    testing_support::OpenWindow<testing_support::SampleForm> oneByOne;
    testing_support::OpenWindow<testing_support::SampleForm> onePass;
    for (int count : {0, 1, 5, 40}) {
        SCOPED_TRACE(count);
        for (auto* memo : {oneByOne->Memo, onePass->Memo}) {  // start each from typed text, scrolled up
            memo->Lines.Assign(Numbered(60));
            testing_support::TypeInto(memo, "typed");
            memo->TextBox()->verticalScrollBar()->setValue(0);
        }
        oneByOne->Memo->Clear();
        for (const std::string& line : Numbered(count)) oneByOne->Memo->Lines.Add(line);
        onePass->Memo->Lines.Assign(Numbered(count));
        EXPECT_EQ(StateOf(onePass->Memo), StateOf(oneByOne->Memo));
        EXPECT_EQ(onePass->Memo->Lines.All(), Numbered(count));
    }
}

TEST(Memo, ShowsTheLastLineAfterWriting) {
    testing_support::OpenWindow<testing_support::SampleForm> form;
    form->Memo->Lines.Assign(Numbered(100));
    auto* bar = form->Memo->TextBox()->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
}

// Making a text box loads fonts, so the window shows first and the memo's text
// box follows in the next pass of the event loop: it then fills the memo's
// place and takes its keyboard. Lines written before that are not lost.
TEST(Memo, TextBoxFollowsTheWindowAndKeepsWhatWasWrittenBefore) {
    auto textBoxIn = [](const platform::TMemo* memo) {
        return memo->Widget()->findChild<QPlainTextEdit*>(QString(), Qt::FindDirectChildrenOnly);
    };
    testing_support::SampleForm quiet;
    testing_support::SampleForm written;
    written.Memo->Lines.Add("1");
    quiet.Show();
    written.Show();
    EXPECT_EQ(textBoxIn(quiet.Memo), nullptr);
    QApplication::processEvents();

    for (const testing_support::SampleForm* form : {&quiet, &written}) {
        QPlainTextEdit* edit = textBoxIn(form->Memo);
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->isVisible());
        EXPECT_EQ(edit->geometry(), form->Memo->Widget()->rect());
        EXPECT_EQ(form->Memo->Widget()->focusProxy(), edit);
    }
    EXPECT_EQ(written.Memo->Lines.All(), std::vector<std::string>{"1"});
    quiet.Close();
    written.Close();
}

}  // namespace
