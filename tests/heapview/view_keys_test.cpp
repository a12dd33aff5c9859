// The heap view's keys on real windows, from the moment it has the keyboard,
// wherever the keyboard is in it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <vector>

#include "heapview/window/picture_widget.h"
#include "heapview/window/replay_view.h"
#include "heapview/window/view_window.h"
#include "lists/sortlist_window.h"
#include "tests/support/scripted_values.h"
#include "tests/support/window_driver.h"
#include "tests/support/with_view.h"

namespace {

using heapview::ReplayView;
using testing_support::Activate;
using testing_support::HistoryList;
using testing_support::ClickTimes;
using testing_support::Press;
using testing_support::ScriptedValues;
using testing_support::WithView;

TEST(HeapViewKeys, WorkAsSoonAsTheViewHasTheKeyboard) {
    WithView<sortlist::TForm1> w;
    ScriptedValues values{10, 81, 27};
    ClickTimes(w.form->Button1, 3);
    ReplayView* replayView = w.view->OperationView();
    const std::size_t last = replayView->Shown()->Size() - 1;
    auto* field = w.view->findChild<QLineEdit*>("plannedValues");

    QWidget* focus = Activate(w.view);
    ASSERT_NE(focus, nullptr);
    EXPECT_NE(focus, field);
    EXPECT_TRUE(w.view->isAncestorOf(focus));
    Press(Qt::Key_Home);
    EXPECT_EQ(replayView->Step(), 0u);
    Press(Qt::Key_Right);
    EXPECT_EQ(replayView->Step(), 1u);
    Press(Qt::Key_End);
    EXPECT_EQ(replayView->Step(), last);
    Press(Qt::Key_Left);
    EXPECT_EQ(replayView->Step(), last - 1);
    Press(Qt::Key_P);
    EXPECT_TRUE(replayView->Playing());
    Press(Qt::Key_P);
    EXPECT_FALSE(replayView->Playing());
    EXPECT_EQ(field->text(), "");

    // Clicked, the field takes the keyboard and its letters and arrows.
    QTest::mouseClick(field, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), field);
    const std::size_t step = replayView->Step();
    QTest::keyClicks(field, "p 5");
    Press(Qt::Key_Left);
    Press(Qt::Key_Home);
    EXPECT_EQ(field->text(), "p 5");
    EXPECT_FALSE(replayView->Playing());
    EXPECT_EQ(replayView->Step(), step);
}

// Wherever else the keyboard is in the view, the replay keys go to the
// replay: Home and End even in the speed list, which would otherwise take
// them for its own first and last speed.
TEST(HeapViewKeys, HomeAndEndReachTheReplayFromEveryOtherControl) {
    WithView<sortlist::TForm1> w;
    ScriptedValues values{10, 81, 27};
    ClickTimes(w.form->Button1, 3);
    ReplayView* replayView = w.view->OperationView();
    const std::size_t last = replayView->Shown()->Size() - 1;
    auto* speed = replayView->findChild<QComboBox*>("replaySpeed");
    const int speedChosen = speed->currentIndex();
    const std::vector<std::pair<const char*, QWidget*>> holders{
        {"the speed list", speed},
        {"the play button", replayView->findChild<QToolButton*>("replayPlay")},
        {"the list of operations", HistoryList(w.view)},
        {"the picture", replayView->Picture()},
    };
    Activate(w.view);
    for (const auto& [name, holder] : holders) {
        SCOPED_TRACE(name);
        holder->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), holder);
        Press(Qt::Key_Home);
        EXPECT_EQ(replayView->Step(), 0u);
        Press(Qt::Key_End);
        EXPECT_EQ(replayView->Step(), last);
    }
    EXPECT_EQ(speed->currentIndex(), speedChosen);
}

}  // namespace
