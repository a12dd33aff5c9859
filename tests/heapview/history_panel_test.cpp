// The list of operations since the view opened: newest first, any of them
// replayed again, a destroy among them always in reach.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "heapview/window/picture_widget.h"
#include "heapview/window/replay_view.h"
#include "heapview/window/view_window.h"
#include "lists/duolist_window.h"
#include "lists/sortlist_window.h"
#include "tests/support/scripted_values.h"
#include "tests/support/window_driver.h"
#include "tests/support/with_view.h"
#include "trees/free_tree.h"
#include "trees/tree_window.h"

namespace {

using heapview::ReplayView;
using testing_support::Activate;
using testing_support::Click;
using testing_support::HistoryList;
using testing_support::ClickTimes;
using testing_support::Press;
using testing_support::ScriptedValues;
using testing_support::WithView;

std::vector<std::string> Rows(const QListWidget* list) {
    std::vector<std::string> rows;
    for (int i = 0; i < list->count(); ++i) rows.push_back(list->item(i)->text().toStdString());
    return rows;
}

// The operation's name in each row, without the time before it.
std::vector<std::string> Operations(const QListWidget* list) {
    std::vector<std::string> names;
    for (const std::string& row : Rows(list)) names.push_back(row.substr(row.find("  ") + 2));
    return names;
}

void ClickRow(QListWidget* list, int row) {
    const QRect item = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
}

TEST(HeapViewHistory, ListsTheOperationsNewestFirstAndReplaysTheOneChosen) {
    WithView<sortlist::TForm1> w;
    ScriptedValues values{10, 81, 27, 50};
    ClickTimes(w.form->Button1, 3);
    Click(w.form->BitBtn2);  // the cursor back to the head
    QListWidget* list = HistoryList(w.view);
    EXPECT_EQ(Operations(list),
              (std::vector<std::string>{"Zpět na začátek", "Přidej prvek", "Přidej prvek", "Přidej prvek"}))
        << "named as the control says it, newest first";
    for (const std::string& row : Rows(list)) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d  \\S").match(QString::fromStdString(row)).hasMatch());
    }
    EXPECT_EQ(list->currentRow(), 0);  // the newest, which the replay view shows

    // The first add, chosen: replayed from its start; the list is kept.
    const auto& history = w.view->Model().History();
    ClickRow(list, 3);
    ReplayView* replayView = w.view->OperationView();
    EXPECT_EQ(replayView->Shown(), history.front().Operation.get());
    EXPECT_EQ(replayView->Step(), 0u);
    EXPECT_EQ(list->count(), 4);
    EXPECT_EQ(list->currentRow(), 3);
    EXPECT_TRUE(replayView->findChild<QLabel*>("heapPictureTitle")->text().endsWith(QStringLiteral(": Přidej prvek")));
    Activate(w.view);
    Press(Qt::Key_End);
    EXPECT_EQ(replayView->Picture()->Picture().Boxes.size(), 1u);  // the first add made the first record

    // The next press shows its own operation and chooses it in the list.
    Click(w.form->Button1);
    EXPECT_EQ(list->count(), 5);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(replayView->Shown(), w.view->Model().LastOperation().get());
}

// F2 hides the view without losing the lecture so far: shown again, the list
// still offers every operation, and what comes next joins them; nothing
// pressed while it was hidden is listed.
TEST(HeapViewHistory, HidingTheViewKeepsTheList) {
    WithView<sortlist::TForm1> w;
    ScriptedValues values{10, 81, 27, 50};
    ClickTimes(w.form->Button1, 2);
    testing_support::PressF2(*w.form);
    ASSERT_FALSE(w.view->isVisible());
    Click(w.form->Button1);  // not recorded
    testing_support::PressF2(*w.form);
    ASSERT_TRUE(w.view->isVisible());
    QListWidget* list = HistoryList(w.view);
    EXPECT_EQ(Operations(list), (std::vector<std::string>{"Přidej prvek", "Přidej prvek"}));
    Click(w.form->Button1);
    EXPECT_EQ(list->count(), 3);
    ClickRow(list, 2);
    EXPECT_EQ(w.view->OperationView()->Shown(), w.view->Model().History().front().Operation.get());
}

// A destroy chosen from the list replays as the destroyed tree's tab does:
// from its first step, each record numbered in the order it went.
TEST(HeapViewHistory, ADestroyChosenReplaysWithItsFreeOrder) {
    WithView<treeview::TForm1> w{trees::FreeByStack};
    ScriptedValues values{50, 30, 70, 20, 40, 60};
    ClickTimes(w.form->Button1, 3);
    Click(w.form->Button2);  // "Zruš strom"
    ClickTimes(w.form->Button1, 3);
    auto* tabs = w.view->findChild<QTabWidget*>("heapTabs");
    tabs->setCurrentIndex(0);
    QListWidget* list = HistoryList(w.view);
    const std::vector<std::string> operations = Operations(list);
    const auto destroy = std::find(operations.begin(), operations.end(), "Zruš strom");
    ASSERT_NE(destroy, operations.end());

    ClickRow(list, static_cast<int>(destroy - operations.begin()));
    EXPECT_EQ(tabs->currentIndex(), 1);
    ReplayView* replayView = w.view->DestroyView();
    ASSERT_NE(replayView->Shown(), nullptr);
    EXPECT_TRUE(replayView->Shown()->Destroys);
    EXPECT_EQ(replayView->Step(), 0u);
    std::vector<int> numbers;
    for (const heapview::HeapBox& box : replayView->Picture()->Picture().Boxes) numbers.push_back(box.Number);
    EXPECT_EQ(numbers, (std::vector<int>{3, 1, 2}));  // 30, 50, 70 as drawn, freed from the root by the stack
}

// Many steps of the cursor after a destroy push the oldest operations out of
// what the model keeps, but not the destroy: it is still listed, and replays.
TEST(HeapViewHistory, StepsOfTheCursorNeverPushADestroyOutOfReach) {
    WithView<duolist::TForm1> w;
    ScriptedValues values{1, 2, 3, 4, 5};
    ClickTimes(w.form->Button1, 2);
    Click(w.form->Button2);  // "Zruš seznam"
    ClickTimes(w.form->Button1, 2);
    for (std::size_t i = 0; i < heapview::kHistoryOperations / 2 + 1; ++i) {
        Click(w.form->BitBtn1);  // a step right
        Click(w.form->BitBtn3);  // and back
    }
    ASSERT_EQ(w.view->Model().History().size(), heapview::kHistoryOperations) << "nothing was let go: nothing to test";

    QListWidget* list = HistoryList(w.view);
    const std::vector<std::string> operations = Operations(list);
    // The list is what the model keeps, newest first, row for row.
    std::vector<std::string> kept;
    for (auto entry = w.view->Model().History().rbegin(); entry != w.view->Model().History().rend(); ++entry)
        kept.push_back(entry->Operation->Operation);
    EXPECT_EQ(operations, kept);
    ASSERT_EQ(operations.back(), "Zruš seznam");
    ClickRow(list, list->count() - 1);
    const heapview::Replay* shown = w.view->DestroyView()->Shown();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->Destroys);
    EXPECT_EQ(w.view->DestroyView()->Picture()->Picture().Boxes.size(), 2u);
}

}  // namespace
