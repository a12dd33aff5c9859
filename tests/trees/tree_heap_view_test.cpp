// The heap view on the tree window: before any "Zruš strom" it says nothing
// was freed yet; after one it turns to the freed tree, writes the recorded
// free order and draws the tree numbered as the recording numbered it. How
// each strategy orders the frees is the strategies' own test; that the model
// numbers what it saw is the model's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "heapview/model/model.h"
#include "heapview/model/replay_reader.h"
#include "heapview/model/step_texts.h"
#include "tests/support/example_trees.h"
#include "tests/support/heap_view_reader.h"
#include "tests/support/scripted_values.h"
#include "tests/support/window_driver.h"
#include "tests/support/with_view.h"
#include "trees/free_tree.h"
#include "trees/tree_window.h"
#include "viewer/heap_view.h"

namespace {

using testing_support::Click;
using testing_support::ClickTimes;
using testing_support::ScriptedValues;
using testing_support::ViewReader;
using Lines = std::vector<std::string>;

TEST(TreeHeapView, TurnsToTheFreedTreeAndNumbersItsDrawing) {
    testing_support::WithView<treeview::TForm1> w{trees::FreeByStack};
    auto& form = w.form;
    const ViewReader view{w.view};
    auto* tabs = view.View->findChild<QTabWidget*>("heapTabs");
    EXPECT_TRUE(tabs->isTabVisible(1));  // the tree programs have a freed tree to show
    EXPECT_EQ(view.Text("heapDestroy"), "Zatím nic nebylo zrušeno.");

    ScriptedValues values{testing_support::kRootWithTwoChildren};
    ClickTimes(form->Button1, 3);
    EXPECT_EQ(view.Rows(), 3);
    EXPECT_EQ(view.Column(2), (Lines{"30", "50", "70"}));
    EXPECT_EQ(view.Column(5), (Lines{"", "Root, Current", ""}));

    Click(form->Button2);
    EXPECT_EQ(view.Rows(), 0);
    EXPECT_EQ(tabs->currentIndex(), 1);
    const auto destroyed = view.Model().LastDestroy();
    ASSERT_NE(destroyed, nullptr);
    heapview::ReplayReader reader(destroyed);
    EXPECT_EQ(view.Text("heapDestroy"), heapview::FreeOrderText(*destroyed));
    const heapview::HeapPicture& freed = view.Picture("heapDestroyPicture");
    std::vector<int> numbers;
    for (const heapview::HeapBox& box : freed.Boxes)
        if (box.Kind == heapview::BoxKind::Record) numbers.push_back(box.Number);
    std::vector<int> recorded;
    for (const heapview::HeapRecord& record : reader.Step(0).Shown.Records) recorded.push_back(record.Number);
    EXPECT_EQ(numbers, recorded);
    EXPECT_EQ(numbers.size(), 3u);
}

// A teacher types the values the next presses of "Přidej prvek" use, so that
// the three tree programs build the same tree; a bad list is refused whole.
TEST(TreeHeapView, TheValuesFieldPlansTheNextAddsAndRefusesBadLists) {
    testing_support::WithView<treeview::TForm1> w{trees::FreeByQueue};
    auto& form = w.form;
    const ViewReader view{w.view};
    auto* field = view.View->findChild<QLineEdit*>("plannedValues");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(view.Text("plannedValuesStatus"), "Přidané hodnoty jsou náhodné.");

    ScriptedValues random{9};
    QTest::keyClicks(field, "50 30, 70");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(view.Text("plannedValuesStatus"), "Další přidání použijí: 50 30 70, pak náhodné.");

    Click(form->Button1);
    EXPECT_EQ(view.Text("plannedValuesStatus"), "Další přidání použijí: 30 70, pak náhodné.");

    // Refused: the text stays to be mended, the plan and the window as they were.
    QTest::keyClicks(field, "20 abc");
    QTest::mouseClick(view.View->findChild<QPushButton*>("plannedValuesApply"), Qt::LeftButton);
    EXPECT_EQ(field->text(), "20 abc");
    EXPECT_NE(view.Text("plannedValuesStatus").find("„abc“ není celé číslo"), std::string::npos);
    EXPECT_EQ(view.Rows(), 1);

    ClickTimes(form->Button1, 3);
    Lines values = view.Column(2);
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (Lines{"30", "50", "70", "9"}));
    EXPECT_EQ(view.Text("plannedValuesStatus"), "Přidané hodnoty jsou náhodné.");
}

}  // namespace
