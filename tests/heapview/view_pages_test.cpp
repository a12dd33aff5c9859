// The pages every program's view has, and those only some programs add.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTabWidget>

#include <vector>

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

// Over the freed structure the order of freeing takes the page's width and
// the lines its words need there, at every width the window is given: all of
// it is read, and the picture keeps the rest of the page.
TEST(HeapViewDestroyTab, TheOrderOverTheFreedTreeTakesTheLinesItNeedsAtThePagesWidth) {
    WithView<treeview::TForm1> w{trees::FreeByStack};
    // An order of several lines, so that a view as narrow as it can be
    // takes more of them whatever the width of its buttons.
    ScriptedValues values{50, 25, 75, 12, 37, 62, 87, 6,  18, 31, 43, 56, 68, 81, 93, 3,
                          9,  15, 21, 28, 34, 40, 46, 53, 59, 65, 71, 78, 84, 90, 96};
    ClickTimes(w.form->Button1, 31);
    ClickTimes(w.form->Button2, 1);
    QApplication::processEvents();
    auto* order = w.view->findChild<QLabel*>("heapDestroy");
    ASSERT_NE(order, nullptr);
    ASSERT_TRUE(order->isVisible());
    ASSERT_TRUE(w.view->DestroyView()->isVisible());
    const QSize start = w.view->size();
    std::vector<int> heights;
    for (const int width : {start.width(), start.width() * 2 / 3, start.width()}) {
        SCOPED_TRACE(width);
        w.view->resize(width, start.height());
        QApplication::processEvents();
        const QWidget* page = order->parentWidget();
        EXPECT_EQ(order->width(), page->width());
        // As tall as its lines at that width, found afresh by a label of its own.
        QLabel alike(order->text());
        alike.setFont(order->font());
        alike.setWordWrap(true);
        alike.setTextInteractionFlags(order->textInteractionFlags());
        EXPECT_EQ(order->height(), alike.heightForWidth(order->width()));
        EXPECT_GE(w.view->DestroyView()->geometry().top(), order->geometry().bottom());
        heights.push_back(order->height());
    }
    EXPECT_GT(heights[1], heights[0]) << "narrower, the order takes more lines";
    EXPECT_EQ(heights[2], heights[0]) << "as wide again, as few lines again";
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
