// The pages every program's view has, and those only some programs add.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTabWidget>

#include "heapview/window/replay_view.h"
#include "heapview/window/view_window.h"
#include "lists/sortlist_window.h"
#include "tests/support/scripted_values.h"
#include "tests/support/window_driver.h"
#include "tests/support/with_view.h"
#include "trees/comparison_page.h"
#include "trees/free_tree.h"
#include "trees/tree_window.h"

namespace {

using testing_support::ClickTimes;
using testing_support::ScriptedValues;
using testing_support::WithView;

TEST(HeapViewDestroyTab, BeforeAnyDestroySaysNothingWasFreed) {
    WithView<treeview::TForm1> w{trees::FreeByQueue};
    ScriptedValues values{50, 30};
    ClickTimes(w.form->Button1, 2);
    auto* tabs = w.view->findChild<QTabWidget*>("heapTabs");
    ASSERT_TRUE(tabs->isTabVisible(1));
    tabs->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(w.view->findChild<QLabel*>("heapDestroy")->text(), "Zatím nic nebylo zrušeno.");
    EXPECT_FALSE(w.view->DestroyView()->isVisible()) << "no picture of a structure nobody freed";
}

// The pages that compare ways of freeing belong to the programs with more
// than one: the tree programs, not the lists.
TEST(HeapViewComparisonTabs, OnlyTheTreeProgramsHaveThem) {
    WithView<sortlist::TForm1> list;
    EXPECT_EQ(list.view->FindPage<trees::ComparisonPage>(), nullptr);
    EXPECT_EQ(list.view->findChild<QTabWidget*>("heapTabs")->count(), 2);
    WithView<treeview::TForm1> tree{trees::FreeByRecursion};
    ASSERT_NE(tree.view->FindPage<trees::ComparisonPage>(), nullptr);
    auto* tabs = tree.view->findChild<QTabWidget*>("heapTabs");
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(2), "Porovnání");
    EXPECT_EQ(tabs->tabText(3), "Graf");
}

}  // namespace
